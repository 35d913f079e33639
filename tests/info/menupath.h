#pragma once
// The real program with its main menu open, and the clicks that lead from window to window, the
// way a user reaches the info windows.

#include "programtest.h"
#include "windowtest.h"

#include <QStringList>

Q_DECLARE_METATYPE(ui::FormId)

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

    // The shareware notice, from the main menu's "Registering Info".
    ui::Form* openNotice() { return clickOpening(*menu, "Command8", ui::FormId::Form10); }

    bool isLoaded(ui::FormId id) const { return program->isLoaded(id); }
    QWidget* windowOf(ui::FormId id) const {
        const ui::Form* form = program->existing(id);
        return form ? form->window() : nullptr;
    }
};

} // namespace menupath
