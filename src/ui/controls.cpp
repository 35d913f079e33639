// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls.h"
#include "ui/appearance.h"

#include "ui/appearance.h"
#include "ui/enterkey.h"
#include "ui/form.h"

#include <algorithm>
#include <limits>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>
#include <QStylePainter>

namespace ui {

// Adapts Qt widgets by overriding their painting, key and focus events, and mostly hands an event
// to the base class when nothing special applies. The text box has the most state: text changes,
// resizes, notes and staleness all end in updateTip, which alone decides the tooltip. Its
// painting, shownText and tooltip share the measurements of lineRect and textIsCut, so they agree
// on when a text is too long. A key press in it goes to the box's menu commands first, then to
// onKeyPress, then to QLineEdit.
CommandButton::CommandButton(QWidget* parent)
    : QPushButton(parent) {}

// The style draws the bevel from an option without text, and the caption is then drawn here,
// because the style's own button label does not word-wrap.
void CommandButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // A pressed button's caption moves with the bevel, by the style's own shift.
    if (isDown()) {
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }
    int flags = Qt::AlignCenter | Qt::TextWordWrap;
    // One of the two mnemonic flags must be set: without either, drawText would print the "&" of a
    // caption such as "&Close" as a character.
    flags |= style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this) ? Qt::TextShowMnemonic
                                                                             : Qt::TextHideMnemonic;
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(area, flags, caption);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent) {
    // Qt's default limit of 32767 characters would cut a longer paste without a word, and the
    // windows would then read a number the user never typed.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, &TextBox::updateTip);
}

// The note is kept apart from staleNote_, so taking it away brings back whatever the cut text and
// the stale note call for at that time.
void TextBox::setNote(const QString& note) {
    note_ = note;
    updateTip();
}

// Palette and font change only when the box turns stale or stops being so. With "a" and then "b"
// as notes, the second call replaces the text alone; going on would save the stale palette as
// ownPalette_ and lose the real one.
void TextBox::setStale(const QString& note) {
    if (note.isEmpty() == staleNote_.isEmpty()) {
        staleNote_ = note;
        updateTip();
        return;
    }
    staleNote_ = note;
    if (!note.isEmpty()) {
        // Read before setPalette below, which sets this attribute itself. A box that had no
        // palette of its own gets an empty one back later, and so inherits from its parent and the
        // application again instead of keeping a frozen copy.
        paletteWasSet_ = testAttribute(Qt::WA_SetPalette);
        ownPalette_ = palette();
        // Muted, yet readable, and in italics: the colour alone does not say it. The colour is
        // chosen at 7 : 1, so that the small letters' smoothed strokes keep 4.5 : 1.
        QPalette stale = ownPalette_;
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            stale.setColor(group, QPalette::Text,
                           readableOn(stale.color(group, QPalette::Base),
                                      stale.color(group, QPalette::PlaceholderText),
                                      stale.color(group, QPalette::Text), 7.0));
        setPalette(stale);
    } else {
        setPalette(paletteWasSet_ ? ownPalette_ : QPalette());
    }
    // Only the italic property changes; family, size and weight stay. The tooltip is updated after
    // the font, because italics can have other widths and so change whether the text is cut.
    QFont drawn = font();
    drawn.setItalic(!note.isEmpty());
    setFont(drawn);
    updateTip();
}

// A note stands alone; otherwise the cut text and the stale note share the tip, one per line. A
// cut "123456789" with the stale note "Old" gives those two lines, setNote("x") gives "x" only,
// and setNote of an empty text gives the two lines again.
void TextBox::updateTip() {
    QStringList lines;
    if (!note_.isEmpty()) {
        lines << note_;
    } else {
        if (textIsCut())
            lines << text();
        if (!staleNote_.isEmpty())
            lines << staleNote_;
    }
    if (lines.isEmpty()) {
        if (tipTaken_) {
            tipTaken_ = false;
            setToolTip(ownTip_);
            setAccessibleDescription(ownTip_);
        }
        return;
    }
    // The box's own tooltip is saved only on the change from own to composed. Saving it on each
    // call would store a composed tip as the box's own, and it would then never go away.
    if (!tipTaken_) {
        tipTaken_ = true;
        ownTip_ = toolTip();
    }
    const QString tip = lines.join(u'\n');
    setToolTip(tip);
    setAccessibleDescription(tip);
}

QRect TextBox::lineRect() const {
    // As QLineEdit lays out its line: the contents less the text margins, less its own margins
    // of 2 pixels beside and 1 above and below, the line centred in the height.
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                               .marginsRemoved(textMargins());
    const QFontMetrics metrics = fontMetrics();
    const int height = std::max(metrics.boundingRect(displayText()).height(), metrics.height());
    constexpr int besideMargin = 2;
    // Contents at x 3, 100 wide and 20 high, with a text height of 15, give x 5, width 96 and a
    // top offset of (20 - 15 + 1) / 2 = 3: the odd pixel goes above the line.
    return {contents.x() + besideMargin, contents.y() + (contents.height() - height + 1) / 2,
            contents.width() - 2 * besideMargin, height};
}

