// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program and measures its start-up on the X server named by DISPLAY:
//
//   mensuratrix-launch PROGRAM [ARGUMENTS...]
//
// prints "<milliseconds> <VmRSS KiB> <VmHWM KiB>": the time from just before the fork until the
// X server reports the first top-level window of the child mapped, and the child's resident and
// peak resident memory one second after that. The child is then terminated.
//
// Nothing is polled at an interval: the launcher listens for the root window's MapNotify events,
// which the server sends the moment it maps a window, and takes the time as it reads the event.
// Without a window manager every top-level window is a child of the root window; its
// _NET_WM_PID property tells whose it is.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const char* message) {
    std::fprintf(stderr, "mensuratrix-launch: %s\n", message);
    std::exit(1);
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    auto* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name),
        nullptr);
    if (!reply)
        fail("cannot look up an atom");
    const xcb_atom_t found = reply->atom;
    std::free(reply);
    return found;
}

std::optional<std::uint32_t> windowPid(xcb_connection_t* connection, xcb_window_t window,
                                       xcb_atom_t pidAtom) {
    auto* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1),
        nullptr);
    std::optional<std::uint32_t> pid;
    if (reply && xcb_get_property_value_length(reply) == 4)
        pid = *static_cast<std::uint32_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return pid;
}

// A line such as "VmRSS:     28412 kB" of /proc/PID/status, in KiB.
long statusKib(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0)
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: mensuratrix-launch PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    // A server busy accepting the previous run's connections may refuse one: try a few times.
    xcb_connection_t* connection = nullptr;
    for (int attempt = 0; attempt < 20; attempt++) {
        connection = xcb_connect(nullptr, nullptr);
        if (!xcb_connection_has_error(connection))
            break;
        xcb_disconnect(connection);
        connection = nullptr;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!connection)
        fail("cannot open the display");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t pidAtom = atom(connection, "_NET_WM_PID");
    xcb_flush(connection);

    const Clock::time_point spawn = Clock::now();
    const pid_t child = fork();
    if (child < 0)
        fail("cannot fork");
    if (child == 0) {
        close(xcb_get_file_descriptor(connection));
        execv(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }

    std::optional<Clock::time_point> mapped;
    const Clock::time_point giveUp = spawn + std::chrono::seconds(20);
    while (!mapped) {
        xcb_generic_event_t* event = xcb_poll_for_event(connection);
        if (!event) {
            if (xcb_connection_has_error(connection))
                fail("lost the display");
            if (waitpid(child, nullptr, WNOHANG) == child)
                fail("the program ended before it mapped a window");
            if (Clock::now() > giveUp)
                fail("no window mapped within 20 seconds");
            pollfd wait{xcb_get_file_descriptor(connection), POLLIN, 0};
            poll(&wait, 1, 100);
            continue;
        }
        const Clock::time_point received = Clock::now();
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (!map->override_redirect &&
                windowPid(connection, map->window, pidAtom) == std::uint32_t(child))
                mapped = received;
        }
        std::free(event);
    }

    std::this_thread::sleep_for(std::chrono::seconds(1));
    const long rss = statusKib(child, "VmRSS");
    const long hwm = statusKib(child, "VmHWM");
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(connection);

    const double ms = std::chrono::duration<double, std::milli>(*mapped - spawn).count();
    std::printf("%.2f %ld %ld\n", ms, rss, hwm);
    return 0;
}
