// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One entry of the worksheet: a computation of a window with the numbers typed into it and its
// worked lines, a line of the calculator's tape, or the rule that the calculator's C draws under
// its tape.

#include "core/computed.h"
#include "figure/figure.h"
#include "numtext/rounding.h"

#include <map>
#include <optional>
#include <QString>
#include <QStringList>
#include <vector>

namespace worksheet {

// A box a computation read: its label ("One Leg"), its text as typed and the number it held; and
// the box's object name ("Text1"), by which its label is found in any language (empty in entries
// of files that kept the words).
struct Input {
    QString label;
    QString text;
    double value = 0;
    QString box = {};
    QString unit = {}; // the symbol of the length unit typed after the number ("cm"), or none

    friend bool operator==(const Input&, const Input&) = default;
};

struct Entry {
    enum class Kind { Computation, Tape, Rule };
    Kind kind = Kind::Computation;
    QString window;  // the object name of the window that made it ("Form2", "Calculator")
    QString caption; // that window's caption, in the language in use
    std::vector<Input> inputs;
    QStringList lines; // the worked lines; a tape entry's one line
    // The lines are made again from the numbers read, in the language in use, by the window's
    // row of core/computations.h, so that the file keeps the numbers, not the lines.
    bool linesFromNumbers = false;
    std::optional<double> result; // a tape line's number, for Use Result
    // A geometry computation's figure: the window's numbers as its boxes stood, results written.
    std::optional<figure::Numbers> figure;
    // The numbers of the results written, in order: the first lines are their worked lines. They
    // are what a chosen rounding rounds.
    std::vector<double> resultNumbers = {};
    // The student's notes: the task it answers, shown above the entry (on a tape line, the
    // heading of the tape lines from there on), and the answer, shown below it. Empty for none.
    QString taskNote = {};
    QString answerNote = {};

    friend bool operator==(const Entry&, const Entry&) = default;
};

// What the student writes once at the top of the worksheet: name, class and the title.
struct Header {
    QString name;
    QString group; // the class or course
    QString title;

    bool isEmpty() const { return name.isEmpty() && group.isEmpty() && title.isEmpty(); }
    friend bool operator==(const Header&, const Header&) = default;
};

// What the worksheet keeps besides its entries, and its documents show: the header and the
// rounding of the answers.
struct Settings {
    Header header;
    numtext::Rounding rounding;

    friend bool operator==(const Settings&, const Settings&) = default;
};

// A computation of a window; its lines are the worked lines of its results, in order.
Entry computation(const QString& window, const QString& caption, std::vector<Input> inputs,
                  QStringList lines);
// The computation a window concluded: its boxes read, in the window's order, the worked lines of
// its results, in the order written, and its figure.
Entry computationOf(const core::Computed& value);
// A line of the calculator's tape, with its result if it computed one.
Entry tapeLine(const QString& text, std::optional<double> result);
// The rule under a tape that C ended.
Entry rule();

// Whether the entry's words (its caption, its boxes' labels) are found again from its window in
// the language in use, so that its file keeps none of them: a computation whose boxes read are
// named, a line of the calculator's tape, a rule.
bool wordsFromWindow(const Entry& entry);
// Gives the entry its words in the language in use: a tape line's and a rule's caption here, a
// computation's from `words`, which names the window's caption and its boxes.
struct WindowWords {
    QString caption;
    std::map<QString, QString> boxes;
};
void putWords(Entry& entry, const std::optional<WindowWords>& words);
// A computation's worked lines made again from the numbers it read, in the language in use; none
// for one whose lines cannot be.
std::optional<QStringList> linesAgain(const Entry& entry);

// The entry's worked lines as shown: an answer whose rounding drops digits ends its line with
// "≈ 38.48" after the exact value; a tape line's result too.
QStringList shownLines(const Entry& entry, numtext::Rounding rounding);
// The first result, rounded as chosen, as toText writes it; none for an entry without one.
std::optional<QString> firstResultText(const Entry& entry, numtext::Rounding rounding);

// The boxes read, on one line: "One Leg: 3; Other Leg: 4" (a semicolon, since a decimal comma
// may be in the numbers). Empty when none was read.
QString inputsLine(const Entry& entry);
// The entry as the worksheet window lists it: a computation's caption, inputs and worked lines
// on lines of their own; a tape line as it stands; the rule as a line of dashes; the task note
// above and the answer note below.
QString listedText(const Entry& entry, numtext::Rounding rounding = {});
// The entry as a screen reader reads it, notes and all: a tape line or the rule says it is the
// calculator's.
QString spokenText(const Entry& entry, numtext::Rounding rounding = {});

} // namespace worksheet
