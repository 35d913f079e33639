// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks over every window of the program: a screen reader finds a name for every control that
// takes the focus, every caption fits its control with the window's font, icons come in the
// sizes a high-density screen needs, and the windows read and write the user's decimal comma.
// The suite runs it in English and in each shipped language.

#include "app/windowlist.h"
#include "programtest.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

using ui::FormId;

namespace {

// Shared by the checks that run over all windows. Rows come from the program's own window list, so
// a window added there is checked without a change here.
void addEveryWindow() {
    QTest::addColumn<FormId>("id");
    for (const ui::WindowEntry& window : windowList)
        QTest::newRow(window.shows) << window.id;
}

// Names of the focusable controls that the accessibility tree below `node` offers without a name.
void collectUnnamed(QAccessibleInterface* node, QStringList& unnamed, int& focusable) {
    // Qt may have no interface for an object or child. The walk then counts nothing there, and the
    // caller notices the gap by comparing counts.
    if (!node)
        return;
    if (node->state().focusable) {
        focusable++;
        // A name of spaces only counts as missing. Nodes without a QObject behind them are listed
        // as "?".
        if (node->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << (node->object() ? node->object()->objectName() : QStringLiteral("?"));
    }
    // Goes on below every node, focusable or not, since controls can sit inside containers that
    // take no focus.
    for (int i = 0; i < node->childCount(); i++)
        collectUnnamed(node->child(i), unnamed, focusable);
}

// Why a control's caption does not fit its box with its font; empty when it fits.
QString captionProblem(QWidget* widget) {
    // Tries the widget types in turn and measures with the widget's own font. Widgets of other
    // types are not judged and give an empty result, the same as a caption that fits.
    const QFontMetrics metrics(widget->font());
    const auto tooBig = [&](const QRect& room, const QString& text, int flags) {
        const QRect needed = metrics.boundingRect(QRect(room.topLeft(), QSize(room.width(), 10000)),
                                                  flags | Qt::TextWordWrap, text);
        return needed.width() > room.width() || needed.height() > room.height();
    };
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        // Asks the style for the area inside the button's border, which is smaller than the button
        // and differs from style to style.
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        QString text = button->text();
        // The ampersand marks the access key and is not drawn, so "&Copy" is measured as "Copy".
        text.remove(u'&');
        if (!text.isEmpty() && tooBig(room, text, Qt::AlignCenter))
            return QStringLiteral("button caption \"%1\"").arg(text);
    } else if (auto* option = qobject_cast<QRadioButton*>(widget)) {
        QString text = option->text();
        text.remove(u'&');
        // The round mark and the gap after it take their share of the width: with 16 and 6 pixels,
        // an option 100 wide has 78 left for its caption. The caption is measured as one line,
        // without wrapping.
        const int indicator = option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                              option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
        if (metrics.horizontalAdvance(text) > option->width() - indicator ||
            metrics.height() > option->height())
            return QStringLiteral("option caption \"%1\"").arg(text);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (!label->text().isEmpty() && tooBig(label->contentsRect(), label->text(), 0))
            return QStringLiteral("label \"%1\"").arg(label->text());
    } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        // The title has to leave 8 pixels of the frame's width free: a frame 120 wide takes a
        // title of up to 112.
        if (metrics.horizontalAdvance(frame->title()) > frame->width() - 8)
            return QStringLiteral("frame title \"%1\"").arg(frame->title());
    }
    return {};
}

} // namespace

class TestEveryWindow : public windowtest::ProgramTest {
    Q_OBJECT

    ui::Form* openWindow(FormId id) {
        program->show(FormId::Form1); // keeps the program running while windows come and go
        // Returns null instead of failing here, because QVERIFY leaves with a plain return and
        // cannot be used in a function that returns a value. Callers have to check the result.
        if (!program->form(id))
            return nullptr;
        return &windowtest::open(*program, id);
    }

