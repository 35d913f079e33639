// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The shareware notice Form10 and the mocking window Form15, reached from the main menu: texts,
// focus and Tab order, what each button opens or closes, the caption-less corner button, and the
// banners as the picture boxes show them.

#include "buildsettings.h"
#include "menupath.h"
#include "ui/controls.h"

#include <QImage>
#include <QLabel>
#include <QPalette>

using ui::FormId;
using windowtest::click;
using windowtest::control;
using windowtest::focusName;
using windowtest::tabCaptions;

// Drives the notice, its answer window and the password prompt through simulated clicks and keys,
// then checks which forms are loaded, where focus sits and what is drawn. Each test opens the
// notice afresh with openNotice and checks the pointer before using it; tests of the answer window
// go on through openLamer. The menu and program objects come from the base class and show that the
// rest of the program is still running. Two tests are data-driven, with rows supplied by the
// function whose name ends in _data.
class TestSharewareWindows : public menupath::MenuPathTest {
    Q_OBJECT

    ui::Form* openLamer(ui::Form& notice) {
        return clickOpening(notice, "Command3", FormId::Form15);
    }

    // Clicks the notice where the corner strip shows, through whatever lies at that point.
    void clickCornerStrip(ui::Form& notice) {
        QWidget* window = notice.window();
        // Two pixels in from the left and two up from the bottom edge: in a window 300 high this
        // is (2, 298), inside the 5 by 4 strip that covers rows 296 to 299.
        const QPoint strip(2, window->height() - 2);
        // childAt finds the widget that really lies at the point, so a label covering the button
        // would receive the click and the test would fail. Clicking Command1 directly would miss
        // that.
        QWidget* hit = window->childAt(strip);
        QVERIFY2(hit, "nothing at the bottom-left corner");
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window, strip));
    }

    // The five lines of the notice as a build with the default settings shows them: the request
    // and the three address lines are build settings.
    static QStringList defaultNotice() {
        return {"If you find this program useful, please send a shareware contribution of $5 to:",
                "The Mensuratrix authors", "12 Example Street", "Springfield, ST 00000",
                "Thank you!"};
    }
    static bool builtWithTheDefaultNotice() {
        // The last line is the same literal on both sides, so the four build settings decide the
        // result.
        return QStringList({settings::contributionRequest, settings::authorName, settings::street,
                            settings::city, "Thank you!"}) == defaultNotice();
    }

