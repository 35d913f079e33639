// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program in German, French and Spanish: the windows' captions, the message boxes (with Qt's
// own OK button), the worked lines and the help in the language installed, English as it always
// was, and English for a language the program does not speak. Numbers keep the locale's decimal
// separator whatever the language.

#include "app/commandline.h"
#include "app/windowlist.h"
#include "boxes.h"
#include "buildsettings.h"
#include "computingwindows.h"
#include "figure/figure.h"
#include "figure/figurewindow.h"
#include "geometry/formulas.h"
#include "help/helpwindow.h"
#include "language/language.h"
#include "programtest.h"
#include "windowtest.h"
#include "worksheet/companion.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QXmlStreamReader>

using namespace windowtest;
using ui::FormId;

namespace {

// The text a control shows: a button's or an option's caption, a label's text, a frame's title,
// a box's text.
QString shownText(QWidget* widget) {
    // The text comes back raw, with the ampersand that marks a shortcut key still in it, so an
    // expected caption has to carry it too, as in "&Hexadecimal".
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* frame = qobject_cast<QGroupBox*>(widget))
        return frame->title();
    if (auto* box = qobject_cast<QLineEdit*>(widget))
        return box->text();
    // A control of any other kind counts as showing nothing. wordsOf then drops the empty text,
    // but still looks at the control's tooltip and spoken name.
    return {};
}

// Captions such as "7" or "+" read the same in any language and would look untranslated, so
// wordsOf leaves them out by this test. An empty text has no letters either, because any_of over
// an empty range is false.
bool hasLetters(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// Every text of the window with at least one letter, by the object name of its control: what it
// shows, its tooltip ("Name tip") and what a screen reader calls it ("Name spoken"); the window's
// title as "".
QMap<QString, QString> wordsOf(ui::Form& form) {
    // QMap keeps its keys sorted, so the key lists of two windows can be compared directly,
    // whatever order their controls were created in.
    QMap<QString, QString> words;
    // The title goes in without the letter test, so the key "" is there even for a window without
    // a title.
    words.insert(QString(), form.window()->windowTitle());
    // findChildren searches the whole tree below the window, so controls inside frames are
    // collected as well as those placed directly on it.
    for (QWidget* child : form.window()->findChildren<QWidget*>()) {
        const QString name = child->objectName();
        // One control can give up to three entries: Text2 with a tooltip but no text and no spoken
        // name gives just "Text2 tip". Keeping the three apart lets a failure say which of them
        // was left in English.
        for (const auto& [key, text] :
             {std::pair{name, shownText(child)}, std::pair{name + " tip", child->toolTip()},
              std::pair{name + " spoken", child->accessibleName()}})
            if (hasLetters(text))
                words.insert(key, text);
    }
    return words;
}

// The texts that a language writes as English does: names of quantities, points and units, the
// calculator's keys, the program's name, and what the builder wrote into the build settings.
QStringList sameInEnglish(const QString& code) {
    QStringList same{"Mensuratrix",
                     "x1",
                     "y1",
                     "z1",
                     "x2",
                     "y2",
                     "z2",
                     "Celsius",
                     "Fahrenheit",
                     "C",
                     "CE",
                     "X",
                     settings::authorName,
                     settings::street,
                     settings::city};
    if (code == "de")
        same << QStringList{"Hypotenuse", "Radius", "Plus", "Plus (+)", "Minus", "Minus (-)"};
    else if (code == "fr")
        same << QStringList{"Distance", "Conversions", "Triangles", "SECRET",
                            "Plus",     "Plus (+)",    "Yards",     "Miles"};
    return same;
}

// The companion window of that object name ("Help", "Figure"), once it is on screen.
QWidget* onScreen(const QString& name) {
    // topLevelWidgets also lists hidden windows, hence the check for visibility. A window that is
    // visible but does not get exposed before Qt's wait runs out gives null, the same as no window
    // at all.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == name && top->isVisible())
            return QTest::qWaitForWindowExposed(top) ? top : nullptr;
    return nullptr;
}

// The access keys of a window's controls ("&Copy" is Alt+C), by key: the controls that use it.
QMap<QChar, QStringList> accessKeysOf(const QWidget& window) {
    QMap<QChar, QStringList> keys;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(child))
            text = button->text();
        else if (auto* label = qobject_cast<QLabel*>(child); label && label->buddy())
            text = label->text();
        else if (auto* frame = qobject_cast<QGroupBox*>(child))
            text = frame->title();
        for (qsizetype at = text.indexOf(u'&'); at >= 0 && at + 1 < text.size();
             at = text.indexOf(u'&', at + 2))
            if (text[at + 1] != u'&')
                keys[text[at + 1].toLower()] << child->objectName() + "=" + text;
    }
    return keys;
}

// This looks once and does not wait for a window to appear, so the help must already be visible
// when the key click that opens it returns.
QWidget* helpOnScreen() {
    return onScreen(QStringLiteral("Help"));
}

