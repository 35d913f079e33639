// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/entry.h"

#include "core/computations.h"

#include <algorithm>
#include <QCoreApplication>
#include <utility>

namespace worksheet {

// The texts of the entries, for translation.
class EntryText {
    Q_DECLARE_TR_FUNCTIONS(worksheet::Entry)
};

namespace {
const QString calculatorName = QStringLiteral("Calculator");
} // namespace

Entry computation(const QString& window, const QString& caption, std::vector<Input> inputs,
                  QStringList lines) {
    Entry made;
    made.window = window;
    made.caption = caption;
    made.inputs = std::move(inputs);
    made.lines = std::move(lines);
    return made;
}

Entry computationOf(const core::Computed& value) {
    std::vector<Input> read;
    for (const core::Read& box : value.read)
        read.push_back({box.label, box.text, box.number, box.box});
    QStringList lines;
    for (const core::Written& box : value.written)
        lines << box.working;
    lines << value.found;
    Entry made = computation(value.window, value.caption, std::move(read), std::move(lines));
    made.figure = value.figure;
    // Only where they come out as the window wrote them.
    made.linesFromNumbers = linesAgain(made) == made.lines;
    return made;
}

Entry tapeLine(const QString& text, std::optional<double> result) {
    Entry made;
    made.kind = Entry::Kind::Tape;
    made.window = calculatorName;
    made.caption = EntryText::tr("Calculator");
    made.lines = QStringList{text};
    made.result = result;
    return made;
}

Entry rule() {
    Entry made;
    made.kind = Entry::Kind::Rule;
    made.window = calculatorName;
    made.caption = EntryText::tr("Calculator");
    return made;
}

std::optional<QStringList> linesAgain(const Entry& entry) {
    if (entry.kind != Entry::Kind::Computation || !wordsFromWindow(entry))
        return std::nullopt;
    std::map<QString, double> read;
    for (const Input& input : entry.inputs)
        read[input.box] = input.value;
    return core::workedLines(entry.window, read);
}

bool wordsFromWindow(const Entry& entry) {
    if (entry.kind != Entry::Kind::Computation)
        return true;
    return !entry.inputs.empty() &&
           std::all_of(entry.inputs.begin(), entry.inputs.end(),
                       [](const Input& input) { return !input.box.isEmpty(); });
}

void putWords(Entry& entry, const std::optional<WindowWords>& words) {
    if (entry.kind != Entry::Kind::Computation) {
        entry.caption = EntryText::tr("Calculator");
        return;
    }
    if (!words)
        return;
    if (!words->caption.isEmpty())
        entry.caption = words->caption;
    for (Input& input : entry.inputs)
        if (const auto named = words->boxes.find(input.box); named != words->boxes.end())
            input.label = named->second;
}

QString inputsLine(const Entry& entry) {
    QStringList read;
    for (const Input& input : entry.inputs)
        //: A box read by a computation, on the worksheet: "One Leg: 3".
        read << EntryText::tr("%1: %2").arg(input.label, input.text);
    //: Between the boxes read by a computation: "One Leg: 3; Other Leg: 4".
    return read.join(EntryText::tr("; "));
}

QString listedText(const Entry& entry) {
    switch (entry.kind) {
    case Entry::Kind::Tape:
        return entry.lines.join(u'\n');
    case Entry::Kind::Rule:
        return QString(24, QChar(0x2500));
    case Entry::Kind::Computation:
        break;
    }
    QStringList shown{entry.caption};
    if (const QString read = inputsLine(entry); !read.isEmpty())
        shown << read;
    shown << entry.lines;
    return shown.join(u'\n');
}

QString spokenText(const Entry& entry) {
    switch (entry.kind) {
    case Entry::Kind::Tape:
        //: A line of the calculator's tape, as a screen reader reads it.
        return EntryText::tr("Calculator: %1").arg(entry.lines.join(u' '));
    case Entry::Kind::Rule:
        return EntryText::tr("Calculator cleared");
    case Entry::Kind::Computation:
        break;
    }
    return listedText(entry).replace(u'\n', QStringLiteral(". "));
}

} // namespace worksheet
