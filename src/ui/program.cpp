// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/program.h"

#include "help/helpwindow.h"
#include "numtext/numtext.h"
#include "ui/accessible.h"
#include "ui/msgbox.h"
#include "worksheet/companion.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

namespace ui {

Program::Program(std::span<const WindowEntry> windows)
    : windows_(windows) {
    installAccessibleControls();
    // A problem with the worksheet's file is told once the computation that found it is done.
    worksheet::setTeller([this](const QString& message) {
        QTimer::singleShot(0, this, [this, message] {
            if (!ended_)
                msgBox(nullptr, message, exclamationStyle,
                       QCoreApplication::translate("ui::Program", "Worksheet"));
        });
    });
    // Use Result: the calculator opens, or comes forward, and takes the number as typed.
    worksheet::setUseResult([this](double number) {
        const auto text = numtext::toText(number);
        show(FormId::Calculator);
        if (Form* calculator = existing(FormId::Calculator); calculator && text)
            calculator->takeNumber(*text);
    });
}

// The help and worksheet windows are not windows of the program and do not keep it running; they
// go with the program, and the worksheet is written.
Program::~Program() {
    help::closeHelp();
    worksheet::release();
    worksheet::setTeller({});
    worksheet::setUseResult({});
}

Form* Program::form(FormId id) {
    if (auto* known = existing(id))
        return known;
    for (const WindowEntry& window : windows_)
        if (window.id == id)
            return forms_.emplace(id, window.make(*this)).first->second.get();
    return nullptr;
}

Form* Program::existing(FormId id) const {
    const auto found = forms_.find(id);
    return found == forms_.end() ? nullptr : found->second.get();
}

bool Program::isLoaded(FormId id) const {
    const Form* known = existing(id);
    return known && known->isLoaded();
}

void Program::show(FormId id) {
    if (ended_)
        return;
    if (Form* target = form(id))
        target->show();
}

void Program::unload(FormId id) {
    if (Form* known = existing(id))
        known->unload();
}

void Program::end() {
    if (ended_)
        return;
    ended_ = true;
    // Every message box closes first; the handlers that showed them return, find the program
    // ended and stop.
    closeMessageBoxes();
    // No handler may run from here on: silence every window before it disappears.
    for (auto& [id, known] : forms_) {
        if (QWidget* window = known->window()) {
            window->blockSignals(true);
            for (QObject* child : window->findChildren<QObject*>())
                child->blockSignals(true);
            window->hide();
        }
    }
    finish();
}

void Program::formLoaded() {
    loadedCount_++;
}

void Program::formUnloaded() {
    loadedCount_--;
    if (loadedCount_ > 0 || ended_)
        return;
    // The handler that unloaded the last window may still show another one ("unload me, then
    // show the next window"): the program ends only if none is loaded once it has returned.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (loadedCount_ == 0 && !ended_) {
                ended_ = true;
                finish();
            }
        },
        Qt::QueuedConnection);
}

void Program::finish() {
    help::closeHelp();
    worksheet::closeWorksheet();
    emit finished();
}

} // namespace ui
