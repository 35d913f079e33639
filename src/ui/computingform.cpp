// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/computingform.h"

#include "core/units.h"
#include "figure/windowfigures.h"
#include "ui/announce.h"
#include "ui/msgbox.h"
#include "ui/program.h"

#include <algorithm>
#include <cmath>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>

namespace ui {
namespace {

// The texts of the messages, for translation.
class Messages {
    Q_DECLARE_TR_FUNCTIONS(ui::ComputingForm)
};

// What watches a written result for the changes that outdate it: it lives in the result box, and
// its connections go with it.
class ResultWatch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    bool stale = false;
    QString enterIn{};        // the name of the box where Enter computes the result again
    bool withControl = false; // Ctrl+Enter there, not Enter
};

ResultWatch* watchOf(const TextBox* result) {
    return result->findChild<ResultWatch*>(QString(), Qt::FindDirectChildrenOnly);
}

// How a message names a box: by its label's text without a final colon, else by its own name.
QString spokenNameOf(const TextBox& box) {
    QString name = box.accessibleName();
    if (name.endsWith(u':'))
        name.chop(1);
    return name.isEmpty() ? box.objectName() : name;
}

bool isAmong(const std::vector<TextBox*>& boxes, const TextBox* box) {
    return std::find(boxes.begin(), boxes.end(), box) != boxes.end();
}

// Of the inputs an output is worked out from, the one whose number has the largest magnitude
// (the first of them on a tie): the box to make smaller when the result does not fit.
TextBox* boxWithLargest(const Computation& computation, const Output& output) {
    TextBox* largest = nullptr;
    double magnitude = 0;
    for (std::size_t i = 0; i < computation.inputs.size(); i++) {
        TextBox* input = computation.inputs[i];
        if (!output.from.empty() && !isAmong(output.from, input))
            continue;
        if (!largest || std::abs(computation.numbers[i]) > magnitude) {
            largest = input;
            magnitude = std::abs(computation.numbers[i]);
        }
    }
    return largest;
}

// Of the inputs an output is worked out from, the one whose number other than zero has the
// smallest magnitude (the first of them on a tie, the first input when all are zero): the box to
// make larger when the result is too small to compute exactly.
TextBox* boxWithSmallest(const Computation& computation, const Output& output) {
    TextBox* smallest = nullptr;
    double magnitude = 0;
    for (std::size_t i = 0; i < computation.inputs.size(); i++) {
        TextBox* input = computation.inputs[i];
        const double number = std::abs(computation.numbers[i]);
        if ((!output.from.empty() && !isAmong(output.from, input)) || number == 0)
            continue;
        if (!smallest || number < magnitude) {
            smallest = input;
            magnitude = number;
        }
    }
    return smallest ? smallest : computation.inputs.front();
}

} // namespace

ComputingForm::Result ComputingForm::resultIn(const TextBox* box) {
    const ResultWatch* watching = box ? watchOf(box) : nullptr;
    if (!watching)
        return Result::None;
    return watching->stale ? Result::Stale : Result::Current;
}

const core::Computation& ComputingForm::rowOf(QStringView name) const {
    const core::Computation* row = core::computationOf(window()->objectName(), name);
    // A handler names a row of its own window: a name without one is a fault of the program.
    if (!row)
        qFatal("No computation %s of window %s", qPrintable(name.toString()),
               qPrintable(window()->objectName()));
    return *row;
}

bool ComputingForm::compute(QStringView name) {
    const core::Computation& row = rowOf(name);
    Computation computation;
    for (const core::WrittenBox& written : row.writes) {
        if (!written.box)
            continue;
        Output output(boxNamed(written.box));
        for (const char* from : written.from)
            if (from)
                output.from.push_back(boxNamed(from));
        computation.outputs.push_back(std::move(output));
    }
    return run(row, computation);
}

bool ComputingForm::computeInto(QStringView name) {
    const core::Computation& row = rowOf(name);
    TextBox* box = boxNamed(row.writes.front().box);
    Computation computation{.outputs = {box}, .enteredIn = box, .withControl = true};
    return run(row, computation);
}

bool ComputingForm::run(const core::Computation& row, Computation& computation) {
    for (const char* box : row.reads)
        if (box)
            computation.inputs.push_back(boxNamed(box));
    if (!read(computation))
        return conclude(computation);
    take(computation, row.formula(computation.numbers));
    return conclude(computation);
}

TextBox* ComputingForm::boxNamed(const char* name) const {
    return window()->findChild<TextBox*>(QString::fromLatin1(name));
}