// A text exactly as wide as the line still fits. The focus plays no part here, so the tooltip
// keeps the whole text while the user edits it.
bool TextBox::textIsCut() const {
    return fontMetrics().horizontalAdvance(displayText()) > lineRect().width();
}

QString TextBox::shownText() const {
    if (hasFocus() || !textIsCut())
        return displayText();
    return fontMetrics().elidedText(displayText(), Qt::ElideRight, lineRect().width());
}

// The condition must stay the same as in shownText, which tells callers what is drawn here.
void TextBox::paintEvent(QPaintEvent* event) {
    if (hasFocus() || !textIsCut()) {
        QLineEdit::paintEvent(event);
        return;
    }
    // Without the focus a text too long shows its beginning (a result's sign and first digits)
    // and an ellipsis where it is cut, wherever the cursor was left.
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    // QLineEdit's painting is skipped on this path, so the panel with its background and border
    // has to be drawn first.
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect line = lineRect();
    // The clip is the contents, 2 pixels wider than the line on either side, which leaves room for
    // slanted letters that reach past their advance width.
    painter.setClipRect(style()
                            ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                            .marginsRemoved(textMargins()));
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(line, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, shownText());
}

// A new width can cut a text that fitted, or make room for one that was cut, without any
// textChanged signal.
void TextBox::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    updateTip();
}

void TextBox::addMenuCommand(MenuCommand command) {
    menuCommands_.push_back(std::move(command));
}

// Replacing goes by name, so give the command one: an empty name matches all commands added
// without a name and removes them. Being first also makes it win in commandOfKeys over a later
// command with the same keys.
void TextBox::putMenuCommand(MenuCommand command) {
    removeMenuCommand(command.name);
    menuCommands_.insert(menuCommands_.begin(), std::move(command));
}

void TextBox::removeMenuCommand(const QString& name) {
    std::erase_if(menuCommands_,
                  [&name](const MenuCommand& command) { return command.name == name; });
}

// The window's companion commands are appended to a copy, so they are asked for afresh at each
// opening and do not pile up in menuCommands_.
void TextBox::contextMenuEvent(QContextMenuEvent* event) {
    std::vector<MenuCommand> commands = menuCommands_;
    for (MenuCommand& companion : companionCommands(window()))
        commands.push_back(std::move(companion));
    popupMenu(*this, event->globalPos(), commands, EditCommands::First);
}

// The pointer leads into menuCommands_ and holds only until that list changes. The first enabled
// match wins; a disabled command is passed over, so a later one with the same keys can still run.
const MenuCommand* TextBox::commandOfKeys(const QKeyEvent& event) const {
    // Return and the keypad's Enter are one key, Enter.
    const Qt::Key key =
        event.key() == Qt::Key_Return ? Qt::Key_Enter : static_cast<Qt::Key>(event.key());
    // The comparison is exact. A command for Enter must be given Qt::Key_Enter, since Return has
    // been turned into it here, and a sequence of several key presses never matches a single one.
    const QKeySequence pressed(QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, key));
    for (const MenuCommand& command : menuCommands_)
        if (!command.keys.isEmpty() && command.enabled && command.keys == pressed)
            return &command;
    return nullptr;
}

int TextBox::characterCode(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const int key = event.key();
    // Tested before Ctrl, so that Ctrl+Alt with a letter gives -1 and not a control code.
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return -1;
    if (modifiers & Qt::ControlModifier) {
        // Ctrl+A gives 1 and Ctrl+C gives 3. Shift is not looked at, so Ctrl+Shift+C gives 3 too.
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return key - Qt::Key_A + 1;
        if (key == Qt::Key_Space || key == Qt::Key_At)
            return 0;
        return -1;
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return enterKey;
    case Qt::Key_Backspace:
        return backspaceKey;
    case Qt::Key_Escape:
        return escapeKey;
    default:
        break;
    }
    const QString text = event.text();
    if (text.isEmpty())
        return -1;
    // The code is one UTF-16 unit: a character made of a surrogate pair is reported by its first
    // half. Keys whose text is a control character, such as Tab (9) or Delete (127), count as
    // typing nothing.
    const QChar first = text.front();
    if (first.unicode() < 32 || first.unicode() == 127 ||
        (!first.isPrint() && !first.isSurrogate()))
        return -1;
    return first.unicode();
}

// A command's keys never reach onKeyPress. An unchanged code passes the original event on, so
// Ctrl+C (3) still copies, and Ctrl+Space, whose code is 0 already, is not discarded when the
// handler leaves it alone.
void TextBox::keyPressEvent(QKeyEvent* event) {
    if (const MenuCommand* command = commandOfKeys(*event)) {
        // The box's own commands answer to the keys their menu lines show.
        const auto run = command->run; // it may change the box's commands
        event->accept();
        run();
        return;
    }
    const int code = characterCode(*event);
    if (code < 0 || !onKeyPress) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    int changed = code;
    onKeyPress(changed);
    if (changed == code) {
        QLineEdit::keyPressEvent(event);
    } else {
        // The handler discarded the key (0) or typed another character in its place.
        if (changed >= 32 && changed != 127 && !isReadOnly())
            insert(QString(QChar(changed)));
        event->accept();
    }
}

