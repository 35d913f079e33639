// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/workings.h"

#include "conversions/length.h"
#include "conversions/temperature.h"
#include "figure/windowfigures.h"
#include "geometry/formulas.h"

#include <initializer_list>
#include <QCoreApplication>
#include <vector>

namespace core {

// The texts of the lines that convert a box's length, for translation.
class UnitWorking {
    Q_DECLARE_TR_FUNCTIONS(core::UnitWorking)
};

namespace {

using conversions::LengthUnit;
using numtext::Worked;

QStringList linesInUnit(const std::vector<Worked>& results, std::optional<LengthUnit> unit) {
    QStringList lines;
    for (const Worked& result : results)
        lines << withUnit(result, unit);
    return lines;
}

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

// Whether exactly these boxes were read.
bool reads(const std::map<QString, double>& read, std::initializer_list<const char*> boxes) {
    if (read.size() != boxes.size())
        return false;
    for (const char* box : boxes)
        if (!read.contains(QString::fromLatin1(box)))
            return false;
    return true;
}

std::optional<QStringList> linesIn(const QString& window, const std::map<QString, double>& read,
                                   std::optional<LengthUnit> unit) {
    const auto linesOf = [unit](const std::vector<Worked>& results) {
        return linesInUnit(results, unit);
    };
    const auto n = [&read](const char* box) { return read.at(QString::fromLatin1(box)); };
    if (window == QLatin1String("Form2")) {
        if (reads(read, {"Text1", "Text2"})) {
            const Worked c = geometry::hypotenuse(n("Text1"), n("Text2"));
            return linesOf({c}) +
                   linesOf(geometry::rightTriangleRest(n("Text1"), n("Text2"), c.value).all());
        }
        if (reads(read, {"Text2", "Text3"})) {
            const Worked a = geometry::leg(geometry::Leg::A, n("Text2"), n("Text3"));
            return linesOf({a}) +
                   linesOf(geometry::rightTriangleRest(a.value, n("Text2"), n("Text3")).all());
        }
        if (reads(read, {"Text1", "Text3"})) {
            const Worked b = geometry::leg(geometry::Leg::B, n("Text1"), n("Text3"));
            return linesOf({b}) +
                   linesOf(geometry::rightTriangleRest(n("Text1"), b.value, n("Text3")).all());
        }
    }
    if (window == QLatin1String("Form4")) {
        if (reads(read, {"Text1", "Text2", "Text4", "Text6"}))
            return linesOf(
                {geometry::planeDistance(n("Text1"), n("Text2"), n("Text4"), n("Text6"))});
        if (reads(read, {"Text1", "Text2", "Text3", "Text4", "Text6", "Text7"}))
            return linesOf({geometry::spaceDistance(n("Text1"), n("Text2"), n("Text3"), n("Text4"),
                                                    n("Text6"), n("Text7"))});
    }
    if (window == QLatin1String("Form9") && reads(read, {"Text1", "Text2", "Text3", "Text4"}))
        return linesOf({geometry::midpointX(n("Text1"), n("Text3")),
                        geometry::midpointY(n("Text2"), n("Text4"))});
    if (window == QLatin1String("Form18") && reads(read, {"Text1"}))
        return linesOf(
            {geometry::circleArea(n("Text1")), geometry::circleCircumference(n("Text1"))});
    if (window == QLatin1String("Form17") && reads(read, {"Text5"}))
        return linesOf(
            {geometry::sphereVolume(n("Text5")), geometry::sphereSurfaceArea(n("Text5"))});
    if (window == QLatin1String("Form7")) {
        if (reads(read, {"Text1"}))
            return linesOf({conversions::celsiusToFahrenheit(n("Text1"))});
        if (reads(read, {"Text2"}))
            return linesOf({conversions::fahrenheitToCelsius(n("Text2"))});
    }
    // The length window: Text1 for inches ... Text8 for kilometers, each written from the one read.
    if (window == QLatin1String("Form8") && read.size() == 1) {
        for (int source = 0; source < conversions::lengthUnitCount; source++) {
            const QString box = QStringLiteral("Text%1").arg(source + 1);
            if (!read.contains(box))
                continue;
            std::vector<Worked> lengths;
            for (int target = 0; target < conversions::lengthUnitCount; target++)
                if (target != source)
                    lengths.push_back(conversions::convertLength(read.at(box),
                                                                 conversions::LengthUnit(source),
                                                                 conversions::LengthUnit(target)));
            return linesOf(lengths);
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<QStringList> workedLines(const QString& window,
                                       const std::map<QString, double>& read) {
    return linesIn(window, read, std::nullopt);
}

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
    const auto lines = linesIn(window, numbers, converted.unit);
    if (!lines)
        return std::nullopt;
    return converted.lines + *lines;
}

} // namespace core
