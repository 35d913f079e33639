// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/entry.h"

#include "core/computations.h"
#include "core/units.h"
#include "numtext/numtext.h"

#include <algorithm>
#include <QCoreApplication>
#include <utility>

namespace worksheet {

// The texts of the entries, for translation.
class EntryText {
    Q_DECLARE_TR_FUNCTIONS(worksheet::Entry)
};

namespace {
// The window name stored in tape lines and rules. It stays the same in every language, while the
// caption beside it is translated.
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

// Copies the boxes read in their given order, gathers the lines, and then tests whether those
// lines can be rebuilt from the inputs alone.
Entry computationOf(const core::Computed& value) {
    std::vector<Input> read;
    for (const core::Read& box : value.read)
        read.push_back({box.label, box.text, box.number, box.box, box.unit});
    QStringList lines = value.converted;
    for (const core::Written& box : value.written)
        lines << box.working;
    lines << value.found;
    Entry made = computation(value.window, value.caption, std::move(read), std::move(lines));
    made.figure = value.figure;
    for (const core::Written& box : value.written)
        made.resultNumbers.push_back(box.number);
    // Only where they come out as the window wrote them.
    made.linesFromNumbers = linesAgain(made) == made.lines;
    return made;
}

// The number goes into `result`, not `resultNumbers`; shownLines and firstResultText read it from
// there for this kind.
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

// Each number is handed over under its box name, with its unit, so a computation with an unnamed
// box, or with no inputs at all, gives none.
std::optional<QStringList> linesAgain(const Entry& entry) {
    if (entry.kind != Entry::Kind::Computation || !wordsFromWindow(entry))
        return std::nullopt;
    std::vector<core::Measured> read;
    for (const Input& input : entry.inputs)
        read.push_back({input.box, input.value, input.unit});
    return core::workedLines(entry.window, read);
}

bool wordsFromWindow(const Entry& entry) {
    if (entry.kind != Entry::Kind::Computation)
        return true;
    // all_of is true for an empty list, so the emptiness test is what keeps a computation without
    // inputs from counting. One unnamed box is enough to make the answer false.
    return !entry.inputs.empty() &&
           std::all_of(entry.inputs.begin(), entry.inputs.end(),
                       [](const Input& input) { return !input.box.isEmpty(); });
}

// Replaces only what it has words for: without `words`, with an empty caption or for a box missing
// from the map, the text already in the entry stays. A tape line or rule ignores `words`.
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
    // Both texts go in with one arg call, so a "%2" inside a label is not taken for the place of
    // the number.
    for (const Input& input : entry.inputs)
        //: A box read by a computation, on the worksheet: "One Leg: 3".
        read << EntryText::tr("%1: %2").arg(input.label, input.text);
    //: Between the boxes read by a computation: "One Leg: 3; Other Leg: 4".
    return read.join(EntryText::tr("; "));
}

QStringList shownLines(const Entry& entry, numtext::Rounding rounding) {
    QStringList lines = entry.lines;
    std::vector<double> numbers = entry.resultNumbers;
    if (entry.kind == Entry::Kind::Tape && entry.result)
        numbers = {*entry.result};
    // Number i is matched with line i. Lines beyond the last number pass through unchanged, and
    // numbers beyond the last line are ignored.
    for (std::size_t i = 0; i < numbers.size() && qsizetype(i) < lines.size(); i++) {
        const auto shown = numtext::roundedText(numbers[i], rounding);
        if (!shown)
            continue;
        QString& line = lines[qsizetype(i)];
        // The unit the line writes after the exact answer ("38.484510575 cm²") follows the
        // rounded one too.
        const QString exact = numtext::toText(numbers[i]).value_or(QString());
        // The last occurrence is taken because the same digits may also stand earlier in the
        // working. An empty search text would match at the end of the line, hence the -1.
        const qsizetype at = exact.isEmpty() ? -1 : line.lastIndexOf(exact);
        const QString unit = at < 0 ? QString() : line.mid(at + exact.size());
        // For "= 38.484510575 cm²" the rest is " cm²", four characters starting with a space, so
        // the line ends "≈ 38.48 cm²". A rest that is empty, longer than five characters or holds
        // "=" is not taken as a unit, and the rounded number stands alone.
        const bool aUnit = unit.startsWith(u' ') && unit.size() <= 5 && !unit.contains(u'=');
        //: The end of a worked line whose answer is rounded as the student chose:
        //: "38.484510575 ≈ 38.48".
        line = EntryText::tr("%1 ≈ %2").arg(line, *shown + (aUnit ? unit : QString()));
    }
    return lines;
}

// Gives the text even when rounding drops no digits, unlike the addition in shownLines. A rule has
// no numbers and so gives none.
std::optional<QString> firstResultText(const Entry& entry, numtext::Rounding rounding) {
    const std::optional<double> first =
        entry.kind == Entry::Kind::Tape
            ? entry.result
            : (entry.resultNumbers.empty() ? std::nullopt
                                           : std::optional(entry.resultNumbers.front()));
    if (!first)
        return std::nullopt;
    return numtext::toText(numtext::rounded(*first, rounding));
}

namespace {

// The entry itself, without its notes.
QStringList entryLines(const Entry& entry, numtext::Rounding rounding) {
    switch (entry.kind) {
    case Entry::Kind::Tape:
        return {shownLines(entry, rounding).join(u'\n')};
    case Entry::Kind::Rule:
        return {QString(24, QChar(0x2500))};
    case Entry::Kind::Computation:
        break;
    }
    QStringList shown{entry.caption};
    if (const QString read = inputsLine(entry); !read.isEmpty())
        shown << read;
    shown << shownLines(entry, rounding);
    return shown;
}

// Works on its own copy of the lines; an empty note adds no line.
QStringList withNotes(const Entry& entry, QStringList lines) {
    if (!entry.taskNote.isEmpty())
        lines.prepend(entry.taskNote);
    if (!entry.answerNote.isEmpty())
        lines << entry.answerNote;
    return lines;
}

} // namespace

QString listedText(const Entry& entry, numtext::Rounding rounding) {
    return withNotes(entry, entryLines(entry, rounding)).join(u'\n');
}

QString spokenText(const Entry& entry, numtext::Rounding rounding) {
    QString said;
    switch (entry.kind) {
    case Entry::Kind::Tape:
        //: A line of the calculator's tape, as a screen reader reads it.
        said = EntryText::tr("Calculator: %1").arg(shownLines(entry, rounding).join(u' '));
        break;
    case Entry::Kind::Rule:
        said = EntryText::tr("Calculator cleared");
        break;
    case Entry::Kind::Computation:
        // Joined into one string here, so that the loop below sees at most three parts: task note,
        // entry, answer note.
        said = entryLines(entry, rounding).join(QStringLiteral(". "));
        break;
    }
    // A note that ends its sentence itself is not given a second full stop.
    QString spoken;
    for (const QString& part : withNotes(entry, {said})) {
        if (!spoken.isEmpty())
            spoken += QStringView(u".!?").contains(spoken.back()) ? QStringLiteral(" ")
                                                                  : QStringLiteral(". ");
        spoken += part;
    }
    return spoken;
}

} // namespace worksheet
