// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet without a display: its entries from every kind of window and from the
// calculator's tape, no entry twice, the cap, Delete, Clear and Undo, and its file: read back,
// an unreadable one moved aside, a failed write told once with the worksheet kept in memory.

#include "calculator/calcengine.h"
#include "core/units.h"
#include "figure/windowfigures.h"
#include "numtext/numtext.h"
#include "worksheet/storage.h"
#include "worksheet/worksheet.h"
#include "worksheet/writers.h"

#include "fulldisk.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using worksheet::Entry;
using worksheet::Worksheet;

// The test tables below hold an Entry, and a list of them, as typed columns, and QTest needs the
// type known to Qt's meta-type system for that. The macro has to stand outside every namespace and
// before the first use of the type.
Q_DECLARE_METATYPE(worksheet::Entry)

namespace {

Entry hypotenuse(const QString& a, const QString& b, const QString& line) {
    return worksheet::computation("Form2", "Pythagorean Theorem",
                                  {{"One Leg", a, a.toDouble()}, {"Other Leg", b, b.toDouble()}},
                                  {line});
}

// These entries are built before main runs, so before there is an application object, and they are
// const because the tests share them: a test that needs a note or a figure changes a copy. This
// one and sixEightTen have the same window and caption and differ in their numbers, which the
// tests of duplicates rely on.
const Entry threeFourFive = hypotenuse("3", "4", "c = √(a² + b²) = √(3² + 4²) = √25 = 5");
const Entry sixEightTen = hypotenuse("6", "8", "c = √(a² + b²) = √(6² + 8²) = √100 = 10");
const Entry bodyTemperature =
    worksheet::computation("Form7", "Temperature", {{"Celsius", "37", 37}},
                           {"°F = °C × 9 ÷ 5 + 32 = 37 × 9 ÷ 5 + 32 = 98.6"});
// With no boxes read, the listed form goes straight from the caption to the worked line.
const Entry hexadecimal =
    worksheet::computation("frmNumber", "Number System", {}, {"255 (decimal) = FF (hexadecimal)"});

// What the worksheet lists, entry by entry.
QStringList listed(const Worksheet& sheet) {
    // One text for each row, so an entry of several lines is still one element here, with line
    // breaks inside it.
    QStringList shown;
    for (int row = 0; row < sheet.rowCount(); row++)
        shown << sheet.data(sheet.index(row), Qt::DisplayRole).toString();
    return shown;
}

// Presses calculator keys ("0" to "9", ".", an operator caption, "%", "C", "x²", "√") and puts
// the tape lines they make on the worksheet, as the calculator window does.
void pressOnTape(Worksheet& sheet, const QStringList& keys) {
    using calculator::Operator;
    // The multiplication key is a capital X and the minus key a plain hyphen, though the tape
    // shows "×" and "−". A key that is neither here nor in the branches below would look up as a
    // default Operator and not fail, so the key lists must use exactly these spellings.
    static const QHash<QString, Operator> operators{{"/", Operator::Divide},
                                                    {"+", Operator::Plus},
                                                    {"X", Operator::Multiply},
                                                    {"-", Operator::Minus},
                                                    {"=", Operator::Equals}};
    // Each call has its own engine, so a pending operator or operand does not carry over from one
    // call to the next.
    calculator::CalcEngine engine;
    engine.load();
    for (const QString& key : keys) {
        // The size is tested first because key[0] needs a text that is not empty, and because a
        // digit key is one character long.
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
        // The tape is collected after each key, so its lines reach the worksheet in the order they
        // were made. A digit adds no line, and the loop then does nothing. The worksheet does not
        // merge equal tape lines, so a line handed over twice would show up as an extra entry.
        for (const calculator::TapeLine& line : engine.takeTape())
            sheet.add(line.rule ? worksheet::rule() : worksheet::tapeLine(line.text, line.result));
    }
}

// How the list shows the rule that C leaves: 24 horizontal box-drawing characters. The plain text
// form uses ten hyphens instead.
const QString ruleShown = QString(24, QChar(0x2500));

// Another running copy of the program, as a process of its own: this test program run again,
// adding tape lines "<name> 1" ... "<name> <count>" to the worksheet in the folder, one per turn of
// the event loop, a few milliseconds apart, and then ending.
constexpr char otherCopyFolder[] = "WORKSHEET_OTHER_COPY_FOLDER";
// The name and the count are read once the folder variable has made this run the other copy; main
// looks for the folder alone.
constexpr char otherCopyName[] = "WORKSHEET_OTHER_COPY_NAME";
constexpr char otherCopyCount[] = "WORKSHEET_OTHER_COPY_COUNT";

// The texts run from "<name> 1" to "<name> <count>", the same form that numbered() builds, so the
// two must change together.
void addLines(Worksheet& sheet, const QString& name, int count) {
    for (int n = 1; n <= count; n++) {
        sheet.add(worksheet::tapeLine(QStringLiteral("%1 %2").arg(name).arg(n), n));
        // The worksheet writes its file when the event loop turns. Without this call the lines
        // would pile up in memory until the worksheet is destroyed, and two copies would hardly
        // ever write in turns.
        QCoreApplication::processEvents();
        // The pause stretches the run, to at least 180 ms for 60 lines, so that the work of two
        // processes overlaps.
        QThread::msleep(3);
    }
}

// Needs an application object that already exists and outlives the call, since the lines are added
// with turns of the event loop. The worksheet is destroyed on return, which writes what is still
// pending.
int runAsOtherCopy() {
    // A storage message goes to the error output and does not change the exit code. A copy that
    // could not save still ends with 0, so the tests look at the file as well as at how the
    // process ended.
    Worksheet sheet(std::make_unique<worksheet::Storage>(qEnvironmentVariable(otherCopyFolder)),
                    [](const QString& message) { qWarning("%s", qPrintable(message)); });
    addLines(sheet, qEnvironmentVariable(otherCopyName),
             qEnvironmentVariableIntValue(otherCopyCount));
    return 0;
}

// The caller owns the process returned; the tests put it in a unique_ptr at once. It has been
// asked to start but may not be running yet.
QProcess* startOtherCopy(const QString& folder, const QString& name, int count) {
    auto* process = new QProcess;
    // The environment set on a process replaces the inherited one as a whole, so this begins with
    // a copy of it. Otherwise the other copy would lose such things as the library search path.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(otherCopyFolder, folder);
    environment.insert(otherCopyName, name);
    environment.insert(otherCopyCount, QString::number(count));
    process->setProcessEnvironment(environment);
    // What the other copy prints appears in this test's own output, where its storage messages can
    // be read.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    // No arguments are passed on. The environment alone tells the new process what to do, and
    // options given to this test run do not reach it.
    process->start(QCoreApplication::applicationFilePath(), {});
    return process;
}

// Waits for the other copy to end, and tells whether it ended well. It may have ended already:
// the event loop of this copy's own work can have seen it go, and waitForFinished then says no.
bool endedWell(QProcess& copy) {
    // The limit is one minute. A copy still running then counts as not having ended well.
    if (copy.state() != QProcess::NotRunning && !copy.waitForFinished(60000))
        return false;
    // The exit code means something after a normal exit and not after a crash, so the exit status
    // is checked first.
    return copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0;
}

// The tape lines of the worksheet file, as texts.
QStringList linesInFile(const QString& folder) {
    // The file is read through the program's own decoder. A missing or unreadable file gives an
    // empty list, so callers compare sizes or contents and do not take an empty list for an error
    // of its own.
    QFile file(QDir(folder).filePath("worksheet.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const Entry& entry : worksheet::decode(file.readAll()).entries)
        lines << entry.lines.join(u' ');
    return lines;
}

// The texts addLines is expected to leave for one copy, in the order they were added.
QStringList numbered(const QString& name, int count) {
    QStringList lines;
    for (int n = 1; n <= count; n++)
        lines << QStringLiteral("%1 %2").arg(name).arg(n);
    return lines;
}

} // namespace

// QTest runs each private slot as a test, once for every row when it has a twin ending in _data.
// The class has no data members, and each test that needs a file makes a temporary folder of its
// own, so tests can run alone or in another order. A failed check leaves the test at that point,
// which is why sizes are checked before elements are taken.
class TestWorksheet : public QObject {
    Q_OBJECT
private slots:
    // The spoken form differs from the shown one in two ways: line breaks become full stops, and a
    // calculator line, listed without its caption, is spoken with "Calculator:" before it.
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
        // A worksheet made without a storage lives in memory, so the tests that use one this way
        // touch no file.
        Worksheet sheet;
        // add tells whether the entry was put on the worksheet; the first entry on an empty one
        // must be taken.
        QVERIFY(sheet.add(entry));
        QCOMPARE(listed(sheet), QStringList{shown});
        QCOMPARE(sheet.data(sheet.index(0), Qt::AccessibleTextRole).toString(), spoken);
    }

    // The keys run as one session. "2 + 3 X" gives 5 when X is pressed, and "4 =" goes on from it
    // to 20. "200 + 10 % =" is expected to give 0.1 and then 200 × 0.1 = 20, and 7 ÷ 0 is refused.
    // C pressed twice leaves one rule. Then 5² − 1.4² = 25 − 1.96 = 23.04, whose root is 4.8.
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
        // Row 4 is the refused division and row 5 the rule. Both must have no result at all, which
        // differs from a result of 0.
        QCOMPARE(sheet.entry(4).result, std::nullopt);
        QCOMPARE(sheet.entry(5).result, std::nullopt);
    }

