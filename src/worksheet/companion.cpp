// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/companion.h"

#include "core/windowids.h"
#include "numtext/numtext.h"
#include "ui/companionplace.h"
#include "ui/form.h"
#include "ui/msgbox.h"
#include "worksheet/worksheet.h"
#include "worksheet/worksheetwindow.h"

#include <memory>
#include <QApplication>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace worksheet {
namespace {

// Made by the first call of current and kept when the window closes, so entries recorded while no
// window is open are not lost; only release drops it before the process exits.
std::unique_ptr<Worksheet> sheet;
// Turns null by itself when the window is destroyed, as closing it does through WA_DeleteOnClose;
// showWorksheet then makes a new one over the same sheet.
QPointer<WorksheetWindow> theWindow;

// A problem with the file, told once the computation that found it is done; not when the
// worksheet has gone with the program by then.
void tell(const QString& message) {
    QTimer::singleShot(0, qApp, [message] {
        if (sheet)
            ui::msgBox(nullptr, message, ui::MessageStyle::Exclamation,
                       QCoreApplication::translate("worksheet::WorksheetWindow", "Worksheet"));
    });
}

} // namespace

// `from` matters only in the call that makes the sheet: later calls build `words` too but return
// the existing sheet unchanged. The lookup holds a bare pointer to the program, which must outlive
// its use.
Worksheet& current(const QWidget* from) {
    const ui::Form* form = from ? ui::Form::of(from->window()) : nullptr;
    ui::FormHost* program = form ? &form->program() : nullptr;
    Worksheet::Words words;
    if (program)
        words = [program](const QString& window) -> std::optional<WindowWords> {
            // Program's formNamed creates the window object if need be, without showing it; null
            // means that no window of that name is listed.
            ui::Form* named = program->formNamed(window);
            if (!named)
                return std::nullopt;
            ui::Form::Words found = named->words();
            return WindowWords{std::move(found.caption), std::move(found.boxes)};
        };
    if (!sheet)
        sheet = std::make_unique<Worksheet>(
            std::make_unique<Storage>(
                QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)),
            [](const QString& message) { tell(message); }, words);
    return *sheet;
}

numtext::Rounding rounding(const QWidget* from) {
    return current(from).settings().rounding;
}

void record(Entry entry, const QWidget* from) {
    current(from).add(std::move(entry));
}

void computed(const QWidget* window, const core::Computed& value) {
    record(computationOf(value), window);
}

void showWorksheet(const QWidget* from) {
    // Already in view: asked for again, it comes forward and does take the focus, unlike the first
    // showing below.
    if (theWindow && theWindow->isVisible() && !theWindow->isMinimized()) {
        theWindow->raise();
        theWindow->activateWindow();
        return;
    }
    if (!theWindow) {
        const ui::Form* form = from ? ui::Form::of(from->window()) : nullptr;
        theWindow = new WorksheetWindow(current(from), form ? &form->program() : nullptr);
        theWindow->setAttribute(Qt::WA_DeleteOnClose);
        // Placed only when made, so a window brought back from minimized is not moved.
        if (from)
            ui::placeCompanion(*theWindow, *from->window());
    }
    // Shown without activation; where the platform activates it all the same, the window the user
    // is in gets the focus back.
    QWidget* active = QApplication::activeWindow();
    theWindow->setAttribute(Qt::WA_ShowWithoutActivating);
    if (theWindow->isMinimized())
        theWindow->showNormal();
    else
        theWindow->show();
    theWindow->raise();
    theWindow->scrollToNewest();
    if (active && active != theWindow)
        active->activateWindow();
}

WorksheetWindow* worksheetWindow() {
    return theWindow.data();
}

void closeWorksheet() {
    delete theWindow.data();
}

void release() {
    // The window was built on the sheet, so it goes first.
    closeWorksheet();
    sheet.reset();
}

void useResult(ui::FormHost& program, double number) {
    const auto text = numtext::toText(number);
    if (!text || program.hasEnded())
        return;
    // Show comes first because existing never creates a window.
    program.show(ui::FormId::Calculator);
    if (ui::Form* calculator = program.existing(ui::FormId::Calculator))
        calculator->takeNumber(*text);
}

} // namespace worksheet
