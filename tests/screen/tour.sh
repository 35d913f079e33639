#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mensuratrix authors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Every window of the real program on a real display server, checked there:
#
#   tour.sh x11      <program> <tour library>   under Xvfb with the openbox window manager
#   tour.sh wayland  <program> <tour library>   natively under weston's headless compositor
#   tour.sh xwayland <program> <tour library>   under weston with XWayland, QT_QPA_PLATFORM=xcb
#
# The program starts with an empty environment but for its one display (DISPLAY or
# WAYLAND_DISPLAY), its own XDG_RUNTIME_DIR and the tour library preloaded (tour.cpp), which
# opens every window from its button and, after each, waits here while the server is asked:
#   - X11: the window is viewable (mapped, as the X server says) and the window manager has put
#     it into a frame of its own (its decorations); shown again, it is the active window.
#   - Wayland: the compositor's scene graph (weston-debug) holds a view of the window's
#     xdg_toplevel, by its title: weston's desktop shell puts a view there only when it maps the
#     surface, after the client's first buffer; the view is larger than the client area by the
#     decorations Qt draws around it.
# On X11 the tour also presses F2 and F3 in a geometry window (TOUR_FIGURE=1): its figure window
# and the worksheet must be on screen the same way, and, by their frames, wholly on the screen and
# over neither that window nor each other. Then the main menu's "Exit" must end the program with
# status 0, and the program must have written nothing to stderr. Exits 77 (skipped) when the server cannot be started here.
set -euo pipefail

mode=$1 program=$(realpath "$2") tour=$(realpath "$3")
work=$(mktemp -d)
server_pids=()
program_pid=
stop_servers() {
    local pid
    for pid in $program_pid "${server_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap stop_servers EXIT

skip() {
    echo "SKIPPED: $*"
    exit 77
}
fail() {
    echo "FAILED: $*" >&2
    exit 1
}
# Runs the command (a check) until it succeeds, for at most the given tenths of a second.
retry() { # tenths command...
    local i
    for ((i = 0; i < $1; i++)); do
        "${@:2}" && return 0
        sleep 0.1
    done
    return 1
}

runtime="$work/runtime"
mkdir -m 700 "$runtime"

start_xvfb() {
    command -v Xvfb >/dev/null || skip "Xvfb is not installed (package xvfb)"
    command -v openbox >/dev/null || skip "openbox is not installed"
    Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    server_pids+=($!)
    retry 200 test -s "$work/display" || skip "Xvfb did not start: $(cat "$work/xvfb.log")"
    display=":$(head -n1 "$work/display")"
    DISPLAY=$display XDG_RUNTIME_DIR=$runtime openbox >"$work/openbox.log" 2>&1 &
    server_pids+=($!)
    # openbox has taken over once it names itself on the root window.
    retry 200 window_manager_runs || skip "openbox did not start: $(cat "$work/openbox.log")"
}
window_manager_runs() {
    xprop -display "$display" -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

start_weston() { # extra options...
    command -v weston >/dev/null || skip "weston is not installed"
    socket="mensuratrix-tour-$$"
    XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" --debug \
        --idle-time=0 --width=1600 --height=1200 "$@" >"$work/weston.log" 2>&1 &
    weston_pid=$!
    server_pids+=("$weston_pid")
    # A slow machine may take long to open the socket; weston exiting means it cannot start.
    local i
    for ((i = 0; i < 300; i++)); do
        [ -S "$runtime/$socket" ] && return 0
        kill -0 "$weston_pid" 2>/dev/null || break
        sleep 0.1
    done
    skip "weston did not start: $(tail -n 5 "$work/weston.log")"
}

# ----- checks on the X server -----
x_window_of() { # title: the id of the client window with this title
    xwininfo -display "$display" -root -tree | grep -F "\"$1\": (\"mensuratrix\"" |
        awk '{ print $1 }' | head -n1
}
x_check_mapped() { # title
    local id parent
    id=$(x_window_of "$1")
    [ -n "$id" ] || return 1
    xwininfo -display "$display" -id "$id" | grep -q 'Map State: IsViewable' || return 1
    parent=$(xwininfo -display "$display" -id "$id" -children | awk '/Parent window id:/ { print $4 }')
    root=$(xwininfo -display "$display" -root | awk '/Window id:/ { print $4 }')
    [ "$parent" != "$root" ] || return 1
    seen="; viewable, in the window manager's frame $parent"
}
x_check_active() { # title
    local id
    id=$(x_window_of "$1")
    [ -n "$id" ] && xprop -display "$display" -root _NET_ACTIVE_WINDOW | grep -q "# $id\$"
}

# ----- checks in the compositor -----
# The view of the window with this title and its size, "width height", as weston's scene graph
# shows it; nothing while no view of it is mapped.
wayland_view_size() { # title
    XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket weston-debug scene-graph 2>/dev/null |
        awk -v title="top-level window '$1' of " '
            index($0, "View ") && index($0, title) { found = 1; next }
            found && /position:/ {
                gsub(/[(),]/, " "); print $5 - $2, $6 - $3; exit }'
}
wayland_check_mapped() { # title width height
    local size
    size=$(wayland_view_size "$1")
    [ -n "$size" ] || return 1
    read -r view_width view_height <<<"$size"
    seen="; the compositor's view, with decorations: ${view_width}x$view_height"
    # Decorations around the client area: wider by the borders, higher by the title bar too.
    ((view_width > $2 && view_height > $3 + 10))
}

case "$mode" in
x11)
    start_xvfb
    environment=(DISPLAY="$display" TOUR_FIGURE=1)
    check_mapped() { retry 100 x_check_mapped "$1"; }
    check_active() { retry 100 x_check_active "$1"; }
    ;;
wayland)
    start_weston
    environment=(WAYLAND_DISPLAY="$socket")
    check_mapped() { retry 100 wayland_check_mapped "$@"; }
    # weston offers no activation protocol to check: the window must merely still be mapped.
    check_active() { check_mapped "$@"; }
    ;;
