// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether this desktop session can show the program's windows at all, found out before Qt is
// asked to: when Qt finds no platform plugin it can start, it aborts with a core dump and a
// message about plugins that does not say what the user lacks.

#include <QString>

namespace ui {

// What the program finds of the session it was started in.
struct Session {
    QString requestedPlatform{}; // QT_QPA_PLATFORM as the user set it; empty when unset
    bool x11Display = false;     // DISPLAY names an X server
    bool waylandSession = false; // WAYLAND_DISPLAY or XDG_SESSION_TYPE=wayland: Qt tries Wayland
    bool waylandDisplay = false; // the Wayland compositor's socket is there to connect to
    bool x11Plugin = false;      // Qt's X11 platform plugin (xcb) is installed
    bool waylandPlugin = false;  // Qt's Wayland platform plugin is installed
};

// Why no window can open in this session, for the user: which session is missing and which
// package to install. Empty when windows can open, and whenever the user chose a platform that
// is not X11 or Wayland (offscreen, vnc, ...): that choice is Qt's to carry out.
QString whyNoWindowCanOpen(const Session& session);

// The session of this process: its environment and the platform plugins installed for Qt.
Session currentSession();

} // namespace ui
