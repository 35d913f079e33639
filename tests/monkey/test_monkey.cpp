// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A monkey over the whole program: the real windows, made by the real factory, driven by
// thousands of seeded random clicks, key presses, pastes (some of them many times longer than any
// number), close-box events and presses by an assistive tool (its accessibility action, on any
// button of any window, also while a message box is open and just before one opens); every
// message box is dismissed as it comes, some only once a click pressed a moment earlier has
// landed. After every step it checks what must always hold: no window is there twice, every
// message box is one the program means to show, every box the program never writes holds exactly
// what was typed or pasted into it, whole, and neither Qt nor the program warned. A crash or a
// sanitizer report ends the run.
//
// The seed is printed; MONKEY_SEED=<seed> replays a run, MONKEY_STEPS=<n> makes it longer.

#include "app/windowlist.h"
#include "ui/form.h"
#include "ui/program.h"
#include "windowtest.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <random>
#include <set>

using ui::FormId;

namespace {

constexpr int defaultSteps = 6000;
// The longest paste: several times the 32767 characters at which Qt cuts a box's text by default.
constexpr int longestPaste = 4 * 32767;
// How long a message box waits at most for a click pressed a moment before to land.
constexpr int longestHold = 1000;

// The boxes each window writes its results into; every other box holds only what the user typed.
const std::map<QString, std::set<QString>> boxesTheProgramWrites = {
    {"Form2", {"Text3"}},          // the hypotenuse
    {"Form4", {"Text5"}},          // the distance
    {"Form7", {"Text1", "Text2"}}, // each temperature from the other
    {"Form8", {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"}}, // lengths
    {"frmNumber", {"txtNumber"}},   // the number in the chosen base
    {"Form9", {"Text5", "Text6"}},  // the midpoint
    {"Form17", {"Text6", "Text7"}}, // the sphere's volume and surface area
    {"Form18", {"Text2", "Text3"}}, // the circle's area and circumference
};

// A message box the program is meant to show. Without a fixed title, the box's title is the
// caption of the window that shows it; a captured box name must be the name of a box of it.
struct MeantBox {
    QRegularExpression text;
    QString title;
    bool namesABox = false;
};

const std::vector<MeantBox>& meantBoxes() {
    static const std::vector<MeantBox> boxes = {
        {QRegularExpression("^Can't divide by zero$"), "Calculator"},
        {QRegularExpression("^The result is too large$"), "Calculator"},
        {QRegularExpression("^The clipboard does not hold a number$"), "Calculator"},
        {QRegularExpression("^The result is too small to compute exactly$"), "Calculator"},
        {QRegularExpression("^A number is too small to compute exactly$"), "Calculator"},
        {QRegularExpression(
             "^The number on the clipboard is too (long to paste|large|small to compute exactly)$"),
         "Calculator"},
        {QRegularExpression("^Use a (point|comma) for decimals: .+$"), {}},
        {QRegularExpression("^The result is too small to compute exactly\\. Type a larger number "
                            "in the (.+) box\\.$"),
         {},
         true},
        {QRegularExpression("^The number in the (.+) box is too small to compute exactly\\. Type a "
                            "larger number\\.$"),
         {},
         true},
        {QRegularExpression("^U SUCK$"), "DIE DIE DIE"},
        {QRegularExpression("^Type a number in the (.+) box\\.$"), {}, true},
        {QRegularExpression("^The (.+) box names a unit this program does not know: \\p{L}+\\. "
                            "Type a number alone, or with one of the units in, ft, yd, mi, mm, "
                            "cm, m and km\\.$"),
         {},
         true},
        {QRegularExpression(
             "^The number in the (.+) box is too large\\. Type a smaller number\\.$"),
         {},
         true},
        {QRegularExpression(
             "^The result is too large\\. Type a smaller number in the (.+) box\\.$"),
         {},
         true},
        {QRegularExpression("^Only whole numbers from -2147483648 to 2147483647 can be shown in "
                            "(octal|hexadecimal)\\. The number stays as it is\\.$"),
         {}},
        {QRegularExpression(
             "^An octal number goes up to 37777777777\\. The box keeps its number\\.$"),
         {}},
        {QRegularExpression("^A hexadecimal number has at most 8 digits, up to FFFFFFFF\\. The box "
                            "keeps its number\\.$"),
         {}},
        {QRegularExpression("^The number is too large\\. The box keeps its number\\.$"), {}},
    };
    return boxes;
}

// The name a message gives a box: its accessible name without a final colon, else its own name.
bool windowHasBoxNamed(QWidget* window, const QString& name) {
    for (auto* box : window->findChildren<QLineEdit*>()) {
        QString spoken = box->accessibleName();
        if (spoken.endsWith(u':'))
            spoken.chop(1);
        if (spoken == name || (spoken.isEmpty() && box->objectName() == name))
            return true;
    }
    return false;
}

// Empty when the box is one the program means to show, else what is wrong with it.
QString judgeMessageBox(const QMessageBox& box) {
    QWidget* owner = box.parentWidget() ? box.parentWidget()->window() : nullptr;
    for (const MeantBox& meant : meantBoxes()) {
        const QRegularExpressionMatch match = meant.text.match(box.text());
        if (!match.hasMatch())
            continue;
        const QString title = meant.title.isEmpty() && owner ? owner->windowTitle() : meant.title;
        if (box.windowTitle() != title)
            return QStringLiteral("message \"%1\" has the title \"%2\", not \"%3\"")
                .arg(box.text(), box.windowTitle(), title);
        if (meant.namesABox && !(owner && windowHasBoxNamed(owner, match.captured(1))))
            return QStringLiteral("message \"%1\" names a box that %2 does not have")
                .arg(box.text(), owner ? owner->objectName() : QStringLiteral("its window"));
        return {};
    }
    return QStringLiteral("message \"%1\" titled \"%2\" is not one the program shows")
        .arg(box.text(), box.windowTitle());
}

// Warnings of Qt or of the program while the monkey plays: a warning means a misuse (a bad
// connection, a tab order across windows), so each one breaks a rule. The platform plugin's
// notes about what it cannot do headless say nothing about the program and are dropped.
QtMessageHandler previousHandler = nullptr;
QStringList warningsDuringSteps;
bool stepping = false;
void collectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QStringLiteral("This plugin does not support")))
        return;
    if (stepping && type != QtDebugMsg && type != QtInfoMsg)
        warningsDuringSteps += text;
    previousHandler(type, context, text);
}

