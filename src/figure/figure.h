// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figure of a geometry window, worked out from the numbers of its boxes: what to draw (lines,
// ellipses, points), where, with which labels, and the sentences that go with it. Nothing here
// draws; figurepainter.h paints a Figure onto any QPainter.
//
// A figure is in drawing units: x to the right, y upward, one unit for both directions, so that
// a painter scales it as a whole. When the figure is drawn to scale, the drawing units are the
// numbers' own units scaled by one factor; when it is not, the reason is in its sentences.
//
// Every label shows a number as its box shows it: an input as typed, a result while it is
// current (the caller passes an empty text for a result that is not), a computed length (a
// triangle's leg between two points) as a result box would write it.

#include "numtext/numtext.h"
#include "numtext/rounding.h"

#include <QCoreApplication>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace figure {

// Which figure a window shows.
enum class Shape {
    RightTriangle, // inputs: the legs a, b; result: the hypotenuse c
    PlaneDistance, // inputs: x1, y1, x2, y2; result: the distance d
    SpaceDistance, // inputs: x1, y1, z1, x2, y2, z2; result: the distance d
    Midpoint,      // inputs: the endpoints' a, b, c, d; results: the midpoint's x, y
    Circle,        // input: the radius r; results: the area A, the circumference C
    Sphere,        // input: the radius r; results: the volume V, the surface area S
};

// A box as the figure reads it: its text as the box shows it (without the spaces around it) and
// the number it holds, if it holds one.
struct Number {
    QString text;
    numtext::Reading reading = numtext::Reading::NotANumber;
    double value = 0;

    bool isNumber() const { return reading == numtext::Reading::Number; }
    friend bool operator==(const Number&, const Number&) = default;
};

// A number a computation read or wrote, with the text its box showed: nothing is read again.
Number computedNumber(const QString& text, double value);
// A box's text as typed, read once; the empty text of a result that is not current holds none.
Number typedNumber(const QString& text);

// The numbers of a window: those of its input boxes and of its result boxes, each in the order
// of its shape above. A result's text is empty while the result is not current (never computed,
// or an input changed since). `names` names the input boxes as the window's labels read ("One
// Leg"), for the sentences that ask for a number; without them an input is named by its letter.
struct Numbers {
    Shape shape = Shape::RightTriangle;
    QList<Number> inputs;
    QList<Number> results;
    QStringList names = {};

    friend bool operator==(const Numbers&, const Numbers&) = default;
};

// The numbers of boxes as typed, each text read once.
Numbers typedNumbers(Shape shape, const QStringList& inputs, const QStringList& results,
                     const QStringList& names = {});

// How a line is drawn.
enum class Pen {
    Edge,   // an edge of the figure
    Result, // the length the window computes (hypotenuse, distance, radius)
    Dashed, // a construction line: the legs between two points, a hidden edge
    Grid,   // the coordinate grid
    Axis,   // a coordinate axis
    Mark,   // a right-angle mark, the marks of equal halves
};

// A polyline; closed, it is a polygon.
struct Path {
    QList<QPointF> points;
    Pen pen = Pen::Edge;
    bool closed = false;
};

// An ellipse with axes along x and y, or the arc of it from startDegrees (0 on the right,
// counter-clockwise) over spanDegrees. A shaded one has its inside filled.
struct Ellipse {
    QPointF centre;
    double rx = 0;
    double ry = 0;
    Pen pen = Pen::Edge;
    bool shaded = false;
    double startDegrees = 0;
    double spanDegrees = 360;
};

// A text at a point. It lies on the side `towards` points to (a direction in drawing units,
// y upward), just clear of the point; with a null direction it is centred on the point. A tick's
// label is drawn smaller than a value's.
struct Label {
    QPointF anchor;
    QString text;
    QPointF towards;
    bool tick = false;
};

struct Figure {
    Shape shape = Shape::RightTriangle;
    // False when the numbers cannot be drawn at all: the sentences say why.
    bool drawn = false;
    // Whether one scale holds for every length drawn.
    bool toScale = false;
    // Drawing units per unit of the numbers, along x and along y: equal when drawn to scale.
    QPointF scale;
    // The region to show, in drawing units (its top is its largest y).
    QRectF view;
    QList<Path> paths;
    QList<Ellipse> ellipses;
    QList<QPointF> points;
    QList<Label> labels;
    // What to read under the drawing: the scale, a degenerate case, what is missing.
    QStringList notes;
    // The figure in words, with the same numbers, for assistive tools.
    QString description;
};

// The figure of those numbers; its results' labels rounded as given (the boxes' digits without).
Figure figureOf(const Numbers& numbers, numtext::Rounding rounding = {});

// The letter of the shape's input in the worked lines and on the figure ("a", "x1", "r").
QString inputLetter(Shape shape, qsizetype input);

// One length this many times another would leave the smaller one a line of a few pixels: from
// this ratio on, the smaller one is drawn at a readable length and the figure not to scale.
inline constexpr double collapseRatio = 50;

} // namespace figure
