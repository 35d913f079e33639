// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace language {
namespace {

const QString english = QStringLiteral("en");

struct Installed {
    QString code = english;
    QPointer<QTranslator> program;
    QPointer<QTranslator> qt;
};

Installed& installed() {
    static Installed state;
    return state;
}

// A translator owned by the application, loaded from `file` and installed; null when there is no
// such file.
QTranslator* installFile(const QString& file) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file) && QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

} // namespace

QStringList shipped() {
    return {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};
}

QString choose(const QStringList& preferred) {
    const QStringList ours = shipped();
    for (const QString& name : preferred) {
        // "de-DE", "de_DE.UTF-8", "de": the language is the part before the territory.
        const QString code = name.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (code == english || ours.contains(code))
            return code;
    }
    return english;
}

QString install() {
    const QString code = choose(QLocale::system().uiLanguages());
    // English is written in the code: nothing to load.
    return code == english && !installed().program ? english : install(code);
}

QString install(const QString& code) {
    Installed& state = installed();
    delete state.program.data();
    delete state.qt.data();
    state.code = english;
    if (code == english || !shipped().contains(code))
        return english;
    // Qt's own first: a translator installed later is asked first, so the program's words win
    // where both have one. One file each, named exactly: no folder is searched.
    state.qt = installFile(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                           QStringLiteral("/qtbase_") + code);
    state.program = installFile(QStringLiteral(":/i18n/mensuratrix_") + code);
    if (state.program)
        state.code = code;
    return state.code;
}

QString current() {
    return installed().code;
}

} // namespace language
