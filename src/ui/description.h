// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A window described as data: its caption, client area and a table of controls, all in twips
// (1440 per inch; 15 twips are one device-independent pixel). The runtime builds the widgets
// from this description when the window loads.
//
//   label("Label1", "One Leg", {240, 120, 1215, 255}, 3),
//   textBox("Text1", {240, 360, 3255, 285}, 0).labelledBy("Label1"),

#include <optional>
#include <QString>
#include <vector>

namespace ui {

enum class Kind { CommandButton, Label, TextBox, Frame, OptionButton, Line, Image, PictureBox };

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

enum class Align { Left, Right, Centre };

inline constexpr int noTabIndex = -1;

struct ControlDescription {
    QString name{};
    Kind kind = Kind::Label;
    QString caption{};
    Twips place{};
    int tabIndex = noTabIndex;
    int index = -1;           // position in a control array; -1 for a plain control
    QString container{};      // the frame holding the control; empty for the window
    QString label{};          // the label that names a box (its accessible name)
    QString accessibleName{}; // spoken name where the caption does not say it ("X" is "Multiply")
    Align align = Align::Left;
    std::optional<Rgb> back{}; // background colour
    std::optional<Rgb> fore{}; // text colour
    bool windowBack = false;   // background in the window's own background colour
    std::optional<FontDescription> font{};
    bool tabStop = true;
    bool border = false;   // a label's thin single border
    bool selected = false; // an option button selected when the window opens
    QString picture{};     // resource path of a picture box's or an image's bitmap

    ControlDescription& in(const QString& frame) {
        container = frame;
        return *this;
    }
    ControlDescription& element(int arrayIndex) {
        index = arrayIndex;
        return *this;
    }
    ControlDescription& labelledBy(const QString& labelName) {
        label = labelName;
        return *this;
    }
    ControlDescription& spoken(const QString& name) {
        accessibleName = name;
        return *this;
    }
    ControlDescription& aligned(Align a) {
        align = a;
        return *this;
    }
    ControlDescription& centred() { return aligned(Align::Centre); }
    ControlDescription& backColor(Rgb c) {
        back = c;
        return *this;
    }
    ControlDescription& windowBackColor() {
        windowBack = true;
        return *this;
    }
    ControlDescription& foreColor(Rgb c) {
        fore = c;
        return *this;
    }
    ControlDescription& withFont(FontDescription f) {
        font = f;
        return *this;
    }
    ControlDescription& notTabStop() {
        tabStop = false;
        return *this;
    }
    ControlDescription& bordered() {
        border = true;
        return *this;
    }
    ControlDescription& initiallySelected() {
        selected = true;
        return *this;
    }
};

enum class Border {
    Sizable,     // the default: resizable, with minimise and maximise buttons
    FixedSingle, // not resizable, no maximise button
};

struct FormDescription {
    QString name{};
    QString caption{};
    Twips place{}; // the client area on the screen
    std::vector<ControlDescription> controls{};
    Border border = Border::Sizable;
    std::optional<FontDescription> font{};
    std::optional<Rgb> back{};
    QString icon{}; // resource path prefix, e.g. ":/icons/calculator" (-16.png, -32.png, ...)
    // Controls whose stacking the description fixes, topmost first; the others keep the default
    // (labels, lines and images beneath, later rows above earlier ones).
    std::vector<QString> stackingTopmostFirst{};
};

// A control with a caption: what the helpers of the captioned kinds below share.
inline ControlDescription captioned(Kind kind, const QString& name, const QString& caption,
                                    Twips place, int tabIndex) {
    return {.name = name, .kind = kind, .caption = caption, .place = place, .tabIndex = tabIndex};
}

// One helper per control kind, so that a description reads like a table.
inline ControlDescription button(const QString& name, const QString& caption, Twips place,
                                 int tabIndex) {
    return captioned(Kind::CommandButton, name, caption, place, tabIndex);
}
inline ControlDescription label(const QString& name, const QString& caption, Twips place,
                                int tabIndex) {
    return captioned(Kind::Label, name, caption, place, tabIndex);
}
inline ControlDescription textBox(const QString& name, Twips place, int tabIndex) {
    return {.name = name, .kind = Kind::TextBox, .place = place, .tabIndex = tabIndex};
}
inline ControlDescription frame(const QString& name, const QString& caption, Twips place,
                                int tabIndex) {
    return captioned(Kind::Frame, name, caption, place, tabIndex);
}
inline ControlDescription option(const QString& name, const QString& caption, Twips place,
                                 int tabIndex) {
    return captioned(Kind::OptionButton, name, caption, place, tabIndex);
}
inline ControlDescription line(const QString& name, int x1, int y1, int x2, int y2) {
    return {.name = name, .kind = Kind::Line, .place = {x1, y1, x2, y2}};
}
inline ControlDescription pictureBox(const QString& name, const QString& picture, Twips place,
                                     int tabIndex) {
    return {.name = name,
            .kind = Kind::PictureBox,
            .place = place,
            .tabIndex = tabIndex,
            .picture = picture};
}
inline ControlDescription image(const QString& name, const QString& picture, Twips place) {
    return {.name = name, .kind = Kind::Image, .place = place, .picture = picture};
}

// The object name of a control: "Number(7)" for element 7 of the array "Number".
inline QString objectNameOf(const QString& name, int index) {
    return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

} // namespace ui
