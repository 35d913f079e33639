// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program gives back to the system the memory that a closed window's widgets leave free.

namespace ui {
class Program;
}

namespace app {

// From now on, each time the widgets of a closed window of the program are destroyed, the heap
// is trimmed: the C library keeps freed memory for reuse, and the pages a window's widgets leave
// free in the middle of the heap would otherwise stay with the process for the whole run.
void trimHeapAfterEachWindow(ui::Program& program);

} // namespace app
