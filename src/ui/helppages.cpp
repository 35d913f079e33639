// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/helppages.h"

#include "help/helpwindow.h"
#include "ui/form.h"

#include <QWidget>

namespace ui {

// Opens the help at the page listed for the window, or at the contents page.
void showHelpFor(const QWidget* window) {
    const Form* form = Form::of(window);
    // Empty for null, for a widget that is no FormWindow, and for a form without a page.
    const QString page = form ? form->helpPage() : QString();
    help::showHelp(page.isEmpty() ? QString::fromLatin1(help::contentsPage) : page);
}

} // namespace ui