bool ComputingForm::read(Computation& computation) {
    if (!computation.enteredIn)
        computation.enteredIn = keyPressBox();
    if (!computation.enteredIn && !computation.inputs.empty())
        computation.enteredIn = computation.inputs.back();
    // A stale result stays so until it is written: a refused computation leaves it stale.
    for (const Output& output : computation.outputs)
        if (resultIn(output.box) != Result::Stale)
            forget(output.box);
    const bool lengths = takesLengths();
    for (TextBox* input : computation.inputs) {
        const auto length =
            lengths ? conversions::readLength(input->text())
                    : conversions::Length{numtext::toNumber(input->text()), {}, {}, input->text()};
        const auto& read = length.number;
        if (read.ok() && !length.unknownUnit.isEmpty()) {
            computation.refusedAt = input;
            computation.refusal =
                Messages::tr("The %1 box names a unit this program does not know: %2. Type a "
                             "number alone, or with one of the units in, ft, yd, mi, mm, cm, m "
                             "and km.")
                    .arg(spokenNameOf(*input), length.unknownUnit);
            return false;
        }
        switch (read.reading) {
        case numtext::Reading::Number:
            computation.numbers.push_back(read.value);
            computation.measured.push_back(
                {input->objectName(), read.value,
                 length.unit ? conversions::lengthSymbol(*length.unit) : QString()});
            continue;
        case numtext::Reading::NotANumber:
            computation.refusal =
                QCoreApplication::translate("ui::ComputingForm", "Type a number in the %1 box.");
            break;
        case numtext::Reading::TooLarge:
            computation.refusal = QCoreApplication::translate(
                "ui::ComputingForm",
                "The number in the %1 box is too large. Type a smaller number.");
            break;
        case numtext::Reading::TooSmall:
            computation.refusal = Messages::tr("The number in the %1 box is too small to compute "
                                               "exactly. Type a larger number.");
            break;
        }
        computation.refusedAt = input;
        computation.refusal = computation.refusal.arg(spokenNameOf(*input));
        // A number written with the other decimal separator or with group separators: the
        // message says how to write it.
        if (const auto advice = numtext::numberAdvice(length.numberText))
            computation.refusal = *advice;
        return false;
    }
    // Every number in the unit of the first box, in the window's order, that names one.
    std::vector<core::Measured> inWindowOrder;
    const auto order = windowOrder(computation.inputs);
    for (const std::size_t i : order)
        inWindowOrder.push_back(computation.measured[i]);
    core::InOneUnit converted = core::inOneUnit(window()->objectName(), inWindowOrder);
    for (std::size_t place = 0; place < order.size(); place++)
        computation.numbers[order[place]] = converted.numbers[place];
    computation.unit = converted.unit;
    computation.converted = std::move(converted.lines);
    return true;
}

bool ComputingForm::takesLengths() const {
    return figure::figureOfWindow(window()->objectName()) != nullptr;
}

bool ComputingForm::conclude(Computation& computation) {
    std::vector<QString> texts;
    for (std::size_t i = 0; i < computation.results.size() && !computation.refused(); i++) {
        const numtext::Worked& result = computation.results[i];
        if (!result.refusal.isEmpty()) {
            computation.refusedAt = computation.inputs.at(result.blamed);
            computation.refusal = result.refusal;
            break;
        }
        const auto magnitude =
            result.underflowed ? numtext::Magnitude::TooSmall : numtext::magnitudeOf(result.value);
        switch (magnitude) {
        case numtext::Magnitude::Shown:
            texts.push_back(numtext::toText(result.value).value_or(QString()));
            continue;
        case numtext::Magnitude::TooLarge:
            computation.refusedAt = boxWithLargest(computation, computation.outputs[i]);
            computation.refusal =
                QCoreApplication::translate(
                    "ui::ComputingForm",
                    "The result is too large. Type a smaller number in the %1 box.")
                    .arg(spokenNameOf(*computation.refusedAt));
            break;
        case numtext::Magnitude::TooSmall:
            computation.refusedAt = boxWithSmallest(computation, computation.outputs[i]);
            computation.refusal = Messages::tr("The result is too small to compute exactly. Type "
                                               "a larger number in the %1 box.")
                                      .arg(spokenNameOf(*computation.refusedAt));
            break;
        }
    }
    if (computation.refused()) {
        refuse(computation.refusedAt, computation.refusal);
        return false;
    }
    const core::Computed value = valueOf(computation, texts);
    // A box read is this computation's input: whatever result it held, it is a number typed now.
    for (TextBox* input : computation.inputs)
        forget(input);
    QStringList said;
    for (std::size_t i = 0; i < value.written.size(); i++) {
        const core::Written& written = value.written[i];
        const Output& output = computation.outputs[i];
        forget(output.box);
        output.box->setText(written.text);
        // Its beginning shows, the sign and the first digits, whatever the box's width.
        output.box->setCursorPosition(0);
        const auto& from = output.from.empty() ? computation.inputs : output.from;
        // Its working begins with the conversions it was worked out after.
        setWorking(output.box, (value.converted + QStringList{written.working}).join(u'\n'));
        watch(output.box, from, computation);
        said << QStringLiteral("%1 %2").arg(
            written.label,
            written.unit.isEmpty() ? written.text : written.text + u' ' + written.unit);
    }
    // The screen reader says the results, each with its box's label, in the order of the
    // outputs, while the focus stays where it is.
    announce(*window(), said.join(QStringLiteral(", ")));
    for (const Companion& companion : program().companions())
        if (companion.computed)
            companion.computed(window(), value);
    return true;
}

