#pragma once

#include "calculator/calcengine.h"
#include "ui/form.h"

#include <QPointer>
#include <QPushButton>

class QKeyEvent;

// The pocket calculator: a display strip over a keypad of digit, operator and clear keys. The
// keys only pass their clicks to the engine, which keeps the display text and the calculator's
// variables; the engine lives with the window object, so its values survive Close.
class Calculator : public ui::Form {
public:
    explicit Calculator(ui::Program& program)
        : Form(program, ui::FormId::Calculator) {}

protected:
    ui::FormDescription description() const override;
    void connectHandlers() override;
    void load() override;

private:
    void numberClick(int index);
    void decimalClick();
    void cancelClick();
    void cancelEntryClick();
    void operatorClick(int index);
    void percentClick();
    void command1Click();

    // A typed key: presses the keypad key it stands for, or copies, pastes, takes back a digit.
    bool keyPressed(const QKeyEvent& event);
    // The release of a typed key: the keypad key it pressed comes up again.
    bool keyReleased(const QKeyEvent& event);
    // Clicks the key as the mouse does, and shows it pressed until the keyboard's key comes up,
    // for a moment at most.
    void press(QPushButton& key, int keyboardKey);
    void releaseShownKey();
    void backspace();
    void copy();
    void paste();

    // Shows the message of a refused computation, then the engine's display.
    void showOutcome(calculator::Refusal refusal);
    void showDisplay();
    void showDecimalCaption();

    calculator::CalcEngine engine_;
    QPointer<QPushButton> shownDown_; // the keypad key shown pressed by a typed key
    int shownDownBy_ = 0;             // the keyboard's key that pressed it
    int presses_ = 0;                 // typed key presses so far
};
