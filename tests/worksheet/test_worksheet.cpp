// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet without a display: its entries from every kind of window and from the
// calculator's tape, no entry twice, the cap, Delete, Clear and Undo, and its file: read back,
// an unreadable one moved aside, a failed write told once with the worksheet kept in memory.

#include "calculator/calcengine.h"
#include "worksheet/storage.h"
#include "worksheet/worksheet.h"
#include "worksheet/writers.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using worksheet::Entry;
using worksheet::Worksheet;

Q_DECLARE_METATYPE(worksheet::Entry)

namespace {

Entry hypotenuse(const QString& a, const QString& b, const QString& line) {
    return worksheet::computation("Form2", "Pythagorean Theorem",
                                  {{"One Leg", a, a.toDouble()}, {"Other Leg", b, b.toDouble()}},
                                  {line});
}

const Entry threeFourFive = hypotenuse("3", "4", "c = √(a² + b²) = √(3² + 4²) = √25 = 5");
const Entry sixEightTen = hypotenuse("6", "8", "c = √(a² + b²) = √(6² + 8²) = √100 = 10");
const Entry bodyTemperature =
    worksheet::computation("Form7", "Temperature", {{"Celsius", "37", 37}},
                           {"°F = °C × 9 ÷ 5 + 32 = 37 × 9 ÷ 5 + 32 = 98.6"});
const Entry hexadecimal =
    worksheet::computation("frmNumber", "Number System", {}, {"255 (decimal) = FF (hexadecimal)"});

// What the worksheet lists, entry by entry.
QStringList listed(const Worksheet& sheet) {
    QStringList shown;
    for (int row = 0; row < sheet.rowCount(); row++)
        shown << sheet.data(sheet.index(row), Qt::DisplayRole).toString();
    return shown;
}

// Presses calculator keys ("0" to "9", ".", an operator caption, "%", "C", "x²", "√") and puts
// the tape lines they make on the worksheet, as the calculator window does.
void pressOnTape(Worksheet& sheet, const QStringList& keys) {
    using calculator::Operator;
    static const QHash<QString, Operator> operators{{"/", Operator::Divide},
                                                    {"+", Operator::Plus},
                                                    {"X", Operator::Multiply},
                                                    {"-", Operator::Minus},
                                                    {"=", Operator::Equals}};
    calculator::CalcEngine engine;
    engine.load();
    for (const QString& key : keys) {
        if (key.size() == 1 && key[0].isDigit())
            engine.digit(key[0].digitValue());
        else if (key == u".")
            engine.decimalPoint();
        else if (key == u"C")
            engine.clear();
        else if (key == u"%")
            engine.percent();
        else if (key == u"x²")
            engine.square();
        else if (key == u"√")
            engine.squareRoot();
        else
            engine.operatorKey(operators.value(key));
        for (const calculator::TapeLine& line : engine.takeTape())
            sheet.add(line.rule ? worksheet::rule() : worksheet::tapeLine(line.text, line.result));
    }
}

const QString ruleShown = QString(24, QChar(0x2500));

} // namespace

class TestWorksheet : public QObject {
    Q_OBJECT
private slots:
    void entriesListWhatEachWindowComputed_data() {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("geometry: caption, boxes read, worked line")
            << threeFourFive
            << "Pythagorean Theorem\nOne Leg: 3; Other Leg: 4\nc = √(a² + b²) = √(3² + 4²) = √25 = "
               "5"
            << "Pythagorean Theorem. One Leg: 3; Other Leg: 4. c = √(a² + b²) = √(3² + 4²) = √25 = "
               "5";
        QTest::newRow("temperature")
            << bodyTemperature
            << "Temperature\nCelsius: 37\n°F = °C × 9 ÷ 5 + 32 = 37 × 9 ÷ 5 + 32 = 98.6"
            << "Temperature. Celsius: 37. °F = °C × 9 ÷ 5 + 32 = 37 × 9 ÷ 5 + 32 = 98.6";
        QTest::newRow("number system: the number in both bases")
            << hexadecimal << "Number System\n255 (decimal) = FF (hexadecimal)"
            << "Number System. 255 (decimal) = FF (hexadecimal)";
        QTest::newRow("calculator tape line")
            << worksheet::tapeLine("2 + 3 = 5", 5.0) << "2 + 3 = 5"
            << "Calculator: 2 + 3 = 5";
    }
    void entriesListWhatEachWindowComputed() {
        QFETCH(Entry, entry);
        QFETCH(QString, shown);
        QFETCH(QString, spoken);
        Worksheet sheet;
        QVERIFY(sheet.add(entry));
        QCOMPARE(listed(sheet), QStringList{shown});
        QCOMPARE(sheet.data(sheet.index(0), Qt::AccessibleTextRole).toString(), spoken);
    }

