// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/calcengine.h"
#include "ui/form.h"
#include "ui/msgbox.h"

#include <array>
#include <memory>

using namespace ui;

// The pocket calculator: a display strip over a keypad of digit, operator and clear keys. The
// keys only pass their clicks to the engine, which keeps the display text and the calculator's
// variables; the engine lives with the window object, so its values survive Close.
class Calculator : public Form {
public:
    using Form::Form;

protected:
    FormDescription description() override;
    void connectHandlers() override;
    void load() override;

private:
    void numberClick(int index);
    void decimalClick();
    void cancelClick();
    void cancelEntryClick();
    void operatorClick(int index);
    void percentClick();

    // Shows the message of a refused computation, then the engine's display.
    void showOutcome(calculator::Refusal refusal);
    void showDisplay();
    void showDecimalCaption();

    CommandButton* command1 = nullptr;
    std::array<CommandButton*, 10> number{};
    CommandButton* cancel = nullptr;
    CommandButton* cancelEntry = nullptr;
    std::array<CommandButton*, 5> operators{};
    CommandButton* decimal = nullptr;
    CommandButton* percent = nullptr;
    Label* readout = nullptr;

    calculator::CalcEngine engine_;
};

namespace {
constexpr Rgb darkBlue{0, 0, 128};
constexpr Rgb lightGray{192, 192, 192};
constexpr Rgb white{255, 255, 255};
const FontDescription windowFont{"System", 9.75, true};
const FontDescription readoutFont{"MS Sans Serif", 12, true};
} // namespace

FormDescription Calculator::description() {
    // clang-format off
    return {.name = "Calculator", .caption = "Calculator", .place = {765, 2190, 3420, 4410},
            .controls = {
        //     member           name           caption   left  top   width height  tab
        button(command1,        "Command1",    "Close",  {960,  3840, 1455, 495},  20).closes(),
        button(number, 7,       "Number",      "7",      {1560, 720,  480,  480},  7),
        button(number, 8,       "Number",      "8",      {2160, 720,  480,  480},  8),
        button(number, 9,       "Number",      "9",      {2760, 720,  480,  480},  9),
        button(cancel,          "Cancel",      "C",      {720,  720,  480,  480},  10).spoken("Clear"),
        button(cancelEntry,     "CancelEntry", "CE",     {120,  720,  480,  480},  11).spoken("Clear entry"),
        button(number, 4,       "Number",      "4",      {1560, 1320, 480,  480},  4),
        button(number, 5,       "Number",      "5",      {2160, 1320, 480,  480},  5),
        button(number, 6,       "Number",      "6",      {2760, 1320, 480,  480},  6),
        button(operators, 1,    "Operator",    "+",      {720,  1320, 480,  480},  12).spoken("Plus"),
        button(operators, 3,    "Operator",    "-",      {120,  1320, 480,  480},  13).spoken("Minus"),
        button(number, 1,       "Number",      "1",      {1560, 1920, 480,  480},  1),
        button(number, 2,       "Number",      "2",      {2160, 1920, 480,  480},  2),
        button(number, 3,       "Number",      "3",      {2760, 1920, 480,  480},  3),
        button(operators, 2,    "Operator",    "X",      {720,  1920, 480,  480},  14).spoken("Multiply"),
        button(operators, 0,    "Operator",    "/",      {120,  1920, 480,  480},  15).spoken("Divide"),
        button(number, 0,       "Number",      "0",      {1560, 2520, 1680, 495},  0),
        button(decimal,         "Decimal",     ".",      {720,  2520, 495,  495},  18).spoken("Decimal point"),
        button(operators, 4,    "Operator",    "=",      {120,  3120, 3135, 495},  16).spoken("Equals")
                                                                                .backColor(lightGray),
        button(percent,         "Percent",     "%",      {120,  2520, 495,  480},  17).spoken("Percent"),
        label(readout,          "Readout",     "0.",     {120,  105,  3135, 390},  19).backColor(darkBlue)
                                                                                .foreColor(white)
                                                                                .bordered()
                                                                                .aligned(Align::Right)
                                                                                .withFont(readoutFont),
    }, .border = Border::FixedSingle, .font = windowFont, .back = darkBlue,
       .icon = ":/icons/calculator"};
    // clang-format on
}

void Calculator::connectHandlers() {
    onClick(number, &Calculator::numberClick);
    onClick(decimal, &Calculator::decimalClick);
    onClick(cancel, &Calculator::cancelClick);
    onClick(cancelEntry, &Calculator::cancelEntryClick);
    onClick(operators, &Calculator::operatorClick);
    onClick(percent, &Calculator::percentClick);
}

void Calculator::load() {
    engine_.load();
    showDisplay();
    showDecimalCaption();
}

// The digit a key types is its caption.
void Calculator::numberClick(int index) {
    engine_.digit(number[index]->text());
    showDisplay();
}

void Calculator::decimalClick() {
    engine_.decimalPoint();
    showDisplay();
}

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
    showOutcome(engine_.operatorKey(operators[index]->text()));
}

void Calculator::percentClick() {
    showOutcome(engine_.percent());
}

void Calculator::showOutcome(calculator::Refusal refusal) {
    if (refusal != calculator::Refusal::None) {
        msgBox(calculator::refusalMessage(refusal), exclamationStyle, "Calculator");
        if (!isLoaded())
            return;
    }
    showDisplay();
}

void Calculator::showDisplay() {
    readout->setText(engine_.display());
}

void Calculator::showDecimalCaption() {
    decimal->setText(engine_.decimalCaption());
}

std::unique_ptr<Form> makeCalculatorWindow(FormHost& program) {
    return std::make_unique<Calculator>(program);
}
