// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conversions/frmnumber.h"

#include "ui/msgbox.h"

using namespace ui;
using conversions::Base;

namespace {

QString optionButtonOf(Base base) {
    switch (base) {
    case Base::Octal:
        return QStringLiteral("optOctButton");
    case Base::Hexadecimal:
        return QStringLiteral("optHexButton");
    case Base::Decimal:
        break;
    }
    return QStringLiteral("optDecButton");
}

} // namespace

FormDescription frmNumber::description() const {
    // clang-format off
    return {.name = "frmNumber", .caption = "Number System", .place = {2160, 1950, 4515, 3390}, .controls = {
        //      name            caption               left  top   width height  tab
        label("lblNumber",      "Enter a number:",    {600,  240,  2175, 255},  5),
        textBox("txtNumber",                          {600,  600,  3375, 375},  0).labelledBy("lblNumber"),
        option("optOctButton",  "Use &octal",         {600,  1332, 1815, 495},  1),
        option("optDecButton",  "Use &decimal",       {600,  1920, 1815, 495},  2).initiallySelected(),
        button("cmdClose",      "Close",              {2760, 1920, 1215, 495},  4),
        option("optHexButton",  "Use &hexadecimal",   {588,  2520, 1815, 495},  3),
    }, .font = ui::FontDescription{"MS Sans Serif", 8.25, true}};
    // clang-format on
}

void frmNumber::connectHandlers() {
    onKeyPress("txtNumber", &frmNumber::txtNumberKeyPress);
    onChange("txtNumber", &frmNumber::txtNumberChange);
    onClick("optOctButton", &frmNumber::optOctButtonClick);
    onClick("optDecButton", &frmNumber::optDecButtonClick);
    onClick("optHexButton", &frmNumber::optHexButtonClick);
    onClick("cmdClose", &frmNumber::cmdCloseClick);
}

// The box opens empty in decimal; varNumber stays what it was.
void frmNumber::load() {
    textRead.clear();
    textBase = Base::Decimal;
}

Base frmNumber::selectedBase() {
    if (optionButton("optOctButton").isChecked())
        return Base::Octal;
    if (optionButton("optDecButton").isChecked())
        return Base::Decimal;
    return Base::Hexadecimal;
}

// Only digits of the selected base reach the box, and only while the number they make still fits.
void frmNumber::txtNumberKeyPress(int& code) {
    const TextBox& number = box("txtNumber");
    const bool selection = number.hasSelectedText();
    const conversions::TypingPlace place{
        number.text(), selection ? number.selectionStart() : number.cursorPosition(),
        selection ? number.selectionLength() : 0};
    if (!conversions::keepsTypedKey(code, selectedBase(), place))
        code = 0;
}

// A text that cannot be read whole (pasted, for example) is taken back: the box shows its last
// number again, varNumber keeps it, and a message says why.
void frmNumber::txtNumberChange() {
    if (puttingBack)
        return;
    const Base base = selectedBase();
    const QString text = box("txtNumber").text();
    if (const auto number = conversions::numberInBox(text, base)) {
        varNumber = number;
        textRead = text;
        return;
    }
    putBackText(textRead);
    msgBox(conversions::unreadableMessage(base), exclamationStyle, caption());
}

void frmNumber::optOctButtonClick() {
    showIn(Base::Octal);
}

void frmNumber::optDecButtonClick() {
    showIn(Base::Decimal);
}

void frmNumber::optHexButtonClick() {
    showIn(Base::Hexadecimal);
}

// The base just chosen shows varNumber; one that cannot show it is refused, and the base the box
// is written in is selected again, the box and varNumber unchanged.
void frmNumber::showIn(Base base) {
    if (puttingBack)
        return;
    if (const auto text = conversions::numberText(varNumber, base)) {
        box("txtNumber").setText(*text); // its Change re-reads the number in the new base
        textBase = base;
        return;
    }
    putBackBase(textBase);
    msgBox(conversions::outOfRangeMessage(base), exclamationStyle, caption());
}

void frmNumber::putBackText(const QString& text) {
    puttingBack = true;
    box("txtNumber").setText(text);
    puttingBack = false;
}

void frmNumber::putBackBase(Base base) {
    puttingBack = true;
    optionButton(optionButtonOf(base)).setChecked(true);
    puttingBack = false;
}

void frmNumber::cmdCloseClick() {
    unload();
}
