// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/msgbox.h"

#include <algorithm>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSpacerItem>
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

// The width a title bar needs to show the title whole. Decorations centre the title on the whole
// bar and cut it where the buttons begin (Qt's own on Wayland, weston's for X11 windows) or set it
// between the icon and the buttons (openbox), in a bold or plain sans serif of at most 14 pixels:
// the title in that font, and on either side the room of three buttons with their gaps. Qt sizes
// a box for its own, smaller estimate, and the decorations then cut the title ("Cal…tor").
int titleBarWidth(const QString& title) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(14);
    constexpr int buttonsBeside = 90;
    return QFontMetrics(font).horizontalAdvance(title) + 2 * buttonsBeside;
}

// Widens the box to what its title bar needs, within the screen it opens on.
void makeRoomForTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    int width = titleBarWidth(box.windowTitle());
    if (const QScreen* screen = box.screen())
        width = std::min(width, screen->availableGeometry().width() * 9 / 10);
    const QMargins margins = grid->contentsMargins();
    grid->addItem(new QSpacerItem(width - margins.left() - margins.right(), 0, QSizePolicy::Fixed,
                                  QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

namespace {

class MessageText {
    Q_DECLARE_TR_FUNCTIONS(ui::MessageBox)
};

// Shows a box and returns the button that dismissed it (closeMessageBoxes presses OK).
QMessageBox::StandardButton shown(QWidget* parent, const QString& prompt, QMessageBox::Icon icon,
                                  QMessageBox::StandardButtons buttons,
                                  QMessageBox::StandardButton chosen, const QString& title) {
    // On the heap: its parent may be destroyed while it shows, and would then delete it.
    QPointer<QMessageBox> box = new QMessageBox(parent);
    box->setWindowTitle(title);
    box->setText(prompt);
    box->setTextFormat(Qt::PlainText);
    box->setIcon(icon);
    box->setStandardButtons(buttons);
    box->setDefaultButton(chosen);
    makeRoomForTitle(*box);
    box->setWindowModality(Qt::ApplicationModal);
    showing().boxes.push_back(box);
    const auto pressed = QMessageBox::StandardButton(box->exec());
    // The boxes of the msgBox calls inside this one have returned already: this one is last.
    showing().boxes.pop_back();
    delete box.data();
    if (showing().boxes.empty()) {
        auto afterwards = std::exchange(showing().afterwards, {});
        for (const auto& action : afterwards)
            action();
    }
    return pressed;
}

} // namespace

void msgBox(QWidget* parent, const QString& prompt, MessageStyle style, const QString& title) {
    shown(parent, prompt, iconOf(style), QMessageBox::Ok, QMessageBox::Ok, title);
}

bool askToReplace(QWidget* parent, const QString& path, const QString& title) {
    //: Asked before a file is written over: %1 is the file's path.
    const QString question = MessageText::tr("%1 already exists.\nDo you want to replace it?")
                                 .arg(QDir::toNativeSeparators(path));
    return shown(parent, question, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No,
                 QMessageBox::No, title) == QMessageBox::Yes;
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
