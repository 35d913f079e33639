// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/calcengine.h"
#include "calculator/keyboard.h"
#include "core/windowids.h"
#include "ui/announce.h"
#include "ui/contextmenu.h"
#include "ui/form.h"
#include "ui/keypreview.h"
#include "ui/msgbox.h"
#include "worksheet/companion.h"

#include <array>
#include <memory>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

using namespace ui;

// The pocket calculator: a display strip over a keypad of digit, operator and clear keys. The
// keys only pass their clicks to the engine, which keeps the display text and the calculator's
// variables; the engine lives with the window object, so its values survive Close. Keys typed
// on the keyboard click the keypad's keys; the display copies and pastes its number, and squares
// it or takes its square root (keys the keypad does not have). Every computation goes on the
// worksheet's tape.
class Calculator : public Form {
    Q_DECLARE_TR_FUNCTIONS(Calculator)

public:
    using Form::Form;

    // A number from the worksheet (Use Result), entered as if pasted.
    bool takeNumber(const QString& number) override;

protected:
    FormDescription description() override;
    void connectHandlers() override;
    void load() override;

private:
    void numberClick(int index);
    void decimalClick();
    void cancelClick();
    void cancelEntryClick();
    void operatorClick(int index);
    // The operator key that stands for the operator, one of the five of the operators array.
    CommandButton* keyOf(calculator::Operator op) const;
    void percentClick();

    // A typed key: clicks the keypad key it stands for, or copies, pastes, takes back a digit,
    // or has the screen reader read the display.
    bool keyPressed(const QKeyEvent& event);
    // The release of a typed key: the keypad key it clicked comes up again.
    bool keyReleased(const QKeyEvent& event);
    // Clicks the key as the mouse does, and shows it pressed until the keyboard's key comes up,
    // for a moment at most.
    void press(CommandButton* key, int keyboardKey);
    void releaseShownKey();
    void backspace();
    void copy();
    void paste();
    void square();
    void squareRoot();

    // Shows the message of a refused computation or paste (of the text `pasted`), then the
    // engine's display.
    void showOutcome(calculator::Refusal refusal, QStringView pasted = {});
    void showDisplay();
    void sayDisplay();
    void showDecimalCaption();
    // The engine's new tape lines go on the worksheet.
    void recordTape();

    CommandButton* command1 = nullptr;
    std::array<CommandButton*, 10> number{};
    CommandButton* cancel = nullptr;
    CommandButton* cancelEntry = nullptr;
    std::array<CommandButton*, 5> operators{};
    CommandButton* decimal = nullptr;
    CommandButton* percent = nullptr;
    Label* readout = nullptr;

    calculator::CalcEngine engine_;
    QPointer<CommandButton> shownDown_; // the keypad key shown pressed by a typed key
    int shownDownBy_ = 0;               // the keyboard's key that pressed it
    int presses_ = 0;                   // typed key presses so far
};

namespace {
using calculator::Operator;
// The operator of each key of the operators array, by the key's Index; the captions are for
// the eye only.
constexpr std::array operatorOfKey{Operator::Divide, Operator::Plus, Operator::Multiply,
                                   Operator::Minus, Operator::Equals};
constexpr Rgb darkBlue{0, 0, 128};
constexpr Rgb lightGray{192, 192, 192};
constexpr Rgb white{255, 255, 255};
const FontDescription windowFont{"System", 9.75, true};
const FontDescription readoutFont{"MS Sans Serif", 12, true};
// With Ctrl, the key that has the screen reader read the display: D for display.
constexpr int sayDisplayKey = Qt::Key_D;
// How long a typed key shows its keypad key pressed at most, as long as an animated click.
constexpr int longestShownPress = 100; // milliseconds
} // namespace