xwayland)
    command -v Xwayland >/dev/null || skip "Xwayland is not installed (package xwayland)"
    start_weston --xwayland
    retry 300 grep -q 'listening on display' "$work/weston.log" ||
        skip "weston started no XWayland: $(tail -n 5 "$work/weston.log")"
    display=$(grep -o 'listening on display :[0-9]*' "$work/weston.log" | head -n1 | cut -d' ' -f4)
    environment=(DISPLAY="$display" QT_QPA_PLATFORM=xcb)
    check_mapped() { retry 100 x_check_mapped "$1"; }
    # Without a seat weston activates no window at all: the window must merely still be mapped.
    check_active() { check_mapped "$@"; }
    ;;
*)
    fail "unknown mode $mode"
    ;;
esac

# In a sanitized build the sanitizers' options go along, and their runtime must be loaded first.
preload=$tour
asan_runtime=$(ldd "$tour" | awk '/libasan/ { print $3 }')
if [ -n "$asan_runtime" ]; then
    preload="$asan_runtime:$tour"
    # Whole stacks of the display libraries' allocations, so that the suppressions, which name
    # those libraries, see them (they are built without frame pointers).
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:fast_unwind_on_malloc=0"
fi
# The language the test asks for goes along too (LANGUAGE=de: the windows in German).
for variable in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS LANGUAGE; do
    [ -z "${!variable:-}" ] || environment+=("$variable=${!variable}")
done

coproc program_io {
    exec env -i PATH="$PATH" HOME="$work" LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$runtime" \
        LD_PRELOAD="$preload" "${environment[@]}" "$program" 2>"$work/stderr"
}
program_pid=$program_io_PID
# What the program is doing when it stops answering: the processes around it, where the kernel
# holds it, and, with gdb at hand, every thread's stack.
report_stuck_program() {
    echo "--- processes:" >&2
    ps -ef --forest >&2 || true
    if [ -d "/proc/$program_pid" ]; then
        echo "--- the program, $program_pid:" \
            "$(awk '/^State:/ { print $2, $3 }' "/proc/$program_pid/status")," \
            "waiting in $(cat "/proc/$program_pid/wchan" 2>/dev/null)" >&2
        if command -v gdb >/dev/null; then
            timeout 60 gdb -p "$program_pid" -batch -nx -ex 'thread apply all bt' >&2 || true
        fi
    fi
    echo "--- weston's log:" >&2
    tail -n 20 "$work/weston.log" >&2 2>/dev/null || true
    echo "--- the program's stderr:" >&2
    cat "$work/stderr" >&2 || true
}

# Gone, or a zombie waiting for this script's wait.
program_ended() {
    [ ! -e "/proc/$program_pid/stat" ] || [ "$(awk '{ print $3 }' "/proc/$program_pid/stat")" = Z ]
}

windows=0 toured=false seen=
while true; do
    # The tour waits at most a minute for a window or an answer: past that the program is stuck,
    # and the test says where instead of waiting for CTest's limit.
    got=0
    read -r -t 90 -u "${program_io[0]}" kind name size caption || got=$?
    if ((got > 128)); then
        report_stuck_program
        fail "the program stopped answering during the tour ($mode)"
    fi
    ((got == 0)) || break # the program closed its output: it has ended
    case "$kind" in
    window)
        check_mapped "$caption" "${size%x*}" "${size#*x}" ||
            fail "$name \"$caption\" ($size) is not on screen ($mode)"
        echo "on screen: $name \"$caption\", client area $size$seen"
        windows=$((windows + 1))
        ;;
    again)
        check_active "$caption" "${size%x*}" "${size#*x}" ||
            fail "$name \"$caption\", shown again, was not brought forward ($mode)"
        echo "brought forward: $name \"$caption\""
        ;;
    exit)
        toured=true
        ;;
    *)
        fail "the tour stopped: $kind $name $size $caption"
        ;;
    esac
    echo ok >&"${program_io[1]}"
    # After its Exit the program has 30 s to end; it is waited for itself, not for the end of its
    # output, which anything it may have started could hold open.
    if $toured; then
        retry 300 program_ended || {
            report_stuck_program
            fail "the program did not end within 30 s of its Exit ($mode)"
        }
        break
    fi
done
status=0
wait "$program_pid" || status=$?
if [ -s "$work/stderr" ]; then
    echo "The program wrote to stderr:" >&2
    cat "$work/stderr" >&2
    fail "stderr is not empty"
fi
[ "$status" -eq 0 ] || fail "the program ended with status $status"
$toured || fail "the program ended before the tour did"
echo "$windows windows on screen ($mode); Exit ended the program with status 0, stderr empty"
