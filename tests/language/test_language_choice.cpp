// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The language the program speaks for a locale's list of interface languages: the first one it
// has, English included; English when it has none of them.

#include "language/language.h"

#include <QTest>

class TestLanguageChoice : public QObject {
    Q_OBJECT

private slots:
    void firstLanguageTheProgramSpeaks_data() {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German of Germany") << QStringList{"de-DE", "de", "en-US"} << "de";
        QTest::newRow("French of Canada") << QStringList{"fr-CA"} << "fr";
        QTest::newRow("Spanish of Mexico") << QStringList{"es-MX", "es"} << "es";
        QTest::newRow("English asked before German") << QStringList{"en-GB", "de-DE"} << "en";
        QTest::newRow("an unshipped language, then Spanish")
            << QStringList{"it-IT", "es-ES"} << "es";
        QTest::newRow("only unshipped languages") << QStringList{"it-IT", "pt-BR"} << "en";
        QTest::newRow("a locale's name as the environment gives it")
            << QStringList{"de_AT.UTF-8"} << "de";
        QTest::newRow("the C locale") << QStringList{"C"} << "en";
        QTest::newRow("no language at all") << QStringList{} << "en";
    }
    void firstLanguageTheProgramSpeaks() {
        QFETCH(QStringList, preferred);
        QFETCH(QString, chosen);
        QCOMPARE(language::choose(preferred), chosen);
    }
};

QTEST_GUILESS_MAIN(TestLanguageChoice)
#include "test_language_choice.moc"