FormDescription Calculator::description() {
    // clang-format off
    return {.caption = tr("Calculator"), .place = {765, 2190, 3420, 4410},
            .controls = {
        //     member           name           caption   left  top   width height  tab
        button(command1,        "Command1",    tr("Close"), {960,  3840, 1455, 495},  20).closes(),
        button(number, 7,       "Number",      "7",      {1560, 720,  480,  480},  7).tip(tr("Digit 7 (7)")),
        button(number, 8,       "Number",      "8",      {2160, 720,  480,  480},  8).tip(tr("Digit 8 (8)")),
        button(number, 9,       "Number",      "9",      {2760, 720,  480,  480},  9).tip(tr("Digit 9 (9)")),
        button(cancel,          "Cancel",      "C",      {720,  720,  480,  480},  10).spoken(tr("Clear"))
                                                                                .tip(tr("Clear (Esc)")),
        button(cancelEntry,     "CancelEntry", "CE",     {120,  720,  480,  480},  11).spoken(tr("Clear entry"))
                                                                                .tip(tr("Clear entry (Delete)")),
        button(number, 4,       "Number",      "4",      {1560, 1320, 480,  480},  4).tip(tr("Digit 4 (4)")),
        button(number, 5,       "Number",      "5",      {2160, 1320, 480,  480},  5).tip(tr("Digit 5 (5)")),
        button(number, 6,       "Number",      "6",      {2760, 1320, 480,  480},  6).tip(tr("Digit 6 (6)")),
        button(operators, 1,    "Operator",    "+",      {720,  1320, 480,  480},  12).spoken(tr("Plus"))
                                                                                .tip(tr("Plus (+)")),
        button(operators, 3,    "Operator",    "-",      {120,  1320, 480,  480},  13).spoken(tr("Minus"))
                                                                                .tip(tr("Minus (-)")),
        button(number, 1,       "Number",      "1",      {1560, 1920, 480,  480},  1).tip(tr("Digit 1 (1)")),
        button(number, 2,       "Number",      "2",      {2160, 1920, 480,  480},  2).tip(tr("Digit 2 (2)")),
        button(number, 3,       "Number",      "3",      {2760, 1920, 480,  480},  3).tip(tr("Digit 3 (3)")),
        button(operators, 2,    "Operator",    "X",      {720,  1920, 480,  480},  14).spoken(tr("Multiply"))
                                                                                .tip(tr("Multiply (*)")),
        button(operators, 0,    "Operator",    "/",      {120,  1920, 480,  480},  15).spoken(tr("Divide"))
                                                                                .tip(tr("Divide (/)")),
        button(number, 0,       "Number",      "0",      {1560, 2520, 1680, 495},  0).tip(tr("Digit 0 (0)")),
        button(decimal,         "Decimal",     ".",      {720,  2520, 495,  495},  18).spoken(tr("Decimal point"))
                                                                                .tip(tr("Decimal point (. or ,)")),
        button(operators, 4,    "Operator",    "=",      {120,  3120, 3135, 495},  16).spoken(tr("Equals"))
                                                                                .tip(tr("Equals (Enter)"))
                                                                                .backColor(lightGray),
        button(percent,         "Percent",     "%",      {120,  2520, 495,  480},  17).spoken(tr("Percent"))
                                                                                .tip(tr("Percent (%)")),
        label(readout,          "Readout",     "0.",     {120,  105,  3135, 390},  19).backColor(darkBlue)
                                                                                .foreColor(white)
                                                                                .bordered()
                                                                                .aligned(Align::Right)
                                                                                .withFont(readoutFont)
                                                                                .elidedAtStart()
                                                                                .presentedAsStatusBar()
                                                                                .tip(tr("Copy (Ctrl+C), Paste (Ctrl+V), Square (Q), Square Root (@); right-click for these")),
    }, .border = Border::FixedSingle, .font = windowFont, .back = darkBlue,
       .icon = ":/icons/calculator"};
    // clang-format on
}

void Calculator::connectHandlers() {
    onClick(number, &Calculator::numberClick);
    onClick(decimal, &Calculator::decimalClick);
    onClick(cancel, &Calculator::cancelClick);
    onClick(cancelEntry, &Calculator::cancelEntryClick);
    onClick(operators, &Calculator::operatorClick);
    onClick(percent, &Calculator::percentClick);
    previewKeys(*window(), [this](const QKeyEvent& event) {
        return event.type() == QEvent::KeyPress ? keyPressed(event) : keyReleased(event);
    });
    std::vector<MenuCommand> commands{
        {tr("Copy"), QKeySequence::Copy, [this] { copy(); }},
        {tr("Paste"), QKeySequence::Paste, [this] { paste(); }},
        {tr("Square"), QKeySequence(Qt::Key_Q), [this] { square(); }},
        {tr("Square Root"), QKeySequence(Qt::Key_At), [this] { squareRoot(); }}};
    for (MenuCommand& companion : companionCommands(window()))
        commands.push_back(std::move(companion));
    contextMenu(*readout, std::move(commands));
}

void Calculator::load() {
    engine_.load();
    // Opening, the screen reader reads the window and its focused key; the display is said from
    // the first key on.
    readout->setText(engine_.display());
    showDecimalCaption();
}

// The digit a key types is its Index.
void Calculator::numberClick(int index) {
    engine_.digit(index);
    showDisplay();
}

void Calculator::decimalClick() {
    engine_.decimalPoint();
    showDisplay();
}

void Calculator::cancelClick() {
    engine_.clear();
    showDisplay();
    showDecimalCaption();
}

