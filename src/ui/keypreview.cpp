// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keypreview.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace ui {
namespace {

// Watches the key presses and releases sent to the window and its controls. A key that a control
// leaves travels on to its parents and is offered again there; the handler takes it or leaves it
// the same way each time.
class KeyPreview : public QObject {
public:
    KeyPreview(QWidget& window, std::function<bool(const QKeyEvent&)> handler)
        : QObject(&window)
        , handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        if (key && handler_(*static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(const QKeyEvent&)> handler_;
};

} // namespace

void previewKeys(QWidget& window, std::function<bool(const QKeyEvent&)> handler) {
    auto* preview = new KeyPreview(window, std::move(handler));
    window.installEventFilter(preview);
    for (QWidget* control : window.findChildren<QWidget*>())
        control->installEventFilter(preview);
}

} // namespace ui
