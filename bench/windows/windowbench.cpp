// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The in-process half of the benchmark: starts the program's windows as the program does, opens
// every other window once per round and closes it with its close box, and prints
//
//   - per window, the time from Show (for the main menu's windows: from the click on its button)
//     until the window is exposed and its first paint is done, first time and median of rounds;
//   - the resident memory one second after the main menu is shown (the start-up figure), after
//     each round, and the difference after the last one;
//   - per geometry figure, the time to work out its content from the boxes' texts and to paint
//     it at the figure window's opening size, at scale 1 and 2 (after the rounds, so that the
//     memory figures above are those of the program without a figure shown).
//
//   mensuratrix-windowbench [ROUNDS [WINDOW...]]
//
// ROUNDS defaults to 10; naming windows (Form2 Calculator ...) limits the rounds to them, to find
// which one holds on to memory. It runs on the platform Qt picks, e.g. xcb.

#include "app/heaptrim.h"
#include "app/windowlist.h"
#include "figure/figure.h"
#include "figure/figurepainter.h"
#include "ui/appearance.h"
#include "ui/form.h"
#include "ui/program.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

using ui::FormId;

// The main menu's button that shows the window, as its table says; empty for a window the main
// menu does not show, which opens by Show.
QString mainMenuButtonOpening(const std::vector<std::pair<QString, FormId>>& mainMenuButtons,
                              FormId id) {
    for (const auto& [button, opens] : mainMenuButtons)
        if (opens == id)
            return button;
    return {};
}

// Every window but the main menu, which comes first and stays open throughout.
static_assert(windowList[0].id == FormId::Form1);
const std::span<const ui::WindowEntry> otherWindows = std::span(windowList).subspan(1);

// A field of /proc/self/status such as VmRSS or RssAnon, in KiB.
long statusKib(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    return -1;
}

long residentKib() {
    return statusKib("VmRSS");
}

// Resident memory split into the process's own (heap, stacks) and pages of mapped files (the
// code and data of the libraries, fonts): the second grows once as new code runs and is shared.
struct Resident {
    long anonymous = statusKib("RssAnon");
    long files = statusKib("RssFile");
    long shared = statusKib("RssShmem");
};

