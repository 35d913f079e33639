// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether this desktop session can show the program's windows at all, found out before Qt is
// asked to: when Qt finds no platform plugin it can start, it aborts with a core dump and a
// message about plugins that does not say what the user lacks.

#include <functional>
#include <QString>

namespace app {

// What a connection attempt to a display finds.
enum class Reach {
    Answers,  // something accepts connections there (or the name is one Qt's libraries read
              // in ways this check does not try: they decide)
    Silent,   // no one accepts a connection: the server is gone, or not reachable
    NotAName, // the text is no display name at all
};

// What the program finds of the session it was started in.
struct Session {
    QString requestedPlatform{}; // QT_QPA_PLATFORM or -platform as the user set it; empty: unset
    bool x11Display = false;     // DISPLAY (or -display) names an X server
    QString x11Name{};           // that name, as given
    QString x11Source = QStringLiteral("DISPLAY"); // where the name came from: DISPLAY, -display
    // Whether the X server answers; asked only when Qt would try X11, since a connection can
    // start a server (a Wayland desktop starts XWayland on demand).
    std::function<Reach()> x11Reach = [] { return Reach::Answers; };
    bool waylandSession = false; // WAYLAND_DISPLAY or XDG_SESSION_TYPE=wayland: Qt tries Wayland
    QString waylandName{};       // WAYLAND_DISPLAY; empty when unset
    // Whether the Wayland compositor's socket accepts a connection; asked only when Qt would
    // try Wayland.
    std::function<bool()> waylandDisplay = [] { return false; };
    bool x11Plugin = false;     // Qt's X11 platform plugin (xcb) is installed
    bool waylandPlugin = false; // Qt's Wayland platform plugin is installed
};

// Why no window can open in this session, for the user: which session is missing or does not
// answer, and which package to install. Empty when windows can open, and whenever the user chose
// a platform that is not X11 or Wayland (offscreen, vnc, ...): that choice is Qt's to carry out.
QString whyNoWindowCanOpen(const Session& session);

// The session of this process: its environment and the platform plugins installed for Qt. Qt's
// -platform and -display options, when given (not empty), choose over QT_QPA_PLATFORM and
// DISPLAY, as Qt reads them.
Session currentSession(const QString& platformOption = {}, const QString& displayOption = {});

// One connection attempt to the X server of a display name as Qt's X11 library reads it
// ("[protocol/][host]:display[.screen]"), closed at once; a remote server gets five seconds.
Reach reachOfX11Display(const QString& name);

} // namespace app
