// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conversions/length.h"

#include "numtext/numtext.h"

#include <initializer_list>
#include <QCoreApplication>

namespace conversions {

// The texts of the worked lines, for translation.
class LengthWorking {
    Q_DECLARE_TR_FUNCTIONS(conversions::LengthWorking)
};

namespace {

enum class Operation { Same, Times, DividedBy };

struct Factor {
    Operation operation;
    double value;
};

constexpr Factor same{Operation::Same, 1};
constexpr Factor times(double f) {
    return {Operation::Times, f};
}
constexpr Factor dividedBy(double f) {
    return {Operation::DividedBy, f};
}

// Row: the unit converted from; column: the unit converted to. Within a system a larger unit
// divides by the whole-number ratio and a smaller one multiplies by it; customary to metric
// multiplies by the exact factor of 1 inch = 25.4 millimeters; metric to customary multiplies by
// the reciprocal cut to 10 significant digits, except centimeters to inches, which divides by 2.54.
// clang-format off
constexpr Factor factors[lengthUnitCount][lengthUnitCount] = {
    //  inches                  feet                      yards                     miles                       millimeters       centimeters        meters            kilometers
    {same,                    dividedBy(12),            dividedBy(36),            dividedBy(63360),           times(25.4),      times(2.54),       times(0.0254),    times(2.54e-05)},
    {times(12),               same,                     dividedBy(3),             dividedBy(5280),            times(304.8),     times(30.48),      times(0.3048),    times(0.0003048)},
    {times(36),               times(3),                 same,                     dividedBy(1760),            times(914.4),     times(91.44),      times(0.9144),    times(0.0009144)},
    {times(63360),            times(5280),              times(1760),              same,                       times(1609344),   times(160934.4),   times(1609.344),  times(1.609344)},
    {times(0.03937007874),    times(0.003280839895),    times(0.001093613298),    times(6.213711922e-07),     same,             dividedBy(10),     dividedBy(1000),  dividedBy(1000000)},
    {dividedBy(2.54),         times(0.03280839895),     times(0.01093613298),     times(6.213711922e-06),     times(10),        same,              dividedBy(100),   dividedBy(100000)},
    {times(39.37007874),      times(3.280839895),       times(1.093613298),       times(0.0006213711922),     times(1000),      times(100),        same,             dividedBy(1000)},
    {times(39370.07874),      times(3280.839895),       times(1093.613298),       times(0.6213711922),        times(1000000),   times(100000),     times(1000),      same},
};
// clang-format on

// A unit as its box's label names it.
QString nameOf(LengthUnit unit) {
    switch (unit) {
    case LengthUnit::Inches:
        return LengthWorking::tr("Inches");
    case LengthUnit::Feet:
        return LengthWorking::tr("Feet");
    case LengthUnit::Yards:
        return LengthWorking::tr("Yards");
    case LengthUnit::Miles:
        return LengthWorking::tr("Miles");
    case LengthUnit::Millimeters:
        return LengthWorking::tr("Millimeters");
    case LengthUnit::Centimeters:
        return LengthWorking::tr("Centimeters");
    case LengthUnit::Meters:
        return LengthWorking::tr("Meters");
    case LengthUnit::Kilometers:
        return LengthWorking::tr("Kilometers");
    }
    return {};
}

double converted(double value, Factor factor) {
    switch (factor.operation) {
    case Operation::Times:
        return value * factor.value;
    case Operation::DividedBy:
        return value / factor.value;
    case Operation::Same:
        break;
    }
    return value;
}

// The symbols and the English names of the units, in the order of LengthUnit.
struct Spellings {
    const char* symbol;
    std::initializer_list<const char*> names;
};
const Spellings spellings[lengthUnitCount] = {
    {"in", {"inch", "inches"}},
    {"ft", {"foot", "feet"}},
    {"yd", {"yard", "yards"}},
    {"mi", {"mile", "miles"}},
    {"mm", {"millimeter", "millimeters", "millimetre", "millimetres"}},
    {"cm", {"centimeter", "centimeters", "centimetre", "centimetres"}},
    {"m", {"meter", "meters", "metre", "metres"}},
    {"km", {"kilometer", "kilometers", "kilometre", "kilometres"}},
};

} // namespace

QString lengthSymbol(LengthUnit unit) {
    return QString::fromLatin1(spellings[int(unit)].symbol);
}

QString lengthSymbol(LengthUnit unit, int power) {
    switch (power) {
    case 0:
        return {};
    case 2:
        return lengthSymbol(unit) + u'²';
    case 3:
        return lengthSymbol(unit) + u'³';
    default:
        return lengthSymbol(unit);
    }
}

std::optional<LengthUnit> lengthUnitNamed(QStringView name) {
    for (int unit = 0; unit < lengthUnitCount; unit++) {
        if (name.compare(QLatin1String(spellings[unit].symbol), Qt::CaseInsensitive) == 0)
            return LengthUnit(unit);
        for (const char* spelled : spellings[unit].names)
            if (name.compare(QLatin1String(spelled), Qt::CaseInsensitive) == 0)
                return LengthUnit(unit);
    }
    return std::nullopt;
}

Length readLength(QStringView text) {
    const QStringView trimmed = text.trimmed();
    // The word at the end: letters only, so that an exponent's digits stay with the number.
    qsizetype start = trimmed.size();
    while (start > 0 && trimmed.at(start - 1).isLetter())
        start--;
    const QStringView word = trimmed.sliced(start);
    const QStringView number = trimmed.first(start);
    const auto unit = lengthUnitNamed(word);
    const bool aUnit = unit || word.size() > 1; // a single letter is a slip ("5x"), not a unit
    if (!aUnit || number.trimmed().isEmpty())
        return {numtext::toNumber(text), std::nullopt, {}, text.toString()};
    const numtext::NumberResult read = numtext::toNumber(number);
    if (read.reading == numtext::Reading::NotANumber)
        return {read, std::nullopt, {}, number.toString()};
    if (unit)
        return {read, unit, {}, number.toString()};
    return {read, std::nullopt, word.toString(), number.toString()};
}

numtext::Worked convertLength(double value, LengthUnit from, LengthUnit to) {
    const Factor factor = factors[int(from)][int(to)];
    if (factor.operation == Operation::Same)
        return {value};
    return numtext::worked(converted(value, factor), [&](const QString& result) {
        const QString line = factor.operation == Operation::Times
                                 //: A length converted by multiplying: %1 the unit converted to,
                                 //: %2 the unit converted from, %3 the factor, %4 the length given.
                                 ? QCoreApplication::translate("conversions::LengthWorking",
                                                               "%1 = %2 × %3 = %4 × %3 = %5")
                                 //: A length converted by dividing: as above, with ÷.
                                 : QCoreApplication::translate("conversions::LengthWorking",
                                                               "%1 = %2 ÷ %3 = %4 ÷ %3 = %5");
        return line.arg(nameOf(to), nameOf(from),
                        numtext::operand(factor.value, numtext::Place::AfterOperator),
                        numtext::operand(value, numtext::Place::First), result);
    });
}

} // namespace conversions
