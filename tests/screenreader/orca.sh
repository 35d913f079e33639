#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mensuratrix authors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program under the real screen reader, as a blind student uses it: Orca, headless, on
# Xvfb with openbox, speaking through speech-dispatcher and espeak-ng, whose sound goes nowhere.
# Every key goes to the X server (xdotool), the program's windows are opened from the keyboard
# alone, and what the student hears is read from Orca's debug log, where every utterance is a
# "SPEECH OUTPUT:" line.
#
#   orca.sh <program>
#
# Each task below starts the program afresh and checks that Orca says what it must. Everything
# runs inside one private session bus (dbus-run-session), with a private XDG_RUNTIME_DIR (the
# sockets of the accessibility bus and of speech-dispatcher), configuration and cache, and an X
# display the server picks itself (-displayfd), so that runs side by side never meet. Exits 77
# (skipped) and says why when a part of the screen reader's stack is missing or cannot start.
set -euo pipefail

skip() {
    echo "SKIPPED: $*"
    exit 77
}
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

if [ "${1:-}" != --inside ]; then
    program=$(realpath "$1")
    for command in Xvfb openbox xprop xdpyinfo xdotool dbus-run-session dbus-send \
        speech-dispatcher /usr/libexec/at-spi-bus-launcher /usr/bin/orca; do
        command -v "$command" >/dev/null ||
            skip "$command is not installed (packages orca speech-dispatcher espeak-ng at-spi2-core dbus xvfb openbox x11-utils xdotool)"
    done
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "Orca's Python modules do not load"
    modules=$(pkg-config --variable=modulebindir speech-dispatcher 2>/dev/null || true)
    [ -n "$modules" ] || modules=/usr/lib/speech-dispatcher-modules
    [ -x "$modules/sd_generic" ] || skip "speech-dispatcher's generic module is not installed"
    command -v espeak-ng >/dev/null || skip "espeak-ng is not installed"
    # The session bus's own chatter (services it starts, limits it cannot raise) is left out.
    exec dbus-run-session -- "$0" --inside "$program" 2> >(grep -v '^dbus-daemon\[' >&2)
fi

program=$2
work=$(mktemp -d)
pids=()
program_pid=
# Gone, or a zombie waiting for this script's wait.
ended() { # pid
    [ ! -e "/proc/$1/stat" ] || [ "$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null)" = Z ]
}
# Asks the process to end, and ends it after 5 s (Orca, asked, sometimes waits for ever).
end_process() { # pid
    kill "$1" 2>/dev/null || true
    retry 50 ended "$1" || kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
stop_all() {
    local pid
    for pid in $program_pid $(printf '%s\n' "${pids[@]}" | tac); do
        end_process "$pid"
    done
    rm -rf "$work"
}
trap stop_all EXIT
# Ended from outside (CTest's time limit), everything it started goes too.
trap 'exit 1' TERM INT

# Runs the command (a check) until it succeeds, for at most the given tenths of a second.
retry() { # tenths command...
    local i
    for ((i = 0; i < $1; i++)); do
        "${@:2}" && return 0
        sleep 0.1
    done
    return 1
}

export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
export XDG_DATA_HOME=$work/data HOME=$work LANG=C.UTF-8 LC_ALL=C.UTF-8
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$work/orca"

# ----- the X server and its window manager (without one, typed keys go nowhere) -----
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
    2>"$work/xvfb.log" &
pids+=($!)
retry 200 test -s "$work/display" || skip "Xvfb did not start: $(tail -n 3 "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
retry 100 xdpyinfo >/dev/null 2>&1 || skip "Xvfb does not answer"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
window_manager_runs() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
retry 200 window_manager_runs || skip "openbox did not start: $(tail -n 3 "$work/openbox.log")"

# ----- the accessibility bus -----
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
pids+=($!)
# Asked for its address too early, D-Bus would start a second launcher.
accessibility_bus_runs() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true
}
retry 200 accessibility_bus_runs || skip "the accessibility bus did not start: $(tail -n 3 "$work/atspi.log")"

# ----- speech: espeak-ng, its sound thrown away -----
# speech-dispatcher's own sound output, which its espeak-ng module uses, fails headless with the
# default pulse output (Orca then hangs waiting for speech); on ALSA's null device it works, but
# the server was seen to crash now and then when speech is cut short, as every key does (a fault
# of its server-side sound, fixed in later versions), and Orca then hangs for good. So espeak-ng
# runs through the generic module, which starts it for each utterance and writes its sound to
# /dev/null: nothing plays, and nothing plays in the server.
cp -r /etc/speech-dispatcher "$work/speechd"
cat >"$work/speechd/modules/espeak-ng-silent.conf" <<'CONF'
GenericExecuteSynth "printf %s \'$DATA\' | espeak-ng -v $VOICE -s $RATE -p $PITCH --stdin --stdout >/dev/null"
GenericCmdDependency "espeak-ng"
GenericLanguage "en" "en-us" "utf-8"
AddVoice "en" "MALE1" "en-us"
DefaultVoice "en-us"
CONF
cat >>"$work/speechd/speechd.conf" <<'CONF'
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng-silent" "sd_generic" "espeak-ng-silent.conf"
DefaultModule espeak-ng-silent
CONF
# -s: it stays in the foreground, a child of this script, with its module.
speech-dispatcher -s -t 0 -C "$work/speechd" >"$work/speechd.log" 2>&1 &
pids+=($!)