core::Computed ComputingForm::valueOf(const Computation& computation,
                                      const std::vector<QString>& texts) const {
    core::Computed value;
    value.window = window()->objectName();
    value.caption = caption();
    for (const std::size_t i : windowOrder(computation.inputs)) {
        const TextBox& input = *computation.inputs[i];
        const core::Measured& measured = computation.measured[i];
        value.read.push_back({input.objectName(), spokenNameOf(input), input.text(),
                              measured.number, measured.unit});
    }
    value.converted = computation.converted;
    for (std::size_t i = 0; i < texts.size(); i++) {
        const TextBox& output = *computation.outputs[i].box;
        const numtext::Worked& result = computation.results[i];
        value.written.push_back(
            {output.objectName(), spokenNameOf(output), result.value, texts[i],
             core::withUnit(result, computation.unit),
             computation.unit ? conversions::lengthSymbol(*computation.unit, result.lengthPower)
                              : QString()});
    }
    for (const numtext::Worked& found : computation.also)
        value.found << core::withUnit(found, computation.unit);
    value.figure = figure::numbersOf(value);
    return value;
}

std::vector<std::size_t> ComputingForm::windowOrder(const std::vector<TextBox*>& boxes) const {
    std::vector<std::size_t> order(boxes.size());
    for (std::size_t i = 0; i < order.size(); i++)
        order[i] = i;
    std::vector<const QWidget*> chain;
    for (QWidget* next = window()->nextInFocusChain(); next && next != window();
         next = next->nextInFocusChain())
        chain.push_back(next);
    const auto place = [&chain](const QWidget* box) {
        return std::find(chain.begin(), chain.end(), box) - chain.begin();
    };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return place(boxes[a]) < place(boxes[b]);
    });
    return order;
}

void ComputingForm::outdated(TextBox* result) {
    ResultWatch* watching = watchOf(result);
    if (!watching || watching->stale)
        return;
    watching->stale = true;
    setWorking(result, {});
    result->setStale(
        (watching->withControl
             ? Messages::tr("This result came from earlier numbers: press Ctrl+Enter in the %1 "
                            "box to compute it again.")
             : QCoreApplication::translate(
                   "ui::ComputingForm",
                   "This result came from earlier numbers: press Enter in the %1 box to compute "
                   "it again."))
            .arg(watching->enterIn));
}

void ComputingForm::setWorking(TextBox* result, const QString& line) {
    const QString copyWorking = QStringLiteral("CopyWorking");
    result->setNote(line); // it ends in the whole text
    if (line.isEmpty()) {
        result->removeMenuCommand(copyWorking);
        return;
    }
    result->putMenuCommand({Messages::tr("Copy Working"),
                            {},
                            [line] { QGuiApplication::clipboard()->setText(line); },
                            copyWorking});
}

void ComputingForm::forget(TextBox* result) {
    setWorking(result, {});
    result->setStale({});
    delete watchOf(result);
}

void ComputingForm::watch(TextBox* result, const std::vector<TextBox*>& workedFrom,
                          const Computation& computation) {
    auto* watching = new ResultWatch(result);
    if (computation.enteredIn)
        watching->enterIn = spokenNameOf(*computation.enteredIn);
    watching->withControl = computation.withControl;
    QObject::connect(result, &QLineEdit::textChanged, watching,
                     [result, written = result->text()](const QString& text) {
                         if (text != written)
                             forget(result);
                     });
    for (const TextBox* source : workedFrom)
        if (source != result)
            QObject::connect(source, &QLineEdit::textChanged, watching,
                             [result] { outdated(result); });
}

void ComputingForm::refuse(TextBox* box, const QString& message) {
    const QPointer<TextBox> target = box;
    msgBox(message, MessageStyle::Exclamation, caption());
    // The window may have closed while the message showed.
    if (!target || !isLoaded() || target->window() != window())
        return;
    target->setFocus(Qt::OtherFocusReason);
    target->selectAll();
}

} // namespace ui

#include "computingform.moc"
