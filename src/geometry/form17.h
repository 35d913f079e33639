#pragma once

#include "ui/form.h"

// Solid figures: Enter in the radius box writes the sphere's volume and surface area.
class Form17 : public ui::Form {
public:
    explicit Form17(ui::FormHost& program)
        : Form(program) {}

protected:
    ui::FormDescription description() const override;
    void connectHandlers() override;

private:
    void text5KeyPress(int& code);
    void closeClick();
};
