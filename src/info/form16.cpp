#include "info/form16.h"

using namespace ui;

FormDescription Form16::description() const {
    return {.name = "Form16",
            .caption = "If u found this little secret then u must be c00l !!!",
            .place = {2070, 2175, 5715, 0}};
}

std::unique_ptr<ui::Form> makeSecretWindow(ui::FormHost& program) {
    return std::make_unique<Form16>(program);
}
