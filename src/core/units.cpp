// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/units.h"

#include "core/computations.h"
#include "figure/windowfigures.h"

#include <map>
#include <QCoreApplication>

namespace core {

// The texts of the lines that convert a box's length, for translation.
class UnitWorking {
    Q_DECLARE_TR_FUNCTIONS(core::UnitWorking)
};

namespace {

using conversions::LengthUnit;
using numtext::Worked;

// The letter a box's number has in the window's worked lines ("b" for the other leg), from the
// window's figure rows; the box's own name where none has it.
QString letterOf(const QString& window, const QString& box) {
    for (const figure::WindowFigure& drawn : figure::windowFigures) {
        if (window != QLatin1String(drawn.window))
            continue;
        for (std::size_t i = 0; i < drawn.inputs.size(); i++)
            if (drawn.inputs[i] && box == QLatin1String(drawn.inputs[i]))
                return figure::inputLetter(drawn.shape, qsizetype(i));
    }
    return box;
}

// A number with its unit's symbol after it: "50 cm".
QString measure(double number, LengthUnit unit) {
    return numtext::toText(number).value_or(QString()) + u' ' + conversions::lengthSymbol(unit);
}

} // namespace

QString withUnit(const Worked& result, std::optional<LengthUnit> unit) {
    if (!unit || result.working.isEmpty() || result.lengthPower == 0)
        return result.working;
    return result.working + u' ' + conversions::lengthSymbol(*unit, result.lengthPower);
}

InOneUnit inOneUnit(const QString& window, const std::vector<Measured>& read) {
    InOneUnit converted;
    for (const Measured& box : read)
        if (!converted.unit && !box.unit.isEmpty())
            converted.unit = conversions::lengthUnitNamed(box.unit);
    for (const Measured& box : read) {
        const auto unit = conversions::lengthUnitNamed(box.unit);
        if (box.unit.isEmpty() || !unit || !converted.unit || *unit == *converted.unit) {
            converted.numbers.push_back(box.number);
            continue;
        }
        const double number = conversions::convertLength(box.number, *unit, *converted.unit).value;
        converted.numbers.push_back(number);
        //: A length typed in another unit than the first box's, converted to that unit before
        //: the computation: %1 the box's letter, %2 the length typed, %3 the same converted
        //: ("b = 50 cm = 0.5 m").
        converted.lines << UnitWorking::tr("%1 = %2 = %3")
                               .arg(letterOf(window, box.box), measure(box.number, *unit),
                                    measure(number, *converted.unit));
    }
    return converted;
}

std::optional<QStringList> workedLines(const QString& window, const std::vector<Measured>& read) {
    const InOneUnit converted = inOneUnit(window, read);
    std::map<QString, double> numbers;
    for (std::size_t i = 0; i < read.size(); i++)
        numbers[read[i].box] = converted.numbers[i];
    const auto solution = solve(window, numbers);
    if (!solution)
        return std::nullopt;
    QStringList lines = converted.lines;
    for (const Worked& result : solution->solved.written)
        lines << withUnit(result, converted.unit);
    for (const Worked& found : solution->solved.also)
        lines << withUnit(found, converted.unit);
    return lines;
}

} // namespace core