    // Read together, the rows give the rule: a computation is dropped when it equals the latest
    // one from the same window, even with another window's entry between them. The sequence 3-4-5,
    // 6-8-10, 3-4-5 keeps all three, because the latest from that window is then a different one.
    void recomputingAddsNoDuplicate_data() {
        QTest::addColumn<QList<Entry>>("added");
        QTest::addColumn<int>("kept");
        QTest::newRow("the same computation again")
            << QList<Entry>{threeFourFive, threeFourFive} << 1;
        QTest::newRow("again after another window computed")
            << QList<Entry>{threeFourFive, bodyTemperature, threeFourFive} << 2;
        QTest::newRow("other numbers in the same window")
            << QList<Entry>{threeFourFive, sixEightTen, threeFourFive} << 3;
        // Calculator lines are a record of what was pressed, so an equal one is kept again.
        QTest::newRow("the same calculator line twice")
            << QList<Entry>{worksheet::tapeLine("2 + 3 = 5", 5.0),
                            worksheet::tapeLine("2 + 3 = 5", 5.0)}
            << 2;
        // The note is not part of the comparison: the entry without a note counts as equal to the
        // noted one and is dropped, and the student's note is not lost.
        Entry noted = threeFourFive;
        noted.taskNote = "2. Find the hypotenuse.";
        QTest::newRow("the same computation again under the student's note")
            << QList<Entry>{noted, threeFourFive} << 1;
        // A rule closes a stretch of tape. The first one here meets an empty worksheet and the
        // last one a geometry entry, so both are dropped and one entry remains.
        QTest::newRow("no rule under no tape")
            << QList<Entry>{worksheet::rule(), threeFourFive, worksheet::rule()} << 1;
        QTest::newRow("one rule for C pressed twice")
            << QList<Entry>{worksheet::tapeLine("1 + 1 = 2", 2.0), worksheet::rule(),
                            worksheet::rule()}
            << 2;
    }
    // The note of the row's first entry is compared with that of the first one kept. This holds
    // for the row that begins with a dropped rule too, since neither the rule nor the entry after
    // it has a note.
    void recomputingAddsNoDuplicate() {
        QFETCH(QList<Entry>, added);
        QFETCH(int, kept);
        Worksheet sheet;
        for (const Entry& entry : added)
            sheet.add(entry);
        QCOMPARE(sheet.rowCount(), kept);
        // The notes stay on the entry that was kept.
        QCOMPARE(sheet.entry(0).taskNote, added.front().taskNote);
    }

