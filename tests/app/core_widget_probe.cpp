// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

// Compiled against the core library only: this include must not be found.
#include <QWidget>

int probe() {
    return 0;
}
