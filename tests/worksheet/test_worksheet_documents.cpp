// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet as it is handed in: saved as text, HTML and PDF (read back with pdftotext and
// pdfinfo), and put on the clipboard as text and HTML.

#include "fulldisk.h"
#include "worksheet/document.h"
#include "worksheet/printmodule.h"
#include "worksheet/writers.h"

#include <memory>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLibrary>
#include <QLocale>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using worksheet::Entry;
using worksheet::Format;

// Sends one fixed list of entries through each way out of the worksheet and inspects the result.
// Saved files go to a temporary folder and are read back, text and HTML directly and PDF through
// command-line tools; clipboard data is examined in memory. The print test loads the module at run
// time and cancels its dialog from a timer. Declaring the metatype lets the data table hold
// formats.
Q_DECLARE_METATYPE(worksheet::Format)

namespace {

// Takes the entry by value and returns it with the figure set, so the constant list below can be
// built in a single expression.
Entry withFigure(Entry entry, figure::Numbers numbers) {
    entry.figure = std::move(numbers);
    return entry;
}

const std::vector<Entry> homework{
    withFigure(worksheet::computation("Form2", "Pythagorean Theorem",
                                      {{"One Leg", "3", 3}, {"Other Leg", "4", 4}},
                                      {"c = √(a² + b²) = √(3² + 4²) = √25 = 5"}),
               figure::typedNumbers(figure::Shape::RightTriangle, {"3", "4"}, {"5"})),
    worksheet::tapeLine("5² = 25", 25.0),
    worksheet::tapeLine("√23.04 = 4.8", 4.8),
    worksheet::rule(),
    worksheet::computation("Form7", "Temperature", {{"Celsius", "37", 37}},
                           {"°F = °C × 9 ÷ 5 + 32 = 37 × 9 ÷ 5 + 32 = 98.6"}),
};

// The homework as a student hands it in: a header, a task and an answer on an entry, a heading
// on the calculator's tape, answers rounded to two places.
std::vector<Entry> notedHomework() {
    Entry circle = withFigure(worksheet::computation("Form18", "Circle", {{"Radius", "3.5", 3.5}},
                                                     {"A = π·r² = π × 3.5² = 38.484510006475"}),
                              figure::typedNumbers(figure::Shape::Circle, {"3.5"},
                                                   {"38.484510006475", "21.991148575129"}));
    circle.resultNumbers = {38.484510006475};
    circle.taskNote = "3. A circle has a radius of 3.5 cm. Find its area.";
    circle.answerNote = "The area is 38.48 square centimetres.";
    Entry ladder = worksheet::tapeLine("√23.04 = 4.8", 4.8);
    ladder.answerNote = "The ladder reaches 4.8 m.";
    Entry square = worksheet::tapeLine("5² = 25", 25.0);
    square.taskNote = "1. A ladder 5 m long leans against a wall.";
    return {square, worksheet::tapeLine("25 − 1.96 = 23.04", 23.04), ladder, circle};
}
const worksheet::Settings handedIn{{"Ada Lovelace", "9b", "Homework 3"},
                                   {numtext::Rounding::Kind::DecimalPlaces, 2}};

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The output of a poppler tool on the file; the test is skipped where it is not installed.
QString popplerOutput(const QString& tool, const QStringList& arguments) {
    // An empty result tells the caller to skip. The helper can't do that itself, because QSKIP
    // only returns from the function it stands in.
    if (QStandardPaths::findExecutable(tool).isEmpty())
        return {};
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class TestWorksheetDocuments : public QObject {
    Q_OBJECT
private slots:
    void formatFollowsTheExtensionOrTheFilter_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Format>("chosen");
        QTest::addColumn<QString>("path");
        QTest::addColumn<Format>("format");
        // The extension typed wins over the filter chosen: .txt with the PDF filter still gives
        // text.
        QTest::newRow("text by its extension")
            << "/h/a.txt" << Format::Pdf << "/h/a.txt" << Format::Text;
        QTest::newRow("HTML by its extension")
            << "/h/a.html" << Format::Text << "/h/a.html" << Format::Html;
        QTest::newRow("short HTML extension")
            << "/h/a.htm" << Format::Text << "/h/a.htm" << Format::Html;
        // Extensions are matched without regard to case, and the path keeps its capitals.
        QTest::newRow("PDF in capitals") << "/h/A.PDF" << Format::Text << "/h/A.PDF" << Format::Pdf;
        QTest::newRow("no extension: the filter's")
            << "/h/homework" << Format::Pdf << "/h/homework.pdf" << Format::Pdf;
        // ".3" is not a known extension, so it counts as part of the name: .html is appended and
        // "week.3" becomes "week.3.html", not "week.html".
        QTest::newRow("another extension: the filter's, added")
            << "/h/week.3" << Format::Html << "/h/week.3.html" << Format::Html;
    }
    void formatFollowsTheExtensionOrTheFilter() {
        QFETCH(QString, name);
        QFETCH(Format, chosen);
        QFETCH(QString, path);
        QFETCH(Format, format);
        const worksheet::Destination destination = worksheet::destinationOf(name, chosen);
        QCOMPARE(destination.path, path);
        QCOMPARE(destination.format, format);
    }

    void savedTextAndHtmlHoldTheWorkedLines() {
        QTemporaryDir folder;
        const QString text = folder.filePath("homework.txt");
        const QString html = folder.filePath("homework.html");
        QCOMPARE(worksheet::save(homework, {text, Format::Text}), QString());
        QCOMPARE(worksheet::save(homework, {html, Format::Html}), QString());
        const QString plain = QString::fromUtf8(readAll(text));
        QVERIFY(plain.contains("  c = √(a² + b²) = √(3² + 4²) = √25 = 5\n"));
        QVERIFY(plain.contains("Calculator\n  5² = 25\n  √23.04 = 4.8\n  ----------\n"));
        const QString page = QString::fromUtf8(readAll(html));
        QVERIFY(page.contains("<p class=\"working\">°F = °C × 9 ÷ 5 + 32 = 37 × 9 ÷ 5 + 32 = "
                              "98.6</p>"));
        // The geometry entry's figure, and only that one, drawn into the page in lines: the
        // triangle with its legs' and hypotenuse's numbers; for assistive tools it is the figure
        // in words, in the page's language.
        QCOMPARE(page.count("<img src=\"data:image/svg+xml;base64,"), 1);
        QVERIFY(page.contains("<html lang=\"en\">"));
        QVERIFY(page.contains("alt=\"Right triangle with legs a = 3 and b = 4 and hypotenuse "
                              "c = 5, drawn to scale."));
        const qsizetype data = page.indexOf("base64,") + 7;
        const QString figure = QString::fromUtf8(
            QByteArray::fromBase64(page.sliced(data, page.indexOf(u'"', data) - data).toLatin1()));
        QVERIFY(figure.contains("<svg") && figure.contains("width=\"384\""));
        QVERIFY(figure.contains("<polygon"));
        QVERIFY(figure.contains("legs a = 3 and b = 4 and hypotenuse c = 5"));
    }

    void failedSaveSaysWhy() {
        QTemporaryDir folder;
        // The folders don't exist and save() must not create them. The test asks for a reason but
        // leaves its wording open.
        const QString error =
            worksheet::save(homework, {folder.filePath("no/such/folder/a.txt"), Format::Text});
        QVERIFY(!error.isEmpty());
    }

    // Save As on a really full disk: the file there before is left as it was, nothing else is
    // left behind, and the error names the full disk.
    void savingOnAFullDiskLeavesTheOldFile_data() {
        QTest::addColumn<Format>("format");
        QTest::newRow("text") << Format::Text;
        QTest::newRow("HTML") << Format::Html;
        QTest::newRow("PDF") << Format::Pdf;
    }
    void savingOnAFullDiskLeavesTheOldFile() {
        QFETCH(Format, format);
        FullDisk disk;
        if (!disk.whyNot().isEmpty())
            QSKIP(qPrintable(disk.whyNot()));
        const QString path = disk.filePath("homework");
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("last week's homework");
        }
        disk.fill(8192);
        std::vector<Entry> many;
        for (int n = 0; n < 40; n++)
            many.insert(many.end(), homework.begin(), homework.end());
        QCOMPARE(worksheet::save(many, {path, format}), "the disk is full");
        QCOMPARE(readAll(path), "last week's homework");
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files), QStringList({"filler", "homework"}));
    }

    void pdfReadsBackOnThePaperOfTheLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("paper");
        QTest::newRow("Letter in the United States")
            << QLocale(QLocale::English, QLocale::UnitedStates) << "letter";
        QTest::newRow("A4 in Germany") << QLocale(QLocale::German, QLocale::Germany) << "A4";
        QTest::newRow("A4 in Britain") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "A4";
    }
    void pdfReadsBackOnThePaperOfTheLocale() {
        QFETCH(QLocale, locale);
        QFETCH(QString, paper);
        QLocale::setDefault(locale);
        QTemporaryDir folder;
        const QString pdf = folder.filePath("homework.pdf");
        QCOMPARE(worksheet::save(homework, {pdf, Format::Pdf}), QString());
        QVERIFY(readAll(pdf).startsWith("%PDF"));
        const QString text = popplerOutput("pdftotext", {pdf, "-"});
        if (text.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        // Lines may be broken where the page is narrow: compare the words.
        const QString words = text.simplified();
        for (const QString line :
             {"Worksheet", "Pythagorean Theorem", "One Leg: 3; Other Leg: 4",
              "c = √(a² + b²) = √(3² + 4²) = √25 = 5", "5² = 25", "√23.04 = 4.8",
              "°F = °C × 9 ÷ 5 + 32 = 37 × 9 ÷ 5 + 32 = 98.6", "Page 1 of 1"})
            QVERIFY2(words.contains(line), qPrintable(line + " not in: " + words));
        QVERIFY2(words.contains(locale.toString(QDate::currentDate(), QLocale::LongFormat)),
                 qPrintable(words));
        const QString info = popplerOutput("pdfinfo", {pdf});
        QVERIFY2(info.contains(QStringLiteral("(%1)").arg(paper)), qPrintable(info));
        // The right triangle's figure is drawn in lines and text, no picture of pixels: its
        // sentence is there to read, and the list of pictures is its heading alone.
        QVERIFY2(words.contains("Drawn to scale."), qPrintable(words));
        const QStringList images =
            popplerOutput("pdfimages", {"-list", pdf}).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(images.size(), 2);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // The figure on the PDF page is a drawing whose labels are text in the page's one typeface,
    // as large as the body text beside it.
    void pdfFigureLabelsAreInTheTypefaceAndSizeOfThePage() {
        QTemporaryDir folder;
        const QString pdf = folder.filePath("homework.pdf");
        QCOMPARE(worksheet::save(homework, {pdf, Format::Pdf}), QString());
        const QString fonts = popplerOutput("pdffonts", {pdf});
        if (fonts.isEmpty())
            QSKIP("pdffonts (poppler-utils) is not installed");
        const QStringList rows = fonts.split(u'\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!rows.isEmpty());
        for (const QString& row : rows) {
            const QString name = row.section(u' ', 0, 0).section(u'+', -1);
            QVERIFY2(name.startsWith("LiberationSans"), qPrintable(fonts));
        }
        // The height of a word's box as pdftotext finds it: of the body's "One" and of the
        // figure's label "a = 3".
        const QString boxes = popplerOutput("pdftotext", {"-bbox", pdf, "-"});
        const auto heightOf = [&](const QString& word) {
            const QRegularExpression box(
                QString("yMin=\"([0-9.]+)\"[^>]*yMax=\"([0-9.]+)\">%1</word>").arg(word));
            const auto match = box.match(boxes);
            return match.hasMatch() ? match.captured(2).toDouble() - match.captured(1).toDouble()
                                    : 0.0;
        };
        const double body = heightOf("One"), label = heightOf("a");
        QVERIFY2(body > 0 && label > 0, qPrintable(boxes));
        QVERIFY2(std::abs(label / body - 1) < 0.1, qPrintable(QString::number(label / body)));
    }

    void longWorksheetHasNumberedPages() {
        std::vector<Entry> many;
        // 200 lines are enough to overflow one page.
        for (int n = 1; n <= 200; n++)
            many.push_back(
                worksheet::tapeLine(QStringLiteral("%1 + 1 = %2").arg(n).arg(n + 1), n + 1));
        QTemporaryDir folder;
        const QString pdf = folder.filePath("long.pdf");
        QCOMPARE(worksheet::save(many, {pdf, Format::Pdf}), QString());
        const QString text = popplerOutput("pdftotext", {pdf, "-"}).simplified();
        if (text.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QVERIFY(text.contains("Page 1 of "));
        // The space after the last 1 matters: without it "Page 1 of 12" would match too and fail
        // the test.
        QVERIFY(!text.contains("Page 1 of 1 "));
        // The last entry must be there, so nothing is lost at the page breaks.
        QVERIFY(text.contains("200 + 1 = 201"));
    }

    // Every entry stays whole on one page: its heading, the boxes it read, its working and its
    // figure; no page ends with a heading. A run of tape lines taller than a page is the one
    // thing that goes on over pages. The worksheet is longer than any part the layout might
    // work in, so that the pages are checked well beyond its first few hundred entries.
    void entriesStayWholeOnTheirPages() {
        std::vector<Entry> many;
        for (int n = 1; n <= 320; n++) {
            const QString leg = QString::number(n);
            many.push_back(withFigure(
                worksheet::computation("Form2", "Pythagorean Theorem",
                                       {{"One Leg", leg, double(n)}, {"Other Leg", "4", 4}},
                                       {"c = √(" + leg + "² + 4²) = c" + leg}),
                figure::typedNumbers(figure::Shape::RightTriangle, {leg, "4"}, {})));
            many.push_back(worksheet::computation("Form7", "Temperature", {{"Celsius", leg, 1.0}},
                                                  {QStringLiteral("°F = t%1").arg(n)}));
            many.push_back(worksheet::tapeLine(QStringLiteral("%1 + 1 = tape%1").arg(n), 1));
            if (n == 100)
                for (int line = 0; line < 120; line++)
                    many.push_back(worksheet::tapeLine(QStringLiteral("long run %1").arg(line), 1));
        }
        QTemporaryDir folder;
        const QString pdf = folder.filePath("whole.pdf");
        QCOMPARE(worksheet::save(many, {pdf, Format::Pdf}), QString());
        const QString text = popplerOutput("pdftotext", {pdf, "-"});
        if (text.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
        QVERIFY(pages.size() > 20);
        int seen = 0;
        for (qsizetype number = 0; number < pages.size(); number++) {
            const QString& page = pages[number];
            const QString where = QStringLiteral(" on page %1: ").arg(number + 1) + page;
            for (int n = 1; n <= 320; n++) {
                const QString working = QStringLiteral("= c%1\n").arg(n);
                if (!page.contains(working))
                    continue;
                seen++;
                // Heading, inputs and working in their order, the figure's sentence after them.
                const QString inputs = QStringLiteral("One Leg: %1; Other Leg: 4").arg(n);
                const qsizetype at = page.indexOf(inputs);
                QVERIFY2(at >= 0, qPrintable(inputs + where));
                QVERIFY2(page.lastIndexOf("Pythagorean Theorem", at) >= 0, qPrintable(where));
                QVERIFY2(page.indexOf(working) > at, qPrintable(where));
                QVERIFY2(page.indexOf("Drawn ", page.indexOf(working)) >= 0, qPrintable(where));
                const QString celsius = QStringLiteral("Celsius: %1\n").arg(n);
                if (page.contains(celsius))
                    QVERIFY2(page.contains(QStringLiteral("= t%1").arg(n)), qPrintable(where));
            }
            // The last line above the footer is no heading.
            QStringList lines = page.split(u'\n', Qt::SkipEmptyParts);
            while (!lines.isEmpty() &&
                   (lines.last().contains(QStringLiteral("Page ")) ||
                    lines.last().contains(QString::number(QDate::currentDate().year()))))
                lines.removeLast();
            QVERIFY2(!lines.isEmpty(), qPrintable(where));
            for (const QString heading : {"Pythagorean Theorem", "Temperature", "Calculator"})
                QVERIFY2(lines.last().trimmed() != heading, qPrintable(where));
        }
        QCOMPARE(seen, 320);
    }

    // The print module, loaded as the program loads it on Print, shows the print dialog; cancelled,
    // nothing is printed.
    void printModuleShowsThePrintDialog() {
        QLibrary module(QStringLiteral(PRINT_MODULE));
        // resolve() returns a pointer without a type, so PrintFunction must match the signature
        // the module exports under this name.
        const auto print = reinterpret_cast<worksheet::PrintFunction>(
            module.resolve(worksheet::printFunctionName));
        QVERIFY2(print, qPrintable(module.errorString()));
        QString shown;
        // Set before print() is called, because that call doesn't return until the dialog closes.
        // The timer fires in the dialog's own event loop, notes the title and cancels.
        QTimer::singleShot(100, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                shown = dialog->windowTitle();
                dialog->reject();
            }
        });
        bool painted = false;
        // The paint callback is a plain function pointer, so its lambda can't capture; the flag
        // reaches it through the context pointer. It must still be false after the cancel.
        const bool printed = print(
            nullptr, "Print Worksheet",
            [](QPagedPaintDevice&, void* context) { *static_cast<bool*>(context) = true; },
            &painted);
        QCOMPARE(shown, "Print Worksheet");
        QVERIFY(!printed);
        QVERIFY(!painted);
    }

    // Every form of the hand-in begins with the title, the student's name and class, and holds
    // the notes above and below their entries and the answers rounded after the exact values.
    void theHandInCarriesHeaderNotesAndRounding_data() {
        QTest::addColumn<Format>("format");
        QTest::newRow("text") << Format::Text;
        QTest::newRow("HTML") << Format::Html;
        QTest::newRow("PDF") << Format::Pdf;
    }
    void theHandInCarriesHeaderNotesAndRounding() {
        QFETCH(Format, format);
        QTemporaryDir folder;
        const QString path = folder.filePath("homework");
        const worksheet::Destination destination = worksheet::destinationOf(path, format);
        QCOMPARE(worksheet::save(notedHomework(), destination, handedIn), QString());
        QString text;
        if (format == Format::Pdf) {
            // The first page, where the header stands.
            text = popplerOutput("pdftotext", {"-f", "1", "-l", "1", destination.path, "-"});
            if (text.isEmpty())
                QSKIP("pdftotext (poppler-utils) is not installed");
        } else {
            text = QString::fromUtf8(readAll(destination.path));
        }
        if (format == Format::Html)
            text.remove(QRegularExpression("<[^>]*>"));
        const QString words = text.simplified();
        const QStringList inOrder{"Homework 3",
                                  "Name: Ada Lovelace",
                                  "Class: 9b",
                                  "1. A ladder 5 m long leans against a wall.",
                                  "Calculator",
                                  "5² = 25",
                                  "√23.04 = 4.8",
                                  "The ladder reaches 4.8 m.",
                                  "3. A circle has a radius of 3.5 cm. Find its area.",
                                  "Circle",
                                  "A = π·r² = π × 3.5² = 38.484510006475 ≈ 38.48",
                                  "The area is 38.48 square centimetres."};
        qsizetype at = 0;
        for (const QString& part : inOrder) {
            const qsizetype found = words.indexOf(part, at);
            QVERIFY2(found >= 0, qPrintable(part + " not after " + words.left(at)));
            at = found + part.size();
        }
        QVERIFY2(!words.contains("Worksheet"), qPrintable(words));
        // The figure's labels are rounded too; the printed figure is drawn in text.
        if (format == Format::Pdf)
            QVERIFY2(words.contains("A = 38.48"), qPrintable(words));
        if (format == Format::Pdf) {
            const QString info = popplerOutput("pdfinfo", {destination.path});
            QVERIFY2(info.contains("Homework 3"), qPrintable(info));
        }
    }

    // Without a header the hand-in is as it was: the plain text begins with the first entry.
    void withoutAHeaderTheTextBeginsWithTheEntries() {
        QCOMPARE(worksheet::plainText(homework).section(u'\n', 0, 0), "Pythagorean Theorem");
    }

    void clipboardHoldsTextAndHtml() {
        // Nothing is put on the real clipboard, which would take ownership of the data, so the
        // test has to delete it itself.
        const std::unique_ptr<QMimeData> data(worksheet::clipboardData(homework));
        QVERIFY(data->hasText());
        QVERIFY(data->hasHtml());
        QVERIFY(data->text().contains("  c = √(a² + b²) = √(3² + 4²) = √25 = 5"));
        QVERIFY(data->html().contains("<h2>Temperature</h2>"));
    }
};

// Creates a full QApplication, which the print dialog needs as a widget.
QTEST_MAIN(TestWorksheetDocuments)
#include "test_worksheet_documents.moc"
