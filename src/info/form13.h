#pragma once

#include "ui/form.h"

// The welcome window behind the right password.
class Form13 : public ui::Form {
public:
    explicit Form13(ui::FormHost& program)
        : Form(program) {}

protected:
    ui::FormDescription description() const override;
    void connectHandlers() override;

private:
    void closeClick();
};