private slots:

    void noticeAsksForAContributionAndGivesTheAddress() {
        ui::Form* notice = openNotice();
        QVERIFY(notice);
        QCOMPARE(notice->window()->windowTitle(), "Register Info");
        QStringList lines;
        // The order matters: the list is compared with defaultNotice position by position.
        for (const char* label : {"Label1", "Label2", "Label3", "Label4", "Label5"})
            lines << control<QLabel>(*notice, label)->text();
        QCOMPARE(lines.last(), "Thank you!");
        auto* request = control<QLabel>(*notice, "Label1");
        QVERIFY(request->wordWrap());
        // The wrapped request must end above the first address line, or the two labels would
        // overlap.
        QVERIFY(request->geometry().bottom() < control(*notice, "Label2")->y());
        // QSKIP leaves the test here, so the checks that hold for any wording come first.
        if (!builtWithTheDefaultNotice())
            QSKIP("this build has a notice of its own");
        QCOMPARE(lines, defaultNotice());
    }

    void noticeFocusAlternatesBetweenTheTwoButtons() {
        QVERIFY(openNotice());
        QCOMPARE(focusName(), "Command2");
        // Four Tabs make two full rounds of the two captioned buttons, which also shows that the
        // corner button is not a Tab stop.
        QCOMPARE(tabCaptions(4),
                 QStringList({"No Way", "Sure I'll register", "No Way", "Sure I'll register"}));
    }

    void noticeButtonsOpenAndClose_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("noticeOpen");
        QTest::addColumn<bool>("lamerOpen");
        QTest::newRow("Sure I'll register closes the notice")
            << QStringList{"Command2"} << false << false;
        QTest::newRow("No Way answers and the notice stays")
            << QStringList{"Command3"} << true << true;
        // Command2 comes last because it closes the notice on which the loop clicks.
        QTest::newRow("No Way then Sure I'll register leaves the answer")
            << QStringList{"Command3", "Command2"} << false << true;
    }
    void noticeButtonsOpenAndClose() {
        QFETCH(QStringList, clicks);
        QFETCH(bool, noticeOpen);
        QFETCH(bool, lamerOpen);
        ui::Form* notice = openNotice();
        QVERIFY(notice);
        for (const QString& button : clicks)
            click(*notice, button);
        QCOMPARE(isLoaded(FormId::Form10), noticeOpen);
        QCOMPARE(isLoaded(FormId::Form15), lamerOpen);
        QVERIFY(menu->isLoaded());
    }

    void enterRightAfterOpeningClosesTheNotice() {
        QVERIFY(openNotice());
        // The key goes to whatever has focus, not to a named button, so this depends on Command2
        // having the initial focus. Form15 staying unloaded shows that No Way did not react.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!isLoaded(FormId::Form10));
        QVERIFY(!isLoaded(FormId::Form15));
    }

    void noWayTwiceLeavesOneAnswer() {
        ui::Form* notice = openNotice();
        QVERIFY(notice);
        ui::Form* lamer = openLamer(*notice);
        QVERIFY(lamer);
        // Kept before the second click, so that a replaced window would show up as a different
        // pointer.
        QWidget* first = lamer->window();
        QVERIFY(openLamer(*notice));
        QCOMPARE(lamer->window(), first);
        QCOMPARE(QApplication::activeWindow(), first);
        QCOMPARE(program->loadedCount(), 3); // main menu, notice, answer
    }

    // Under a palette whose buttons differ from its windows the strip keeps the window's color.
    void cornerShowsAsAStripInTheWindowColor() {
        const QPalette usual = QApplication::palette();
        QPalette distinct = usual;
        distinct.setColor(QPalette::Window, QColor(236, 233, 216));
        distinct.setColor(QPalette::Button, QColor(200, 210, 230));
        // The palette must be in place while the notice is built, and is put back before the first
        // check: a failing QVERIFY returns at once and would leave the changed colors to later
        // tests.
        QApplication::setPalette(distinct);
        ui::Form* notice = openNotice();
        QApplication::setPalette(usual);
        QVERIFY(notice);
        auto* corner = control<QPushButton>(*notice, "Command1");
        QVERIFY(corner->text().isEmpty());
        QCOMPARE(corner->size(), QSize(5, 13));
        // The button is 13 high but starts 4 above the window's bottom edge, so the intersection
        // keeps 4 rows and the other 9 fall outside. In a window 300 high it spans rows 296 to
        // 308.
        const QRect shown = corner->geometry() & notice->window()->rect();
        QCOMPARE(shown, QRect(0, notice->window()->height() - 4, 5, 4));
        // The usual palette is back by now, so the button must have kept the window color it got
        // when the notice opened.
        QCOMPARE(corner->palette().color(QPalette::Button), QColor(236, 233, 216));
    }

    void clickOnTheCornerStripOpensThePrompt() {
        ui::Form* notice = openNotice();
        QVERIFY(notice);
        clickCornerStrip(*notice);
        QVERIFY(!isLoaded(FormId::Form10));
        QVERIFY(isLoaded(FormId::Form12));
        QCOMPARE(windowOf(FormId::Form12)->windowTitle(), "THE PASSWORD PLEASE!!!");
        QVERIFY(menu->isLoaded());
    }

    void cornerLeavesTheAnswerOpen() {
        ui::Form* notice = openNotice();
        QVERIFY(notice);
        QVERIFY(openLamer(*notice));
        clickCornerStrip(*notice);
        QVERIFY(isLoaded(FormId::Form12));
        QVERIFY(isLoaded(FormId::Form15));
        QVERIFY(!isLoaded(FormId::Form10));
    }

    // With the main menu closed the notice is the last window; the prompt still opens.
    void cornerOfTheLastOpenWindowStillOpensThePrompt() {
        ui::Form* notice = openNotice();
        QVERIFY(notice);
        // The click then closes the last open window and opens the prompt in one go; hasEnded
        // checks that the program does not end in between.
        QVERIFY(menu->window()->close());
        clickCornerStrip(*notice);
        QVERIFY(isLoaded(FormId::Form12));
        QVERIFY(!program->hasEnded());
    }

    void answerTextsAndFocusOrder() {
        ui::Form* notice = openNotice();
        QVERIFY(notice);
        ui::Form* lamer = openLamer(*notice);
        QVERIFY(lamer);
        QCOMPARE(lamer->window()->windowTitle(), "Lamer");
        QCOMPARE(control<QLabel>(*lamer, "Label1")->text(), "Are u REALLY that CHEAP ?");
        auto* mustBe = control<QLabel>(*lamer, "Label2");
        QCOMPARE(mustBe->text(), "You must be ");
        QVERIFY(mustBe->alignment() & Qt::AlignHCenter);
        QCOMPARE(focusName(), "Picture1");
        // Three stops make the round, so the fourth Tab is back at Picture2. The picture boxes
        // have no caption and appear under their object names.
        QCOMPARE(tabCaptions(4),
                 QStringList({"Picture2", "Now lets try AGAIN", "Picture1", "Picture2"}));
    }

    void tryAgainClosesOnlyTheAnswer() {
        ui::Form* notice = openNotice();
        QVERIFY(notice);
        ui::Form* lamer = openLamer(*notice);
        QVERIFY(lamer);
        click(*lamer, "Command1");
        QVERIFY(!isLoaded(FormId::Form15));
        QVERIFY(isLoaded(FormId::Form10));
    }

    // Each box shows its banner at its own size from the top-left inside its border; the rows
    // below the box's inside are cut off.
    void bannersShowUnscaledFromTheTopLeft_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("picture");
        QTest::newRow("Up Yours!") << "Picture1"
                                   << ":/banners/up-yours.bmp";
        QTest::newRow("powered by HATE") << "Picture2"
                                         << ":/banners/powered-by-hate.bmp";
    }
    void bannersShowUnscaledFromTheTopLeft() {
        QFETCH(QString, box);
        QFETCH(QString, picture);
        ui::Form* notice = openNotice();
        QVERIFY(notice);
        ui::Form* lamer = openLamer(*notice);
        QVERIFY(lamer);
        auto* shown = control<ui::PictureBox>(*lamer, box);
        const QImage banner(picture);
        QVERIFY(!banner.isNull());
        const QRect inside = shown->contentsRect();
        // Equal widths and a smaller inside height keep x and y within the banner in the loop
        // below, and prove that rows are cut off at the bottom only.
        QCOMPARE(inside.width(), banner.width());
        QVERIFY(inside.height() < banner.height());
        // RGB32 makes every pixel opaque, so alpha cannot cause a difference. The loop takes one
        // image pixel per widget unit, which needs a device pixel ratio of 1.
        const QImage screen = shown->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Counting instead of stopping at the first mismatch lets a failure report how many pixels
        // are wrong.
        int differing = 0;
        for (int y = 0; y < inside.height(); y++)
            for (int x = 0; x < inside.width(); x++)
                differing +=
                    screen.pixel(inside.left() + x, inside.top() + y) != banner.pixel(x, y);
        QCOMPARE(differing, 0);
    }
};

QTEST_MAIN(TestSharewareWindows)
#include "test_shareware_windows.moc"