std::optional<quint64> numberFromEnvironment(const char* name) {
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void randomUse_data();
    void randomUse();

private:
    // One step of a user: a key, a click, a close box or a window opened.
    void step();
    void watchForMessageBoxes();
    // An access key presses its button and clicks it a moment later: the step waits for that.
    bool buttonHeldDown() const;
    void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void typeCharacter(char character);
    void clickSomewhere();
    void closeSomeWindow();
    void openSomeWindow();
    // Pastes into the focused control; a box the program never writes must then hold the text
    // with the paste in it, whole.
    void paste(const QString& text);
    QString someTextToPaste(const char* number);
    // The accessibility action of an assistive tool on any button of any loaded window, or of
    // the window in use.
    void pressSomeButton(const QString& when, bool inWindowInUse = false);
    bool programWrites(const QLineEdit& box) const;
    void dismiss(QMessageBox& box);
    // What must hold after every step; empty when it all does.
    QString brokenRule();
    void adoptNewBoxes();
    void startProgram();

    std::vector<QWidget*> loadedWindows() const;
    bool isLoadedWindow(const QWidget* window) const;
    QWidget* someLoadedWindow();
    QWidget* keyTarget();
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
    void note(const QString& what);

    std::mt19937_64 random_;
    QTimer boxWatcher_;
    std::unique_ptr<ui::Program> program_;
    std::deque<char> pendingCharacters_; // the rest of a number being typed
    std::deque<QString> lastSteps_;      // shown when a rule breaks
    QStringList misplacedBoxes_;         // message boxes the program is not meant to show
    int programsStarted_ = 0;
    int messageBoxes_ = 0;
    std::map<QString, int> boxTexts_; // how often each message came, for the run's summary
    QElapsedTimer clock_;             // when each message box was first seen
    int assistivePresses_ = 0;
    int longPastes_ = 0;
};

void TestMonkey::initTestCase() {
    windowtest::prepare();
    previousHandler = qInstallMessageHandler(collectWarnings);
    watchForMessageBoxes();
}