void Calculator::cancelEntryClick() {
    engine_.clearEntry();
    showDisplay();
}

void Calculator::operatorClick(int index) {
    showOutcome(engine_.operatorKey(operatorOfKey[std::size_t(index)]));
}

CommandButton* Calculator::keyOf(Operator op) const {
    for (std::size_t index = 0; index < operatorOfKey.size(); index++)
        if (operatorOfKey[index] == op)
            return operators[index];
    return nullptr;
}

void Calculator::percentClick() {
    showOutcome(engine_.percent());
}

bool Calculator::keyPressed(const QKeyEvent& event) {
    using Kind = calculator::TypedKey::Kind;
    if (event.key() == sayDisplayKey && event.modifiers() == Qt::ControlModifier) {
        sayDisplay();
        return true;
    }
    std::optional<calculator::TypedKey> key;
    if (event.matches(QKeySequence::Copy))
        key = calculator::TypedKey{.kind = Kind::Copy};
    else if (event.matches(QKeySequence::Paste))
        key = calculator::TypedKey{.kind = Kind::Paste};
    else
        key = calculator::typedKey(event.key(), event.modifiers(), event.text());
    if (!key)
        return false;
    switch (key->kind) {
    case Kind::Number:
        press(number[key->digit], event.key());
        break;
    case Kind::Decimal:
        press(decimal, event.key());
        break;
    case Kind::Operator:
        if (CommandButton* operatorKey = keyOf(key->op))
            press(operatorKey, event.key());
        break;
    case Kind::Percent:
        press(percent, event.key());
        break;
    case Kind::Cancel:
        press(cancel, event.key());
        break;
    case Kind::CancelEntry:
        press(cancelEntry, event.key());
        break;
    case Kind::Backspace:
        backspace();
        break;
    case Kind::Copy:
        copy();
        break;
    case Kind::Paste:
        paste();
        break;
    case Kind::Square:
        square();
        break;
    case Kind::SquareRoot:
        squareRoot();
        break;
    }
    return true;
}

bool Calculator::keyReleased(const QKeyEvent& event) {
    if (!shownDown_ || event.key() != shownDownBy_)
        return false;
    if (!event.isAutoRepeat())
        releaseShownKey();
    return true;
}

void Calculator::press(CommandButton* key, int keyboardKey) {
    releaseShownKey();
    QPointer<CommandButton> pressed = key;
    key->click();
    if (!pressed)
        return;
    pressed->setDown(true);
    shownDown_ = pressed;
    shownDownBy_ = keyboardKey;
    // A release that never comes here (it went to a message box the click brought up, or to
    // another window) must not leave the key down.
    QTimer::singleShot(longestShownPress, pressed, [this, press = ++presses_] {
        if (presses_ == press)
            releaseShownKey();
    });
}

void Calculator::releaseShownKey() {
    if (shownDown_)
        shownDown_->setDown(false);
    shownDown_ = nullptr;
}

void Calculator::backspace() {
    engine_.backspace();
    showDisplay();
}

void Calculator::copy() {
    QGuiApplication::clipboard()->setText(engine_.copyText());
}

void Calculator::paste() {
    const QString text = QGuiApplication::clipboard()->text();
    showOutcome(engine_.paste(text), text);
}

void Calculator::square() {
    showOutcome(engine_.square());
}

void Calculator::squareRoot() {
    showOutcome(engine_.squareRoot());
}

bool Calculator::takeNumber(const QString& number) {
    if (!isLoaded())
        return false;
    showOutcome(engine_.paste(number));
    return true;
}

void Calculator::showOutcome(calculator::Refusal refusal, QStringView pasted) {
    recordTape();
    if (refusal != calculator::Refusal::None) {
        msgBox(calculator::refusalMessage(refusal, pasted), MessageStyle::Exclamation,
               tr("Calculator"));
        if (!isLoaded())
            return;
    }
    showDisplay();
}

// Every key's new display is said, whether it changed or not: the student hears what the key
// did, and that it did nothing.
void Calculator::showDisplay() {
    recordTape();
    readout->setText(engine_.display());
    sayDisplay();
}

void Calculator::sayDisplay() {
    announce(*window(), engine_.display());
}

void Calculator::recordTape() {
    for (const calculator::TapeLine& line : engine_.takeTape())
        worksheet::record(
            line.rule ? worksheet::rule() : worksheet::tapeLine(line.text, line.result), window());
}

void Calculator::showDecimalCaption() {
    decimal->setText(engine_.decimalCaption());
}

std::unique_ptr<Form> makeCalculatorWindow(FormHost& program) {
    return std::make_unique<Calculator>(program);
}
