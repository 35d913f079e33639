#include "info/infowindows.h"

#include "info/form16.h"

namespace info {

std::unique_ptr<ui::Form> makeForm(ui::FormId id, ui::Program& program) {
    switch (id) {
    case ui::FormId::Form16:
        return std::make_unique<Form16>(program);
    default:
        break;
    }
    return nullptr;
}

} // namespace info