// Once with each decimal separator the windows must handle.
void TestMonkey::randomUse_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("decimal point") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("decimal comma") << QLocale(QLocale::German, QLocale::Germany);
}

void TestMonkey::randomUse() {
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    const quint64 seed = numberFromEnvironment("MONKEY_SEED").value_or(std::random_device{}());
    const int steps = int(numberFromEnvironment("MONKEY_STEPS").value_or(defaultSteps));
    qInfo("monkey seed %llu, %d steps; replay: MONKEY_SEED=%llu MONKEY_STEPS=%d test_monkey "
          "'randomUse:%s'",
          seed, steps, seed, steps, QTest::currentDataTag());
    lastSteps_.clear();
    boxTexts_.clear();
    programsStarted_ = messageBoxes_ = assistivePresses_ = longPastes_ = 0;
    pendingCharacters_.clear();
    random_.seed(seed);
    boxWatcher_.start();
    startProgram();
    for (int n = 1; n <= steps; n++) {
        stepping = true;
        step();
        QCoreApplication::processEvents();
        const bool released = QTest::qWaitFor([this] { return !buttonHeldDown(); }, 2000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (program_->hasEnded())
            startProgram();
        stepping = false;
        const QString broken = released ? brokenRule() : QStringLiteral("a button stays pressed");
        if (!broken.isEmpty()) {
            qWarning("after step %d of seed %llu: %s\nthe last steps:\n  %s", n, seed,
                     qPrintable(broken),
                     qPrintable(QStringList(lastSteps_.begin(), lastSteps_.end())
                                    .join(QStringLiteral("\n  "))));
            QFAIL("a rule broke; replay with the seed above");
        }
    }
    qInfo("%d programs started, %d message boxes answered, %d assistive presses, %d long pastes",
          programsStarted_, messageBoxes_, assistivePresses_, longPastes_);
    for (const auto& [text, count] : boxTexts_)
        qInfo("%6d x \"%s\"", count, qPrintable(text));
    program_.reset();
    boxWatcher_.stop();
}

void TestMonkey::startProgram() {
    program_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    program_ = std::make_unique<ui::Program>(windowList, companionList);
    programsStarted_++;
    note(QStringLiteral("a fresh program shows Form1"));
    program_->show(FormId::Form1);
    QCoreApplication::processEvents();
    adoptNewBoxes();
}

// Every message box is read, judged and dismissed as soon as it shows, also one that comes up
// while events are processed between steps. On first sight an assistive tool may press buttons
// of the windows under it; a click pressed a moment before (by such a tool or an access key)
// lands while the box is still open, and may bring up a second box over it. The watcher never
// waits inside its tick, because a timer does not fire again while its handler runs: the box on
// top is answered on the next tick.
void TestMonkey::watchForMessageBoxes() {
    boxWatcher_.setInterval(0);
    clock_.start();
    connect(&boxWatcher_, &QTimer::timeout, this, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (!box->property("seenAt").isValid()) {
            box->setProperty("seenAt", clock_.elapsed());
            messageBoxes_++;
            boxTexts_[box->text()]++;
            note(QStringLiteral("  message box \"%1\"").arg(box->text()));
            if (const QString wrong = judgeMessageBox(*box); !wrong.isEmpty())
                misplacedBoxes_ += wrong;
            if (below(2) == 0)
                for (int presses = 1 + below(3); presses > 0; presses--)
                    pressSomeButton(QStringLiteral("while the box is open"));
        }
        // OK pressed by an assistive tool clicks a moment later; a box it left open is closed.
        if (const QVariant pressedAt = box->property("okPressedAt"); pressedAt.isValid()) {
            if (clock_.elapsed() - pressedAt.toLongLong() >= longestHold)
                box->close();
            return;
        }
        if (buttonHeldDown() &&
            clock_.elapsed() - box->property("seenAt").toLongLong() < longestHold)
            return;
        dismiss(*box);
    });
}

