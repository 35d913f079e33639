// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/placement.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace ui {
namespace {

// How far apart two rectangles are: 0 when they touch or overlap, else the gap along the axis
// they are apart on (both, for diagonal neighbours).
int distance(const QRect& a, const QRect& b) {
    const int dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
    const int dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
    return dx + dy;
}

// The best place of exactly this size clear of `served` and `avoid`, on the screen: the nearest
// to the served window, then the one most in line with it, then right before left, below
// before above.
std::optional<QRect> bestPlace(const QRect& screen, const QRect& served, QSize size,
                               const QList<QRect>& avoid) {
    if (size.width() > screen.width() || size.height() > screen.height())
        return std::nullopt;
    const int w = size.width();
    const int h = size.height();
    std::vector<int> xs{served.right() + 1 + companionGap, served.left() - companionGap - w,
                        served.left(), screen.left(), screen.right() + 1 - w};
    std::vector<int> ys{served.top(), served.bottom() + 1 + companionGap,
                        served.top() - companionGap - h, screen.top(), screen.bottom() + 1 - h};
    for (const QRect& other : avoid) {
        xs.insert(xs.end(), {other.right() + 1 + companionGap, other.left() - companionGap - w});
        ys.insert(ys.end(), {other.bottom() + 1 + companionGap, other.top() - companionGap - h});
    }
    std::optional<QRect> best;
    long bestScore = std::numeric_limits<long>::max();
    for (int x : xs) {
        x = std::clamp(x, screen.left(), screen.right() + 1 - w);
        for (int y : ys) {
            y = std::clamp(y, screen.top(), screen.bottom() + 1 - h);
            const QRect place(x, y, w, h);
            if (place.intersects(served) ||
                std::any_of(avoid.begin(), avoid.end(),
                            [&](const QRect& other) { return place.intersects(other); }))
                continue;
            const bool besideSideways =
                place.left() > served.right() || place.right() < served.left();
            const int inLine = besideSideways ? std::abs(place.top() - served.top())
                                              : std::abs(place.left() - served.left());
            const int side = place.left() > served.right()   ? 0
                             : place.right() < served.left() ? 1
                             : place.top() > served.bottom() ? 2
                                                             : 3;
            // Sideways before above or below, however far out of line.
            const long score = long(distance(place, served)) * 1'000'000 +
                               (side < 2 ? 0 : 100'000) + long(inLine) * 4 + side;
            if (score < bestScore) {
                bestScore = score;
                best = place;
            }
        }
    }
    return best;
}

} // namespace

QRect companionPlace(const QRect& screen, const QRect& served, QSize size,
                     const QList<QRect>& taken, QSize smallest) {
    // The whole size first; then the size each room beside the window leaves, also beside the
    // companions open already, the largest first.
    QList<QRect> rooms = {
        QRect(QPoint(served.right() + 1 + companionGap, screen.top()), screen.bottomRight()),
        QRect(screen.topLeft(), QPoint(served.left() - 1 - companionGap, screen.bottom())),
        QRect(QPoint(screen.left(), served.bottom() + 1 + companionGap), screen.bottomRight()),
        QRect(screen.topLeft(), QPoint(screen.right(), served.top() - 1 - companionGap)),
    };
    for (const QRect& other : taken)
        for (qsizetype i = 0, beside = rooms.size(); i < beside; i++) {
            const QRect room = rooms[i];
            rooms << QRect(QPoint(other.right() + 1 + companionGap, room.top()), room.bottomRight())
                  << QRect(room.topLeft(), QPoint(other.left() - 1 - companionGap, room.bottom()))
                  << QRect(QPoint(room.left(), other.bottom() + 1 + companionGap),
                           room.bottomRight())
                  << QRect(room.topLeft(), QPoint(room.right(), other.top() - 1 - companionGap));
        }
    std::vector<QSize> sizes{size};
    for (const QRect& room : rooms)
        if (room.isValid())
            sizes.push_back(size.boundedTo(room.size()).expandedTo(smallest).boundedTo(size));
    std::stable_sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) {
        return a.width() * a.height() > b.width() * b.height();
    });
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    for (const QList<QRect>& avoid : {taken, QList<QRect>()})
        for (QSize tried : sizes)
            if (const auto place = bestPlace(screen, served, tried, avoid))
                return *place;
    // No room beside at all: on the side with more room, wholly on the screen.
    const QSize shown = size.boundedTo(screen.size());
    const bool right = screen.right() - served.right() >= served.left() - screen.left();
    const int x =
        right ? served.right() + 1 + companionGap : served.left() - companionGap - shown.width();
    return QRect(std::clamp(x, screen.left(), screen.right() + 1 - shown.width()),
                 std::clamp(served.top(), screen.top(), screen.bottom() + 1 - shown.height()),
                 shown.width(), shown.height());
}

} // namespace ui
