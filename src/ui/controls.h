// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The control kinds of a window, on Qt widgets, with the behavior the windows rely on.

#include "ui/contextmenu.h"

#include <functional>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

namespace ui {

// A command button whose caption word-wraps and centers when it does not fit on one line, and
// which Enter clicks as well as Space when it has the focus.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// A single-line text box. Keys that type a character are offered to the KeyPress handler first,
// with the character's code; the handler may change the code, and 0 discards the key. It holds
// any text pasted into it whole: nothing is cut at a length limit.
//
// A box can be given a note of the moment, shown as its tooltip and its accessible description
// in place of its own; when the note goes, the box's own tooltip comes back. Its right-click
// menu offers its edit commands, the commands its window adds, and Help.
//
// A box without the focus shows the beginning of its text; a text too long for it ends in an
// ellipsis at the cut edge ("-1234.5…"), and the whole text is in its tooltip and accessible
// description besides its value. A result that no longer follows from its boxes' numbers is
// drawn in italics, in the palette's placeholder colour made readable (7 : 1 at least), with a
// note in its tooltip that says so.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent);
    std::function<void(int& code)> onKeyPress;

    // The tooltip and accessible description of the moment, in place of every other; the empty
    // text takes it away.
    void setNote(const QString& note);

    // A command of the box's right-click menu, after the box's own and before Help. Its keys run
    // it while the box has the focus (the window's own keys, as F2, are taken before).
    void addMenuCommand(MenuCommand command);
    // A command named so, first of the commands added; one that had the name goes.
    void putMenuCommand(MenuCommand command);
    void removeMenuCommand(const QString& name);

    // Draws the text as a result that came from earlier numbers, the note saying so in the
    // tooltip; an empty note draws it as any text again.
    void setStale(const QString& note);
    bool isDrawnStale() const { return !staleNote_.isEmpty(); }

    // The text as the box draws it: whole while it fits or while the box has the focus (then it
    // scrolls with the cursor), else its beginning and an ellipsis.
    QString shownText() const;

    // The code a key press types: printable characters, Enter 13, Backspace 8, Escape 27,
    // Ctrl+letter 1 to 26, Ctrl+Space and Ctrl+@ 0; -1 for keys that type nothing (Delete,
    // arrows, Home, End, Alt combinations).
    static int characterCode(const QKeyEvent& event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The command of the box whose keys the key press is, if any.
    const MenuCommand* commandOfKeys(const QKeyEvent& event) const;
    // Where the line of text lies, as the line edit places it.
    QRect lineRect() const;
    bool textIsCut() const;
    // The tooltip and accessible description: the note, else the whole text when it is cut and
    // the note of a stale text, else the box's own tooltip.
    void updateTip();

    QString note_;
    QString staleNote_;
    QString ownTip_;        // the box's tooltip while it shows nothing of its own
    bool tipTaken_ = false; // the tooltip is this box's composition, ownTip_ holds its own
    bool paletteWasSet_ = false;
    QPalette ownPalette_; // the palette while not stale
    std::vector<MenuCommand> menuCommands_;
};

// A label: opaque, word-wrapped plain text, top-left aligned unless the description says so.
// One elided at the start shows a single line: a text too long for it appears as an ellipsis and
// the end of the text ("…4567."). Its text, which assistive tools read, stays whole.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent);
    void setElidedAtStart(bool elided);
    // The text as the label draws it.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the text is drawn: the contents less the margin and, beside a border, the indent.
    QRect textArea() const;

    bool elidedAtStart_ = false;
};

// A captioned box: an etched border whose top line runs through the middle of the caption. Its
// inside is the window's own color, the same as the opaque labels on it.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// An option button. Tab and Shift+Tab into its group land on the group's selected button.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

// A straight line between two points; it takes no input.
class Line : public QWidget {
    Q_OBJECT
public:
    explicit Line(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A bordered box that shows its picture unscaled from the top-left inside the border, cut off
// where it does not fit. It can take the focus, and then shows a focus mark.
class PictureBox : public QFrame {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

// A picture without border that takes no input.
class Image : public QLabel {
    Q_OBJECT
public:
    explicit Image(QWidget* parent);
};

} // namespace ui
