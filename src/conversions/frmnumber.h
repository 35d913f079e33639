// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "conversions/numbersystem.h"
#include "ui/form.h"

#include <optional>

// The number system window: one whole number, typed in the selected base and shown in octal,
// decimal or hexadecimal. The box is re-read on every change; choosing a base rewrites it.
class frmNumber : public ui::Form {
public:
    explicit frmNumber(ui::Program& program)
        : Form(program, ui::FormId::frmNumber) {}

protected:
    ui::FormDescription description() const override;
    void connectHandlers() override;
    void load() override;

private:
    void txtNumberKeyPress(int& code);
    void txtNumberChange();
    void optOctButtonClick();
    void optDecButtonClick();
    void optHexButtonClick();
    void cmdCloseClick();

    // The base of the selected option button.
    conversions::Base selectedBase();
    void showIn(conversions::Base base);
    // Puts the box's text or the selected base back without re-reading or rewriting anything.
    void putBackText(const QString& text);
    void putBackBase(conversions::Base base);

    // The number last read from the box; none before the first change of the box in this run.
    // It outlives the window.
    std::optional<double> varNumber;

    // The text last read whole from the box, and the base the box is written in: what a refused
    // text or base puts back.
    QString textRead;
    conversions::Base textBase = conversions::Base::Decimal;
    // True while the window puts back a text or a base: the handlers leave it alone.
    bool puttingBack = false;
};