    void theOldestEntriesGoBeyondTheCap() {
        Worksheet sheet;
        for (int n = 1; n <= Worksheet::cap + 3; n++)
            sheet.add(worksheet::tapeLine(QStringLiteral("%1 + 0 = %1").arg(n), n));
        // The number is written out and not taken from Worksheet::cap, so a change of the cap
        // shows up here and has to be made on purpose.
        QCOMPARE(sheet.rowCount(), 10000);
        QCOMPARE(listed(sheet).first(), "4 + 0 = 4");
        QCOMPARE(listed(sheet).last(), "10003 + 0 = 10003");
    }

    void deleteAndClearAreUndone() {
        Worksheet sheet;
        for (const Entry& entry : {threeFourFive, bodyTemperature, hexadecimal, sixEightTen})
            sheet.add(entry);
        const QStringList all = listed(sheet);
        // The rows are given out of order, and both mean positions before the deletion. Taking out
        // row 0 first and then row 2 of what remained would remove the wrong entry; rows 1 and 3
        // must be left.
        sheet.remove({2, 0});
        QCOMPARE(listed(sheet), QStringList({all[1], all[3]}));
        sheet.clear();
        QCOMPARE(sheet.rowCount(), 0);
        // An entry added after Clear must neither end the undo nor be lost by it: what comes back
        // is put in front of it.
        sheet.add(worksheet::tapeLine("1 + 1 = 2", 2.0));
        QVERIFY(sheet.undo());
        QCOMPARE(listed(sheet), QStringList({all[1], all[3], "1 + 1 = 2"}));
        // Undo goes back one step at a time, the latest first. This second step returns rows 0 and
        // 2 to their old places between the others.
        QVERIFY(sheet.undo());
        QCOMPARE(listed(sheet), QStringList({all[0], all[1], all[2], all[3], "1 + 1 = 2"}));
        // Both removals are now undone. Adding an entry is not a step of its own, so nothing is
        // left to undo.
        QVERIFY(!sheet.undo());
        // Clear would normally leave a step to undo; forgetUndo must drop it, and the worksheet
        // stays empty.
        sheet.clear();
        sheet.forgetUndo();
        QVERIFY(!sheet.undo());
        QCOMPARE(sheet.rowCount(), 0);
    }

    void fileReadsBackWhatWasWritten() {
        QTemporaryDir folder;
        Entry withFigure = threeFourFive;
        withFigure.figure = figure::typedNumbers(figure::Shape::RightTriangle, {"3", "4"}, {"5"});
        // The tape line has a decimal comma in its text and a plain number as its result, so the
        // text must come back as it was and not be formed anew. The rule stands right after a tape
        // line, since it would be dropped elsewhere.
        const std::vector<Entry> entries{withFigure, hexadecimal,
                                         worksheet::tapeLine("√23,04 = 4,8", 4.8),
                                         worksheet::rule(), bodyTemperature};
        {
            // The inner block matters: the worksheet writes its pending changes when it is
            // destroyed, so the file is complete at the closing brace. The empty braces stand for
            // the function that would be told of messages.
            Worksheet sheet(std::make_unique<worksheet::Storage>(folder.path()), {});
            for (const Entry& entry : entries)
                sheet.add(entry);
        }
        QVERIFY(QFile::exists(folder.filePath("worksheet.json")));
        QStringList told;
        // The function refers to the list outside, so the list is declared first and outlives the
        // worksheet. A message can come from the constructor already, since the file is read
        // there.
        Worksheet again(std::make_unique<worksheet::Storage>(folder.path()),
                        [&](const QString& message) { told << message; });
        QCOMPARE(again.entries(), entries);
        QCOMPARE(told, QStringList());
    }

