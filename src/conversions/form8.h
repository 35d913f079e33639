#pragma once

#include "conversions/length.h"
#include "ui/form.h"

// Length: Enter in any of the eight unit boxes writes the same length, in its own unit, into each
// of the seven others.
class Form8 : public ui::Form {
public:
    explicit Form8(ui::FormHost& program)
        : Form(program) {}

protected:
    ui::FormDescription description() const override;
    void connectHandlers() override;

private:
    // The KeyPress of the box of one unit (Text1 for inches ... Text8 for kilometers).
    template <conversions::LengthUnit source> void textKeyPress(int& code);
    void convertFrom(conversions::LengthUnit source);
    void command1Click();
};