void TestMonkey::step() {
    if (!pendingCharacters_.empty()) {
        const char character = pendingCharacters_.front();
        pendingCharacters_.pop_front();
        typeCharacter(character);
        return;
    }
    static const char* const numbers[] = {
        "12",          "0.5",  "-3",         "1e308",       "-1.7976931348623157e308",
        "1,5",         "&HFF", "2e-5",       "1e-400",      "99999999999999999",
        "7.",          ".",    "-",          "4e4",         "FFFFFFFF",
        "37777777777", "1\t2", " 5 ",        "-0",          "&O777&",
        "1.5.5",       "1e",   "2147483648", "-2147483649",
    };
    const int roll = below(100);
    if (roll < 34) {
        static const char characters[] = "0123456789012345678901234567890123456789.,-+eE &Hh"
                                         "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
        typeCharacter(characters[below(int(sizeof characters) - 1)]);
    } else if (roll < 40) {
        for (const char* c = numbers[below(int(std::size(numbers)))]; *c; c++)
            pendingCharacters_.push_back(*c);
        pendingCharacters_.push_back('\r');
    } else if (roll < 54) {
        static const int keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab,
                                   Qt::Key_Tab,    Qt::Key_Space, Qt::Key_Backspace,
                                   Qt::Key_Delete, Qt::Key_Escape};
        pressKey(keys[below(int(std::size(keys)))]);
    } else if (roll < 58) {
        pressKey(Qt::Key_A + below(26), Qt::AltModifier);
    } else if (roll < 59) {
        pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (roll < 61) {
        paste(someTextToPaste(numbers[below(int(std::size(numbers)))]));
    } else if (roll < 63) {
        // The button clicks a moment later: something else may happen before it does, mostly in
        // the window in use (a box that shows there is open when its Close clicks).
        const bool thenMore = below(2) == 0;
        pressSomeButton(QString(), thenMore && below(4) != 0);
        if (thenMore && below(2) == 0)
            pressKey(Qt::Key_Return); // Enter in a box computes, and may bring up a message
        else if (thenMore)
            step();
    } else if (roll < 90) {
        clickSomewhere();
    } else if (roll < 93) {
        closeSomeWindow();
    } else {
        openSomeWindow();
    }
}

bool TestMonkey::buttonHeldDown() const {
    for (QWidget* window : loadedWindows())
        for (auto* button : window->findChildren<QAbstractButton*>())
            if (button->isDown())
                return true;
    return false;
}

std::vector<QWidget*> TestMonkey::loadedWindows() const {
    std::vector<QWidget*> windows;
    for (const ui::WindowEntry& entry : windowList)
        if (ui::Form* form = program_->existing(entry.id); form && form->window())
            windows.push_back(form->window());
    return windows;
}

bool TestMonkey::isLoadedWindow(const QWidget* window) const {
    const std::vector<QWidget*> windows = loadedWindows();
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}

QWidget* TestMonkey::someLoadedWindow() {
    const std::vector<QWidget*> windows = loadedWindows();
    return windows.empty() ? nullptr : windows[below(int(windows.size()))];
}

// Keys go where a user's keys go: to the focused control of the active window. When no window of
// the program is active, the user first activates one of them. Null when none is loaded.
QWidget* TestMonkey::keyTarget() {
    QWidget* window = QApplication::activeWindow();
    if (!isLoadedWindow(window)) {
        window = someLoadedWindow();
        if (!window)
            return nullptr;
        QApplication::setActiveWindow(window);
    }
    return window->focusWidget() ? window->focusWidget() : window;
}

void TestMonkey::pressKey(int key, Qt::KeyboardModifiers modifiers) {
    if (QWidget* target = keyTarget()) {
        note(QStringLiteral("key %1 to %2/%3")
                 .arg(QKeySequence(key | modifiers).toString(), target->window()->objectName(),
                      target->objectName()));
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }
}

void TestMonkey::typeCharacter(char character) {
    if (character == '\r') {
        pressKey(Qt::Key_Return);
        return;
    }
    if (QWidget* target = keyTarget()) {
        note(QStringLiteral("type '%1' to %2/%3")
                 .arg(QChar(character))
                 .arg(target->window()->objectName(), target->objectName()));
        QTest::keyClick(target, character);
    }
}