    void tapeOfAChainWithPercentRefusalAndClear() {
        Worksheet sheet;
        pressOnTape(sheet,
                    {"2", "+", "3", "X", "4", "=", "2",  "0", "0", "+", "1", "0",  "%", "=", "7",
                     "/", "0", "=", "C", "C", "5", "x²", "-", "1", ".", "4", "x²", "=", "√"});
        QCOMPARE(listed(sheet),
                 QStringList({"2 + 3 = 5", "5 × 4 = 20", "10% = 0.1", "200 × 0.1 = 20",
                              "7 ÷ 0: can't divide by zero", ruleShown, "5² = 25", "1.4² = 1.96",
                              "25 − 1.96 = 23.04", "√23.04 = 4.8"}));
        // Use Result takes the number of a line that computed one, and of no other.
        QCOMPARE(sheet.entry(9).result, std::optional<double>(4.8));
        QCOMPARE(sheet.entry(4).result, std::nullopt);
        QCOMPARE(sheet.entry(5).result, std::nullopt);
    }

    void recomputingAddsNoDuplicate_data() {
        QTest::addColumn<QList<Entry>>("added");
        QTest::addColumn<int>("kept");
        QTest::newRow("the same computation again")
            << QList<Entry>{threeFourFive, threeFourFive} << 1;
        QTest::newRow("again after another window computed")
            << QList<Entry>{threeFourFive, bodyTemperature, threeFourFive} << 2;
        QTest::newRow("other numbers in the same window")
            << QList<Entry>{threeFourFive, sixEightTen, threeFourFive} << 3;
        QTest::newRow("the same calculator line twice")
            << QList<Entry>{worksheet::tapeLine("2 + 3 = 5", 5.0),
                            worksheet::tapeLine("2 + 3 = 5", 5.0)}
            << 2;
        QTest::newRow("no rule under no tape")
            << QList<Entry>{worksheet::rule(), threeFourFive, worksheet::rule()} << 1;
        QTest::newRow("one rule for C pressed twice")
            << QList<Entry>{worksheet::tapeLine("1 + 1 = 2", 2.0), worksheet::rule(),
                            worksheet::rule()}
            << 2;
    }
    void recomputingAddsNoDuplicate() {
        QFETCH(QList<Entry>, added);
        QFETCH(int, kept);
        Worksheet sheet;
        for (const Entry& entry : added)
            sheet.add(entry);
        QCOMPARE(sheet.rowCount(), kept);
    }

    void theOldestEntriesGoBeyondTheCap() {
        Worksheet sheet;
        for (int n = 1; n <= Worksheet::cap + 3; n++)
            sheet.add(worksheet::tapeLine(QStringLiteral("%1 + 0 = %1").arg(n), n));
        QCOMPARE(sheet.rowCount(), 10000);
        QCOMPARE(listed(sheet).first(), "4 + 0 = 4");
        QCOMPARE(listed(sheet).last(), "10003 + 0 = 10003");
    }

    void deleteAndClearAreUndone() {
        Worksheet sheet;
        for (const Entry& entry : {threeFourFive, bodyTemperature, hexadecimal, sixEightTen})
            sheet.add(entry);
        const QStringList all = listed(sheet);
        sheet.remove({2, 0});
        QCOMPARE(listed(sheet), QStringList({all[1], all[3]}));
        sheet.clear();
        QCOMPARE(sheet.rowCount(), 0);
        sheet.add(worksheet::tapeLine("1 + 1 = 2", 2.0));
        QVERIFY(sheet.undo());
        QCOMPARE(listed(sheet), QStringList({all[1], all[3], "1 + 1 = 2"}));
        QVERIFY(sheet.undo());
        QCOMPARE(listed(sheet), QStringList({all[0], all[1], all[2], all[3], "1 + 1 = 2"}));
        QVERIFY(!sheet.undo());
        sheet.clear();
        sheet.forgetUndo();
        QVERIFY(!sheet.undo());
        QCOMPARE(sheet.rowCount(), 0);
    }

    void fileReadsBackWhatWasWritten() {
        QTemporaryDir folder;
        Entry withFigure = threeFourFive;
        withFigure.figure = figure::Numbers{figure::Shape::RightTriangle, {"3", "4"}, {"5"}};
        const std::vector<Entry> entries{withFigure, hexadecimal,
                                         worksheet::tapeLine("√23,04 = 4,8", 4.8),
                                         worksheet::rule(), bodyTemperature};
        {
            Worksheet sheet(std::make_unique<worksheet::Storage>(folder.path()), {});
            for (const Entry& entry : entries)
                sheet.add(entry);
        }
        QVERIFY(QFile::exists(folder.filePath("worksheet.json")));
        QStringList told;
        Worksheet again(std::make_unique<worksheet::Storage>(folder.path()),
                        [&](const QString& message) { told << message; });
        QCOMPARE(again.entries(), entries);
        QCOMPARE(told, QStringList());
    }

