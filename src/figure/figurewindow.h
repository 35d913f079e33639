// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figure window: the figure of the geometry window that was active last, drawn from each
// computation it concludes and, between them, from its boxes as they stand, redrawn as they
// change. There is one in the program, made on first
// use. It opens beside its window without taking the focus, follows when another geometry window
// becomes active, and closes with the window it shows. It is no window of the program's own list:
// it does not keep the program running.

#include "core/computed.h"
#include "figure/figure.h"

#include <optional>
#include <QPointer>
#include <QWidget>

namespace figure {

// The drawing: paints the figure in the palette's colours. Its accessible name is "Figure", its
// accessible description the figure in words.
class FigureView : public QWidget {
    Q_OBJECT
public:
    explicit FigureView(QWidget* parent);
    void setFigure(Figure figure);
    const Figure& figure() const { return figure_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    Figure figure_;
};

class FigureWindow : public QWidget {
    Q_OBJECT
public:
    FigureWindow();
    ~FigureWindow() override;

    // Shows the figure of that geometry window from now on.
    void follow(QWidget* window);
    // The geometry window whose figure is shown.
    QWidget* source() const { return source_; }
    FigureView* view() const { return view_; }

    // Moves the window beside that one, clear of it and of the worksheet, within the screen;
    // where the student has moved it, it stays.
    void placeBeside(const QWidget* window);
    // Shows the window, leaving the focus where it is: in `focus`, when that had it.
    void showKeepingFocus(QWidget* focus);
    // Brings the window forward and the keyboard to the drawing. Escape takes it back to the
    // geometry window.
    void takeFocus();
    // Reads the numbers of the window shown again, once the event that changed them is over.
    void refreshSoon();
    // Draws the figure of a computation the window shown has just concluded, and says it.
    void showComputed(const Numbers& numbers);
    // The results on the labels rounded so from now on (the student's choice on the worksheet).
    void roundResults(numtext::Rounding rounding);
    // The picture for the clipboard and a file: with the window's caption above the figure.
    void copyFigure();
    void saveFigure();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void refresh();
    QString caption() const;

    FigureView* view_;
    QPointer<QWidget> source_;
    QPointer<QWidget> focusToKeep_;
    bool refreshPending_ = false;
    std::optional<Numbers> shown_; // the numbers of the figure drawn
    numtext::Rounding rounding_;
};

// Whether the window (a top-level widget) has a figure: a row in windowFigures.
bool hasFigure(const QWidget* window);

// Makes a geometry window's figure available, once its controls are built: its boxes' tooltips
// name F2, and a change of any of its boxes redraws the figure from the boxes as they stand.
void attach(QWidget* window);

// From now on the window's figure is the one of that shape (the distance in space, or in the
// plane), redrawn at once if shown.
void shows(QWidget* window, Shape shape);

// A computation the window concluded: its figure is drawn, its results rounded so, if the figure
// window shows that window, and the window's figure is the one of its shape from now on.
void computed(const QWidget* window, const core::Computed& value, numtext::Rounding rounding);

// Shows the figure of the window (a top-level window of the program), beside it, without taking
// the focus, and has a screen reader say it; when the figure window shows that window's figure
// already, it takes the focus instead, on the drawing. A window without a figure (not a geometry
// window) shows none. Its results are rounded so on the labels.
void showFigureFor(const QWidget* window, numtext::Rounding rounding);

// The figure window while it is open, else nullptr.
FigureWindow* figureWindow();

// Closes and destroys the figure window, if it is open.
void closeFigure();

} // namespace figure