// A click at a random point of a window lands on whatever control lies there, as for a user; a
// click activates its window first.
void TestMonkey::clickSomewhere() {
    // Mostly in the window in use, as a user works in one window for a while.
    QWidget* window = QApplication::activeWindow();
    if (below(4) == 0 || !isLoadedWindow(window))
        window = someLoadedWindow();
    if (!window || window->width() <= 0 || window->height() <= 0)
        return;
    QPoint point(below(window->width()), below(window->height()));
    // Half of the clicks aim at a control the user can see, small ones as often as large ones.
    std::vector<QWidget*> controls;
    for (auto* control : window->findChildren<QWidget*>())
        if ((qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control)) &&
            control->isVisible() &&
            window->rect().contains(control->mapTo(window, control->rect().center())))
            controls.push_back(control);
    if (below(2) == 0 && !controls.empty()) {
        const QWidget* control = controls[below(int(controls.size()))];
        const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
        point = place.topLeft() + QPoint(below(place.width()), below(place.height()));
    }
    QWidget* target = window->childAt(point);
    if (!target)
        target = window;
    QApplication::setActiveWindow(window);
    note(QStringLiteral("click %1/%2 at %3,%4")
             .arg(window->objectName(), target->objectName())
             .arg(point.x())
             .arg(point.y()));
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(window, point));
}

void TestMonkey::closeSomeWindow() {
    if (QWidget* window = someLoadedWindow()) {
        note(QStringLiteral("close box of %1").arg(window->objectName()));
        window->close();
    }
}

// Opens any window, the hidden ones included, as its opener would.
void TestMonkey::openSomeWindow() {
    const ui::WindowEntry& window = windowList[below(int(std::size(windowList)))];
    note(QStringLiteral("show window %1").arg(QLatin1String(window.name)));
    program_->show(window.id);
    QCoreApplication::processEvents();
    adoptNewBoxes();
}

// Half of the pastes are short texts, half are long ones of random length: a number after many
// zeros, many random digits, a number before many spaces, or one letter many times.
QString TestMonkey::someTextToPaste(const char* number) {
    const QString shortText = QString::fromLatin1(number);
    if (below(2) == 0)
        return shortText;
    longPastes_++;
    const int length = 1 + below(longestPaste);
    switch (below(4)) {
    case 0:
        return QString(length, u'0') + shortText;
    case 1: {
        QString digits(length, u'0');
        for (QChar& digit : digits)
            digit = QChar(u'0' + below(10));
        return digits;
    }
    case 2:
        return shortText + QString(length, u' ');
    default:
        return QString(length, QChar(u'a' + below(26)));
    }
}

bool TestMonkey::programWrites(const QLineEdit& box) const {
    const auto written = boxesTheProgramWrites.find(box.window()->objectName());
    return written != boxesTheProgramWrites.end() && written->second.count(box.objectName());
}

// Pasted text reaches a box without KeyPress events (Shift+Insert) or after a KeyPress of code 22
// (Ctrl+V).
void TestMonkey::paste(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QWidget* target = keyTarget();
    if (!target)
        return;
    QPointer<QLineEdit> box = qobject_cast<QLineEdit*>(target);
    QString expected;
    if (box) {
        const int start = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
        const int end = box->hasSelectedText() ? box->selectionEnd() : start;
        expected = box->text().left(start) + text + box->text().mid(end);
    }
    const bool controlV = below(2) == 0;
    note(QStringLiteral("paste %1 characters with %2 to %3/%4")
             .arg(text.size())
             .arg(controlV ? "Ctrl+V" : "Shift+Insert", target->window()->objectName(),
                  target->objectName()));
    if (controlV)
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    else
        QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
    if (box && !programWrites(*box) && box->text() != expected)
        misplacedBoxes_ += QStringLiteral("a paste of %1 characters into %2/%3 left %4 characters, "
                                          "not %5")
                               .arg(text.size())
                               .arg(box->window()->objectName(), box->objectName())
                               .arg(box->text().size())
                               .arg(expected.size());
}

// Any button of any loaded window, hidden ones and those out of view included, as an assistive
// tool reaches them: pressed, or an option button toggled.
void TestMonkey::pressSomeButton(const QString& when, bool inWindowInUse) {
    std::vector<QWidget*> windows = loadedWindows();
    if (QWidget* target = inWindowInUse ? keyTarget() : nullptr)
        windows = {target->window()};
    std::vector<QAbstractButton*> buttons;
    for (QWidget* window : windows)
        for (auto* button : window->findChildren<QAbstractButton*>())
            if (button->window() == window) // not the buttons of a message box
                buttons.push_back(button);
    if (buttons.empty())
        return;
    QAbstractButton* button = buttons[below(int(buttons.size()))];
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    if (!accessible || !accessible->actionInterface()) {
        misplacedBoxes_ += QStringLiteral("%1/%2 has no accessible actions")
                               .arg(button->window()->objectName(), button->objectName());
        return;
    }
    const QString action = button->isCheckable() && below(2) == 0
                               ? QAccessibleActionInterface::toggleAction()
                               : QAccessibleActionInterface::pressAction();
    assistivePresses_++;
    note(QStringLiteral("assistive %1 on %2/%3 %4")
             .arg(action, button->window()->objectName(), button->objectName(), when));
    accessible->actionInterface()->doAction(action);
}

