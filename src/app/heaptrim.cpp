// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/heaptrim.h"

#include "ui/program.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace app {

void trimHeapAfterEachWindow(ui::Program& program) {
#ifdef __GLIBC__
    QObject::connect(&program, &ui::Program::windowDestroyed, &program, [] { malloc_trim(0); });
#else
    (void)program;
#endif
}

} // namespace app
