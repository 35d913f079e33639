// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/calculator.h"

#include "ui/msgbox.h"

using namespace ui;

namespace {
// The form and the readout share this background, so the readout is set apart only by its border
// and white text.
constexpr Rgb darkBlue{0, 0, 128};
constexpr Rgb lightGrey{192, 192, 192};
constexpr Rgb white{255, 255, 255};
const FontDescription windowFont{"System", 9.75, true};
const FontDescription readoutFont{"MS Sans Serif", 12, true};
} // namespace

// Control names here must match the strings in connectHandlers() and in the commandButton() and
// labelControl() lookups. Keys that share a name form an array, and element() gives the index
// their click handler receives. The click handlers read the captions of the Number and Operator
// keys back and pass them to the engine, so changing one changes the input too. Columns are 480
// wide with gaps of 120, so the 0 key spans three: 3 * 480 + 2 * 120 = 1680. The captions "0." and
// "." last only until load() replaces them with the engine's texts.
FormDescription Calculator::description() const {
    // clang-format off
    return {.name = "Calculator", .caption = "Calculator", .place = {765, 2190, 3420, 4410},
            .controls = {
        //     name           caption   left  top   width height  tab
        button("Command1",    "Close",  {960,  3840, 1455, 495},  20),
        button("Number",      "7",      {1560, 720,  480,  480},  7).element(7),
        button("Number",      "8",      {2160, 720,  480,  480},  8).element(8),
        button("Number",      "9",      {2760, 720,  480,  480},  9).element(9),
        button("Cancel",      "C",      {720,  720,  480,  480},  10).spoken("Clear"),
        button("CancelEntry", "CE",     {120,  720,  480,  480},  11).spoken("Clear entry"),
        button("Number",      "4",      {1560, 1320, 480,  480},  4).element(4),
        button("Number",      "5",      {2160, 1320, 480,  480},  5).element(5),
        button("Number",      "6",      {2760, 1320, 480,  480},  6).element(6),
        button("Operator",    "+",      {720,  1320, 480,  480},  12).element(1).spoken("Plus"),
        button("Operator",    "-",      {120,  1320, 480,  480},  13).element(3).spoken("Minus"),
        button("Number",      "1",      {1560, 1920, 480,  480},  1).element(1),
        button("Number",      "2",      {2160, 1920, 480,  480},  2).element(2),
        button("Number",      "3",      {2760, 1920, 480,  480},  3).element(3),
        button("Operator",    "X",      {720,  1920, 480,  480},  14).element(2).spoken("Multiply"),
        button("Operator",    "/",      {120,  1920, 480,  480},  15).element(0).spoken("Divide"),
        button("Number",      "0",      {1560, 2520, 1680, 495},  0).element(0),
        button("Decimal",     ".",      {720,  2520, 495,  495},  18).spoken("Decimal point"),
        button("Operator",    "=",      {120,  3120, 3135, 495},  16).element(4).spoken("Equals")
                                                                  .backColor(lightGrey),
        button("Percent",     "%",      {120,  2520, 495,  480},  17).spoken("Percent"),
        label("Readout",      "0.",     {120,  105,  3135, 390},  19).backColor(darkBlue)
                                                                  .foreColor(white)
                                                                  .bordered()
                                                                  .aligned(Align::Right)
                                                                  .withFont(readoutFont),
    }, .border = Border::FixedSingle, .font = windowFont, .back = darkBlue,
       .icon = ":/icons/calculator"};
    // clang-format on
}

// Number and Operator are each connected once for the whole array, and their handlers take the
// index of the clicked key; the other handlers take no argument.
void Calculator::connectHandlers() {
    onClick("Number", &Calculator::numberClick);
    onClick("Decimal", &Calculator::decimalClick);
    onClick("Cancel", &Calculator::cancelClick);
    onClick("CancelEntry", &Calculator::cancelEntryClick);
    onClick("Operator", &Calculator::operatorClick);
    onClick("Percent", &Calculator::percentClick);
    onClick("Command1", &Calculator::command1Click);
}

// The engine goes first, because its load steps set the display text and the decimal caption that
// the next two calls copy to the controls.
void Calculator::load() {
    engine_.load();
    showDisplay();
    showDecimalCaption();
}

// The digit a key types is its caption.
void Calculator::numberClick(int index) {
    engine_.digit(commandButton("Number", index).text());
    showDisplay();
}

void Calculator::decimalClick() {
    engine_.decimalPoint();
    showDisplay();
}

// C copies the decimal key's caption from the engine again, as load() does; CE refreshes the
// display alone.
void Calculator::cancelClick() {
    engine_.clear();
    showDisplay();
    showDecimalCaption();
}

void Calculator::cancelEntryClick() {
    engine_.clearEntry();
    showDisplay();
}

// An operator is known by its key's caption.
void Calculator::operatorClick(int index) {
    showOutcome(engine_.operatorKey(commandButton("Operator", index).text()));
}

// Percent can be refused like an operator key, for example on a zero divisor, so its result also
// goes through showOutcome().
void Calculator::percentClick() {
    showOutcome(engine_.percent());
}

void Calculator::command1Click() {
    unload();
}

// Common end of the keys that compute: a refusal is reported first, and the readout is refreshed
// afterwards.
void Calculator::showOutcome(calculator::Refusal refusal) {
    if (refusal != calculator::Refusal::None) {
        msgBox(calculator::refusalMessage(refusal), exclamationStyle, "Calculator");
        // The window may have been unloaded while the message box was open; its controls must then
        // be left alone.
        if (!isLoaded())
            return;
    }
    // Reached after a refusal too, so the readout shows whatever text the engine holds now.
    showDisplay();
}

// The readout is only a copy: the engine computes from its own display text and never reads the
// label.
void Calculator::showDisplay() {
    labelControl("Readout").setText(engine_.display());
}

void Calculator::showDecimalCaption() {
    commandButton("Decimal").setText(engine_.decimalCaption());
}
