// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Runs a QtTest object of the core library twice: once where "." is the decimal separator and once
// where "," is, so that every computation is checked with both.

#include "numtext/numtext.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>

namespace coretest {

// For main(): the number of failed test functions over both runs.
template <class Test> int runWithBothDecimalSeparators(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int failures = 0;
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(locale);
        qInfo("decimal separator \"%s\"", qPrintable(numtext::decimalSeparator()));
        Test test;
        failures += QTest::qExec(&test, argc, argv);
    }
    return failures;
}

} // namespace coretest
