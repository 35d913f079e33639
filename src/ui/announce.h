// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says at once while the focus stays where it is: the results a window
// has just computed, the calculator's display after a key.
//
// The text becomes the name of a notification in a status bar of the window, and the
// notification is shown anew. Screen readers present a notification the moment it is shown, and
// one inside a status bar without saying "notification" first (Orca does both); Qt 6.4 has no
// announcement of its own. The notification is never seen: it has no size and paints nothing. It
// is made on the window's first announcement.

#include <QString>

class QWidget;

namespace ui {

// Says the text. A window that is not the active one (a message box is open over it, or is just
// closing) says it once it is active again, after the screen reader has said what has the focus.
void announce(QWidget& window, const QString& text);

// Says the text after what the window said a moment ago in answer to the same key (a result,
// then the figure it changes): both in one announcement, so that the second does not cut the
// first short. Without a recent announcement, it is said alone.
void announceAfter(QWidget& window, const QString& text);

// Makes the control the window's status bar: its text is what a screen reader's "read the status
// bar" command reads, and the window's announcements are made in it. Without one, a window gets
// an invisible status bar of its own. Call it before the control's text is first set.
void makeStatusBar(QWidget& control);

} // namespace ui
