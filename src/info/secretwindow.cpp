// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/windowids.h"
#include "ui/form.h"

#include <memory>
#include <QCoreApplication>

using namespace ui;

// The secret message: the caption is the whole message, over a client area 0 twips high.
class Form16 : public Form {
    Q_DECLARE_TR_FUNCTIONS(Form16)

public:
    using Form::Form;

protected:
    FormDescription description() override;
};

FormDescription Form16::description() {
    return {.caption = tr("If u found this little secret then u must be c00l !!!"),
            .place = {2070, 2175, 5715, 0},
            .role = WindowRole::Dialog};
}

std::unique_ptr<Form> makeSecretWindow(FormHost& program) {
    return std::make_unique<Form16>(program);
}
