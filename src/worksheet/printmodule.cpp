// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The print module: Qt's print dialog and printer, for the worksheet (see printmodule.h).

#include "worksheet/printmodule.h"

#include <QPrintDialog>
#include <QPrinter>

extern "C" Q_DECL_EXPORT bool mensuratrixPrint(QWidget* parent, const QString& title,
                                               worksheet::PaintPages paint, void* context) {
    QPrinter printer;
    printer.setDocName(title);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    paint(printer, context);
    return true;
}

// The signature the program looks the function up with.
static_assert(std::is_same_v<decltype(&mensuratrixPrint), worksheet::PrintFunction>);
