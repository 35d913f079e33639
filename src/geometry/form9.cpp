// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geometry/form9.h"

#include "geometry/formulas.h"

using namespace ui;

namespace {

// The boxes each coordinate of the midpoint comes from, in the order they are read: a and c
// for x, then b and d for y.
constexpr const char* xBoxes[] = {"Text1", "Text3"};
// Index 0 belongs to the first endpoint and index 1 to the second, as in xBoxes. The same list
// serves for reading the numbers and for naming a box afterwards.
constexpr const char* yBoxes[] = {"Text2", "Text4"};

} // namespace

// The result boxes stand between labels that print only "(", "," and ")", so they get their names
// in words through spoken instead of labelledBy. By the tab column the inputs come in the order a,
// b, c, d (1, 4, 6, 7), ahead of the results.
FormDescription Form9::description() const {
    // clang-format off
    return {.name = "Form9", .caption = "Midpoint Formulas", .place = {1140, 1515, 3525, 3870}, .controls = {
        //     name         caption                                          left  top   width height  tab
        frame("Frame1",     "Midpoint formula in 2D",                        {120,  0,    3255, 3255}, 0),
        label("Label1",     "For segment with endpoints (a,b) and (c,d)",    {120,  240,  3015, 255},  2).in("Frame1"),
        label("Label2",     "Endpoint (a)",                                  {120,  720,  1095, 255},  3).in("Frame1"),
        textBox("Text1",                                                     {1200, 720,  1935, 285},  1).in("Frame1").labelledBy("Label2"),
        label("Label3",     "Endpoint (b)",                                  {120,  1200, 975,  255},  5).in("Frame1"),
        textBox("Text2",                                                     {1200, 1200, 1935, 285},  4).in("Frame1").labelledBy("Label3"),
        label("Label4",     "Endpoint (c)",                                  {120,  1680, 975,  255},  8).in("Frame1"),
        textBox("Text3",                                                     {1200, 1680, 1935, 285},  6).in("Frame1").labelledBy("Label4"),
        label("Label5",     "Endpoint (d)",                                  {120,  2160, 975,  255},  9).in("Frame1"),
        textBox("Text4",                                                     {1200, 2160, 1935, 285},  7).in("Frame1").labelledBy("Label5"),
        line("Line1",                                                        120,   2640, 3120, 2640).in("Frame1"),
        label("Label6",     "Midpoint Equals",                               {120,  2760, 975,  375},  11).in("Frame1"),
        label("Label8",     "(",                                             {1200, 2880, 135,  255},  14).in("Frame1").centred(),
        textBox("Text5",                                                     {1320, 2880, 735,  285},  10).in("Frame1").spoken("Midpoint x"),
        label("Label7",     ",",                                             {2040, 3000, 255,  255},  12).in("Frame1").centred(),
        textBox("Text6",                                                     {2280, 2880, 735,  285},  13).in("Frame1").spoken("Midpoint y"),
        label("Label9",     ")",                                             {3000, 2880, 135,  255},  15).in("Frame1").centred(),
        button("Command1",  "Close",                                         {1200, 3480, 855,  375},  16),
    }};
    // clang-format on
}

// Only the box for d, the last input in tab order, starts the computation.
void Form9::connectHandlers() {
    onKeyPress("Text4", &Form9::text4KeyPress);
    onClick("Command1", &Form9::closeClick);
}

// All four coordinates are read before either result is written, so that a box without a
// number leaves both results as they were.
void Form9::text4KeyPress(int& code) {
    // Enter is taken before any box is read, so it is consumed even when a coordinate is missing.
    if (!takeEnter(code))
        return;
    // Both x coordinates are read before the y ones. With b and c both empty, the message
    // therefore names the box of c, "Text3", although b stands above it.
    const auto ac = numbersIn(xBoxes);
    if (!ac)
        return;
    const auto bd = numbersIn(yBoxes);
    if (!bd)
        return;
    // Endpoints (2, 3) and (6, 11) are read as the pairs 2, 6 and 3, 11, and give the midpoint (4,
    // 7).
    const double x = geometry::midpoint((*ac)[0], (*ac)[1]);
    const double y = geometry::midpoint((*bd)[0], (*bd)[1]);
    // One box has to be named for two results. If x is not finite, it is the larger of a and c,
    // whatever y is; otherwise it is the larger of b and d, even when y fits as well. With a =
    // 1e308 and c = 1.5e308 the sum is beyond the range of a double, and an x that is not finite
    // for that reason points to c, "Text3".
    const QString tooLarge =
        std::isfinite(x) ? boxWithLargest(yBoxes, *bd) : boxWithLargest(xBoxes, *ac);
    // Both coordinates go in one call, so they are handled as a pair and not as two separate
    // writes.
    writeResults(tooLarge, {{"Text5", x}, {"Text6", y}});
}

// Leaves without reading the boxes, so a half-typed coordinate does not stand in the way.
void Form9::closeClick() {
    unload();
}
