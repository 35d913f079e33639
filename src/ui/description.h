// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A window described as data: its caption, client area and a table of controls, all in twips
// (1440 per inch; 15 twips are one device-independent pixel). The runtime builds the widgets
// from this description when the window loads, and puts each one in the member of the window
// that its line binds; on Unload the members are null again.
//
//   label(label1, "Label1", "One Leg", {240, 120, 1215, 255}, 3),
//   textBox(text1, "Text1", {240, 360, 3255, 285}, 0).labeledBy(label1),
//
// Each helper takes the member by reference with the type of its kind, so a member that does not
// exist or holds another kind of control does not compile; and only a button's helper gives a
// line that can close its window or open another (.closes(), .opens(id)).

#include "ui/formid.h"

#include <array>
#include <cstddef>
#include <optional>
#include <QString>
#include <utility>
#include <variant>
#include <vector>

namespace ui {

class CommandButton;
class Label;
class TextBox;
class Frame;
class OptionButton;
class Line;
class Image;
class PictureBox;

enum class Kind { CommandButton, Label, TextBox, Frame, OptionButton, Line, Image, PictureBox };

// The member a control's widget goes into; which alternative it holds is the control's kind, in
// the order of Kind.
using ControlSlot = std::variant<CommandButton**, Label**, TextBox**, Frame**, OptionButton**,
                                 Line**, Image**, PictureBox**>;

inline Kind kindOf(const ControlSlot& slot) {
    return Kind(slot.index());
}

// A control of the window named by its member, of any kind: for lists such as the stacking.
struct ControlRef {
    template <class Widget>
    ControlRef(Widget*& member) // implicit, so that a list of members reads as a list
        : slot(&member) {}
    ControlSlot slot;
};

// Left, Top, Width, Height in twips (for a line: x1, y1, x2, y2).
struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
};

// A font as a window description names it ("MS Sans Serif", "System").
struct FontDescription {
    QString family{};
    double points = 8.0;
    bool bold = false;
};

enum class Align { Left, Right, Center };

inline constexpr int noTabIndex = -1;

// What a command button's click does besides its handler: close its own window or show another.
struct Verb {
    enum Action { Close, Open } action = Close;
    FormId target{};
};

struct ControlDescription {
    ControlSlot slot{};
    QString name{};
    QString caption{};
    Twips place{};
    int tabIndex = noTabIndex;
    int index = -1;              // position in a control array; -1 for a plain control
    Frame** container = nullptr; // the frame holding the control; null for the window
    Label** label = nullptr;     // the label that names a box (its accessible name)
    QString accessibleName{}; // spoken name where the caption does not say it ("X" is "Multiply")
    Align align = Align::Left;
    std::optional<Rgb> back{}; // background color
    std::optional<Rgb> fore{}; // text color
    bool windowBack = false;   // background in the window's own background color
    std::optional<FontDescription> font{};
    bool tabStop = true;
    bool border = false;       // a label's thin single border
    bool elideAtStart = false; // a label's text too long for it shows its end after an ellipsis
    bool readOnOpen = false;   // a label screen readers read when its window opens
    bool statusBar = false;    // a label screen readers take for its window's status bar
    bool selected = false;     // an option button selected when the window opens
    QString picture{};         // resource path of a picture box's or an image's bitmap
    QString tipText{};         // tooltip and accessible description: what to type, what it does
    std::vector<Verb> verbs{}; // run in the order written, before the click handler

    Kind kind() const { return kindOf(slot); }
};

