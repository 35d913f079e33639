// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/msgbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <utility>
#include <vector>

namespace ui {
namespace {

// The boxes whose msgBox is running, innermost last (their event loops nest), and what waits
// for the last one to return.
struct Showing {
    std::vector<QPointer<QMessageBox>> boxes;
    std::vector<std::function<void()>> afterwards;
};

Showing& showing() {
    static Showing state;
    return state;
}

QMessageBox::Icon iconOf(MessageStyle style) {
    switch (style) {
    case MessageStyle::Stop:
        return QMessageBox::Critical;
    case MessageStyle::Exclamation:
        break;
    }
    return QMessageBox::Warning;
}

} // namespace

void msgBox(QWidget* parent, const QString& prompt, MessageStyle style, const QString& title) {
    // On the heap: its parent may be destroyed while it shows, and would then delete it.
    QPointer<QMessageBox> box = new QMessageBox(parent);
    box->setWindowTitle(title);
    box->setText(prompt);
    box->setTextFormat(Qt::PlainText);
    box->setIcon(iconOf(style));
    box->setStandardButtons(QMessageBox::Ok);
    box->setWindowModality(Qt::ApplicationModal);
    showing().boxes.push_back(box);
    box->exec();
    // The boxes of the msgBox calls inside this one have returned already: this one is last.
    showing().boxes.pop_back();
    delete box.data();
    if (!showing().boxes.empty())
        return;
    auto afterwards = std::exchange(showing().afterwards, {});
    for (const auto& action : afterwards)
        action();
}

bool messageBoxShowing() {
    return !showing().boxes.empty();
}

void closeMessageBoxes(const QWidget* window) {
    const auto boxes = showing().boxes;
    for (auto box = boxes.rbegin(); box != boxes.rend(); ++box)
        if (*box && (*box)->isVisible() && (!window || (*box)->parentWidget() == window))
            (*box)->done(QMessageBox::Ok);
}

void whenNoMessageBoxShows(std::function<void()> action) {
    if (messageBoxShowing())
        showing().afterwards.push_back(std::move(action));
    else
        action();
}

bool isBlockedByModalBox(const QWidget& widget) {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != &widget && !modal->isAncestorOf(&widget);
}

} // namespace ui