// A quoted text as a reader compares it: one space for any run of blanks (the narrow no-break
// space included) and one mark for every kind of quotation mark, whose nesting differs between a
// message and a page that quotes it.
QString compared(QString text) {
    static const QRegularExpression quotes(QStringLiteral("[\u00AB\u00BB\u201C\u201D\u201E\"]"));
    text.replace(quotes, QStringLiteral("\""));
    return text.replace(QChar(0x202F), u' ').replace(QChar(0x00A0), u' ').simplified();
}

// Every message the program can show in the language, as a pattern in which each %1, %2 stands
// for any text: the translations of translations/mensuratrix_<code>.ts, English's own sources.
QList<QRegularExpression> messagesIn(const QString& code) {
    const bool english = code == QLatin1String("en");
    QFile file(QStringLiteral(MENSURATRIX_TRANSLATIONS) + "/mensuratrix_" +
               (english ? QStringLiteral("de") : code) + ".ts");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QRegularExpression> messages;
    QXmlStreamReader ts(&file);
    const auto add = [&](const QString& text) {
        QString pattern = QRegularExpression::escape(compared(text));
        pattern.replace(QRegularExpression(QStringLiteral(R"(\\%\d)")), QStringLiteral(".+"));
        messages << QRegularExpression(QRegularExpression::anchoredPattern(pattern));
    };
    while (ts.readNextStartElement() || !ts.atEnd()) {
        if (!ts.isStartElement())
            continue;
        if (english && ts.name() == QLatin1String("source"))
            add(ts.readElementText());
        else if (!english && ts.name() == QLatin1String("translation") &&
                 ts.attributes().value(QLatin1String("type")) != QLatin1String("vanished"))
            add(ts.readElementText());
    }
    return messages;
}

