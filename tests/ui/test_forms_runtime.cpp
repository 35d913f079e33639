// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The forms runtime, through a small window made for the test: a frame with two boxes, buttons
// inside and outside it, an option group; driven with real key and mouse events.

#include "ui/appearance.h"
#include "ui/form.h"
#include "ui/msgbox.h"
#include "ui/program.h"
#include "windowtest.h"

#include <array>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

// The test's own windows.
enum class ui::FormId : int { Probe, Other, Flat };

using namespace ui;
using windowtest::control;
using windowtest::focusName;

namespace {

// A window with every behavior under test; its handlers record what they saw.
class ProbeForm : public Form {
public:
    using Form::Form;

    // The counters and lists below live in the form object, not in its window, so tests can read
    // them after the window is unloaded.
    int loads = 0;                // survives Unload: a window variable
    std::vector<int> codes;       // KeyPress codes seen by Text2
    int replaceWith = -1;         // what Text2's handler sets the code to (-1: leave it)
    int changes = 0;              // Change events of Text1
    int clicks = 0;               // clicks of the "Count" button
    std::vector<int> arrayClicks; // indexes received by the Key array handler
    int optionClicks = 0;         // option button B becoming selected

    // The controls, bound by the table while the window is loaded.
    Frame* frame1 = nullptr;
    Label* label1 = nullptr;
    // Null until the window is loaded and null again after unload(), so a test that reloads the
    // window must not keep an old copy of a control pointer.
    TextBox* text1 = nullptr;
    TextBox* text2 = nullptr;
    CommandButton* command1 = nullptr;
    CommandButton* command2 = nullptr;
    std::array<CommandButton*, 2> key{};
    OptionButton* option1 = nullptr;
    OptionButton* option2 = nullptr;
    CommandButton* hidden = nullptr;
    CommandButton* mouse = nullptr;
    CommandButton* swap = nullptr;

protected:
    // Places are in twips, 15 to a pixel here, and the number after a place is the tab index. A
    // control put in the frame is placed relative to the frame. The tab indexes cross the frame's
    // border: Text2 inside is 1, Command1 outside is 3, Text1 inside again is 4.
    FormDescription description() override {
        // clang-format off
        return {.caption = "Probe", .place = {1500, 1500, 6000, 4000}, .controls = {
            frame(frame1,     "Frame1",    "Inside",                        {120,  120,  3000, 1800}, 2),
            label(label1,     "Label1",    "First box",                     {120,  240,  1200, 255},  9).in(frame1),
            textBox(text1,    "Text1",                                      {120,  480,  2000, 285},  4).in(frame1).labeledBy(label1),
            textBox(text2,    "Text2",                                      {120,  960,  2000, 285},  1).in(frame1),
            button(command1,  "Command1",  "Count",                         {3300, 120,  1095, 495},  3),
            button(command2,  "Command2",  "A caption that wraps in two",   {3300, 720,  1095, 495},  0),
            button(key, 0,    "Key",       "0",                             {3300, 1320, 480,  480},  5),
            button(key, 1,    "Key",       "1",                             {3900, 1320, 480,  480},  6),
            option(option1,   "Option1",   "Option &A",                     {120,  2100, 1800, 300},  7).initiallySelected(),
            option(option2,   "Option2",   "Option &B",                     {120,  2460, 1800, 300},  8),
            button(hidden,    "Hidden",    "Far",                           {9000, 9000, 600,  300},  10),
            button(mouse,     "Mouse",     "",                              {0,    3900, 75,   195},  11).notTabStop(),
            button(swap,      "Swap",      "Swap",                          {4500, 2100, 1095, 495},  12).notTabStop()
                                                                                                        .opens(FormId::Other).closes(),
        }};
        // clang-format on
    }
    void connectHandlers() override {
        // Text2 alone has a KeyPress handler and Text1 alone a Change handler. Tests on codes must
        // therefore type into Text2, and tests on changes must use Text1.
        onKeyPress(text2, &ProbeForm::text2KeyPress);
        onChange(text1, &ProbeForm::text1Change);
        onClick(command1, &ProbeForm::countClick);
        onClick(key, &ProbeForm::keyClick);
        onClick(option2, &ProbeForm::option2Click);
    }
    // Runs once per loading, not per show(): showing a loaded window leaves the count at 1, while
    // unloading and showing it again makes it 2.
    void load() override { loads++; }

private:
    // The code comes by reference, so what is assigned here decides what the box receives. The
    // original code is recorded first; with replaceWith = 'X', typing "a" records 97 and the box
    // gets "X". A 0 discards the key.
    void text2KeyPress(int& code) {
        codes.push_back(code);
        if (replaceWith >= 0)
            code = replaceWith;
    }
    void text1Change() { changes++; }
    void countClick() { clicks++; }
    // Both Key buttons share this handler, and the index tells them apart.
    void keyClick(int index) { arrayClicks.push_back(index); }
    void option2Click() { optionClicks++; }
};

// A second window that can be open beside the probe; its button closes it.
class OtherForm : public Form {
public:
    using Form::Form;

protected:
    // closes() makes the button unload the window, so no handler is connected here.
    FormDescription description() override {
        return {
            .caption = "Other",
            .place = {0, 0, 3000, 1500},
            .controls = {button(command1, "Command1", "Close", {120, 120, 975, 375}, 0).closes()},
            .border = Border::FixedSingle};
    }

private:
    CommandButton* command1 = nullptr;
};

// A window without controls whose client area the test chooses, possibly 0 wide or 0 high.
class FlatForm : public Form {
public:
    using Form::Form;

