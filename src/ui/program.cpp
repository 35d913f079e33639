// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/program.h"

#include "ui/accessible.h"
#include "ui/msgbox.h"

#include <QCoreApplication>
#include <QWidget>

namespace ui {

Program::Program(std::span<const WindowEntry> windows, std::span<const Companion> companions)
    : windows_(windows)
    , companions_(companions) {
    installAccessibleControls();
}

QString Companion::shownText() const {
    return QCoreApplication::translate(menuContext, menuText);
}

// The companions go with the program. The windows' widgets that go with it are not reported.
Program::~Program() {
    blockSignals(true);
    closeCompanions();
}

void Program::closeCompanions() {
    for (const Companion& companion : companions_)
        companion.close();
}

Form* Program::form(FormId id) {
    if (auto* known = existing(id))
        return known;
    for (const WindowEntry& window : windows_) {
        if (window.id == id) {
            Form* made = forms_.emplace(id, window.make(*this)).first->second.get();
            made->entry_ = &window;
            return made;
        }
    }
    return nullptr;
}

Form* Program::existing(FormId id) const {
    const auto found = forms_.find(id);
    return found == forms_.end() ? nullptr : found->second.get();
}

Form* Program::formNamed(const QString& name) {
    for (const WindowEntry& window : windows_)
        if (name == QLatin1String(window.name))
            return form(window.id);
    return nullptr;
}

bool Program::isLoaded(FormId id) const {
    const Form* known = existing(id);
    return known && known->isLoaded();
}

void Program::start() {
    for (const WindowEntry& window : windows_)
        if (window.shownAtStart)
            show(window.id);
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

void Program::formUnloaded(QWidget& widgets) {
    connect(&widgets, &QObject::destroyed, this, &Program::windowDestroyed);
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
    closeCompanions();
    emit finished();
}

} // namespace ui