// Runs the event loop until the window is exposed; the expose is handled, and the window
// painted, within the processEvents call that delivers it. False after two seconds without.
bool waitExposed(QWidget* window) {
    QElapsedTimer waited;
    waited.start();
    while (!(window->windowHandle() && window->windowHandle()->isExposed())) {
        if (waited.elapsed() > 2000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

// Deletes the widgets of unloaded windows, as the event loop does after a close.
void settle() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void settleFor(int milliseconds) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < milliseconds) {
        settle();
        QThread::msleep(5);
    }
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double mib(long kib) {
    return kib / 1024.0;
}

// Content and paint times of every figure, medians of many, printed as a table.
void figureTimes() {
    using figure::Shape;
    const std::pair<const char*, figure::Numbers> figures[] = {
        {"triangle", {Shape::RightTriangle, {"3", "4"}, {"5"}}},
        {"plane", {Shape::PlaneDistance, {"1", "2", "4", "6"}, {"5"}}},
        {"space", {Shape::SpaceDistance, {"1", "2", "0", "4", "6", "12"}, {"13"}}},
        {"midpoint", {Shape::Midpoint, {"1", "2", "5", "8"}, {"3", "5"}}},
        {"circle", {Shape::Circle, {"1"}, {"3.1415927", "6.2831854"}}},
        {"sphere", {Shape::Sphere, {"2"}, {"33.5103221333333", "50.2654832"}}},
    };
    constexpr int repeats = 50;
    const QSize size(440, 380); // the figure window's opening size
    QFont font = QApplication::font();
    font.setPixelSize(14);
    const figure::Style style{font, figure::coloursOf(QApplication::palette()), QString()};
    std::printf("\nFigure content and paint, ms (median of %d, %d x %d drawing)\n", repeats,
                size.width(), size.height());
    std::printf("  %-11s %8s %8s %8s\n", "figure", "content", "paint", "paint x2");
    double worst = 0;
    for (const auto& [name, numbers] : figures) {
        std::vector<double> content, paint, paint2;
        for (int i = 0; i < repeats; i++) {
            QElapsedTimer timer;
            timer.start();
            const figure::Figure shown = figure::figureOf(numbers);
            content.push_back(timer.nsecsElapsed() / 1e6);
            for (int ratio : {1, 2}) {
                QImage canvas(size * ratio, QImage::Format_ARGB32_Premultiplied);
                canvas.setDevicePixelRatio(ratio);
                timer.restart();
                QPainter painter(&canvas);
                figure::paintFigure(painter, shown, QRectF(QPointF(0, 0), QSizeF(size)), style);
                painter.end();
                (ratio == 1 ? paint : paint2).push_back(timer.nsecsElapsed() / 1e6);
            }
        }
        worst =
            std::max({worst, median(content) + median(paint), median(content) + median(paint2)});
        std::printf("  %-11s %8.3f %8.3f %8.3f\n", name, median(content), median(paint),
                    median(paint2));
    }
    std::printf("  slowest content and paint %.2f ms (target: well under 10 ms)\n", worst);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::prepareApplication(app);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const QStringList only = QCoreApplication::arguments().mid(2);

    ui::Program program(windowList, companionList);
    app::trimHeapAfterEachWindow(program); // as the program does
    program.show(FormId::Form1);
    ui::Form* mainMenu = program.existing(FormId::Form1);
    if (!mainMenu || !mainMenu->window() || !waitExposed(mainMenu->window())) {
        std::fprintf(stderr, "the main menu did not open\n");
        return 1;
    }
    // A window that a main menu button shows is timed from its button.
    const auto mainMenuButtons = mainMenu->openers();
    std::vector<const char*> builtAtStart;
    for (const ui::WindowEntry& window : otherWindows)
        if (program.existing(window.id))
            builtAtStart.push_back(window.name);
    settleFor(1000);
    const long startKib = residentKib();
    const Resident startParts;

    struct Times {
        std::vector<double> ms;
        bool missing = false;
        bool unexposed = false;
    };
    std::vector<Times> times(otherWindows.size());
    std::vector<long> afterRound;
    for (int round = 0; round < rounds; round++) {
        for (std::size_t i = 0; i < otherWindows.size(); i++) {
            const ui::WindowEntry& window = otherWindows[i];
            if (!only.isEmpty() && !only.contains(QLatin1String(window.name)))
                continue;
            const QString button = mainMenuButtonOpening(mainMenuButtons, window.id);
            QAbstractButton* opener = button.isEmpty()
                                          ? nullptr
                                          : mainMenu->window()->findChild<QAbstractButton*>(button);
            QElapsedTimer shown;
            shown.start();
            if (opener)
                opener->click();
            else
                program.show(window.id);
            ui::Form* form = program.existing(window.id);
            if (!form || !form->window()) {
                times[i].missing = true;
                continue;
            }
            QWidget* widget = form->window();
            // A window without client area (only its title bar) has nothing to expose.
            if (!widget->size().isEmpty() && !waitExposed(widget))
                times[i].unexposed = true;
            times[i].ms.push_back(shown.nsecsElapsed() / 1e6);
            widget->close();
            settle();
        }
        settle();
        afterRound.push_back(residentKib());
    }
    settleFor(1000);
    const long endKib = residentKib();
    const Resident endParts;

    std::printf("Windows built at start besides Form1: %s\n", builtAtStart.empty() ? "none" : "");
    for (const char* name : builtAtStart)
        std::printf("  %s\n", name);
    std::printf("\nShow to exposed and painted, ms (%d rounds)\n", rounds);
    std::printf("  %-11s %8s %8s %8s\n", "window", "first", "median", "max");
    double worstMedian = 0;
    for (std::size_t i = 0; i < otherWindows.size(); i++) {
        const Times& t = times[i];
        if (t.ms.empty()) {
            if (!t.missing)
                continue; // not asked for
            std::printf("  %-11s %8s\n", otherWindows[i].name, "not in this build");
            continue;
        }
        const double mid = median(t.ms);
        worstMedian = std::max(worstMedian, mid);
        std::printf("  %-11s %8.2f %8.2f %8.2f%s\n", otherWindows[i].name, t.ms.front(), mid,
                    *std::max_element(t.ms.begin(), t.ms.end()),
                    t.unexposed ? "  (never exposed)" : "");
    }
    std::printf("  slowest median %.2f ms (target: under 10 ms)\n", worstMedian);

    std::printf("\nResident memory, MiB\n  start-up (1 s after the main menu): %.2f\n",
                mib(startKib));
    for (std::size_t r = 0; r < afterRound.size(); r++)
        std::printf("  after round %2zu: %.2f\n", r + 1, mib(afterRound[r]));
    std::printf("  1 s after the last round: %.2f, %+.2f against start-up (target: within 1)\n",
                mib(endKib), mib(endKib - startKib));
    std::printf("  of which anonymous %+.2f, mapped files %+.2f, shared memory %+.2f\n",
                mib(endParts.anonymous - startParts.anonymous),
                mib(endParts.files - startParts.files), mib(endParts.shared - startParts.shared));
    if (afterRound.size() > 2)
        std::printf("  growth per round after the first: %+.3f\n",
                    mib(afterRound.back() - afterRound.front()) / double(afterRound.size() - 1));
    figureTimes();
    return 0;
}
