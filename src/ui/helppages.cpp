// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/helppages.h"

namespace ui {

QString helpPageOf(FormId id) {
    switch (id) {
    case FormId::Form1:
        return QStringLiteral("mainmenu.html");
    case FormId::Form2:
        return QStringLiteral("pythagorean.html");
    case FormId::Calculator:
        return QStringLiteral("calculator.html");
    case FormId::Form4:
        return QStringLiteral("distance.html");
    case FormId::Form6:
        return QStringLiteral("conversions.html");
    case FormId::Form7:
        return QStringLiteral("temperature.html");
    case FormId::Form8:
        return QStringLiteral("length.html");
    case FormId::frmNumber:
        return QStringLiteral("numbersystem.html");
    case FormId::Form9:
        return QStringLiteral("midpoint.html");
    case FormId::Form10:
    case FormId::Form11:
    case FormId::Form15:
        return QStringLiteral("about.html");
    case FormId::Form17:
        return QStringLiteral("figures3d.html");
    case FormId::Form18:
        return QStringLiteral("figures2d.html");
    case FormId::Form12:
    case FormId::Form13:
    case FormId::Form14:
    case FormId::Form16:
        break;
    }
    return QStringLiteral("index.html");
}

} // namespace ui