// OK clicked, Enter, Escape, the close box or OK pressed by an assistive tool: a message box
// closes whichever way.
void TestMonkey::dismiss(QMessageBox& box) {
    switch (below(5)) {
    case 0:
        if (QAbstractButton* ok = box.button(QMessageBox::Ok)) {
            ok->click();
            return;
        }
        break;
    case 1:
        QTest::keyClick(&box, Qt::Key_Return);
        break;
    case 2:
        QTest::keyClick(&box, Qt::Key_Escape);
        break;
    case 3:
        // Not waited for here: the click that lands may open another box (a button pressed
        // before this box came up clicks meanwhile), and only the watcher, which returns at
        // once, can answer that one.
        if (QAbstractButton* ok = box.button(QMessageBox::Ok)) {
            QAccessible::queryAccessibleInterface(ok)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
            box.setProperty("okPressedAt", clock_.elapsed());
            return;
        }
        break;
    default:
        break;
    }
    if (box.isVisible())
        box.close();
}

// Every box gets, on first sight, a record of what the user typed into it: its text then, and
// after each edit by the user the text that edit left.
void TestMonkey::adoptNewBoxes() {
    for (QWidget* window : loadedWindows())
        for (auto* box : window->findChildren<QLineEdit*>()) {
            if (box->property("typed").isValid())
                continue;
            box->setProperty("typed", box->text());
            connect(box, &QLineEdit::textEdited, box,
                    [box](const QString& text) { box->setProperty("typed", text); });
        }
}

QString TestMonkey::brokenRule() {
    if (!warningsDuringSteps.isEmpty()) {
        const QString warned = QStringLiteral("warning: ") + warningsDuringSteps.join(u'\n');
        warningsDuringSteps.clear();
        return warned;
    }
    if (!misplacedBoxes_.isEmpty()) {
        const QString wrong = misplacedBoxes_.join(u'\n');
        misplacedBoxes_.clear();
        return wrong;
    }
    // Each loaded window exists once; an unloaded one is gone, hidden windows included.
    const std::vector<QWidget*> windows = loadedWindows();
    std::map<QString, int> existing;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowType() != Qt::Window)
            continue;
        if (++existing[top->objectName()] > 1)
            return QStringLiteral("window %1 exists twice").arg(top->objectName());
        if (std::find(windows.begin(), windows.end(), top) == windows.end())
            return QStringLiteral("window %1 exists but is not loaded").arg(top->objectName());
    }
    for (QWidget* window : windows)
        if (!window->isVisible())
            return QStringLiteral("window %1 is loaded but not on screen")
                .arg(window->objectName());
    if (program_->loadedCount() != int(windows.size()))
        return QStringLiteral("the program counts %1 loaded windows, %2 are")
            .arg(program_->loadedCount())
            .arg(windows.size());

    // The user's boxes hold what the user typed.
    adoptNewBoxes();
    for (QWidget* window : windows) {
        const auto written = boxesTheProgramWrites.find(window->objectName());
        for (auto* box : window->findChildren<QLineEdit*>()) {
            if (written != boxesTheProgramWrites.end() && written->second.count(box->objectName()))
                continue;
            const QString typed = box->property("typed").toString();
            if (box->text() != typed)
                return QStringLiteral("%1/%2 holds \"%3\", but \"%4\" was typed")
                    .arg(window->objectName(), box->objectName(), box->text(), typed);
        }
    }
    return {};
}

void TestMonkey::note(const QString& what) {
    lastSteps_.push_back(what);
    if (lastSteps_.size() > 30)
        lastSteps_.pop_front();
}

QTEST_MAIN(TestMonkey)
#include "test_monkey.moc"