// The texts a help page quotes as the program's messages: <span class="message">.
QStringList quotedMessages(const QString& html) {
    static const QRegularExpression span(QStringLiteral("<span class=\"message\">(.*?)</span>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    QStringList quoted;
    for (const QRegularExpressionMatch& match : span.globalMatch(html)) {
        QTextDocument text;
        text.setHtml(match.captured(1));
        quoted << compared(text.toPlainText());
    }
    return quoted;
}

// The help text in the language installed.
std::string commandLineText(const char* english) {
    return QCoreApplication::translate("app::CommandLine", english).toStdString();
}

} // namespace

class TestLanguages : public ProgramTest {
    Q_OBJECT

    ui::Form& openIn(const QString& code, FormId id) {
        // The language is installed before either window opens, so that both the main menu and the
        // window under test are opened in it.
        language::install(code);
        open(*program, FormId::Form1); // keeps the program running while windows come and go
        return open(*program, id);
    }

    // The companion windows are closed and the worksheet released here because the tests that open
    // them with F1, F2 or F3 leave them open. Without the last two lines a row would hand its
    // language or its decimal comma to the next one, and tests that expect "2.5" would fail after
    // a row with a German locale.
    void tearDown() override {
        help::closeHelp();
        figure::closeFigure();
        worksheet::release();
        language::install(QStringLiteral("en"));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

private slots:
    // Rows: the language, the window, the control ("" for the window's title), its text.
    void captionsAreInTheLanguage_data() {
        // The QFETCH names in the test must match these column names, and each row gives its
        // values in this order.
        QTest::addColumn<QString>("code");
        QTest::addColumn<FormId>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // The misspelled English captions are expected as they stand: "Pyhagorean" here and
        // "Trapizoids" below. Correcting a caption in the program means changing its row here too,
        // and the main menu's tests also expect "Pyhagorean".
        QTest::newRow("English main menu keeps its spelling") << "en" << FormId::Form1 << "Command2"
                                                              << "Pyhagorean Theorem";
        QTest::newRow("English legs") << "en" << FormId::Form2 << "Label1"
                                      << "One Leg";
        QTest::newRow("English trapezoids keep their spelling")
            << "en" << FormId::Form18 << "Frame3"
            << "Area of Trapizoids, Parallelograms, and Rhombuses";
        QTest::newRow("English About button") << "en" << FormId::Form11 << "Command1"
                                              << "Whatever";
        QTest::newRow("German main menu") << "de" << FormId::Form1 << "Command2"
                                          << "Satz des Pythagoras";
        QTest::newRow("German window title") << "de" << FormId::Form2 << ""
                                             << "Satz des Pythagoras";
        QTest::newRow("German leg") << "de" << FormId::Form2 << "Label2"
                                    << "Andere Kathete";
        QTest::newRow("German hypotenuse") << "de" << FormId::Form2 << "Label3"
                                           << "Hypotenuse";
        QTest::newRow("German close button") << "de" << FormId::Form7 << "Command1"
                                             << "Schließen";
        QTest::newRow("French window title") << "fr" << FormId::Form2 << ""
                                             << "Théorème de Pythagore";
        QTest::newRow("French hypotenuse") << "fr" << FormId::Form2 << "Label3"
                                           << "Hypoténuse";
        QTest::newRow("French trapezoids") << "fr" << FormId::Form18 << "Frame3"
                                           << "Aire des trapèzes, parallélogrammes, losanges";
        QTest::newRow("Spanish window title") << "es" << FormId::Form2 << ""
                                              << "Teorema de Pitágoras";
        QTest::newRow("Spanish leg") << "es" << FormId::Form2 << "Label1"
                                     << "Un cateto";
        QTest::newRow("Spanish number system option") << "es" << FormId::frmNumber << "optHexButton"
                                                      << "&Hexadecimal";
        // Installing "it" must not fail or leave captions empty: the window has to come up with
        // its English title.
        QTest::newRow("a language the program does not speak is English")
            << "it" << FormId::Form2 << ""
            << "Pythagorean Theorem";
    }
    void captionsAreInTheLanguage() {
        QFETCH(QString, code);
        QFETCH(FormId, id);
        QFETCH(QString, name);
        QFETCH(QString, text);
        ui::Form& form = openIn(code, id);
        // value() gives an empty string for a key that is missing, so a renamed control, or one
        // without letters, fails the comparison and does not crash the test.
        QCOMPARE(wordsOf(form).value(name), text);
    }

    // No window shows or speaks an English word in a translated language: each text with letters
    // differs from the English one, except the few a language writes alike.
    void noEnglishIsLeftInAnyWindow_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<FormId>("id");
        // The rows are every shipped language paired with every window of the program's list, so a
        // language or window added there is covered without a change here.
        for (const QString& code : language::shipped())
            for (const ui::WindowEntry& window : windowList)
                QTest::addRow("%s %s", qPrintable(code), window.shows) << code << window.id;
    }
    void noEnglishIsLeftInAnyWindow() {
        QFETCH(QString, code);
        QFETCH(FormId, id);
        // The English texts are read from the running program and not written down here, so a new
        // control is checked as soon as it exists. The map holds its own strings and stays usable
        // after the windows are gone.
        const QMap<QString, QString> english = wordsOf(openIn("en", id));
        // A fresh program takes the place of the one whose windows were opened in English. Without
        // it the second round could find those windows still open and compare English with
        // English.
        program = std::make_unique<ui::Program>(windowList);
        const QMap<QString, QString> translated = wordsOf(openIn(code, id));
        // Both languages must give the same set of keys. This catches a tooltip or spoken name
        // that exists in just one of them, and it means each lookup in the loop below finds a real
        // text.
        QCOMPARE(translated.keys(), english.keys());
        QStringList untranslated;
        // All leftovers are collected before the test fails, so one run names them all. In Form2 a
        // French Label3 still reading "Hypotenuse" would be reported as "Label3=Hypotenuse"; the
        // same text passes in German because sameInEnglish lists it there.
        for (auto word = english.begin(); word != english.end(); ++word)
            if (translated.value(word.key()) == word.value() &&
                !sameInEnglish(code).contains(word.value()))
                untranslated << word.key() + "=" + word.value();
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(", ")));
    }

    // A worksheet made in French and opened in Spanish reads in Spanish: the file keeps the
    // computation, and its words are the windows' in the language of the day.
    void aWorksheetReadsInTheLanguageItIsOpenedIn() {
        QFile::remove(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                          .filePath("worksheet.json"));
        ui::Form& french = openIn("fr", FormId::Form2);
        type(control<QLineEdit>(french, "Text1"), "3");
        typeAndEnter(control<QLineEdit>(french, "Text2"), "4");
        worksheet::release();
        program = std::make_unique<ui::Program>(windowList, companionList);
        ui::Form& spanish = openIn("es", FormId::Form2);
        QTest::keyClick(control<QLineEdit>(spanish, "Text1"), Qt::Key_F3);
        QWidget* sheet = nullptr;
        QTRY_VERIFY((sheet = onScreen(QStringLiteral("Worksheet"))));
        auto* entries = sheet->findChild<QListView*>(QStringLiteral("Entries"));
        QVERIFY(entries);
        QCOMPARE(entries->model()->rowCount(), 1);
        const QString listed = entries->model()->index(0, 0).data().toString();
        QVERIFY2(listed.startsWith("Teorema de Pitágoras\nUn cateto: 3; Otro cateto: 4\n"
                                   "c = √(a² + b²) = √(3² + 4²) = √25 = 5\n"),
                 qPrintable(listed));
    }

    // The same for every computing window: its entry's caption and labels are its own in Spanish.
    void everyComputationsEntryTakesTheWordsOfTheLanguageItIsReadIn_data() {
        QTest::addColumn<FormId>("id");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("enterIn");
        QTest::addColumn<QStringList>("results");
        for (const computingwindows::Computation& row : computingwindows::computations())
            QTest::newRow(row.name) << row.window << row.typed << row.enterIn << row.results;
    }
    void everyComputationsEntryTakesTheWordsOfTheLanguageItIsReadIn() {
        QFETCH(FormId, id);
        QFETCH(QStringList, typed);
        QFETCH(QString, enterIn);
        QFETCH(QStringList, results);
        QFile::remove(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                          .filePath("worksheet.json"));
        ui::Form& french = openIn("fr", id);
        boxes::typeInto(french, typed);
        boxes::pressEnter(french, enterIn);
        worksheet::release();
        program = std::make_unique<ui::Program>(windowList, companionList);
        ui::Form& spanish = openIn("es", id);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        QWidget* sheet = nullptr;
        QTRY_VERIFY((sheet = onScreen(QStringLiteral("Worksheet"))));
        auto* entries = sheet->findChild<QListView*>(QStringLiteral("Entries"));
        QVERIFY(entries);
        QCOMPARE(entries->model()->rowCount(), 1);
        const QStringList listed = entries->model()->index(0, 0).data().toString().split(u'\n');
        QCOMPARE(listed.value(0), spanish.window()->windowTitle());
        QStringList read;
        for (const QString& box : typed) {
            QString label = boxes::box(spanish, boxes::nameOf(box))->accessibleName();
            if (label.endsWith(u':'))
                label.chop(1);
            read << label + ": " + box.section(u'=', 1);
        }
        QCOMPARE(listed.value(1), read.join("; "));
        // Its worked lines are Spanish too: the window makes the same of the same numbers, in
        // the same words, so that the worksheet takes it for the entry it has.
        boxes::typeInto(spanish, typed);
        boxes::pressEnter(spanish, enterIn);
        QCOMPARE(entries->model()->rowCount(), 1);
        for (const QString& result : results) {
            const QString working = boxes::box(spanish, boxes::nameOf(result))->toolTip();
            QVERIFY2(listed.contains(working), qPrintable(working + " in " + listed.join(u'\n')));
        }
    }

    // Enter in the second leg with the first one empty: the message names the box by its
    // translated label, the box's title is the window's, and Qt's OK button is translated too.
    void messagesAreInTheLanguage_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("ok");
        QTest::newRow("English") << "en"
                                 << "Pythagorean Theorem"
                                 << "Type a number in the One Leg box."
                                 << "OK";
        QTest::newRow("German") << "de"
                                << "Satz des Pythagoras"
                                << "Bitte im Feld „Eine Kathete“ eine Zahl eingeben."
                                << "OK";
        QTest::newRow("French") << "fr"
                                << "Théorème de Pythagore"
                                << "Tapez un nombre dans la case «\u202FPremier côté\u202F»."
                                << "OK";
        QTest::newRow("Spanish") << "es"
                                 << "Teorema de Pitágoras"
                                 << "Escriba un número en la casilla «Un cateto»."
                                 << "Aceptar";
    }
    void messagesAreInTheLanguage() {
        QFETCH(QString, code);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QString, ok);
        ui::Form& form = openIn(code, FormId::Form2);
        auto* second = control<QLineEdit>(form, "Text2");
        QVERIFY(second);
        second->setFocus();
        QString okText;
        const MessageBoxSeen seen = answerMessageBox([&] {
            QTimer::singleShot(0, [&] {
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (auto* box = qobject_cast<QMessageBox*>(top))
                        okText = box->button(QMessageBox::Ok)->text().remove(u'&');
            });
            typeAndEnter(second, "4");
        });
        QVERIFY(seen.shown);
        QCOMPARE(seen.title, title);
        QCOMPARE(seen.text, message);
        QCOMPARE(okText, ok);
    }

    // A thousand written with a group separator, as schools write it beside a decimal comma: the
    // message gives both readings, in the language.
    void groupedNumberIsExplained_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("message");
        QTest::newRow("German") << "de" << QLocale(QLocale::German, QLocale::Germany)
                                << "Tausender ohne Trennzeichen schreiben (1000), für "
                                   "Dezimalzahlen ein Komma verwenden (1,000)";
        QTest::newRow("French") << "fr" << QLocale(QLocale::French, QLocale::France)
                                << "Écrivez les milliers sans séparateur (1000) et les décimales "
                                   "avec une virgule (1,000)";
        QTest::newRow("Spanish") << "es" << QLocale(QLocale::Spanish, QLocale::Spain)
                                 << "Escriba los miles sin separador (1000) y los decimales con "
                                    "una coma (1,000)";
        QTest::newRow("English in a German locale")
            << "en" << QLocale(QLocale::German, QLocale::Germany)
            << "Write thousands without a separator (1000) and decimals with a comma (1,000)";
    }
    void groupedNumberIsExplained() {
        QFETCH(QString, code);
        QFETCH(QLocale, locale);
        QFETCH(QString, message);
        QLocale::setDefault(locale);
        ui::Form& form = openIn(code, FormId::Form2);
        auto* first = control<QLineEdit>(form, "Text1");
        auto* second = control<QLineEdit>(form, "Text2");
        QVERIFY(first && second);
        first->setFocus();
        type(first, "1.000");
        second->setFocus();
        const MessageBoxSeen seen = answerMessageBox([&] { typeAndEnter(second, "2"); });
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, message);
        QCOMPARE(control<QLineEdit>(form, "Text3")->text(), QString());
    }

    // The calculator's refusal of a division by zero, typed on the keyboard.
    void calculatorMessagesAreInTheLanguage_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::newRow("English") << "en"
                                 << "Calculator"
                                 << "Can't divide by zero";
        QTest::newRow("German") << "de"
                                << "Rechner"
                                << "Durch null kann man nicht teilen";
        QTest::newRow("French") << "fr"
                                << "Calculatrice"
                                << "Division par zéro impossible";
        QTest::newRow("Spanish") << "es"
                                 << "Calculadora"
                                 << "No se puede dividir entre cero";
    }
    void calculatorMessagesAreInTheLanguage() {
        QFETCH(QString, code);
        QFETCH(QString, title);
        QFETCH(QString, message);
        openIn(code, FormId::Calculator);
        const MessageBoxSeen seen = answerMessageBox([] {
            // The focused widget is asked for again at each key, so the keys go wherever typing
            // would go and the test need not name a control. The four keys spell 1 / 0 =.
            for (const char key : {'1', '/', '0', '='})
                QTest::keyClick(QApplication::focusWidget(), key);
        });
        QVERIFY(seen.shown);
        QCOMPARE(seen.title, title);
        QCOMPARE(seen.text, message);
    }

    // The worked line's words (the units) are the language's; its numbers follow the locale.
    void workingIsInTheLanguage_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("working");
        QTest::newRow("English") << "en"
                                 << "Feet = Inches ÷ 12 = 30 ÷ 12 = 2.5";
        QTest::newRow("German") << "de"
                                << "Fuß = Zoll : 12 = 30 : 12 = 2.5";
        QTest::newRow("French") << "fr"
                                << "Pieds = Pouces ÷ 12 = 30 ÷ 12 = 2.5";
        QTest::newRow("Spanish") << "es"
                                 << "Pies = Pulgadas : 12 = 30 : 12 = 2.5";
    }
    void workingIsInTheLanguage() {
        QFETCH(QString, code);
        QFETCH(QString, working);
        ui::Form& form = openIn(code, FormId::Form8);
        auto* inches = control<QLineEdit>(form, "Text1");
        QVERIFY(inches);
        inches->setFocus();
        typeAndEnter(inches, "30");
        auto* feet = control<QLineEdit>(form, "Text2");
        QVERIFY(feet);
        QCOMPARE(feet->text(), "2.5");
        QCOMPARE(feet->toolTip(), working);
    }

    // F1 opens the window's page in the language, and its links stay in it.
    void helpIsInTheLanguage_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("windowTitle");
        QTest::addColumn<QString>("contents"); // the contents page's title
        // The help window's title is the page's title, " - " and the title of the contents page,
        // so "Satz des Pythagoras" and "Mensuratrix-Hilfe" make up the German one.
        QTest::newRow("English") << "en"
                                 << "Pythagorean Theorem"
                                 << "Pythagorean Theorem - Mensuratrix Help"
                                 << "Mensuratrix Help";
        QTest::newRow("German") << "de"
                                << "Satz des Pythagoras"
                                << "Satz des Pythagoras - Mensuratrix-Hilfe"
                                << "Mensuratrix-Hilfe";
        QTest::newRow("French") << "fr"
                                << "Théorème de Pythagore"
                                << "Théorème de Pythagore - Aide de Mensuratrix"
                                << "Aide de Mensuratrix";
        QTest::newRow("Spanish") << "es"
                                 << "Teorema de Pitágoras"
                                 << "Teorema de Pitágoras - Ayuda de Mensuratrix"
                                 << "Ayuda de Mensuratrix";
    }
    void helpIsInTheLanguage() {
        QFETCH(QString, code);
        QFETCH(QString, title);
        QFETCH(QString, windowTitle);
        QFETCH(QString, contents);
        ui::Form& form = openIn(code, FormId::Form2);
        // F1 is pressed inside a text box and not on the window itself, so this also covers the
        // key getting from a control to the help.
        QTest::keyClick(control(form, "Text1"), Qt::Key_F1);
        QWidget* help = helpOnScreen();
        QVERIFY(help);
        auto* page = help->findChild<QTextBrowser*>(QStringLiteral("Page"));
        QCOMPARE(page->documentTitle(), title);
        QCOMPARE(help->windowTitle(), windowTitle);
        // The page's first link leads back to the contents, in the same language.
        page->setFocus();
        // Tab selects the first link of the page and Return follows it, which needs the keyboard
        // focus set just before. A page whose first link leads elsewhere fails here.
        QTest::keyClick(page, Qt::Key_Tab);
        QTest::keyClick(page, Qt::Key_Return);
        // The file name is the same in each language, so the title on the next line is what shows
        // that the language was kept.
        QCOMPARE(page->source().fileName(), "index.html");
        QCOMPARE(page->documentTitle(), contents);
    }

    // Every entry of the help's contents list opens the page of that name, in the language: every
    // page has its translation.
    void everyHelpPageIsInTheLanguage_data() {
        QTest::addColumn<QString>("code");
        for (const QString& code : language::shipped())
            QTest::newRow(qPrintable(code)) << code;
    }
    void everyHelpPageIsInTheLanguage() {
        QFETCH(QString, code);
        ui::Form& form = openIn(code, FormId::Form1);
        QTest::keyClick(form.window(), Qt::Key_F1);
        QWidget* help = helpOnScreen();
        QVERIFY(help);
        auto* contents = help->findChild<QListWidget*>(QStringLiteral("Contents"));
        auto* page = help->findChild<QTextBrowser*>(QStringLiteral("Page"));
        QVERIFY(contents && page);
        QStringList wrong;
        // The loop starts at row 1, so the first entry of the list is not clicked.
        for (int row = 1; row < contents->count(); row++) {
            QListWidgetItem* item = contents->item(row);
            // An item view takes mouse events on its viewport, and visualItemRect is given in the
            // viewport's coordinates, so the click has to be sent there and not to the list
            // itself.
            QTest::mouseClick(contents->viewport(), Qt::LeftButton, {},
                              contents->visualItemRect(item).center());
            // The title shows that the right page opened, and the path that it came from the right
            // language, such as "/help/de/". The title alone would not do, since an English entry
            // opening an English page would match.
            if (page->documentTitle() != item->text() ||
                !page->source().path().startsWith("/help/" + code + "/"))
                wrong << item->text() + ": " + page->documentTitle();
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
    }

    // F2 shows the figure beside the window; its title and the words a screen reader reads of it
    // are the language's, its numbers the locale's.
    void figureIsInTheLanguage_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("described");
        // The expected description is just the beginning of the text. Whatever follows the
        // hypotenuse's name is not compared.
        QTest::newRow("English") << "en"
                                 << "Pythagorean Theorem - Figure"
                                 << "Right triangle with legs a = 3 and b = 4 and hypotenuse c";
        QTest::newRow("German") << "de"
                                << "Satz des Pythagoras - Figur"
                                << "Rechtwinkliges Dreieck mit den Katheten a = 3 und b = 4 und "
                                   "der Hypotenuse c";
        QTest::newRow("French") << "fr"
                                << "Théorème de Pythagore - Figure"
                                << "Triangle rectangle de côtés de l'angle droit a = 3 et b = 4 "
                                   "et d'hypoténuse c";
        QTest::newRow("Spanish") << "es"
                                 << "Teorema de Pitágoras - Figura"
                                 << "Triángulo rectángulo de catetos a = 3 y b = 4 e hipotenusa c";
    }
    void figureIsInTheLanguage() {
        QFETCH(QString, code);
        QFETCH(QString, title);
        QFETCH(QString, described);
        ui::Form& form = openIn(code, FormId::Form2);
        auto* first = control<QLineEdit>(form, "Text1");
        auto* second = control<QLineEdit>(form, "Text2");
        QVERIFY(first && second);
        first->setFocus();
        type(first, "3");
        second->setFocus();
        type(second, "4");
        // F2 follows the typing without Enter, so the figure must take 3 and 4 from the boxes as
        // they stand.
        QTest::keyClick(second, Qt::Key_F2);
        QWidget* figure = nullptr;
        // The figure may take a moment to appear, so the lookup is repeated until it succeeds or
        // Qt's time limit passes. The assignment inside the condition keeps the pointer from the
        // attempt that succeeded.
        QTRY_VERIFY((figure = onScreen("Figure")));
        QCOMPARE(figure->windowTitle(), title);
        auto* drawing = figure->findChild<QWidget*>(QStringLiteral("Drawing"));
        QVERIFY(drawing);
        QVERIFY2(drawing->accessibleDescription().startsWith(described),
                 qPrintable(drawing->accessibleDescription()));
    }

    // Every message a help page quotes is one the program shows in that language, word for word.
    void helpQuotesTheProgramsMessages_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("en") << "en";
        for (const QString& code : language::shipped())
            QTest::newRow(qPrintable(code)) << code;
    }
    void helpQuotesTheProgramsMessages() {
        QFETCH(QString, code);
        const QList<QRegularExpression> messages = messagesIn(code);
        QVERIFY2(!messages.isEmpty(), "the translations cannot be read");
        const QString folder = code == QLatin1String("en") ? ":/help" : ":/help/" + code;
        QStringList quoted, unknown;
        for (const QString& page : QDir(folder).entryList({"*.html"}, QDir::Files)) {
            QFile file(folder + "/" + page);
            QVERIFY(file.open(QIODevice::ReadOnly));
            for (const QString& message : quotedMessages(QString::fromUtf8(file.readAll()))) {
                quoted << message;
                if (std::none_of(
                        messages.begin(), messages.end(),
                        [&](const QRegularExpression& m) { return m.match(message).hasMatch(); }))
                    unknown << page + ": " + message;
            }
        }
        QVERIFY2(quoted.size() >= 5, qPrintable(quoted.join(" / ")));
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(" / ")));
    }

    // French sets a narrow no-break space before : ; ? ! and inside « », so that no line of a
    // message or a help page starts with one of them: never an ordinary space there.
    void frenchPunctuationKeepsItsSpace() {
        static const QRegularExpression broken(QStringLiteral("( [:;?!»]|« )"));
        QStringList found;
        QFile ts(QStringLiteral(MENSURATRIX_TRANSLATIONS) + "/mensuratrix_fr.ts");
        QVERIFY(ts.open(QIODevice::ReadOnly));
        QXmlStreamReader messages(&ts);
        while (!messages.atEnd())
            if (messages.readNext() == QXmlStreamReader::StartElement &&
                messages.name() == QLatin1String("translation"))
                if (const QString text = messages.readElementText(); text.contains(broken))
                    found << text;
        for (const QString& page : QDir(":/help/fr").entryList({"*.html"}, QDir::Files)) {
            QFile file(":/help/fr/" + page);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QTextDocument text;
            text.setHtml(QString::fromUtf8(file.readAll()));
            for (const QString& line : text.toRawText().split(QChar::ParagraphSeparator))
                if (line.contains(broken))
                    found << page + ": " + line;
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(" / ")));
    }

    // A point's coordinates are parted as the language's schools write them beside its decimal
    // separator, on the figure and in the Midpoint window; the figure's letters are those of the
    // language's worked lines.
    void coordinatesAndLettersAreTheLanguages_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("midpoint");
        QTest::addColumn<QString>("between");       // the Midpoint window's printed separator
        QTest::addColumn<QString>("circumference"); // the circle's label of its circumference
        QTest::newRow("English") << "en" << QLocale(QLocale::English, QLocale::UnitedStates)
                                 << "(1.5, 2)"
                                 << "M(2.75, 0.375)"
                                 << ","
                                 << "C = 6.2831854";
        QTest::newRow("English in a German locale")
            << "en" << QLocale(QLocale::German, QLocale::Germany) << "(1,5, 2)"
            << "M(2,75, 0,375)"
            << ","
            << "C = 6,2831854";
        QTest::newRow("German") << "de" << QLocale(QLocale::German, QLocale::Germany) << "(1,5 | 2)"
                                << "M(2,75 | 0,375)"
                                << "|"
                                << "u = 6,2831854";
        QTest::newRow("French") << "fr" << QLocale(QLocale::French, QLocale::France)
                                << "(1,5\u202F; 2)"
                                << "I(2,75\u202F; 0,375)"
                                << ";"
                                << "P = 6,2831854";
        QTest::newRow("Spanish") << "es" << QLocale(QLocale::Spanish, QLocale::Spain) << "(1,5; 2)"
                                 << "M(2,75; 0,375)"
                                 << ";"
                                 << "L = 6,2831854";
    }
    void coordinatesAndLettersAreTheLanguages() {
        QFETCH(QString, code);
        QFETCH(QLocale, locale);
        QFETCH(QString, endpoint);
        QFETCH(QString, midpoint);
        QFETCH(QString, between);
        QFETCH(QString, circumference);
        QLocale::setDefault(locale);
        ui::Form& form = openIn(code, FormId::Form9);
        QCOMPARE(wordsOf(form).value("Label7", control<QLabel>(form, "Label7")->text()), between);
        const QString point = numtext::decimalSeparator();
        const auto local = [&](QString text) { return text.replace(u'.', point); };
        const figure::Figure segment = figure::figureOf(
            figure::typedNumbers(figure::Shape::Midpoint, {local("1.5"), "2", "4", local("-1.25")},
                                 {local("2.75"), local("0.375")}));
        QStringList labels;
        for (const figure::Label& label : segment.labels)
            labels << label.text;
        QVERIFY2(labels.contains(endpoint), qPrintable(labels.join(" / ")));
        QVERIFY2(labels.contains(midpoint), qPrintable(labels.join(" / ")));
        const figure::Figure circle = figure::figureOf(figure::typedNumbers(
            figure::Shape::Circle, {"1"}, {local("3.1415927"), local("6.2831854")}));
        labels.clear();
        for (const figure::Label& label : circle.labels)
            labels << label.text;
        QVERIFY2(labels.contains(circumference), qPrintable(labels.join(" / ")));
        // The worked line names the circumference with the figure's letter.
        const QString working = geometry::circleCircumference(1).working;
        QVERIFY2(working.startsWith(circumference.section(u' ', 0, 1) + u' '), qPrintable(working));
    }

    // --help in the language: no line wider than a terminal's 80 columns, and a translation sends
    // the reader to the program's help rather than to an English file.
    void commandLineHelpFitsATerminal_data() {
        QTest::addColumn<QString>("code");
        for (const QString& code : language::shipped())
            QTest::newRow(qPrintable(code)) << code;
    }
    void commandLineHelpFitsATerminal() {
        QFETCH(QString, code);
        language::install(code);
        const QString help = QString::fromStdString(app::helpText(commandLineText));
        QVERIFY(help != QString::fromStdString(app::helpText()));
        for (const QString& line : help.split(u'\n'))
            QVERIFY2(line.size() <= 80, qPrintable(QString::number(line.size()) + ": " + line));
        QVERIFY2(!help.contains("README"), qPrintable(help));
    }

    // F3 shows the worksheet; its title and its buttons are the language's.
    void worksheetIsInTheLanguage_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("copyAll");
        // The ampersand is part of the expected caption, and the shortcut letter differs: A in
        // English and German, t in French and Spanish.
        QTest::newRow("English") << "en"
                                 << "Worksheet"
                                 << "Copy &All";
        QTest::newRow("German") << "de"
                                << "Arbeitsblatt"
                                << "&Alles kopieren";
        QTest::newRow("French") << "fr"
                                << "Feuille de travail"
                                << "Copier &tout";
        QTest::newRow("Spanish") << "es"
                                 << "Hoja de trabajo"
                                 << "Copiar &todo";
    }
    void worksheetIsInTheLanguage() {
        QFETCH(QString, code);
        QFETCH(QString, title);
        QFETCH(QString, copyAll);
        ui::Form& form = openIn(code, FormId::Calculator);
        QTest::keyClick(form.window(), Qt::Key_F3);
        QWidget* worksheet = nullptr;
        QTRY_VERIFY((worksheet = onScreen("Worksheet")));
        QCOMPARE(worksheet->windowTitle(), title);
        auto* button = worksheet->findChild<QAbstractButton*>(QStringLiteral("CopyAll"));
        QVERIFY(button);
        QCOMPARE(button->text(), copyAll);
    }

    // In every language, no two controls of a window share an access key: Alt and the letter
    // reaches one control. Every window of the list, and the worksheet and help windows.
    void accessKeysAreUniqueInEveryWindow_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("window"); // an index of windowList, or -1 the worksheet, -2 help
        QStringList codes{"en"};
        codes << language::shipped();
        for (const QString& code : codes) {
            for (int i = 0; i < int(std::size(windowList)); i++)
                QTest::addRow("%s %s", qPrintable(code), windowList[i].shows) << code << i;
            QTest::addRow("%s worksheet", qPrintable(code)) << code << -1;
            QTest::addRow("%s help", qPrintable(code)) << code << -2;
        }
    }
    void accessKeysAreUniqueInEveryWindow() {
        QFETCH(QString, code);
        QFETCH(int, window);
        QWidget* shown = nullptr;
        if (window >= 0) {
            shown = openIn(code, windowList[window].id).window();
        } else {
            ui::Form& calculator = openIn(code, FormId::Calculator);
            QTest::keyClick(calculator.window(), window == -1 ? Qt::Key_F3 : Qt::Key_F1);
            QTRY_VERIFY((shown = onScreen(window == -1 ? "Worksheet" : "Help")));
        }
        QStringList clashes;
        const QMap<QChar, QStringList> keys = accessKeysOf(*shown);
        for (auto key = keys.begin(); key != keys.end(); ++key)
            if (key.value().size() > 1)
                clashes << QStringLiteral("Alt+%1: %2").arg(key.key(), key.value().join(", "));
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join("; ")));
    }

    // The interface language does not choose the decimal separator: the locale does.
    void numbersKeepTheLocaleSeparator_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("leg");
        QTest::addColumn<QString>("hypotenuse");
        // Each row pairs a language with a locale of another one, so a separator taken from the
        // language would show up as a wrong result. The sum is the same throughout: 1.5² + 2² =
        // 6.25, whose root is 2.5.
        QTest::newRow("German words, English locale")
            << "de" << QLocale(QLocale::English, QLocale::UnitedStates) << "1.5"
            << "2.5";
        QTest::newRow("English words, German locale")
            << "en" << QLocale(QLocale::German, QLocale::Germany) << "1,5"
            << "2,5";
        QTest::newRow("Spanish words, French locale")
            << "es" << QLocale(QLocale::French, QLocale::France) << "1,5"
            << "2,5";
    }
    void numbersKeepTheLocaleSeparator() {
        QFETCH(QString, code);
        QFETCH(QLocale, locale);
        QFETCH(QString, leg);
        QFETCH(QString, hypotenuse);
        // The locale is set before the window opens, so that nothing in it is set up under the
        // previous one. tearDown puts the United States locale back.
        QLocale::setDefault(locale);
        ui::Form& form = openIn(code, FormId::Form2);
        auto* first = control<QLineEdit>(form, "Text1");
        auto* second = control<QLineEdit>(form, "Text2");
        QVERIFY(first && second);
        first->setFocus();
        type(first, leg);
        second->setFocus();
        // Enter in the second box starts the calculation, so the first leg is typed without it.
        // The 2 has no decimals, which leaves the separator to the first leg and the result.
        typeAndEnter(second, "2");
        QCOMPARE(control<QLineEdit>(form, "Text3")->text(), hypotenuse);
    }
};

QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