    // The description below copies these two when it is asked for, so a test must set them before
    // it shows the window.
    Twips place{};
    Border border = Border::Sizable;

protected:
    FormDescription description() override {
        return {.caption = "Only a caption", .place = place, .border = border};
    }
};

// One instance per window class gives the window table a plain function to call. The new form goes
// to the caller as its owner.
template <class Window> std::unique_ptr<Form> make(FormHost& program) {
    return std::make_unique<Window>(program);
}

// The test's program: the probe, the other window and the flat one.
constexpr WindowEntry testWindows[] = {
    {FormId::Probe, "Probe", "probe", false, nullptr, &make<ProbeForm>},
    {FormId::Other, "Other", "other window", false, nullptr, &make<OtherForm>},
    {FormId::Flat, "Flat", "window without controls", false, nullptr, &make<FlatForm>},
};

// A companion window of the test's own, shown by F9: it notes the window it was shown for and
// how often it was closed.
struct Noted {
    const QWidget* shownFor = nullptr;
    int closings = 0;
};
// The companion table takes addresses of plain functions, which can capture nothing, so what they
// note has to live in a global. init() clears it for each test function.
Noted noted;
void showNoted(const QWidget* window) {
    noted.shownFor = window;
}
void closeNoted() {
    noted.closings++;
}
// init() hands this table and testWindows to the program. Both are constants with static lifetime,
// so they outlast the programs made from them.
constexpr Companion testCompanions[] = {{.name = "noted",
                                         .key = Qt::Key_F9,
                                         .menuContext = "TestFormsRuntime",
                                         .menuText = "Show Noted",
                                         .offeredBy = nullptr,
                                         .showFor = &showNoted,
                                         .close = &closeNoted,
                                         .loaded = nullptr,
                                         .computed = nullptr}};

} // namespace

// How much darker than `background` a picture is, summed over its pixels: the ink of what is
// drawn on it.
double inkOf(const QImage& image, int background) {
    double ink = 0;
    for (int y = 0; y < image.height(); y++)
        for (int x = 0; x < image.width(); x++)
            ink += std::max(0, background - qGray(image.pixel(x, y)));
    return ink;
}

// Tests of the forms runtime with a new program for each test function and each data row: init()
// makes it and opens the probe, cleanup() destroys it. The probe pointer is borrowed from that
// program. It stays usable after unload(), which discards the window but not the form object, and
// must not be used once the program is gone.
class TestFormsRuntime : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> program;
    ProbeForm* probe = nullptr;

    // Looks the control up by object name at each call, so it also finds the new controls after a
    // reload. A missing control fails the test and gives null; the failure is reported at this
    // line, because the source location is taken where control() is called.
    QWidget* widget(const char* name) { return control(*probe, name); }

