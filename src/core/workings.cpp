// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/workings.h"

#include "conversions/length.h"
#include "conversions/temperature.h"
#include "geometry/formulas.h"

#include <initializer_list>
#include <vector>

namespace core {
namespace {

using numtext::Worked;

// Rebuilds the worked lines of a finished computation by running its formulas again on the stored
// numbers. The window's name and the exact set of boxes read together select the case, since one
// window can compute different things from different boxes. Each case calls the geometry or
// conversion functions, and their results pass through one helper that keeps only the working
// text, in the order given. A combination that matches no case yields no value.
QStringList linesOf(const std::vector<Worked>& results) {
    QStringList lines;
    for (const Worked& result : results)
        lines << result.working;
    return lines;
}

// Whether exactly these boxes were read.
bool reads(const std::map<QString, double>& read, std::initializer_list<const char*> boxes) {
    // With equal sizes and no name listed twice, finding every listed box proves the sets are the
    // same. An extra box therefore fails here: six boxes read never pass for the four of a plane
    // distance.
    if (read.size() != boxes.size())
        return false;
    for (const char* box : boxes)
        if (!read.contains(QString::fromLatin1(box)))
            return false;
    return true;
}

} // namespace

std::optional<QStringList> workedLines(const QString& window,
                                       const std::map<QString, double>& read) {
    // The map's at() throws for a box that was not read, so call this only after reads() has
    // confirmed the names.
    const auto n = [&read](const char* box) { return read.at(QString::fromLatin1(box)); };
    if (window == QLatin1String("Form2")) {
        if (reads(read, {"Text1", "Text2"})) {
            // The side worked out here goes on as a number into the rest of the triangle, so its
            // own line comes first and the others build on it.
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
        // Text3 and Text7 are read only for the distance in space; their absence selects the
        // plane.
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
        // Finds the one box read by its number, which is one more than the unit's index: Text3
        // gives source 2, and the lines then follow for targets 0, 1, 3 and on.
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
    // Also reached when the window is known but its boxes fit no case, or when nothing was read.
    return std::nullopt;
}

} // namespace core
