// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The computing windows, one row per computation they make: an example typed into its boxes,
// the box Enter computes it in, the results with their worked lines, the window's help page and
// how its figure's description starts. The tests that go through every computation take their
// rows from here; a new computing window adds its rows here.

#include "core/windowids.h"

#include <QStringList>
#include <vector>

namespace computingwindows {

struct Computation {
    const char* name; // the row's name in test reports
    ui::FormId window;
    QStringList typed;   // "Box=text", in the order typed
    const char* enterIn; // the box Enter computes in
    QStringList results; // "Box=worked line", each line ending in the box's text
    const char* helpPage;
    const char* figure; // how the figure's description starts; null without a figure
};

// With the decimal point, in every language.
inline const std::vector<Computation>& computations() {
    static const std::vector<Computation> rows{
        {"hypotenuse",
         ui::FormId::Form2,
         {"Text1=3", "Text2=4"},
         "Text2",
         {"Text3=c = √(a² + b²) = √(3² + 4²) = √25 = 5"},
         "pythagorean.html",
         "Right triangle"},
        {"distance in the plane",
         ui::FormId::Form4,
         {"Text1=-1", "Text2=2", "Text4=2", "Text6=6"},
         "Text6",
         {"Text5=d = √((x2 − x1)² + (y2 − y1)²) = √((2 − (-1))² + (6 − 2)²) = √(3² + 4²) = √25 = "
          "5"},
         "distance.html",
         "Points"},
        {"distance in space",
         ui::FormId::Form4,
         {"Text1=1", "Text2=2", "Text3=0", "Text4=4", "Text6=6", "Text7=12"},
         "Text7",
         {"Text5=d = √((x2 − x1)² + (y2 − y1)² + (z2 − z1)²) = √((4 − 1)² + (6 − 2)² + (12 − 0)²) "
          "= √(3² + 4² + 12²) = √169 = 13"},
         "distance.html",
         "Box"},
        {"midpoint",
         ui::FormId::Form9,
         {"Text1=-4", "Text2=7", "Text3=4", "Text4=8"},
         "Text4",
         {"Text5=x = (a + c) ÷ 2 = (-4 + 4) ÷ 2 = 0 ÷ 2 = 0",
          "Text6=y = (b + d) ÷ 2 = (7 + 8) ÷ 2 = 15 ÷ 2 = 7.5"},
         "midpoint.html",
         "Segment"},
        {"circle",
         ui::FormId::Form18,
         {"Text1=2.5"},
         "Text1",
         {"Text2=A = π·r² = 3.1415927 × 2.5² = 19.634954375",
          "Text3=C = 2·π·r = 2 × 3.1415927 × 2.5 = 15.7079635"},
         "figures2d.html",
         "Circle"},
        {"sphere",
         ui::FormId::Form17,
         {"Text5=2"},
         "Text5",
         {"Text6=V = (4 ÷ 3)·π·r³ = (4 ÷ 3) × 3.1415927 × 2³ = 33.5103221333333",
          "Text7=S = 4·π·r² = 4 × 3.1415927 × 2² = 50.2654832"},
         "figures3d.html",
         "Sphere"},
        {"Celsius to Fahrenheit",
         ui::FormId::Form7,
         {"Text1=37"},
         "Text1",
         {"Text2=°F = °C × 9 ÷ 5 + 32 = 37 × 9 ÷ 5 + 32 = 98.6"},
         "temperature.html",
         nullptr},
        {"length from inches",
         ui::FormId::Form8,
         {"Text1=18"},
         "Text1",
         {"Text2=Feet = Inches ÷ 12 = 18 ÷ 12 = 1.5",
          "Text5=Millimeters = Inches × 25.4 = 18 × 25.4 = 457.2",
          "Text8=Kilometers = Inches × 2.54E-05 = 18 × 2.54E-05 = 0.0004572"},
         "length.html",
         nullptr},
    };
    return rows;
}

} // namespace computingwindows
