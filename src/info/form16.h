#pragma once

#include "ui/form.h"

// The secret message: the caption is the whole message, over a client area 0 twips high.
class Form16 : public ui::Form {
public:
    explicit Form16(ui::FormHost& program)
        : Form(program) {}

protected:
    ui::FormDescription description() const override;
};
