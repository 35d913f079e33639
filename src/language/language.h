// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The language of the program's words. English is written in the code; German, French and
// Spanish come from translations compiled into the program. Numbers do not follow the interface
// language: they keep the decimal separator of the user's locale.

#include <QString>
#include <QStringList>

namespace language {

// The language codes of the shipped translations.
QStringList shipped();

// The first of `preferred` (a locale's interface languages, most wanted first, as
// QLocale::uiLanguages gives them: "de-DE", "fr", "en-US") that the program speaks: "en" for
// English, or a shipped translation's code. English when it speaks none of them.
QString choose(const QStringList& preferred);

// Installs, for the language that the system locale's interface languages choose, the program's
// translation and Qt's own (the standard dialogs' buttons). English installs nothing. Needs the
// application object; returns the language installed.
QString install();

// Installs the translations of the language `code` in place of those installed before ("en":
// none); windows made afterwards speak it. Returns the language installed: English when the
// program has no translation of `code`.
QString install(const QString& code);

// The language installed by install(): "en" before it, or when it chose English.
QString current();

} // namespace language
