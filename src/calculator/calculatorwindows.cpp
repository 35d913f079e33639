#include "calculator/calculatorwindows.h"

namespace calculator {

std::unique_ptr<ui::Form> makeForm(ui::FormId id, ui::Program& program) {
    switch (id) {
    default:
        break;
    }
    (void)program;
    return nullptr;
}

} // namespace calculator
