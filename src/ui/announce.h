// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says at once while the focus stays where it is: the results a window
// has just computed, the calculator's display after a key.
//
// The text becomes the name of a notification that the window holds in a status bar of its
// own, and the notification is shown anew. Screen readers present a notification the moment it
// is shown, and one inside a status bar without saying "notification" first (Orca does both).
// Neither is ever seen: they have no size and paint nothing; they are made on the window's
// first announcement, and only while an assistive tool is listening.

#include <QString>

class QWidget;

namespace ui {

void announce(QWidget& window, const QString& text);

// The notification of the window's last announcement; nullptr before the first.
QWidget* announcementOf(const QWidget& window);

} // namespace ui
