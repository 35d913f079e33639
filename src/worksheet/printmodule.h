// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing lives in a module of its own, loaded the first time the user prints: Qt Print Support
// is a library the program would otherwise load, and bind, at every start.

class QPagedPaintDevice;
class QString;
class QWidget;

namespace worksheet {

// What the module offers: the print dialog over `parent`, titled `title`; when the user prints,
// `paint` lays the pages out on the printer. False when the user cancelled.
using PaintPages = void (*)(QPagedPaintDevice& printer, void* context);
using PrintFunction = bool (*)(QWidget* parent, const QString& title, PaintPages paint,
                               void* context);
// The name under which the module exports it.
inline constexpr char printFunctionName[] = "mensuratrixPrint";

} // namespace worksheet
