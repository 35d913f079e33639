#include "geometry/geometrywindows.h"

namespace geometry {

std::unique_ptr<ui::Form> makeForm(ui::FormId id, ui::Program& program) {
    switch (id) {
    default:
        break;
    }
    (void)program;
    return nullptr;
}

} // namespace geometry