Label::Label(QWidget* parent)
    : QLabel(parent) {
    // By default QLabel guesses whether a text is rich text, and would then take one that looks
    // like markup as such.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

// Eliding measures the text as one line, so word wrap goes off with it and comes back without it.
void Label::setElidedAtStart(bool elided) {
    elidedAtStart_ = elided;
    setWordWrap(!elided);
    update();
}

// Follows QLabel's layout, so that text drawn here starts where QLabel would put it. A negative
// indent means automatic: beside a border, with an "x" 7 pixels wide and no margin, it is 7 / 2 =
// 3 pixels. Centered text gets no indent.
QRect Label::textArea() const {
    QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int indent = this->indent();
    if (indent < 0 && frameWidth() > 0)
        indent = fontMetrics().horizontalAdvance(u'x') / 2 - margin();
    if (indent > 0) {
        if (alignment() & Qt::AlignLeft)
            area.setLeft(area.left() + indent);
        if (alignment() & Qt::AlignRight)
            area.setRight(area.right() - indent);
    }
    return area;
}

QString Label::shownText() const {
    const int width = textArea().width();
    if (!elidedAtStart_ || fontMetrics().horizontalAdvance(text()) <= width)
        return text();
    return fontMetrics().elidedText(text(), Qt::ElideLeft, width);
}

void Label::paintEvent(QPaintEvent* event) {
    const QString shown = shownText();
    // Accented capitals ("Área") rise above the font's ascent, out of a text drawn from the
    // label's top: the text comes down by as much inside the label, which stays where it is.
    const int rise = riseAboveAscent(fontMetrics(), shown);
    if (shown == text() && rise == 0) {
        QLabel::paintEvent(event);
        return;
    }
    // Calls QFrame and not QLabel, which would draw the whole text a second time beneath the shown
    // one.
    QFrame::paintEvent(event);
    QPainter painter(this);
    int flags = int(alignment());
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    // As in QLabel, "&" marks a shortcut only when the label has a buddy; otherwise it is drawn as
    // a character.
    if (buddy())
        flags |= Qt::TextShowMnemonic;
    style()->drawItemText(&painter, textArea().adjusted(0, rise, 0, 0), flags, palette(),
                          isEnabled(), shown, foregroundRole());
}

Frame::Frame(QWidget* parent)
    : QGroupBox(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void Frame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int middle = metrics.height() / 2;
    // The 2 pixels taken off make room for the light copy shifted by 1. In a frame 100 wide, the
    // dark rectangle runs from 0 to 98, since drawRect reaches one pixel past the width, and the
    // light one from 1 to 99, the last column.
    const QRect border = rect().adjusted(0, middle, -2, -2);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(border);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(border.translated(1, 1));
    if (title().isEmpty())
        return;
    const int indent = 8;
    const QRect caption(indent, 0, metrics.horizontalAdvance(title()) + 2, metrics.height());
    // Wipes out the border behind the caption, so it must come after both rectangles and before
    // the text; the 2 extra pixels leave a gap of 1 on each side.
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    // An accented capital ("Área") would rise out of the frame's top: the caption comes down.
    const int rise = riseAboveAscent(metrics, title());
    // Top and bottom both move, because the text is centered in the height: moving the top alone
    // would lower it by only half the rise.
    painter.drawText(caption.adjusted(1, rise, 0, rise), Qt::AlignLeft | Qt::AlignVCenter, title());
}

OptionButton::OptionButton(QWidget* parent)
    : QRadioButton(parent) {}

// Only Tab and Shift+Tab are redirected, so a click or an arrow key can still focus an unselected
// button. The group is the parent's direct children, so the button needs a parent. The selected
// button takes the base path when its own event comes, which ends the redirection; with none
// selected that can take the focus, it stays here.
void OptionButton::focusInEvent(QFocusEvent* event) {
    const bool tabbed =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (tabbed && !isChecked())
        for (auto* other : parentWidget()->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly))
            if (other->isChecked() && other->isEnabled() && other->isVisible()) {
                other->setFocus(event->reason());
                return;
            }
    QRadioButton::focusInEvent(event);
}

Line::Line(QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

// The longer side decides the direction, so lines are horizontal or vertical only: 100 by 1 pixels
// gives a line from (0, 0) to (99, 0).
void Line::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    if (width() >= height())
        painter.drawLine(0, 0, width() - 1, 0);
    else
        painter.drawLine(0, 0, 0, height() - 1);
}

PictureBox::PictureBox(QWidget* parent)
    : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
}

void PictureBox::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

// The clip keeps a large picture off the border. The focus mark is drawn last, over the picture
// and one pixel inside the contents, so that the picture cannot cover it.
void PictureBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect inside = contentsRect();
    painter.setClipRect(inside);
    painter.drawPixmap(inside.topLeft(), picture_);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = inside.adjusted(1, 1, -1, -1);
        painter.setClipping(false);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

Image::Image(QWidget* parent)
    : QLabel(parent) {
    // QLabel would otherwise center the picture vertically when the widget is taller than it.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
}

} // namespace ui
