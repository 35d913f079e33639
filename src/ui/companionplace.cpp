// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/companionplace.h"

#include "ui/placement.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QScreen>
#include <QWidget>

namespace ui {
namespace {

// Watches a companion's moves: one to where the program did not place it is the student's.
class PlacementWatch : public QObject {
public:
    explicit PlacementWatch(QWidget* companion)
        : QObject(companion) {
        setObjectName(QStringLiteral("PlacementWatch"));
        companion->installEventFilter(this);
    }

    void placedAt(QPoint at) { placedAt_ = at; }
    bool moved() const { return moved_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The window manager may shift a window by its frame as it maps it; the student moves
        // it farther.
        constexpr int frameShift = 48;
        auto* companion = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Move && companion->isVisible() &&
            (companion->pos() - placedAt_).manhattanLength() > frameShift)
            moved_ = true;
        return false;
    }

private:
    QPoint placedAt_;
    bool moved_ = false;
};

PlacementWatch* watchOf(const QWidget& companion) {
    return companion.findChild<PlacementWatch*>(QStringLiteral("PlacementWatch"),
                                                Qt::FindDirectChildrenOnly);
}

// The frame the window manager draws around a top-level window, from a window it has framed.
QMargins frameOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

} // namespace

void placeCompanion(QWidget& companion, const QWidget& served) {
    PlacementWatch* watch = watchOf(companion);
    if (!watch)
        watch = new PlacementWatch(&companion);
    if (watch->moved())
        return;
    const QScreen* screen = served.screen();
    if (!screen)
        return;
    // Its frame is the served window's until it has one of its own.
    const QMargins frame = companion.isVisible() ? frameOf(companion) : frameOf(served);
    // The size it opens at: at least what its layout needs.
    const QSize client = companion.isVisible()
                             ? companion.size()
                             : companion.size().expandedTo(companion.minimumSizeHint());
    QList<QRect> taken;
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != &companion && other->isVisible() && watchOf(*other))
            taken << other->frameGeometry();
    // It is made no smaller than its layout lets it be.
    const QSize smallest = companion.minimumSizeHint().expandedTo({160, 120}).grownBy(frame);
    const QRect place = companionPlace(screen->availableGeometry(), served.frameGeometry(),
                                       client.grownBy(frame), taken, smallest);
    const QSize shown = place.size().shrunkBy(frame);
    watch->placedAt(place.topLeft());
    if (shown != client)
        companion.resize(shown);
    companion.move(place.topLeft());
}

bool movedByStudent(const QWidget& companion) {
    const PlacementWatch* watch = watchOf(companion);
    return watch && watch->moved();
}

} // namespace ui
