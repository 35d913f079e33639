// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Places the companion windows (the figure, the worksheet) on the desktop, as placement.h works
// it out: beside the window they serve, over neither it nor each other, wholly on its screen, at
// the size they open at. A companion the student has moved stays where the student put it.

class QWidget;

namespace ui {

// Moves the companion beside `served` (a top-level window), and makes it smaller where the
// screen has no room for its whole size; nothing when the student has moved it since it was
// first placed. It counts as a companion from now on: the next one placed keeps clear of it.
void placeCompanion(QWidget& companion, const QWidget& served);

// Whether the student has moved the companion since the program placed it.
bool movedByStudent(const QWidget& companion);

} // namespace ui
