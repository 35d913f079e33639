#pragma once

#include "ui/form.h"

// The wrong-password window: its button answers with a message box, then closes the window.
class Form14 : public ui::Form {
public:
    explicit Form14(ui::FormHost& program)
        : Form(program) {}

protected:
    ui::FormDescription description() const override;
    void connectHandlers() override;

private:
    void moronClick();
};