    // The file keeps a computation, not its words: the window, its boxes by name, their texts and
    // numbers; its caption and labels come back from the window in the language of the reading.
    void theFileKeepsNoWordsOfAComputation() {
        QTemporaryDir folder;
        core::Computed value;
        value.window = "Form2";
        value.caption = "Théorème de Pythagore";
        value.read = {{"Text1", "Premier côté", "3", 3}, {"Text2", "Autre côté", "4", 4}};
        value.written = {{"Text3", "Hypoténuse", 5, "5", "c = √(a² + b²) = √(3² + 4²) = √25 = 5"}};
        {
            Worksheet sheet(std::make_unique<worksheet::Storage>(folder.path()), {});
            sheet.add(worksheet::computationOf(value));
            sheet.add(worksheet::tapeLine("2 + 3 = 5", 5));
        }
        const QByteArray kept = readAll(folder.filePath("worksheet.json"));
        for (const char* word : {"Théorème", "Premier", "Autre", "caption", "label"})
            QVERIFY2(!kept.contains(word), word);
        QVERIFY(kept.contains("\"version\": 2"));
        const auto spanish = [](const QString& window) -> std::optional<worksheet::WindowWords> {
            if (window != "Form2")
                return std::nullopt;
            return worksheet::WindowWords{"Teorema de Pitágoras",
                                          {{"Text1", "Un cateto"}, {"Text2", "Otro cateto"}}};
        };
        Worksheet again(std::make_unique<worksheet::Storage>(folder.path()), {}, spanish);
        QCOMPARE(again.rowCount(), 2);
        QCOMPARE(worksheet::listedText(again.entry(0)),
                 "Teorema de Pitágoras\nUn cateto: 3; Otro cateto: 4\n"
                 "c = √(a² + b²) = √(3² + 4²) = √25 = 5");
        QCOMPARE(again.entry(1).caption, "Calculator");
        QCOMPARE(again.entry(1).result, 5);
    }

    // A file of version 1 kept the words as shown: they are read as they are.
    void aVersionOneFileKeepsItsWords() {
        QTemporaryDir folder;
        QFile old(folder.filePath("worksheet.json"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(R"({"format": "Mensuratrix worksheet", "version": 1, "entries": [
            {"kind": "computation", "window": "Form2", "caption": "Théorème de Pythagore",
             "inputs": [{"label": "Premier côté", "text": "3", "value": 3},
                        {"label": "Autre côté", "text": "4", "value": 4}],
             "lines": ["c = √(a² + b²) = √(3² + 4²) = √25 = 5"]},
            {"kind": "tape", "window": "Calculator", "caption": "Calculatrice", "inputs": [],
             "lines": ["2 + 3 = 5"], "result": 5}]})");
        old.close();
        QStringList told;
        Worksheet sheet(std::make_unique<worksheet::Storage>(folder.path()),
                        [&](const QString& message) { told << message; });
        QCOMPARE(told, QStringList());
        QCOMPARE(sheet.rowCount(), 2);
        QCOMPARE(worksheet::listedText(sheet.entry(0)),
                 "Théorème de Pythagore\nPremier côté: 3; Autre côté: 4\n"
                 "c = √(a² + b²) = √(3² + 4²) = √25 = 5");
        QCOMPARE(sheet.entry(1).caption, "Calculatrice");
    }

    void fileIsWrittenAfterEveryChange() {
        QTemporaryDir folder;
        Worksheet sheet(std::make_unique<worksheet::Storage>(folder.path()), {});
        sheet.add(threeFourFive);
        sheet.add(hexadecimal);
        // Written once the event loop turns.
        QTRY_COMPARE(worksheet::decode(readAll(folder.filePath("worksheet.json"))).entries.size(),
                     std::size_t(2));
        sheet.remove({0});
        QTRY_COMPARE(worksheet::decode(readAll(folder.filePath("worksheet.json"))).entries,
                     std::vector<Entry>{hexadecimal});
    }