    void tearDown() override {
        // The default locale belongs to the whole process, and two of the tests change it. Without
        // this the tests after them would run with the comma.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

private slots:
    void screenReaderNamesEveryFocusableControl_data() { addEveryWindow(); }
    void screenReaderNamesEveryFocusableControl() {
        QFETCH(FormId, id);
        ui::Form* form = openWindow(id);
        QVERIFY2(form, "this window does not exist");
        QStringList unnamed;
        int focusable = 0;
        collectUnnamed(QAccessible::queryAccessibleInterface(form->window()), unnamed, focusable);
        QVERIFY2(unnamed.isEmpty(), qPrintable("no name: " + unnamed.join(", ")));
        int focusableWidgets = 0;
        for (QWidget* child : form->window()->findChildren<QWidget*>())
            focusableWidgets += child->focusPolicy() != Qt::NoFocus ? 1 : 0;
        // The list of unnamed controls covers only what the accessibility tree offers. A control
        // missing from the tree would pass unseen, so the number found there must equal the number
        // of child widgets that accept focus.
        QCOMPARE(focusable, focusableWidgets);
    }

    // Run with LANGUAGE set to a shipped language, the windows below are in it, so that the
    // captions checked are the translated ones.
    void windowsAreInTheLanguageAsked() {
        ui::Form* form = openWindow(FormId::Form2);
        QVERIFY2(form, "this window does not exist");
        // Compares two yes-or-no answers. With LANGUAGE empty the title must be the English one;
        // with any other value it must differ, so a translation that failed to load is caught here
        // instead of letting English captions pass as translated ones.
        const bool english = form->window()->windowTitle() == QStringLiteral("Pythagorean Theorem");
        QCOMPARE(english, qEnvironmentVariable("LANGUAGE").isEmpty());
    }

    void everyCaptionFitsItsControl_data() { addEveryWindow(); }
    void everyCaptionFitsItsControl() {
        QFETCH(FormId, id);
        ui::Form* form = openWindow(id);
        QVERIFY2(form, "this window does not exist");
        QStringList problems;
        // Collects every misfit before failing, so one run names all the captions to mend in a
        // window.
        for (QWidget* child : form->window()->findChildren<QWidget*>())
            if (const QString problem = captionProblem(child); !problem.isEmpty())
                problems << child->objectName() + ": " + problem;
        QVERIFY2(problems.isEmpty(), qPrintable("does not fit: " + problems.join("; ")));
    }

    void iconsComeAtDoubleSize_data() {
        QTest::addColumn<FormId>("id");
        QTest::newRow("main menu") << FormId::Form1;
        QTest::newRow("calculator") << FormId::Calculator;
    }
    void iconsComeAtDoubleSize() {
        QFETCH(FormId, id);
        ui::Form* form = openWindow(id);
        QVERIFY2(form, "this window does not exist");
        const QList<QSize> sizes = form->window()->windowIcon().availableSizes();
        // Each size is the double of the one before: 32 serves a 16 pixel icon on a screen at
        // scale two, and 64 serves a 32 pixel one.
        for (int size : {16, 32, 64})
            QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    }

    // Rows: the window, "box=text" typed in order, the box that gets Enter (empty: clicks on
    // the named buttons instead), and "box=text" expected afterwards.
    void commaLocaleReadsAndWritesTheComma_data() {
        QTest::addColumn<FormId>("id");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("enterIn");
        QTest::addColumn<QStringList>("expected");
        // 1.5² + 2² = 6.25, whose root is 2.5. Inputs in these rows are chosen so that a comma has
        // to be both read and written.
        QTest::newRow("hypotenuse") << FormId::Form2 << QStringList{"Text1=1,5", "Text2=2"}
                                    << "Text2" << QStringList{"Text3=2,5"};
        // Differences of 1.5 and 2 give the same distance, 2.5.
        QTest::newRow("plane distance")
            << FormId::Form4 << QStringList{"Text1=0", "Text2=0", "Text4=1,5", "Text6=2"} << "Text6"
            << QStringList{"Text5=2,5"};
        // Halfway between 1 and 2 is 1.5, and between 2 and 3 is 2.5.
        QTest::newRow("midpoint") << FormId::Form9
                                  << QStringList{"Text1=1", "Text2=2", "Text3=2", "Text4=3"}
                                  << "Text4" << QStringList{"Text5=1,5", "Text6=2,5"};
        // With radius 0.5 the surface 4πr² is π. In the next row the circumference 2πr is π too,
        // so both expect the same digits.
        QTest::newRow("sphere") << FormId::Form17 << QStringList{"Text5=0,5"} << "Text5"
                                << QStringList{"Text7=3,1415927"};
        QTest::newRow("circle") << FormId::Form18 << QStringList{"Text1=0,5"} << "Text1"
                                << QStringList{"Text3=3,1415927"};
        // 37.5 × 9 / 5 + 32 = 99.5.
        QTest::newRow("temperature")
            << FormId::Form7 << QStringList{"Text1=37,5"} << "Text1" << QStringList{"Text2=99,5"};
        // 1.5 / 12 = 0.125.
        QTest::newRow("length") << FormId::Form8 << QStringList{"Text1=1,5"} << "Text1"
                                << QStringList{"Text2=0,125"};
        // Steps without "=" are clicks. The last expectation checks the caption of the decimal key
        // itself, which must show the comma.
        QTest::newRow("calculator keys")
            << FormId::Calculator << QStringList{"Number(1)", "Decimal", "Number(5)"} << ""
            << QStringList{"Readout=1,5", "Decimal=,"};
    }
    void commaLocaleReadsAndWritesTheComma() {
        QFETCH(FormId, id);
        QFETCH(QStringList, typed);
        QFETCH(QString, enterIn);
        QFETCH(QStringList, expected);
        // Set before the window opens, so that whatever the window takes from the locale while it
        // is built, such as a key's caption, is German too.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ui::Form* form = openWindow(id);
        QVERIFY2(form, "this window does not exist");
        for (const QString& step : typed) {
            const QStringList parts = step.split(u'=');
            QWidget* target = windowtest::control(*form, parts[0]);
            QVERIFY2(target, qPrintable(parts[0]));
            if (parts.size() == 1) {
                QTest::mouseClick(target, Qt::LeftButton);
                continue;
            }
            target->setFocus();
            windowtest::type(target, parts[1]);
        }
        if (!enterIn.isEmpty())
            QTest::keyClick(windowtest::control(*form, enterIn), Qt::Key_Return);
        for (const QString& want : expected) {
            const QStringList parts = want.split(u'=');
            QWidget* shown = windowtest::control(*form, parts[0]);
            QVERIFY2(shown, qPrintable(parts[0]));
            // Stays empty for a control that is none of the three types, which then fails against
            // the expected text.
            QString text;
            if (auto* box = qobject_cast<QLineEdit*>(shown))
                text = box->text();
            else if (auto* label = qobject_cast<QLabel*>(shown))
                text = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(shown))
                text = button->text();
            QCOMPARE(text, parts[1]);
        }
    }

