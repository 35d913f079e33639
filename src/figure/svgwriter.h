// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A paint device that writes what is painted on it as an SVG drawing: lines, polygons, ellipses,
// paths, rectangles and text, with their pens, brushes and fonts. It knows what the figures
// paint, not the whole of QPainter (no pictures, no gradients, no clipping). The program keeps it
// to itself rather than load Qt's SVG module with every start for one menu command.

#include <memory>
#include <QByteArray>
#include <QPaintDevice>
#include <QSizeF>
#include <QString>

namespace figure {

class SvgEngine;

class SvgWriter : public QPaintDevice {
public:
    // A drawing of that size, in pixels at 96 per inch, with its title and description.
    SvgWriter(QSizeF size, QString title, QString description);
    ~SvgWriter() override;
    SvgWriter(const SvgWriter&) = delete;
    SvgWriter& operator=(const SvgWriter&) = delete;

    QPaintEngine* paintEngine() const override;
    // The whole document, once the painter has ended.
    QByteArray svg() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSizeF size_;
    QString title_;
    QString description_;
    std::unique_ptr<SvgEngine> engine_;
};

} // namespace figure
