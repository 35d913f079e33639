// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/form.h"

// The shareware notice: a request for a contribution and the author's postal address. "Sure
// I'll register" closes it, "No Way" answers with the mocking window, and a caption-less button
// almost wholly below the client area leads to the hidden password prompt.
class Form10 : public ui::Form {
public:
    explicit Form10(ui::Program& program)
        : Form(program, ui::FormId::Form10) {}

protected:
    ui::FormDescription description() const override;
    void connectHandlers() override;

private:
    void sureClick();
    void noWayClick();
    void cornerClick();
};
