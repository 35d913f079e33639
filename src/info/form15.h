#pragma once

#include "ui/form.h"

// The mocking answer to "No Way": two banner pictures and a button that closes it.
class Form15 : public ui::Form {
public:
    explicit Form15(ui::FormHost& program)
        : Form(program) {}

protected:
    ui::FormDescription description() const override;
    void connectHandlers() override;

private:
    void tryAgainClick();
};
