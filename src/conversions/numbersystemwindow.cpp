// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversions/numbersystem.h"
#include "core/windowids.h"
#include "ui/form.h"
#include "ui/msgbox.h"
#include "worksheet/companion.h"

#include <memory>
#include <optional>
#include <QCoreApplication>

using namespace ui;
using conversions::Base;

// The number system window: one whole number, typed in the selected base and shown in octal,
// decimal or hexadecimal. The box is re-read on every change; choosing a base rewrites it.
class frmNumber : public Form {
    Q_DECLARE_TR_FUNCTIONS(frmNumber)

public:
    using Form::Form;

protected:
    FormDescription description() override;
    void connectHandlers() override;
    void load() override;

private:
    void txtNumberKeyPress(int& code);
    void txtNumberChange();
    void optOctButtonClick();
    void optDecButtonClick();
    void optHexButtonClick();

    // The base of the selected option button, and the option button of a base.
    Base selectedBase() const;
    OptionButton* optionButtonOf(Base base) const;
    void showIn(Base base);
    // Puts the box's text or the selected base back without re-reading or rewriting anything.
    void putBackText(const QString& text);
    void putBackBase(Base base);

    Label* lblNumber = nullptr;
    TextBox* txtNumber = nullptr;
    OptionButton* optOctButton = nullptr;
    OptionButton* optDecButton = nullptr;
    CommandButton* cmdClose = nullptr;
    OptionButton* optHexButton = nullptr;

    // The number last read from the box; none before the first change of the box in this run.
    // It outlives the window.
    std::optional<double> varNumber;

    // The text last read whole from the box, and the base the box is written in: what a refused
    // text or base puts back.
    QString textRead;
    Base textBase = Base::Decimal;
    // True while the window puts back a text or a base: the handlers leave it alone.
    bool puttingBack = false;
};

FormDescription frmNumber::description() {
    // clang-format off
    return {.caption = tr("Number System"), .place = {2160, 1950, 4515, 3390}, .controls = {
        //      member         name            caption               left  top   width height  tab
        label(lblNumber,       "lblNumber",    tr("Enter a number:"), {600,  240,  2175, 255},  5),
        textBox(txtNumber,     "txtNumber",                          {600,  600,  3375, 375},  0).labeledBy(lblNumber).tip(tr("Type a whole number with the digits of the chosen number system; it is read as you type, no Enter needed.")),
        option(optOctButton,   "optOctButton", tr("Use &octal"),     {600,  1332, 1815, 495},  1).tip(tr("Shows the number in octal, with the digits 0 to 7.")),
        option(optDecButton,   "optDecButton", tr("Use &decimal"),   {600,  1920, 1815, 495},  2).initiallySelected().tip(tr("Shows the number in decimal, with the digits 0 to 9.")),
        button(cmdClose,       "cmdClose",     tr("Close"),          {2760, 1920, 1215, 495},  4).closes().tip(tr("Closes this window.")),
        option(optHexButton,   "optHexButton", tr("Use &hexadecimal"), {588,  2520, 1815, 495},  3).tip(tr("Shows the number in hexadecimal, with the digits 0 to 9 and A to F.")),
    }, .font = FontDescription{"MS Sans Serif", 8.25, true}};
    // clang-format on
}

void frmNumber::connectHandlers() {
    onKeyPress(txtNumber, &frmNumber::txtNumberKeyPress);
    onChange(txtNumber, &frmNumber::txtNumberChange);
    onClick(optOctButton, &frmNumber::optOctButtonClick);
    onClick(optDecButton, &frmNumber::optDecButtonClick);
    onClick(optHexButton, &frmNumber::optHexButtonClick);
}

// The box opens empty in decimal; varNumber stays what it was.
void frmNumber::load() {
    textRead.clear();
    textBase = Base::Decimal;
}

Base frmNumber::selectedBase() const {
    if (optOctButton->isChecked())
        return Base::Octal;
    if (optDecButton->isChecked())
        return Base::Decimal;
    return Base::Hexadecimal;
}

OptionButton* frmNumber::optionButtonOf(Base base) const {
    switch (base) {
    case Base::Octal:
        return optOctButton;
    case Base::Hexadecimal:
        return optHexButton;
    case Base::Decimal:
        break;
    }
    return optDecButton;
}

// Only digits of the selected base reach the box, and only while the number they make still fits.
void frmNumber::txtNumberKeyPress(int& code) {
    const bool selection = txtNumber->hasSelectedText();
    const conversions::TypingPlace place{
        txtNumber->text(), selection ? txtNumber->selectionStart() : txtNumber->cursorPosition(),
        selection ? txtNumber->selectionLength() : 0};
    if (!conversions::keepsTypedKey(code, selectedBase(), place))
        code = 0;
}

// A text that cannot be read whole (pasted, for example) is taken back: the box shows its last
// number again, varNumber keeps it, and a message says why.
void frmNumber::txtNumberChange() {
    if (puttingBack)
        return;
    const Base base = selectedBase();
    const QString text = txtNumber->text();
    if (const auto number = conversions::numberInBox(text, base)) {
        varNumber = number;
        textRead = text;
        return;
    }
    putBackText(textRead);
    msgBox(conversions::unreadableMessage(base), MessageStyle::Exclamation, caption());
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
// is written in is selected again, the box and varNumber unchanged. A number typed and rewritten
// goes on the worksheet in both bases.
void frmNumber::showIn(Base base) {
    if (puttingBack)
        return;
    if (const auto text = conversions::numberText(varNumber, base)) {
        const QString typed = textRead;
        const Base typedBase = textBase;
        txtNumber->setText(*text); // its Change re-reads the number in the new base
        textBase = base;
        if (!typed.trimmed().isEmpty() && typedBase != base)
            worksheet::record(worksheet::computation(
                                  window()->objectName(), caption(), {},
                                  {conversions::conversionLine(typed, typedBase, *text, base)}),
                              window());
        return;
    }
    putBackBase(textBase);
    msgBox(conversions::outOfRangeMessage(base), MessageStyle::Exclamation, caption());
}

void frmNumber::putBackText(const QString& text) {
    puttingBack = true;
    txtNumber->setText(text);
    puttingBack = false;
}

void frmNumber::putBackBase(Base base) {
    puttingBack = true;
    optionButtonOf(base)->setChecked(true);
    puttingBack = false;
}

std::unique_ptr<Form> makeNumberSystemWindow(FormHost& program) {
    return std::make_unique<frmNumber>(program);
}