    // The file keeps a computation, not its words: the window, its boxes by name, their texts and
    // numbers; its caption and labels come back from the window in the language of the reading.
    void theFileKeepsNoWordsOfAComputation() {
        QTemporaryDir folder;
        // The words are French and carry accents, so any that reached the file would stand out.
        // The worked line has symbols and numbers and no words.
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
        // Searching the raw bytes, and not the decoded entries, is what proves that the words are
        // absent from the file.
        const QByteArray kept = readAll(folder.filePath("worksheet.json"));
        for (const char* word : {"Théorème", "Premier", "Autre", "caption", "label"})
            QVERIFY2(!kept.contains(word), word);
        // Pins the version number and the spacing after the colon, so a change of either in the
        // writer has to be made here too.
        QVERIFY(kept.contains("\"version\": 3"));
        // Gives the words of a window in the reader's language, boxes by name. For a window it
        // does not know it gives nothing.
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

    // The header, the rounding and the notes are kept with the entries and read back.
    void fileKeepsHeaderRoundingAndNotes() {
        QTemporaryDir folder;
        Entry ladder = worksheet::tapeLine("√23.04 = 4.8", 4.8);
        ladder.taskNote = "1. A ladder 5 m long leans against a wall, its foot 1.4 m from it.";
        ladder.answerNote = "The ladder reaches 4.8 m.";
        Entry circle = bodyTemperature;
        // The number that rounding works on is set beside the text of the line, and it must come
        // back from the file too, since whole entries are compared below.
        circle.resultNumbers = {98.6};
        circle.answerNote = "Hot.";
        const worksheet::Settings settings{{"Ada Lovelace", "9b", "Homework 3"},
                                           {numtext::Rounding::Kind::DecimalPlaces, 2}};
        {
            Worksheet sheet(std::make_unique<worksheet::Storage>(folder.path()), {});
            sheet.add(threeFourFive);
            sheet.add(ladder);
            sheet.add(circle);
            // The settings are changed last, with no entry added afterwards, so they have to be
            // written in their own right.
            sheet.setSettings(settings);
        }
        const QByteArray kept = readAll(folder.filePath("worksheet.json"));
        // The text searched for fixes the form of the header in the file: an object without
        // spaces, its keys in alphabetical order.
        QVERIFY2(
            kept.contains(R"("header": {"class":"9b","name":"Ada Lovelace","title":"Homework 3"})"),
            kept.constData());
        QVERIFY2(kept.contains(R"("rounding": {"decimals":2})"), kept.constData());
        Worksheet again(std::make_unique<worksheet::Storage>(folder.path()), {});
        QCOMPARE(again.entries(), (std::vector<Entry>{threeFourFive, ladder, circle}));
        QCOMPARE(again.settings(), settings);
        // The task note stands above the worked line and the answer note below it, all in one
        // listed entry.
        QCOMPARE(listed(again)[1], ladder.taskNote + "\n√23.04 = 4.8\n" + ladder.answerNote);
    }

    // A copy that did not change the header writes the one another copy wrote meanwhile; one
    // that changed it writes its own.
    void theHeaderIsMergedAcrossCopies() {
        QTemporaryDir folder;
        // Two storages on one folder act as two copies of the program within one process, so the
        // order of their writes is fixed. Both load before either saves, so both know the header
        // as empty.
        worksheet::Storage first(folder.path());
        worksheet::Storage second(folder.path());
        first.load();
        second.load();
        const worksheet::Settings named{{"Ada", "9b", ""}, {}};
        QCOMPARE(first.save({threeFourFive}, named), QString());
        // The second storage passes the empty header it loaded. This counts as no change, so the
        // name written by the first must survive, and its entry must stay ahead of the new one. An
        // empty text returned by save means success.
        QCOMPARE(second.save({hexadecimal}, {}), QString());
        auto read = worksheet::decode(readAll(folder.filePath("worksheet.json")));
        QCOMPARE(read.settings, named);
        QCOMPARE(read.entries, (std::vector<Entry>{threeFourFive, hexadecimal}));
        const worksheet::Settings renamed{{"Ada L.", "9b", ""}, {}};
        // Now the second storage's header differs from the one it had before, so it is a change of
        // its own and replaces the one in the file.
        QCOMPARE(second.save({hexadecimal}, renamed), QString());
        QCOMPARE(worksheet::decode(readAll(folder.filePath("worksheet.json"))).settings, renamed);
    }

    // A version 2 file, written before the header, the rounding and the notes, reads as it did:
    // without them, and without rounding.
    void aVersionTwoFileReadsWithoutHeaderOrNotes() {
        // The circle has no "lines" in this text, so its worked lines have to be formed from its
        // numbers on reading. The tape entry carries its line and its result.
        const auto read = worksheet::decode(
            R"({"format": "Mensuratrix worksheet", "version": 2, "entries": [
            {"kind": "computation", "window": "Form18", "inputs": [{"box": "Text1", "text": "3.5",
             "value": 3.5}], "figure": {"shape": "circle", "inputs": ["3.5"],
             "results": ["38.484510006475", "21.991148575129"]}},
            {"kind": "tape", "window": "Calculator", "inputs": [], "lines": ["√23.04 = 4.8"],
             "result": 4.8}]})");
        QCOMPARE(read.reading, worksheet::Reading::Read);
        QCOMPARE(read.settings, worksheet::Settings{});
        QCOMPARE(read.entries.size(), std::size_t(2));
        // value(0) gives an empty text when there are no lines, so an entry without them fails the
        // check and does not stop the program.
        QVERIFY(read.entries[0].lines.value(0).startsWith("A = π"));
        for (const Entry& entry : read.entries) {
            QCOMPARE(entry.taskNote, QString());
            QCOMPARE(entry.answerNote, QString());
        }
        QCOMPARE(worksheet::listedText(read.entries[1]), "√23.04 = 4.8");
    }

    // An answer rounded as chosen ends its worked line with "≈" and the rounded value, when
    // rounding drops digits; the exact value stays before it.
    void roundedAnswersEndTheirLine_data() {
        using Kind = numtext::Rounding::Kind;
        QTest::addColumn<double>("number");
        // The kind travels as an int and is turned back into the enum in the test, so the enum
        // need not be made known to the meta-type system.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("line");
        // The digits are given here too, to show that they have no effect when nothing is rounded.
        QTest::newRow("not rounded")
            << 38.484510006475 << int(Kind::None) << 2 << "A = 38.484510006475";
        QTest::newRow("two places")
            << 38.484510006475 << int(Kind::DecimalPlaces) << 2 << "A = 38.484510006475 ≈ 38.48";
        QTest::newRow("nothing lost: no ≈") << 2.5 << int(Kind::DecimalPlaces) << 2 << "A = 2.5";
        // The double nearest to 2.675 lies slightly below it, so rounding the stored value would
        // give 2.67. The answer must follow the digits the reader sees, so 2.68 is expected.
        QTest::newRow("half up as it reads")
            << 2.675 << int(Kind::DecimalPlaces) << 2 << "A = 2.675 ≈ 2.68";
        QTest::newRow("whole numbers")
            << 904.77868423386 << int(Kind::DecimalPlaces) << 0 << "A = 904.77868423386 ≈ 905";
        // Three significant figures of 904.77… reach to the units, so the result is the same 905
        // as with no decimal places.
        QTest::newRow("three significant figures")
            << 904.77868423386 << int(Kind::SignificantFigures) << 3 << "A = 904.77868423386 ≈ 905";
        // Zeros before the first other digit do not count as significant: two figures of
        // 0.00123456 are the 1 and the 2, which takes four decimal places.
        QTest::newRow("significant figures of a small number")
            << 0.00123456 << int(Kind::SignificantFigures) << 2 << "A = 0.00123456 ≈ 0.0012";
        QTest::newRow("negative") << -1.23456 << int(Kind::DecimalPlaces) << 1
                                  << "A = -1.23456 ≈ -1.2";
    }
    void roundedAnswersEndTheirLine() {
        QFETCH(double, number);
        QFETCH(int, kind);
        QFETCH(int, digits);
        QFETCH(QString, line);
        const numtext::Rounding rounding{numtext::Rounding::Kind(kind), digits};
        // The line is built with the program's own number text, so the exact value in it reads as
        // the program would write it.
        Entry computed = worksheet::computation("Form18", "Circle", {{"Radius", "1", 1}},
                                                {"A = " + *numtext::toText(number)});
        // The worked line is only text; the rounding gets its value from here. The number must be
        // the one the line ends in.
        computed.resultNumbers = {number};
        QCOMPARE(worksheet::shownLines(computed, rounding), QStringList{line});
        // A tape line's result is rounded the same way.
        const Entry taped = worksheet::tapeLine("A = " + *numtext::toText(number), number);
        QCOMPARE(worksheet::listedText(taped, rounding), line);
    }

    // A length typed with its unit is kept by the unit's symbol, whatever the spelling typed; the
    // lines, conversion included, are worked out again with it.
    void theFileKeepsTheUnitsTyped() {
        QTemporaryDir folder;
        core::Computed value;
        value.window = "Form2";
        value.caption = "Pythagorean Theorem";
        // Each box has the text as typed, its number and the symbol of its unit. The first is
        // spelled out in full, so text and symbol differ and the test can tell which of them is
        // kept.
        value.read = {{"Text1", "One Leg", "50 centimeters", 50, "cm"},
                      {"Text2", "Other Leg", "1.2 m", 1.2, "m"}};
        // The second leg is brought to the unit of the first: 1.2 m = 120 cm. Then 50² + 120² =
        // 2500 + 14400 = 16900, whose root is 130.
        value.converted = {"b = 1.2 m = 120 cm"};
        value.written = {{"Text3", "Hypotenuse", 130, "130",
                          "c = √(a² + b²) = √(50² + 120²) = √16900 = 130 cm", "cm"}};
        // Takes the further lines from the program's own working. The first two, the conversion
        // and the hypotenuse, are skipped because they are given by hand above and would otherwise
        // appear twice.
        value.found = core::workedLines("Form2", std::vector<core::Measured>{{"Text1", 50, "cm"},
                                                                             {"Text2", 1.2, "m"}})
                          ->mid(2);
        const Entry made = worksheet::computationOf(value);
        // This mark says that the lines can be worked out again from the numbers, which the check
        // below depends on: the file must not contain them.
        QVERIFY(made.linesFromNumbers);
        {
            Worksheet sheet(std::make_unique<worksheet::Storage>(folder.path()), {});
            sheet.add(made);
        }
        const QByteArray kept = readAll(folder.filePath("worksheet.json"));
        QVERIFY2(kept.contains(R"("unit":"cm")") && kept.contains(R"("unit":"m")"), kept);
        QVERIFY2(!kept.contains("120 cm"), kept);
        Worksheet again(std::make_unique<worksheet::Storage>(folder.path()), {});
        QCOMPARE(again.rowCount(), 1);
        QCOMPARE(again.entry(0).lines.mid(0, 2),
                 QStringList(
                     {"b = 1.2 m = 120 cm", "c = √(a² + b²) = √(50² + 120²) = √16900 = 130 cm"}));
        // The complete list is compared, so the lines after the first two must come back the same
        // as well.
        QCOMPARE(again.entry(0).lines, made.lines);
        // The student's own spelling is kept beside the symbol and is not replaced by it.
        QCOMPARE(again.entry(0).inputs.at(0).text, "50 centimeters");
        QCOMPARE(again.entry(0).inputs.at(0).unit, "cm");
    }

    // A figure is drawn from the numbers the computation had, as the file keeps them beside the
    // texts, not from its texts read again: a worksheet made with a decimal comma draws the same
    // figure where the decimal separator is a point.
    void aFigureKeepsItsNumbersWhateverTheLocale() {
        // The default locale belongs to the whole process, so it is remembered here and put back
        // for the tests that follow.
        const QLocale before;
        QTemporaryDir folder;
        core::Computed value;
        value.window = "Form2";
        value.read = {{"Text1", "One Leg", "1,5", 1.5}, {"Text2", "Other Leg", "2", 2}};
        // The legs 1.5 and 2 give √(2.25 + 4) = √6.25 = 2.5 exactly, so no rounding blurs the
        // comparison.
        value.written = {{"Text3", "Hypotenuse", 2.5, "2,5", "c = 2,5"}};
        value.figure = figure::numbersOf(value);
        QVERIFY(value.figure);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        {
            // Made and destroyed while German is the default, so the file is written under the
            // decimal comma.
            Worksheet sheet(std::make_unique<worksheet::Storage>(folder.path()), {});
            sheet.add(worksheet::computationOf(value));
        }
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Worksheet again(std::make_unique<worksheet::Storage>(folder.path()), {});
        // Put back before the first check below, because a failed check leaves the test at once.
        // For the same reason there is no check between the first change of locale and this line.
        QLocale::setDefault(before);
        QCOMPARE(again.rowCount(), 1);
        QVERIFY(again.entry(0).figure);
        const figure::Figure drawn = figure::figureOf(*again.entry(0).figure);
        // The description shows the texts with their comma, while the shape comes from the
        // numbers: "1,5" read again under the English locale would not give 1.5.
        QVERIFY2(drawn.description.startsWith("Right triangle with legs a = 1,5 and b = 2 and "
                                              "hypotenuse c = 2,5, drawn to scale."),
                 qPrintable(drawn.description));
    }

    // A line that ends in a unit gives the rounded answer the same unit.
    void aRoundedAnswerKeepsItsUnit() {
        // π × 3.5² = π × 12.25 = 38.4845…, which becomes 38.48 at two places. The number here
        // stands before the unit and not at the very end of the line, so the rounding has to find
        // it there and repeat " cm²" after its own value.
        Entry area = worksheet::computation("Form18", "Circle", {{"Radius", "3.5 cm", 3.5}},
                                            {"A = π·r² = π × (3.5 cm)² = 38.484510006475 cm²"});
        area.resultNumbers = {38.484510006475};
        QCOMPARE(worksheet::shownLines(area, {numtext::Rounding::Kind::DecimalPlaces, 2}),
                 QStringList{"A = π·r² = π × (3.5 cm)² = 38.484510006475 cm² ≈ 38.48 cm²"});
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
        // Closing puts the text on the disk before the worksheet below reads the file.
        old.close();
        QStringList told;
        Worksheet sheet(std::make_unique<worksheet::Storage>(folder.path()),
                        [&](const QString& message) { told << message; });
        // An older version is read without any message and is not treated as unreadable.
        QCOMPARE(told, QStringList());
        QCOMPARE(sheet.rowCount(), 2);
        QCOMPARE(worksheet::listedText(sheet.entry(0)),
                 "Théorème de Pythagore\nPremier côté: 3; Autre côté: 4\n"
                 "c = √(a² + b²) = √(3² + 4²) = √25 = 5");
        QCOMPARE(sheet.entry(1).caption, "Calculatrice");
    }

    void fileIsWrittenAfterEveryChange() {
        QTemporaryDir folder;
        // This worksheet stays alive to the end of the test, so the file must be written by the
        // running event loop and not by the worksheet's destruction. The waiting checks below turn
        // that loop until they hold or their time runs out.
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
        // A well-formed file, of which the second row takes the first half, as a write broken off
        // midway would leave it.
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
        // The version must be one above the newest the program reads, so this number rises with
        // the file's version. It has its own message, since the file may be in good order.
        QTest::newRow("a newer version")
            << QByteArray(R"({"format": "Mensuratrix worksheet", "version": 4, "entries": []})")
            << "written by a newer version";
        // One value of the wrong type makes the whole file unreadable. Skipping just that entry
        // would lose it at the next write.
        QTest::newRow("a note that is not a text")
            << QByteArray(R"({"format": "Mensuratrix worksheet", "version": 3, "entries": )"
                          R"([{"kind": "tape", "window": "Calculator", "inputs": [], )"
                          R"("lines": ["2 + 3 = 5"], "task": 7}]})")
            << "cannot be read";
        QTest::newRow("a rounding of no number of places")
            << QByteArray(R"({"format": "Mensuratrix worksheet", "version": 3, )"
                          R"("rounding": {"decimals": "two"}, "entries": []})")
            << "cannot be read";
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
            // Reading happens in the constructor, so the message is there before anything else is
            // done with the worksheet.
            Worksheet sheet(std::make_unique<worksheet::Storage>(folder.path()),
                            [&](const QString& message) { told << message; });
            QCOMPARE(sheet.rowCount(), 0);
            QCOMPARE(told.size(), 1);
            QVERIFY2(told[0].contains(why), qPrintable(told[0]));
            QVERIFY2(told[0].contains("moved aside"), qPrintable(told[0]));
            // The worksheet must still work after the refusal: this entry goes into a new file
            // under the usual name when the block ends.
            sheet.add(threeFourFive);
        }
        // The unreadable file is kept, whole, under a name with the time; a new file is begun.
        const QStringList aside =
            QDir(folder.path()).entryList({"worksheet-unreadable-*.json"}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        // The message has to name the file it made, so that the user can find it.
        QVERIFY2(told[0].contains(aside[0]), qPrintable(told[0]));
        // Compared byte for byte, which shows that the old file was moved and not written anew.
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
        // The attempt to write comes when the event loop turns, so the message is waited for. Just
        // after add it would not be there yet.
        QTRY_COMPARE(told.size(), 1);
        QVERIFY2(told[0].contains("cannot be saved"), qPrintable(told[0]));
        // Three more changes, each a reason to write again and fail again. Clear followed by undo
        // also shows that undo works without a file.
        sheet.add(hexadecimal);
        sheet.clear();
        QVERIFY(sheet.undo());
        // Gives the event loop time for further failed writes. A second message would arrive here
        // and be counted below.
        QTest::qWait(20);
        QCOMPARE(told.size(), 1);
        QCOMPARE(sheet.entries(), (std::vector<Entry>{threeFourFive, hexadecimal}));
    }

    // What a copy writes when another may have written since: the other's entries are kept,
    // this one's deletions and additions are applied.
    void writesMergeWithWhatOtherCopiesWrote_data() {
        // The columns are four states: what the file holds now, what this copy had when it last
        // read or wrote, what it has now, and what must be written. The change from the second to
        // the third is what this copy did; the rest of the file belongs to others.
        QTest::addColumn<QStringList>("inFile");
        QTest::addColumn<QStringList>("lastOwn");
        QTest::addColumn<QStringList>("own");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("no other copy") << QStringList{"a"} << QStringList{"a"}
                                       << QStringList{"a", "b"} << QStringList{"a", "b"};
        // The file has gained x, and this copy has gained b since its last state. x stays where it
        // is and b goes to the end.
        QTest::newRow("the other added while this one added")
            << QStringList{"a", "x"} << QStringList{"a"} << QStringList{"a", "b"}
            << QStringList{"a", "x", "b"};
        // a was in this copy's last state and is gone from its present one, so it is taken out of
        // the file; x was never this copy's and stays.
        QTest::newRow("this one deleted, the other added")
            << QStringList{"a", "b", "x"} << QStringList{"a", "b"} << QStringList{"b"}
            << QStringList{"b", "x"};
        QTest::newRow("this one cleared: the other's entries stay")
            << QStringList{"a", "x", "y"} << QStringList{"a"} << QStringList{}
            << QStringList{"x", "y"};
        // a is in both of this copy's states but no longer in the file, so another copy deleted
        // it. Only b is new here, and only b is added.
        QTest::newRow("the other deleted: not brought back")
            << QStringList{"x"} << QStringList{"a", "x"} << QStringList{"a", "x", "b"}
            << QStringList{"x", "b"};
        // Equal entries are told apart by number: two before and one now means that exactly one is
        // taken out, not both.
        QTest::newRow("equal entries counted, one deleted of two")
            << QStringList{"2 + 3 = 5", "2 + 3 = 5"} << QStringList{"2 + 3 = 5", "2 + 3 = 5"}
            << QStringList{"2 + 3 = 5"} << QStringList{"2 + 3 = 5"};
        QTest::newRow("a new file since")
            << QStringList{} << QStringList{"a"} << QStringList{"a", "b"} << QStringList{"b"};
        // To the merge a note is one text gone and another come. The new text takes the place of
        // the old one and does not go to the end behind x.
        QTest::newRow("this one gave b a note: it stays in its place")
            << QStringList{"a", "b", "c", "x"} << QStringList{"a", "b", "c"}
            << QStringList{"a", "b + note", "c"} << QStringList{"a", "b + note", "c", "x"};
        QTest::newRow("a note on the first of two equal entries")
            << QStringList{"5", "5", "x"} << QStringList{"5", "5"} << QStringList{"5 + note", "5"}
            << QStringList{"5 + note", "5", "x"};
    }
    void writesMergeWithWhatOtherCopiesWrote() {
        QFETCH(QStringList, inFile);
        QFETCH(QStringList, lastOwn);
        QFETCH(QStringList, own);
        QFETCH(QStringList, written);
        // The merge works on entries as lines of bytes, so short texts do as entries here.
        const auto bytes = [](const QStringList& texts) {
            std::vector<QByteArray> lines;
            for (const QString& text : texts)
                lines.push_back(text.toUtf8());
            return lines;
        };
        QCOMPARE(worksheet::merged(bytes(inFile), bytes(lastOwn), bytes(own)), bytes(written));
    }

    // Two copies of the program, two processes, adding entries at the same time and then ending:
    // every entry of both is in the file, each copy's in its order.
    void twoRunningCopiesKeepEachOthersEntries() {
        QTemporaryDir folder;
        constexpr int count = 60;
        {
            // Written in full before the other process starts, so both copies begin by reading the
            // same entry and neither may drop it.
            Worksheet sheet(std::make_unique<worksheet::Storage>(folder.path()), {});
            sheet.add(worksheet::tapeLine("before 1", 1));
        }
        std::unique_ptr<QProcess> other(startOtherCopy(folder.path(), "other", count));
        QVERIFY(other->waitForStarted());
        {
            // The block ends before the file is examined, so this copy's last lines are written by
            // then; the other copy is waited for separately.
            Worksheet sheet(std::make_unique<worksheet::Storage>(folder.path()), {});
            addLines(sheet, "this", count);
        }
        QVERIFY(endedWell(*other));
        const QStringList inFile = linesInFile(folder.path());
        // The first entry and 60 from each copy: 121. A lost or doubled line would change the
        // number.
        QCOMPARE(inFile.size(), 1 + 2 * count);
        QCOMPARE(inFile.first(), "before 1");
        // How the lines of the two copies interleave depends on timing, so each copy's lines are
        // picked out and their order is checked separately.
        for (const QString name : {"this", "other"}) {
            const QStringList ofCopy = inFile.filter(QRegularExpression("^" + name + " "));
            QCOMPARE(ofCopy, numbered(name, count));
        }
    }

    // A copy that ends with changes not yet written, while a new copy has begun: the new one's
    // entry is not written over, and the old one's last entries are written before it ends.
    void aCopyThatEndsLeavesTheNextCopysEntries() {
        QTemporaryDir folder;
        auto old = std::make_unique<Worksheet>(std::make_unique<worksheet::Storage>(folder.path()),
                                               std::function<void(const QString&)>());
        // Half the cap, so that both copies' entries together stay below it and none is dropped
        // for being old, which would look like a loss.
        constexpr int made = Worksheet::cap / 2;
        // No event loop turns between these additions, so they are still waiting to be written
        // when the next copy starts.
        for (int n = 0; n < made; n++)
            old->add(worksheet::tapeLine(QStringLiteral("old %1").arg(n), n));
        std::unique_ptr<QProcess> next(startOtherCopy(folder.path(), "next", 1));
        QVERIFY(endedWell(*next));
        // Destroying the worksheet makes it write. The file by now holds an entry this copy has
        // never seen, so the write has to merge and not replace.
        old.reset();
        const QStringList inFile = linesInFile(folder.path());
        QVERIFY(inFile.contains("next 1"));
        QCOMPARE(inFile.size(), made + 1);
        // The other copy's entry was in the file first, so this copy's lines follow it; they are
        // counted from 0, so the last is "old 4999".
        QCOMPARE(inFile.last(), QStringLiteral("old %1").arg(made - 1));
    }

    void endlessOrHugeFileIsRefused_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a link to /dev/zero") << "zero";
        QTest::newRow("a file larger than the limit") << "huge";
    }
    void endlessOrHugeFileIsRefused() {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        const QString path = folder.filePath("worksheet.json");
        if (kind == "zero") {
            // Reading from this device never comes to an end, and it has no useful size to ask for
            // beforehand, so the reading itself has to stop at a limit.
            QVERIFY(QFile::link("/dev/zero", path));
        } else {
            QFile huge(path);
            QVERIFY(huge.open(QIODevice::WriteOnly));
            // One byte over the limit is the smallest size that must be refused.
            QVERIFY(huge.resize(worksheet::readLimit + 1)); // sparse: takes no room
        }
        QStringList told;
        Worksheet sheet(std::make_unique<worksheet::Storage>(folder.path()),
                        [&](const QString& message) { told << message; });
        QCOMPARE(sheet.rowCount(), 0);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].contains("cannot be read") && told[0].contains("moved aside"),
                 qPrintable(told[0]));
        // A link to a device is not a regular file, so the listing needs QDir::System to find it;
        // the large file is found by QDir::Files.
        QCOMPARE(QDir(folder.path())
                     .entryList({"worksheet-unreadable-*.json"}, QDir::System | QDir::Files)
                     .size(),
                 1);
    }

    // On a really full disk the file keeps its entries as they were, whole, and the message says
    // the disk is full, once.
    void aFullDiskKeepsTheFileWhole() {
        FullDisk disk;
        // Where such a disk cannot be set up, the test is skipped with the reason and does not
        // fail.
        if (!disk.whyNot().isEmpty())
            QSKIP(qPrintable(disk.whyNot()));
        QStringList told;
        // Both worksheets below report into the same list, so the single message expected holds
        // for the whole test: none while there was room, one after.
        const auto tell = [&](const QString& message) { told << message; };
        {
            Worksheet sheet(std::make_unique<worksheet::Storage>(disk.filePath("Mensuratrix")),
                            tell);
            for (int n = 1; n <= 100; n++)
                sheet.add(worksheet::tapeLine(QStringLiteral("%1 + 1 = %2").arg(n).arg(n + 1), n));
        }
        // The state of the file before the disk is filled, against which it is compared at the
        // end.
        const QStringList before = linesInFile(disk.filePath("Mensuratrix"));
        QCOMPARE(before.size(), 100);
        disk.fill(4096);
        {
            Worksheet sheet(std::make_unique<worksheet::Storage>(disk.filePath("Mensuratrix")),
                            tell);
            for (int n = 0; n < 2000; n++)
                sheet.add(worksheet::tapeLine(
                    QStringLiteral("a long line of the tape, number %1").arg(n), n));
            // The write is asked for and waited for here and not left to the destructor, so its
            // message can be seen while the worksheet still exists. The message may need a turn of
            // the event loop to arrive, hence the waiting check.
            sheet.flush();
            sheet.waitForWritten();
            QTRY_COMPARE(told.size(), 1);
            QVERIFY2(told[0].contains("the disk is full"), qPrintable(told[0]));
            // The 100 entries read from the file and the 2000 new ones are all still in memory,
            // although they could not be saved.
            QCOMPARE(sheet.rowCount(), 2100);
        }
        // The worksheet has been destroyed by now, with its changes still unsaved. The old file
        // must be whole even so, and the next line checks that no second message came.
        QCOMPARE(linesInFile(disk.filePath("Mensuratrix")), before);
        QCOMPARE(told.size(), 1);
    }

    void textAndHtmlForms() {
        const std::vector<Entry> entries{
            threeFourFive,
            worksheet::tapeLine("2 + 3 = 5", 5.0),
            worksheet::tapeLine("5 × 4 = 20", 20.0),
            worksheet::rule(),
            hexadecimal,
            worksheet::computation("Form9", "Midpoint <Formulas>", {}, {"x = (a + c) ÷ 2 = 3"})};
        // Neighbouring calculator entries share one heading, with the rule inside their group,
        // while each computation has its own. Groups are separated by an empty line, with none
        // after the last.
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
        // The caption has angle brackets, which must be escaped in HTML, while the plain text
        // above shows them as they are.
        QVERIFY(html.contains("<h2>Midpoint &lt;Formulas&gt;</h2>"));
        // With the last argument false the main heading is left out; the default includes it.
        QVERIFY(!worksheet::html(entries, {}, false).contains("<h1>"));
    }

private:
    // A file that is missing gives empty bytes. The tests that wait for a write can therefore ask
    // again and again from before the file exists, since empty text decodes to no entries.
    static QByteArray readAll(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Replaces what the file held. The file is closed when the function returns, so a worksheet
    // made afterwards reads all of it.
    static void write(const QString& path, const QByteArray& text) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
};

int main(int argc, char** argv) {
    // Checked before any test is set up. Otherwise the process started by a test would run the
    // tests itself and start further copies in turn.
    if (qEnvironmentVariableIsSet(otherCopyFolder)) {
        QCoreApplication app(argc, argv);
        return runAsOtherCopy();
    }
    // The application object gives the tests their event loop, on which the delayed writes and the
    // processes depend. It is the core one, which needs no display.
    QCoreApplication app(argc, argv);
    TestWorksheet test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_worksheet.moc"