// A line of a window's table as its helper below makes it: the description, and the settings that
// read after it (".in(frame1).labeledBy(label1)"), each returning the line for the next.
template <class Self> struct DescribedControl : ControlDescription {
    explicit DescribedControl(ControlDescription described)
        : ControlDescription(std::move(described)) {}

    Self& in(Frame*& frame) {
        container = &frame;
        return self();
    }
    Self& labeledBy(Label*& named) {
        label = &named;
        return self();
    }
    Self& spoken(const QString& name) {
        accessibleName = name;
        return self();
    }
    Self& aligned(Align a) {
        align = a;
        return self();
    }
    Self& centered() { return aligned(Align::Center); }
    Self& backColor(Rgb c) {
        back = c;
        return self();
    }
    Self& windowBackColor() {
        windowBack = true;
        return self();
    }
    Self& foreColor(Rgb c) {
        fore = c;
        return self();
    }
    Self& withFont(FontDescription f) {
        font = f;
        return self();
    }
    Self& notTabStop() {
        tabStop = false;
        return self();
    }
    Self& bordered() {
        border = true;
        return self();
    }
    Self& elidedAtStart() {
        elideAtStart = true;
        return self();
    }
    // A label whose text is the window's message: screen readers read the window's messages, in
    // table order, when it opens (not again when it becomes active once more).
    Self& readWhenOpened() {
        readOnOpen = true;
        return self();
    }
    // A label that screen readers present as its window's status bar (the calculator's display):
    // their status bar command reads it, and the window's announcements are made in it.
    Self& presentedAsStatusBar() {
        statusBar = true;
        return self();
    }
    Self& initiallySelected() {
        selected = true;
        return self();
    }
    // The control's tooltip, which is also its accessible description.
    Self& tip(const QString& text) {
        tipText = text;
        return self();
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

// A line of any kind but a command button.
struct Control : DescribedControl<Control> {
    using DescribedControl::DescribedControl;
};

// A command button's line: only a button can close its window or open another.
struct Button : DescribedControl<Button> {
    using DescribedControl::DescribedControl;

    // A click of the button unloads its window.
    Button& closes() {
        verbs.push_back({Verb::Close, {}});
        return *this;
    }
    // A click of the button shows the window `id`.
    Button& opens(FormId id) {
        verbs.push_back({Verb::Open, id});
        return *this;
    }
};

enum class Border {
    Sizable,     // the default: resizable, with minimize and maximize buttons
    FixedSingle, // not resizable, no maximize button
};

// What assistive tools are told a window is: a frame for a window the user works in, a dialog
// for one that tells something and is read out whole when it opens.
enum class WindowRole {
    Frame,
    Dialog,
};

struct FormDescription {
    QString caption{};
    Twips place{}; // the client area on the screen
    std::vector<ControlDescription> controls{};
    Border border = Border::Sizable;
    std::optional<FontDescription> font{};
    std::optional<Rgb> back{};
    QString icon{}; // resource path prefix, e.g. ":/icons/calculator" (-16.png, -32.png, ...)
    // Controls whose stacking the description fixes, topmost first; the others keep the default
    // (labels, lines and images beneath, later rows above earlier ones).
    std::vector<ControlRef> stackingTopmostFirst{};
    WindowRole role = WindowRole::Frame;
};

// A control with a caption: what the helpers of the captioned kinds below share.
inline ControlDescription captioned(ControlSlot slot, const QString& name, const QString& caption,
                                    Twips place, int tabIndex) {
    return {.slot = slot, .name = name, .caption = caption, .place = place, .tabIndex = tabIndex};
}

// One helper per control kind, so that a description reads like a table.
inline Button button(CommandButton*& member, const QString& name, const QString& caption,
                     Twips place, int tabIndex) {
    return Button(captioned(&member, name, caption, place, tabIndex));
}
// Element `index` of a control array of buttons: its object name is "Name(index)".
template <std::size_t N>
Button button(std::array<CommandButton*, N>& array, int index, const QString& name,
              const QString& caption, Twips place, int tabIndex) {
    ControlDescription control =
        captioned(&array.at(std::size_t(index)), name, caption, place, tabIndex);
    control.index = index;
    return Button(std::move(control));
}
inline Control label(Label*& member, const QString& name, const QString& caption, Twips place,
                     int tabIndex) {
    return Control(captioned(&member, name, caption, place, tabIndex));
}
inline Control textBox(TextBox*& member, const QString& name, Twips place, int tabIndex) {
    return Control({.slot = &member, .name = name, .place = place, .tabIndex = tabIndex});
}
inline Control frame(Frame*& member, const QString& name, const QString& caption, Twips place,
                     int tabIndex) {
    return Control(captioned(&member, name, caption, place, tabIndex));
}
inline Control option(OptionButton*& member, const QString& name, const QString& caption,
                      Twips place, int tabIndex) {
    return Control(captioned(&member, name, caption, place, tabIndex));
}
inline Control line(Line*& member, const QString& name, int x1, int y1, int x2, int y2) {
    return Control({.slot = &member, .name = name, .place = {x1, y1, x2, y2}});
}
inline Control pictureBox(PictureBox*& member, const QString& name, const QString& picture,
                          Twips place, int tabIndex) {
    return Control(
        {.slot = &member, .name = name, .place = place, .tabIndex = tabIndex, .picture = picture});
}
inline Control image(Image*& member, const QString& name, const QString& picture, Twips place) {
    return Control({.slot = &member, .name = name, .place = place, .picture = picture});
}

// The object name of a control: "Number(7)" for element 7 of the array "Number".
inline QString objectNameOf(const QString& name, int index) {
    return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

} // namespace ui
