// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet at its cap: 10,000 entries, a third of them geometry computations with figures,
// kept in a data folder of the benchmark's own. Prints, in milliseconds, with the worksheet window
// open and its list laid out again after each command:
//
//   - Clear, Undo of it, Delete of every other entry and Undo, Delete of half in one block;
//   - Copy All (text and HTML), Save As text, HTML and PDF, and the pages as Print lays them out
//     (on a PDF writer, which takes the printer's place without a print dialog);
//   - an entry added at the cap with the window open, the list laid out and painted again;
//   - the end of the program: from the last change until its write is done, as Exit waits;
//   - a flood: 20,000 entries added one per turn of the event loop, each written, with the
//     resident memory before and after and the time until the last is written.
//
//   mensuratrix-worksheetbench
//
// It runs on the platform Qt picks, e.g. xcb or offscreen.

#include "worksheet/document.h"
#include "worksheet/storage.h"
#include "worksheet/worksheet.h"
#include "worksheet/worksheetwindow.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QListView>
#include <QMimeData>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <string>

namespace {

using worksheet::Entry;

long residentKib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

Entry entryNumber(int n) {
    switch (n % 3) {
    case 0: {
        Entry made =
            worksheet::computation("Form2", "Pythagorean Theorem",
                                   {{"One Leg", QString::number(n % 97 + 1), double(n % 97 + 1)},
                                    {"Other Leg", QString::number(n % 89 + 2), double(n % 89 + 2)}},
                                   {QStringLiteral("c = √(a² + b²) = √(%1² + %2²) = %3")
                                        .arg(QString::number(n % 97 + 1),
                                             QString::number(n % 89 + 2), QString::number(n))});
        made.figure = figure::typedNumbers(
            figure::Shape::RightTriangle,
            {QString::number(n % 97 + 1), QString::number(n % 89 + 2)}, {QString::number(n)});
        return made;
    }
    case 1:
        return worksheet::tapeLine(QStringLiteral("%1 + 1 = %2").arg(n).arg(n + 1), n + 1);
    default:
        return worksheet::computation("Form7", "Temperature",
                                      {{"Celsius", QString::number(n), double(n)}},
                                      {QStringLiteral("°F = °C × 9 ÷ 5 + 32 = %1").arg(n)});
    }
}

// Runs the command and lets the window lay its list out and paint; the milliseconds it took.
template <class Command> double timed(Command command) {
    QElapsedTimer clock;
    clock.start();
    command();
    QApplication::processEvents();
    QApplication::processEvents();
    return double(clock.nsecsElapsed()) / 1e6;
}

void row(const char* what, double ms) {
    std::printf("  %-44s %9.1f\n", what, ms);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir folder;
    qputenv("XDG_DATA_HOME", folder.path().toLocal8Bit());
    const int count = worksheet::Worksheet::cap;
    std::printf("The worksheet at %d entries, ms\n", count);
    auto sheet = std::make_unique<worksheet::Worksheet>(
        std::make_unique<worksheet::Storage>(folder.filePath("data")), nullptr);
    for (int n = 0; n < count; n++)
        sheet->add(entryNumber(n));
    sheet->flush();
    sheet->waitForWritten();

    worksheet::WorksheetWindow window(*sheet);
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    QApplication::processEvents();
    auto* list = window.findChild<QListView*>("Entries");

    row("Clear", timed([&] { window.clearAll(); }));
    row("Undo of Clear", timed([&] { window.undo(); }));
    row("Delete of every other entry", timed([&] {
            list->clearSelection();
            QItemSelection every;
            for (int r = 0; r < sheet->rowCount(); r += 2)
                every.select(sheet->index(r), sheet->index(r));
            list->selectionModel()->select(every, QItemSelectionModel::Select);
            window.deleteSelected();
        }));
    row("Undo of it", timed([&] { window.undo(); }));
    row("Delete of the first half, one block", timed([&] {
            list->clearSelection();
            list->selectionModel()->select(
                QItemSelection(sheet->index(0), sheet->index(count / 2 - 1)),
                QItemSelectionModel::Select);
            window.deleteSelected();
        }));
    row("Undo of it", timed([&] { window.undo(); }));
    row("Copy All", timed([&] { window.copyAll(); }));
    std::printf("  %-44s %9.1f\n", "  its HTML, MB",
                double(QGuiApplication::clipboard()->mimeData()->html().toUtf8().size()) / 1e6);
    for (const auto& [name, format] : {std::pair{"Save As text", worksheet::Format::Text},
                                       std::pair{"Save As HTML", worksheet::Format::Html},
                                       std::pair{"Save As PDF", worksheet::Format::Pdf}}) {
        const QString path = folder.filePath(QStringLiteral("export"));
        row(name, timed([&] {
                worksheet::save(sheet->entries(), worksheet::destinationOf(path, format));
            }));
    }
    row("Print's pages (on a PDF writer)", timed([&] {
            QPdfWriter printer(folder.filePath("printed.pdf"));
            printer.setResolution(600);
            worksheet::paint(sheet->entries(), printer);
        }));

    {
        constexpr int added = 100;
        QElapsedTimer clock;
        clock.start();
        for (int n = 0; n < added; n++) {
            sheet->add(worksheet::tapeLine(QStringLiteral("%1 + 2 = %2").arg(n).arg(n + 2), n));
            QApplication::processEvents();
        }
        row("An entry added, the window open (mean)", double(clock.nsecsElapsed()) / 1e6 / added);
    }

    // Exit: the last change written before the worksheet goes, as the program waits at its end.
    sheet->add(worksheet::tapeLine("1 + 1 = 2", 2));
    window.close();
    QApplication::processEvents();
    row("Exit: the last change written", timed([&] { sheet.reset(); }));

    sheet = std::make_unique<worksheet::Worksheet>(
        std::make_unique<worksheet::Storage>(folder.filePath("data")), nullptr);
    QApplication::processEvents();
    const long before = residentKib();
    QElapsedTimer clock;
    clock.start();
    long most = before;
    for (int n = 0; n < 2 * count; n++) {
        sheet->add(entryNumber(n));
        QApplication::processEvents();
        if (n % 500 == 0)
            most = std::max(most, residentKib());
    }
    const double flooded = double(clock.nsecsElapsed()) / 1e6;
    sheet.reset();
    std::printf("\nA flood of %d entries at the cap, one per turn of the event loop\n", 2 * count);
    row("adding them", flooded);
    row("until the last is written (Exit)", double(clock.nsecsElapsed()) / 1e6 - flooded);
    std::printf("  %-44s %9.1f\n  %-44s %9.1f\n", "VmRSS before, MiB", double(before) / 1024,
                "VmRSS at most during the flood, MiB", double(most) / 1024);
    return 0;
}