private slots:
    void initTestCase() { windowtest::prepare(); }
    void init() {
        noted = {};
        program = std::make_unique<Program>(testWindows, testCompanions);
        // The cast holds because testWindows makes a ProbeForm for FormId::Probe. open() also
        // waits for the window to become active, which the focus and key tests depend on.
        probe = static_cast<ProbeForm*>(&windowtest::open(*program, FormId::Probe));
    }
    void cleanup() { program.reset(); }

    void membersHoldTheirControlsWhileLoaded() {
        QCOMPARE(probe->text1, widget("Text1"));
        QCOMPARE(probe->key[1], widget("Key(1)"));
        QCOMPARE(probe->frame1, widget("Frame1"));
        program->show(FormId::Other); // keeps the program running
        probe->unload();
        QCOMPARE(probe->text1, nullptr);
        QCOMPARE(probe->key[1], nullptr);
        // The same form object gets a new window, so the probe pointer needs no refresh, but its
        // members now point to new controls.
        windowtest::open(*program, FormId::Probe);
        QCOMPARE(probe->text1, widget("Text1"));
    }

    void verbsShowTheOtherWindowAndCloseThisOne() {
        QSignalSpy finished(program.get(), &Program::finished);
        // One click does both verbs of the Swap button: opens() shows the other window and
        // closes() unloads the probe.
        QTest::mouseClick(widget("Swap"), Qt::LeftButton);
        QVERIFY(!probe->isLoaded());
        QVERIFY(program->isLoaded(FormId::Other));
        // The finished signal may come from the event loop after the click has returned. The wait
        // gives a wrong one time to arrive before the count is checked.
        QTest::qWait(20);
        QCOMPARE(finished.count(), 0);
        QTest::mouseClick(control(*program->form(FormId::Other), "Command1"), Qt::LeftButton);
        QVERIFY(!program->isLoaded(FormId::Other));
        QTRY_COMPARE(finished.count(), 1);
    }

    // A capital's accent ("Área", "Índice") rises above the font's ascent: a label in its fixed
    // place still shows all of its ink, as much as the text drawn where nothing cuts it. (The
    // accent is a row or two of faint pixels: cut, about 1% of the ink is missing.)
    void accentedCapitalsAreDrawnWhole_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("acute") << QStringLiteral("\u00C1rea =");
        QTest::newRow("grave") << QStringLiteral("\u00C0 propos");
        // The row without an accent shows that the comparison itself holds for plain text.
        QTest::newRow("no accent") << QStringLiteral("Area =");
    }
    void accentedCapitalsAreDrawnWhole() {
        QFETCH(QString, text);
        // The label must keep its place when the text changes; a label that grew would show the
        // accent without proving anything about a fixed place.
        const QRect place = probe->label1->geometry();
        probe->label1->setText(text);
        QCOMPARE(probe->label1->geometry(), place);
        const QImage drawn = probe->label1->grab().toImage();
        const int background = qGray(probe->label1->palette().color(QPalette::Window).rgb());
        // The reference picture is 20 rows higher than the label, and its text starts 10 rows
        // down, so an accent above the ascent has room. Font and colors are the label's own, which
        // makes the two sums of ink comparable.
        QImage whole(drawn.width(), drawn.height() + 20, QImage::Format_RGB32);
        whole.fill(probe->label1->palette().color(QPalette::Window));
        QPainter painter(&whole);
        painter.setFont(probe->label1->font());
        painter.setPen(probe->label1->palette().color(QPalette::WindowText));
        painter.drawText(QPoint(0, 10 + probe->label1->fontMetrics().ascent()), text);
        // Painting must end before the picture's pixels are read.
        painter.end();
        const double shown = inkOf(drawn, background);
        const double all = inkOf(whole, background);
        // The tolerance lies between rounding and a cut accent: of 5000 units of ink, 10 may be
        // missing, while a cut accent would lose about 50.
        QVERIFY2(shown >= 0.998 * all, qPrintable(QStringLiteral("%1 of %2").arg(shown).arg(all)));
    }

    void placesWindowAndControlsInPixels() {
        // At 15 twips to a pixel, 1500 is 100 and 6000 is 400; 4000 ÷ 15 = 266.67 is rounded to
        // 267.
        QCOMPARE(probe->window()->geometry(), QRect(100, 100, 400, 267));
        // Relative to the frame, not the window: 120 and 480 twips give 8 and 32, 2000 ÷ 15 =
        // 133.3 gives 133, and 285 gives 19.
        QCOMPARE(widget("Text1")->geometry(), QRect(8, 32, 133, 19));
        QCOMPARE(widget("Text1")->parentWidget(), widget("Frame1"));
    }

    // Command2 has tab index 0, although five controls are listed before it.
    void focusStartsOnLowestTabIndex() { QCOMPARE(focusName(), "Command2"); }

    void tabFollowsTabIndexAcrossTheFrame() {
        // There are eight stops, so ten presses go once round and two further. Option2 is missing
        // from the round because Tab enters an option group at its selected button, which is
        // Option1.
        const QStringList order = windowtest::tabNames(10);
        // Labels, frames and the button that is no tab stop are skipped; after the last, the first.
        QCOMPARE(order, QStringList({"Text2", "Command1", "Text1", "Key(0)", "Key(1)", "Option1",
                                     "Hidden", "Command2", "Text2", "Command1"}));
    }

    void spaceAndEnterClickTheFocusedButton() {
        auto* count = widget("Command1");
        count->setFocus();
        QTest::keyClick(count, Qt::Key_Space);
        QTest::keyClick(count, Qt::Key_Return);
        QTest::keyClick(count, Qt::Key_Enter);
        // Space, Return and keypad Enter give one click each. The check polls, so a click that
        // arrives through the event loop still counts.
        QTRY_COMPARE(probe->clicks, 3);
    }

    void arrayHandlerReceivesTheIndex() {
        // The second button is clicked first, so a handler that received a running count instead
        // of the index would give 0, 1 and fail.
        QTest::mouseClick(widget("Key(1)"), Qt::LeftButton);
        QTest::mouseClick(widget("Key(0)"), Qt::LeftButton);
        QCOMPARE(probe->arrayClicks, std::vector<int>({1, 0}));
    }

    void buttonOutsideTheClientAreaIsReachedByKeyboard() {
        auto* far = widget("Hidden");
        QVERIFY(far->isVisible());
        // The button's left edge is at 9000 ÷ 15 = 600 pixels, in a window 400 wide. It still
        // counts as visible to Qt, which is what lets it take the focus.
        QVERIFY(!probe->window()->rect().intersects(far->geometry()));
        // Option1 has tab index 7. The next stop is Hidden with 10, because 8 is the unselected
        // option and 9 the label.
        widget("Option1")->setFocus();
        QTest::keyClick(widget("Option1"), Qt::Key_Tab);
        QCOMPARE(focusName(), "Hidden");
    }

    void buttonThatIsNoTabStopTakesAMouseClick() {
        QSignalSpy clicked(static_cast<QPushButton*>(widget("Mouse")), &QPushButton::clicked);
        // The button is 75 by 195 twips, or 5 by 13 pixels, and starts at row 260 of a window 267
        // high. The point (2, 2) lies in the part that shows.
        QTest::mouseClick(widget("Mouse"), Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(clicked.count(), 1);
    }

    void keyPressSeesKeysThatTypeACharacter_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("code"); // -1: no KeyPress at all
        const int none = Qt::NoModifier;
        QTest::newRow("letter") << int(Qt::Key_A) << none << int('a');
        QTest::newRow("digit") << int(Qt::Key_7) << none << int('7');
        QTest::newRow("space") << int(Qt::Key_Space) << none << 32;
        QTest::newRow("enter") << int(Qt::Key_Return) << none << 13;
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << none << 13;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << 8;
        QTest::newRow("escape") << int(Qt::Key_Escape) << none << 27;
        // Ctrl with a letter gives the letter's place in the alphabet: 1 for A, 26 for Z.
        QTest::newRow("ctrl+a") << int(Qt::Key_A) << int(Qt::ControlModifier) << 1;
        QTest::newRow("ctrl+z") << int(Qt::Key_Z) << int(Qt::ControlModifier) << 26;
        // Code 0 is a KeyPress that takes place, unlike -1: the handler must have been called once
        // with 0.
        QTest::newRow("ctrl+space is code 0")
            << int(Qt::Key_Space) << int(Qt::ControlModifier) << 0;
        QTest::newRow("delete") << int(Qt::Key_Delete) << none << -1;
        QTest::newRow("left arrow") << int(Qt::Key_Left) << none << -1;
        QTest::newRow("up arrow") << int(Qt::Key_Up) << none << -1;
        QTest::newRow("home") << int(Qt::Key_Home) << none << -1;
        QTest::newRow("end") << int(Qt::Key_End) << none << -1;
        QTest::newRow("alt+letter") << int(Qt::Key_X) << int(Qt::AltModifier) << -1;
    }
    void keyPressSeesKeysThatTypeACharacter() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, code);
        auto* box = widget("Text2");
        box->setFocus();
        QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // For -1 the list must be empty. Comparing it with {-1} would look for a call that must
        // not happen.
        if (code < 0)
            QVERIFY(probe->codes.empty());
        else
            QCOMPARE(probe->codes, std::vector<int>({code}));
    }

    void deleteCarryingTheDelCharacterRaisesNoKeyPress() {
        auto* box = static_cast<QLineEdit*>(widget("Text2"));
        box->setText("ab");
        box->setCursorPosition(0);
        // This event carries no character, and the one built below carries 0x7f, as X11 sends it.
        // With the caret at 0, the first Delete turns "ab" into "b" and the second empties the
        // box, so both still delete.
        QTest::keyClick(box, Qt::Key_Delete, Qt::NoModifier);
        QKeyEvent x11Delete(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier,
                            QStringLiteral("\x7f"));
        QApplication::sendEvent(box, &x11Delete);
        QVERIFY(probe->codes.empty());
        QCOMPARE(box->text(), "");
    }

    void codeZeroDiscardsTheKey() {
        auto* box = static_cast<QLineEdit*>(widget("Text2"));
        probe->replaceWith = 0;
        windowtest::type(box, "abc");
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->text(), "");
        // Three letters and Enter: the handler sees all four keys although none of them reaches
        // the box.
        QCOMPARE(probe->codes.size(), std::size_t(4));
    }

    void handlerCanTypeAnotherCharacter() {
        auto* box = static_cast<QLineEdit*>(widget("Text2"));
        // Both typed letters are replaced before the box inserts them, so "ab" arrives as "XX".
        probe->replaceWith = 'X';
        windowtest::type(box, "ab");
        QCOMPARE(box->text(), "XX");
    }

    void enterInABoxInsertsNothing() {
        auto* box = static_cast<QLineEdit*>(widget("Text1"));
        windowtest::type(box, "12");
        // Text1 has no KeyPress handler, so it is the box itself that must ignore Enter.
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->text(), "12");
    }

    void changeFollowsTypingAndAssignment() {
        auto* box = static_cast<QLineEdit*>(widget("Text1"));
        windowtest::type(box, "ab");
        QCOMPARE(probe->changes, 2);
        // Assigning a text raises one Change for the whole text, not one per character: two typed
        // letters and one assignment make 3.
        box->setText("xyz");
        QCOMPARE(probe->changes, 3);
    }

    void optionButtonsFormOneGroupWithAccessKeys() {
        auto* a = static_cast<QRadioButton*>(widget("Option1"));
        auto* b = static_cast<QRadioButton*>(widget("Option2"));
        QVERIFY(a->isChecked());
        // The "&" in "Option &B" makes Alt+B the access key. It is pressed on the window, since it
        // must work wherever the focus is.
        QTest::keyClick(probe->window(), Qt::Key_B, Qt::AltModifier);
        QTRY_VERIFY(b->isChecked());
        QVERIFY(!a->isChecked());
        QCOMPARE(probe->optionClicks, 1);
        // The accessible name drops the "&", which would otherwise be read out as part of the
        // caption.
        QCOMPARE(b->accessibleName(), "Option B");
    }

    // A label without a fixed accessible name is read by its text, and Qt tells screen readers
    // (NameChanged) whenever that text changes.
    void labelIsReadByItsCurrentText() {
        auto* label = static_cast<QLabel*>(widget("Label1"));
        label->setText("Changed");
        QVERIFY(label->accessibleName().isEmpty());
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), "Changed");
    }

    // Text1 has no caption of its own; labeledBy() gives it the text of Label1.
    void boxIsNamedByItsLabel() { QCOMPARE(widget("Text1")->accessibleName(), "First box"); }

    void showTwiceKeepsOneWindow() {
        QWidget* first = probe->window();
        program->show(FormId::Probe);
        // The same window pointer, one loaded window and one run of load() together show that the
        // second show() made nothing new.
        QCOMPARE(probe->window(), first);
        QCOMPARE(program->loadedCount(), 1);
        QCOMPARE(probe->loads, 1);
    }

    void unloadKeepsVariablesAndDiscardsControls() {
        static_cast<QLineEdit*>(widget("Text1"))->setText("typed");
        program->show(FormId::Other); // keeps the program running
        probe->unload();
        QVERIFY(!probe->isLoaded());
        windowtest::open(*program, FormId::Probe);
        // The count goes on from 1 to 2 because the form object survived. The box is empty and the
        // focus is back on tab index 0 because the controls are new.
        QCOMPARE(probe->loads, 2);
        QCOMPARE(static_cast<QLineEdit*>(widget("Text1"))->text(), "");
        QCOMPARE(focusName(), "Command2");
    }

    void closeBoxUnloads() {
        program->show(FormId::Other);
        QVERIFY(probe->window()->close());
        QVERIFY(!probe->isLoaded());
        // The other window is still open, so closing the probe by its close box must not end the
        // program.
        QVERIFY(!program->hasEnded());
    }

    void lastUnloadEndsTheProgram() {
        QSignalSpy finished(program.get(), &Program::finished);
        program->show(FormId::Other);
        probe->unload();
        // One window is left, so nothing may be signaled yet; closing that one too brings the
        // single signal.
        QCOMPARE(finished.count(), 0);
        program->form(FormId::Other)->window()->close();
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(program->hasEnded());
    }

    void handlerMayUnloadTheLastWindowBeforeShowingTheNext() {
        QSignalSpy finished(program.get(), &Program::finished);
        // For a moment no window is loaded. The program may end only if that is still so once
        // control is back in the event loop, so showing the next window straight away keeps it
        // running.
        probe->unload();
        program->show(FormId::Other);
        QTest::qWait(20);
        QCOMPARE(finished.count(), 0);
        QVERIFY(program->isLoaded(FormId::Other));
    }

    // Rows: the control that has the focus when the companion's key is pressed.
    void aCompanionsKeyShowsItForTheWindowTheUserIsIn_data() {
        QTest::addColumn<QString>("focused");
        QTest::newRow("in a box") << "Text1";
        QTest::newRow("on a button") << "Command1";
    }
    void aCompanionsKeyShowsItForTheWindowTheUserIsIn() {
        QFETCH(QString, focused);
        QWidget* target = widget(qPrintable(focused));
        target->setFocus(Qt::OtherFocusReason);
        // The key goes to the focused control, not to the window, so neither a box nor a button
        // may swallow it. The companion must still be told the window, not the control.
        QTest::keyClick(target, Qt::Key_F9);
        QCOMPARE(noted.shownFor, probe->window());
    }

    // Rows: how the program stops.
    void theCompanionsCloseWhenTheProgramStops_data() {
        QTest::addColumn<bool>("byEnd");
        QTest::newRow("End") << true;
        QTest::newRow("its last window closed") << false;
    }
    void theCompanionsCloseWhenTheProgramStops() {
        QFETCH(bool, byEnd);
        QSignalSpy finished(program.get(), &Program::finished);
        if (byEnd)
            program->end();
        else
            QVERIFY(probe->window()->close());
        QTRY_COMPARE(finished.count(), 1);
        // Exactly one closing on either way out: the companion must be neither forgotten nor
        // closed twice.
        QCOMPARE(noted.closings, 1);
    }

    void endStopsWithoutRunningHandlers() {
        auto* box = static_cast<QLineEdit*>(widget("Text1"));
        program->show(FormId::Other);
        program->end();
        QVERIFY(program->hasEnded());
        // end() hides the windows but leaves them loaded, so their pointers can still be used
        // here.
        QVERIFY(!probe->window()->isVisible());
        QVERIFY(!program->form(FormId::Other)->window()->isVisible());
        // Setting a text would normally raise a Change, as another test shows; after end() the
        // handler must stay silent.
        box->setText("after the end");
        QCOMPARE(probe->changes, 0);
        // Showing a window must have no effect any more once the program has ended.
        program->show(FormId::Probe);
        QVERIFY(!probe->window()->isVisible());
    }

    void fixedSingleBorderIsNotResizable() {
        auto& other = windowtest::open(*program, FormId::Other);
        // Equal smallest and largest sizes leave the user nothing to drag.
        QCOMPARE(other.window()->minimumSize(), other.window()->maximumSize());
        QVERIFY(!(other.window()->windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    // A client area 0 twips wide or high is no reason to keep a window off the screen: it opens
    // exposed, with the least the platform shows (1 pixel) in place of the 0, and its close box
    // closes it.
    void windowWithoutWidthOrHeightIsOnScreen_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<QSize>("client");
        // The client size is in pixels: 5715 ÷ 15 = 381, and the height of 0 becomes 1.
        QTest::newRow("no height") << 5715 << 0 << false << QSize(381, 1);
        QTest::newRow("no width") << 0 << 1500 << false << QSize(1, 100);
        QTest::newRow("neither") << 0 << 0 << false << QSize(1, 1);
        QTest::newRow("no height, fixed border") << 5715 << 0 << true << QSize(381, 1);
    }
    void windowWithoutWidthOrHeightIsOnScreen() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, fixed);
        QFETCH(QSize, client);
        // The program hands out the form before its window is loaded, which leaves time to set
        // place and border before show() asks for the description.
        auto* flat = static_cast<FlatForm*>(program->form(FormId::Flat));
        flat->place = {2070, 2175, width, height};
        flat->border = fixed ? Border::FixedSingle : Border::Sizable;
        program->show(FormId::Flat);
        QWidget* window = flat->window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The position is converted like the size: 2070 ÷ 15 = 138 and 2175 ÷ 15 = 145.
        QCOMPARE(window->geometry(), QRect(QPoint(138, 145), client));
        QCOMPARE(window->windowTitle(), "Only a caption");
        QVERIFY(window->close());
        QVERIFY(!flat->isLoaded());
        // A window whose platform window is already gone counts as off the screen too.
        QVERIFY(!window->windowHandle() || !window->windowHandle()->isExposed());
    }

    void messageBoxIsModalWithStyleAndTitle_data() {
        QTest::addColumn<MessageStyle>("style");
        QTest::addColumn<int>("icon");
        QTest::newRow("stop") << MessageStyle::Stop << int(QMessageBox::Critical);
        QTest::newRow("exclamation") << MessageStyle::Exclamation << int(QMessageBox::Warning);
    }
    void messageBoxIsModalWithStyleAndTitle() {
        QFETCH(MessageStyle, style);
        QFETCH(int, icon);
        bool returned = false;
        const auto seen = windowtest::answerMessageBox([&] {
            msgBox(probe->window(), "Prompt text", style, "Title text");
            // Reached only once msgBox() has come back, so the flag shows that the call ended
            // after the box was dismissed.
            returned = true;
        });
        QVERIFY(returned);
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, "Prompt text");
        QCOMPARE(seen.title, "Title text");
        QCOMPARE(int(seen.icon), icon);
        QVERIFY(seen.applicationModal);
    }

    void wrappedCaptionFitsItsButton() {
        auto* button = static_cast<QPushButton*>(widget("Command2"));
        const QFontMetrics metrics(button->font());
        QVERIFY(metrics.horizontalAdvance(button->text()) > button->width()); // needs two lines
        // Wraps the caption to the button's width less 6 pixels, with 1000 rows to spare, so the
        // height found is what the text needs rather than what the button offers.
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, button->width() - 6, 1000),
                                 Qt::AlignCenter | Qt::TextWordWrap, button->text());
        QVERIFY2(needed.height() <= button->height() - 4, "the caption does not fit in two lines");
        // A single word wider than the space cannot be wrapped and would make the rectangle wider
        // than asked for, so the width is checked as well.
        QVERIFY(needed.width() <= button->width() - 6);
    }
};

// Makes the QApplication that qApp stands for in the helpers, then runs the test functions. The
// moc output is included below because the Q_OBJECT class is defined in this source and not in a
// header.
QTEST_MAIN(TestFormsRuntime)
#include "test_forms_runtime.moc"
