// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/computations.h"

#include "conversions/length.h"
#include "conversions/temperature.h"
#include "geometry/formulas.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace core {
namespace {

using numtext::Solved;
using numtext::Worked;
using Numbers = std::span<const double>;

// The row reads Text1 then Text2, so n[0] is leg a and n[1] is leg b. The formula indexes n
// without a size check; solve calls it only once every box of the row has given a number.
Solved hypotenuse(Numbers n) {
    const Worked c = geometry::hypotenuse(n[0], n[1]);
    // The rest of the triangle is worked out from the same c that is written, so the working
    // agrees with the result box.
    return {{c}, geometry::rightTriangleRest(n[0], n[1], c.value).all()};
}

// This row reads Text2 and Text3, so n[0] is leg b and n[1] the hypotenuse. The sides go on in the
// order a, b, c, with the computed leg first: 4 and 5 give a = 3, then the call with 3, 4, 5.
Solved legA(Numbers n) {
    const Worked a = geometry::leg(geometry::Leg::A, n[0], n[1]);
    return {{a}, geometry::rightTriangleRest(a.value, n[0], n[1]).all()};
}

Solved legB(Numbers n) {
    // Here n[0] is leg a, so the computed leg goes in the middle below: 3 and 5 give b = 4, again
    // passed as 3, 4, 5.
    const Worked b = geometry::leg(geometry::Leg::B, n[0], n[1]);
    return {{b}, geometry::rightTriangleRest(n[0], b.value, n[1]).all()};
}

// The length window's boxes, Text1 for inches ... Text8 for kilometers.
constexpr std::array<const char*, conversions::lengthUnitCount> lengthBoxes{
    "Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"};

// A length in the seven other units, in box order.
template <int source> Solved lengthFrom(Numbers n) {
    Solved lengths;
    // The casts need the units numbered in box order. This loop must skip and order its targets
    // exactly as lengthRow does, since results and written boxes are paired by position.
    for (int target = 0; target < conversions::lengthUnitCount; target++)
        if (target != source)
            lengths.written.push_back(conversions::convertLength(
                n[0], conversions::LengthUnit(source), conversions::LengthUnit(target)));
    return lengths;
}

// The length window's row for the box read: named as that box, it writes the seven others.
template <int source> constexpr Computation lengthRow() {
    Computation row{"Form8", lengthBoxes[source], {lengthBoxes[source]}, {}, &lengthFrom<source>};
    std::size_t written = 0;
    // written falls one behind target once the source is skipped, which leaves no gap: for source
    // 2, Text4 (target 3) goes to writes[2]. The seven others fill writes completely.
    for (int target = 0; target < conversions::lengthUnitCount; target++)
        if (target != source)
            row.writes[written++] = {lengthBoxes[std::size_t(target)]};
    return row;
}

// clang-format off
constexpr Computation computations[] = {
    //  window    name               reads                                                writes
    {"Form2",  "hypotenuse",     {"Text1", "Text2"},                                   {{{"Text3"}}}, &hypotenuse},
    {"Form2",  "leg a",          {"Text2", "Text3"},                                   {{{"Text1"}}}, &legA},
    {"Form2",  "leg b",          {"Text1", "Text3"},                                   {{{"Text2"}}}, &legB},
    // The boxes in the order the window reads them: x2, x1, y2, y1 (then z1, z2).
    {"Form4",  "plane distance", {"Text4", "Text1", "Text6", "Text2"},                 {{{"Text5"}}},
     [](Numbers n) { return Solved{{geometry::planeDistance(n[1], n[3], n[0], n[2])}}; }},
    {"Form4",  "space distance", {"Text4", "Text1", "Text6", "Text2", "Text3", "Text7"}, {{{"Text5"}}},
     [](Numbers n) { return Solved{{geometry::spaceDistance(n[1], n[3], n[4], n[0], n[2], n[5])}}; }},
    // a and c for x, then b and d for y.
    {"Form9",  "midpoint",       {"Text1", "Text3", "Text2", "Text4"},
     {{{"Text5", {"Text1", "Text3"}}, {"Text6", {"Text2", "Text4"}}}},
     [](Numbers n) { return Solved{{geometry::midpointX(n[0], n[1]), geometry::midpointY(n[2], n[3])}}; }},
    {"Form18", "circle",         {"Text1"},                                            {{{"Text2"}, {"Text3"}}},
     [](Numbers n) { return Solved{{geometry::circleArea(n[0]), geometry::circleCircumference(n[0])}}; }},
    {"Form17", "sphere",         {"Text5"},                                            {{{"Text6"}, {"Text7"}}},
     [](Numbers n) { return Solved{{geometry::sphereVolume(n[0]), geometry::sphereSurfaceArea(n[0])}}; }},
    {"Form7",  "Celsius",        {"Text1"},                                            {{{"Text2"}}},
     [](Numbers n) { return Solved{{conversions::celsiusToFahrenheit(n[0])}}; }},
    {"Form7",  "Fahrenheit",     {"Text2"},                                            {{{"Text1"}}},
     [](Numbers n) { return Solved{{conversions::fahrenheitToCelsius(n[0])}}; }},
    lengthRow<0>(), lengthRow<1>(), lengthRow<2>(), lengthRow<3>(),
    lengthRow<4>(), lengthRow<5>(), lengthRow<6>(), lengthRow<7>(),
};
// clang-format on

std::size_t readCount(const Computation& row) {
    // solve uses this count as the length of the filled part of reads, so a row must name its
    // boxes first and leave the null places at the end.
    return std::size_t(std::count_if(row.reads.begin(), row.reads.end(),
                                     [](const char* box) { return box != nullptr; }));
}

} // namespace

// Both texts must match exactly, case included. The pointer leads into the constant table, so it
// stays valid and is not to be deleted.
const Computation* computationOf(const QString& window, QStringView name) {
    for (const Computation& row : computations)
        if (window == QLatin1String(row.window) && name == QLatin1String(row.name))
            return &row;
    return nullptr;
}

// The set of boxes picks the row, not its name: on Form2, Text1 with Text3 gives "leg b". Two rows
// of one window must not read the same set, or the earlier would always win.
std::optional<Solution> solve(const QString& window, const std::map<QString, double>& read) {
    for (const Computation& row : computations) {
        // Equal counts rule out extra boxes. Without this test, the six boxes of a space distance
        // would already match the plane distance row.
        if (window != QLatin1String(row.window) || read.size() != readCount(row))
            continue;
        std::vector<double> numbers;
        // The map is sorted by box name, but the formula needs the row's order: the plane distance
        // takes Text4, Text1, Text6, Text2.
        for (std::size_t i = 0; i < readCount(row); i++) {
            const auto box = read.find(QString::fromLatin1(row.reads[i]));
            // A missing box leaves numbers short, so the size test after the loop passes over this
            // row and the search goes on.
            if (box == read.end())
                break;
            numbers.push_back(box->second);
        }
        if (numbers.size() == read.size())
            return Solution{&row, row.formula(numbers)};
    }
    return std::nullopt;
}

std::optional<QStringList> workedLines(const QString& window,
                                       const std::map<QString, double>& read) {
    const auto solution = solve(window, read);
    if (!solution)
        return std::nullopt;
    QStringList lines;
    // A result without a text adds its empty line too, so the lines keep the positions of the
    // written boxes.
    for (const Worked& result : solution->solved.written)
        lines << result.working;
    for (const Worked& found : solution->solved.also)
        lines << found.working;
    return lines;
}

} // namespace core