    void unreadableFileIsMovedAside_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("why");
        const QByteArray good = worksheet::encode({threeFourFive});
        QTest::newRow("not JSON") << QByteArray("\x89PNG\r\n\x1a\n garbage") << "cannot be read";
        QTest::newRow("cut short") << good.first(good.size() / 2) << "cannot be read";
        QTest::newRow("JSON of another program")
            << QByteArray(R"({"format": "something else", "version": 1, "entries": []})")
            << "cannot be read";
        QTest::newRow("an entry of an unknown kind")
            << QByteArray(
                   R"({"format": "Mensuratrix worksheet", "version": 1, "entries": )"
                   R"([{"kind": "drawing", "window": "", "caption": "", "inputs": [], "lines": []}]})")
            << "cannot be read";
        QTest::newRow("a newer version")
            << QByteArray(R"({"format": "Mensuratrix worksheet", "version": 3, "entries": []})")
            << "written by a newer version";
        QTest::newRow("empty file") << QByteArray() << "cannot be read";
    }
    void unreadableFileIsMovedAside() {
        QFETCH(QByteArray, text);
        QFETCH(QString, why);
        QTemporaryDir folder;
        const QString path = folder.filePath("worksheet.json");
        write(path, text);
        QStringList told;
        {
            Worksheet sheet(std::make_unique<worksheet::Storage>(folder.path()),
                            [&](const QString& message) { told << message; });
            QCOMPARE(sheet.rowCount(), 0);
            QCOMPARE(told.size(), 1);
            QVERIFY2(told[0].contains(why), qPrintable(told[0]));
            QVERIFY2(told[0].contains("moved aside"), qPrintable(told[0]));
            sheet.add(threeFourFive);
        }
        // The unreadable file is kept, whole, under a name with the time; a new file is begun.
        const QStringList aside =
            QDir(folder.path()).entryList({"worksheet-unreadable-*.json"}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QVERIFY2(told[0].contains(aside[0]), qPrintable(told[0]));
        QCOMPARE(readAll(folder.filePath(aside[0])), text);
        QCOMPARE(worksheet::decode(readAll(path)).entries, std::vector<Entry>{threeFourFive});
        QCOMPARE(told.size(), 1);
    }

    void failedWriteIsToldOnceAndKeptInMemory() {
        QTemporaryDir folder;
        // A folder that cannot be made: a file stands in its place (as the user root, who may
        // write anywhere, would find too).
        write(folder.filePath("taken"), "a file");
        QStringList told;
        Worksheet sheet(std::make_unique<worksheet::Storage>(folder.filePath("taken/Mensuratrix")),
                        [&](const QString& message) { told << message; });
        sheet.add(threeFourFive);
        QTRY_COMPARE(told.size(), 1);
        QVERIFY2(told[0].contains("cannot be saved"), qPrintable(told[0]));
        sheet.add(hexadecimal);
        sheet.clear();
        QVERIFY(sheet.undo());
        QTest::qWait(20);
        QCOMPARE(told.size(), 1);
        QCOMPARE(sheet.entries(), (std::vector<Entry>{threeFourFive, hexadecimal}));
    }

    void textAndHtmlForms() {
        const std::vector<Entry> entries{
            threeFourFive,
            worksheet::tapeLine("2 + 3 = 5", 5.0),
            worksheet::tapeLine("5 × 4 = 20", 20.0),
            worksheet::rule(),
            hexadecimal,
            worksheet::computation("Form9", "Midpoint <Formulas>", {}, {"x = (a + c) ÷ 2 = 3"})};
        QCOMPARE(worksheet::plainText(entries), "Pythagorean Theorem\n"
                                                "  One Leg: 3; Other Leg: 4\n"
                                                "  c = √(a² + b²) = √(3² + 4²) = √25 = 5\n"
                                                "\n"
                                                "Calculator\n"
                                                "  2 + 3 = 5\n"
                                                "  5 × 4 = 20\n"
                                                "  ----------\n"
                                                "\n"
                                                "Number System\n"
                                                "  255 (decimal) = FF (hexadecimal)\n"
                                                "\n"
                                                "Midpoint <Formulas>\n"
                                                "  x = (a + c) ÷ 2 = 3\n");
        const QString html = worksheet::html(entries);
        QVERIFY(html.startsWith("<!DOCTYPE html>"));
        QVERIFY(html.contains("<meta charset=\"utf-8\">"));
        QVERIFY(html.contains("<h1>Worksheet</h1>"));
        QVERIFY(html.contains("<h2>Pythagorean Theorem</h2>"));
        QVERIFY(html.contains("<p class=\"working\">c = √(a² + b²) = √(3² + 4²) = √25 = 5</p>"));
        QVERIFY(html.contains("2 + 3 = 5<br>"));
        QVERIFY(html.contains("<hr>"));
        QVERIFY(html.contains("<h2>Midpoint &lt;Formulas&gt;</h2>"));
        QVERIFY(!worksheet::html(entries, {}, false).contains("<h1>"));
    }

private:
    static QByteArray readAll(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void write(const QString& path, const QByteArray& text) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
};

QTEST_GUILESS_MAIN(TestWorksheet)
#include "test_worksheet.moc"
