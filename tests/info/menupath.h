#pragma once
// The real program with its main menu open, and the clicks that lead from window to window, the
// way a user reaches the info windows.

#include "programtest.h"
#include "windowtest.h"

#include <QPushButton>
#include <QStringList>

Q_DECLARE_METATYPE(ui::FormId)

namespace menupath {

// A test on a fresh program showing the main menu, as at start, for every test function.
class MenuPathTest : public windowtest::MainMenuTest {
    Q_OBJECT

protected:
    // Clicks a button of a loaded window with the mouse, in the middle of the button.
    void click(ui::Form& form, const QString& button) {
        QTest::mouseClick(windowtest::control(form, button), Qt::LeftButton);
    }
    // Clicks the button and, when the click has loaded the window `opens`, waits until that
    // window is active; nullptr when it did not load.
    ui::Form* clickOpening(ui::Form& form, const QString& button, ui::FormId opens) {
        click(form, button);
        if (!program->isLoaded(opens))
            return nullptr;
        return &windowtest::open(*program, opens);
    }

    // The shareware notice, from the main menu's "Registering Info".
    ui::Form* openNotice() { return clickOpening(*menu, "Command8", ui::FormId::Form10); }

    // The caption of the focused button or the name of the focused control, for each of
    // `presses` Tab presses.
    static QStringList tabWalk(int presses) {
        QStringList walked;
        for (int i = 0; i < presses; i++) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
            walked << (button ? button->text() : windowtest::focusName());
        }
        return walked;
    }

    bool isLoaded(ui::FormId id) const { return program->isLoaded(id); }
    QWidget* windowOf(ui::FormId id) const {
        const ui::Form* form = program->existing(id);
        return form ? form->window() : nullptr;
    }
};

} // namespace menupath