    // A number written with the other separator is refused with the separator to use.
    void otherSeparatorIsRefusedWithTheOneToUse_data() {
        // Both rows use the same number with the separators exchanged, and the message repeats it
        // in the form the locale accepts.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("point in a comma locale")
            << QLocale(QLocale::German, QLocale::Germany) << "37.5"
            << "Use a comma for decimals: 37,5";
        QTest::newRow("comma in a point locale")
            << QLocale(QLocale::English, QLocale::UnitedStates) << "37,5"
            << "Use a point for decimals: 37.5";
    }
    void otherSeparatorIsRefusedWithTheOneToUse() {
        QFETCH(QLocale, locale);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QLocale::setDefault(locale);
        ui::Form* form = openWindow(FormId::Form7);
        QVERIFY(form);
        QWidget* celsius = windowtest::control(*form, "Text1");
        celsius->setFocus();
        windowtest::type(celsius, typed);
        // The key press is handed over as a function because the message box appears while it is
        // being handled; the helper runs it, answers the box and reports what was shown.
        const auto seen = windowtest::answerMessageBox(
            [&] { QTest::keyClick(windowtest::control(*form, "Text1"), Qt::Key_Return); });
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, message);
        // A refused number must not be converted all the same, so the result box stays empty.
        QCOMPARE(qobject_cast<QLineEdit*>(windowtest::control(*form, "Text2"))->text(), "");
    }
};

// Unlike the command line's tests, these need a full QApplication, because they create widgets.
QTEST_MAIN(TestEveryWindow)
#include "test_every_window.moc"
