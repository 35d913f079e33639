// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The real program with its main menu open, and the clicks that lead from window to window, the
// way a user reaches the info windows.

#include "programtest.h"
#include "windowtest.h"

#include <QStringList>

namespace menupath {

// A test on a fresh program showing the main menu, as at start, for every test function.
class MenuPathTest : public windowtest::MainMenuTest {
    Q_OBJECT

protected:
    // Clicks the button and, when the click has loaded the window `opens`, waits until that
    // window is active; nullptr when it did not load.
    ui::Form* clickOpening(ui::Form& form, const QString& button, ui::FormId opens) {
        windowtest::click(form, button);
        if (!program->isLoaded(opens))
            return nullptr;
        return &windowtest::open(*program, opens);
    }

    // Rows "key" of the ways a user presses a window's button: a mouse click on it (0), or Enter
    // or Space on the control that has the focus right after the window opened.
    static void addButtonPresses() {
        QTest::addColumn<int>("key"); // 0: a mouse click
        QTest::newRow("mouse click") << 0;
        QTest::newRow("enter right after opening") << int(Qt::Key_Return);
        QTest::newRow("space right after opening") << int(Qt::Key_Space);
    }
    // Presses the button the way a row of addButtonPresses says.
    static void press(ui::Form& form, const QString& button, int key) {
        if (key == 0)
            windowtest::click(form, button);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    }

    // The shareware notice, from the main menu's "Registering Info".
    ui::Form* openNotice() { return clickOpening(*menu, "Command8", ui::FormId::Form10); }

    bool isLoaded(ui::FormId id) const { return program->isLoaded(id); }
    QWidget* windowOf(ui::FormId id) const {
        const ui::Form* form = program->existing(id);
        return form ? form->window() : nullptr;
    }
};

} // namespace menupath