# ----- Orca -----
# Its launcher, with two changes: the debug file is written line by line (Orca's own buffers
# 8 KB of it, so the log would lag behind the speech), and its refusal to start while another
# process named orca runs on the machine goes (this one has a bus and a display of its own).
sed -e "s/open(args.debug_file, 'w')/open(args.debug_file, 'w', buffering=1)/" \
    -e 's/^    if otherOrcas():/    if False:/' /usr/bin/orca >"$work/orca-launcher"
grep -q "buffering=1" "$work/orca-launcher" && grep -q "if False:" "$work/orca-launcher" ||
    skip "this Orca's launcher ($(/usr/bin/orca --version 2>/dev/null)) is not the one the test knows"
log=$work/orca.log
/usr/bin/python3 "$work/orca-launcher" -u "$work/orca" --debug-file="$log" >"$work/orca.out" 2>&1 &
pids+=($!)
orca_pid=$!

# What Orca said from the given byte of its log on: one utterance a line, the lines of a
# many-line utterance joined by spaces.
spoken_since() { # offset
    tail -c +"$(($1 + 1))" "$log" 2>/dev/null | awk '
        function flush() { if (speech != "") print speech; speech = "" }
        / - SPEECH OUTPUT: / {
            flush()
            sub(/^.* - SPEECH OUTPUT: /, "")
            speech = $0; open = 1
            if (closes()) { open = 0; flush() }
            next
        }
        open && /^                  / {
            sub(/^ +/, ""); speech = speech " " $0
            if (closes()) { open = 0; flush() }
            next
        }
        { if (open) { open = 0; flush() } }
        # The utterance ends at the quote before its voice: "{...}", "[{...}]" or " voice=".
        function closes() { return speech ~ /'"'"'( ?\{.*\}| ?\[.*\]| voice=.*)$/ }
        END { flush() }' |
        sed -E "s/^'//; s/'( ?\{.*\}| ?\[.*\]| voice=.*)$//"
}
log_size() { wc -c <"$log"; }
said() { # offset text: Orca said the text (a part of one utterance) since the offset
    spoken_since "$1" | grep -qF -- "$2"
}
# offset text: one utterance since the offset was the text, but for the spaces and the period
# Orca may add at its end.
said_exactly() {
    spoken_since "$1" | awk -v text="$2" '
        { sub(/ *\.? *$/, "") } $0 == text { found = 1 } END { exit !found }'
}

retry 300 said 0 "Screen reader on" ||
    skip "Orca did not start: $(tail -n 5 "$work/orca.out")"

# ----- the program -----
launch() {
    mark=$(log_size)
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
    program_pid=$!
}
start_program() {
    launch
    # Ready once Orca has presented the main menu's first focused button. On a busy machine Orca,
    # still busy with the program run before, has been seen to miss the new one's first focus:
    # the program is started once more.
    retry 200 said "$mark" "Exit push button" && { echo "  heard: Exit push button"; return 0; }
    echo "  (Orca did not present the main menu within 20 s: the program starts again)"
    stop_program
    launch
    expect "the main menu's first button" "Exit push button" 300 && return 0
    echo "  the program: $(ended "$program_pid" && echo ended || echo running)," \
        "its output: $(tail -n 3 "$work/program.log")" >&2
    echo "  Orca's last lines:" >&2
    tail -n 15 "$log" | sed 's/^/    /' >&2
    return 1
}
stop_program() {
    end_process "$program_pid"
    program_pid=
}

failures=0 task=
# expect <what> <text> [tenths]: Orca says the text, a part of an utterance, within the time
# (10 s), since the last mark; expect_exactly: an utterance that is the text.
expect() {
    heard said "$@"
}
expect_exactly() {
    heard said_exactly "$@"
}
heard() { # check what text [tenths]
    local check=$1
    shift
    if retry "${3:-100}" "$check" "$mark" "$2"; then
        echo "  heard: $2"
        return 0
    fi
    echo "FAILED: $task: Orca did not say \"$2\" ($1). It said:" >&2
    spoken_since "$mark" | sed 's/^/    /' >&2
    kill -0 "$orca_pid" 2>/dev/null || echo "  (Orca has ended: $(tail -n 3 "$work/orca.out"))" >&2
    failures=$((failures + 1))
    return 1
}
# keys <key>...: pressed one after the other, as a person types; the mark moves here first, so
# that what follows is what these keys made Orca say.
keys() {
    mark=$(log_size)
    xdotool key --delay 250 "$@"
}

task_calculator() {
    keys Tab Tab space
    expect "the calculator's title as it opens" "Calculator"
    expect "the key that has the focus" "0 push button"
    # Orca takes the keypad's * for its flat review: the star is Shift+8.
    keys 1 2 shift+8 3 Return
    expect_exactly "the display after Enter" "36"
    keys ctrl+d
    expect_exactly "the display again, Ctrl+D" "36"
    # Orca's own command to read the status bar (Insert+keypad Enter, twice) reads the display.
    keys Insert+KP_Enter Insert+KP_Enter
    expect "the display as the window's status bar" "36 statusbar"
}

task_temperature() {
    keys Tab Tab Tab Tab space
    expect "the conversions menu" "Conversions dialog"
    keys space
    expect "the temperature window's first box" "Celsius text"
    keys 1 0 0 Return
    expect_exactly "Fahrenheit after Enter" "Fahrenheit 212"
}

task_length() {
    keys Tab Tab Tab Tab space
    expect "the conversions menu" "Conversions dialog"
    keys Tab space
    expect "the length window's first box" "Inches text"
    keys 1 2 Return
    expect_exactly "the seven other units after Enter" "Feet 1, Yards 0.333333333333333, Miles 0.000189393939393939, Millimeters 304.8, Centimeters 30.48, Meters 0.3048, Kilometers 0.0003048"
    keys KP_Enter
    expect "the box that kept the focus" "Inches"
}

task_pythagorean() {
    keys Tab space
    expect "the window's title as it opens" "Pythagorean Theorem"
    expect "the first box" "One Leg"
    keys 3 Tab 4 Return
    expect_exactly "the hypotenuse after Enter, with its label" "Hypotenuse 5"
    # Where am I (the keypad's Enter): the focus stayed in the box where Enter was pressed.
    keys KP_Enter
    expect "the box that kept the focus" "Other Leg"
}

task_help() {
    keys F1
    expect "the help window's title" "Mensuratrix Help"
    expect "the page, which has the focus" "Help page"
    keys Down
    expect_exactly "the page's second line, its heading" "The main menu"
    keys Down
    expect "the third line" "The main menu is the long, low window that opens"
    keys Tab
    expect "the first link" "Contents link"
    keys Tab
    expect "the second link" "Pythagorean Theorem link"
    keys Return
    expect_exactly "the title of the page the link leads to" "Pythagorean Theorem"
}

task_about() {
    keys shift+Tab shift+Tab shift+Tab space
    expect "the window as a dialog with its credit line" "About dialog Mensuratrix was made with"
    expect "its last line" "Released : Wednesday , September 11th, 1996"
}

task_menu() {
    keys Tab space
    expect "the first box" "One Leg"
    # The Menu key opens the box's menu; Up goes round to its last command.
    keys Menu
    keys Up
    expect "the menu's last command, with its key" "Help"
    keys Up
    expect "the command above it" "Show Worksheet"
    keys Escape
}

task_figure() {
    keys Tab space
    expect "the first box" "One Leg"
    keys 3 Tab 4 Return
    expect_exactly "the hypotenuse after Enter" "Hypotenuse 5"
    keys F2
    expect "the figure in words, the focus staying in the box" \
        "Right triangle with legs a = 3 and b = 4 and hypotenuse c = 5, drawn to scale"
    keys F2
    expect "the drawing, which has the focus now" "drawn to scale"
    keys shift+F10
    keys Down
    expect "the figure menu's first command" "Copy Figure"
    keys Return
    expect "the copy confirmed" "Figure copied"
    keys Escape
    expect "back in the box" "Other Leg"
}

task_worksheet() {
    keys Tab Tab space
    expect "the calculator's key that has the focus" "0 push button"
    keys 2 plus 3 Return 4 shift+8 5 Return
    expect_exactly "the display after the second Enter" "20"
    keys F3 F3
    # The worksheet keeps the earlier tasks' entries too: this one is the newest, the last.
    expect "the newest entry with its place, as the list is entered" "Calculator: 4 × 5 = 20, "
    keys Delete
    expect "the entry deleted" "Deleted: Calculator"
    keys ctrl+z
    expect "the entry brought back" "Brought back: Calculator"
    keys ctrl+c
    expect "the entry copied" "Copied: Calculator"
}

task_key_table() {
    keys Tab Tab space
    expect "the calculator's key that has the focus" "0 push button"
    keys F1
    expect "the help window's title" "Calculator - Mensuratrix Help"
    keys Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down \
        Down Down Down Down Down
    expect "a key with what it does, on one line" "Backspace: Remove the last digit"
}

task_main_menu() {
    # Read when the program started.
    expect "the notice as the main menu opens" "This program is for solving math problems."
}

for name in main_menu calculator pythagorean temperature length help about menu figure worksheet \
    key_table; do
    task=${name//_/ }
    echo "$task:"
    # A program Orca does not present even when started twice: the rest would fail the same way.
    start_program || { stop_program; break; }
    "task_$name" || true
    stop_program
done
((failures == 0)) || fail "$failures of the screen reader's answers were missing"
echo "Orca said what every task needs"
