// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/companion.h"

#include "ui/companionplace.h"
#include "worksheet/worksheet.h"
#include "worksheet/worksheetwindow.h"

#include <memory>
#include <QApplication>
#include <QPointer>
#include <QStandardPaths>
#include <QWidget>
#include <utility>

namespace worksheet {
namespace {

std::function<void(const QString&)> teller;
std::function<void(double)> user;
std::function<std::optional<figure::Numbers>(const QWidget*)> figures;
std::unique_ptr<Worksheet> sheet;
QPointer<WorksheetWindow> theWindow;

} // namespace

void setTeller(std::function<void(const QString&)> tell) {
    teller = std::move(tell);
}

void setUseResult(std::function<void(double)> use) {
    user = std::move(use);
}

Worksheet& current() {
    if (!sheet)
        sheet =
            std::make_unique<Worksheet>(std::make_unique<Storage>(QStandardPaths::writableLocation(
                                            QStandardPaths::AppDataLocation)),
                                        [](const QString& message) {
                                            if (teller)
                                                teller(message);
                                        });
    return *sheet;
}

void setFigureSource(std::function<std::optional<figure::Numbers>(const QWidget*)> source) {
    figures = std::move(source);
}

void record(Entry entry, const QWidget* from) {
    if (from && figures && entry.kind == Entry::Kind::Computation)
        entry.figure = figures(from);
    current().add(std::move(entry));
}

void showWorksheet(const QWidget* from) {
    if (theWindow && theWindow->isVisible() && !theWindow->isMinimized()) {
        theWindow->raise();
        theWindow->activateWindow();
        return;
    }
    if (!theWindow) {
        theWindow = new WorksheetWindow(current());
        theWindow->setAttribute(Qt::WA_DeleteOnClose);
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
    closeWorksheet();
    sheet.reset();
}

void useResult(double number) {
    if (user)
        user(number);
}

} // namespace worksheet
