// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures of this library are Qt resources; this file only gives the library a body.
namespace assets {
int linked = 0;
}
