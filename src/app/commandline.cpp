// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"

#include "buildsettings.h"

#include <algorithm>
#include <string_view>

namespace app {
namespace {

using namespace std::string_literals;

// The options that QApplication and its X11 platform plugin take from the command line. Qt
// accepts each with one dash or two; the style, style sheet and QML debugger also as name=value.
// clang-format off
constexpr std::string_view qtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "session",
    "qwindowgeometry", "qwindowtitle", "qwindowicon", "style", "stylesheet", "qmljsdebugger",
    "display", "geometry", "title", "icon", "name", "visual",
};
constexpr std::string_view qtSwitches[] = {
    "reverse", "widgetcount", "testability", "nograb", "dograb",
};
constexpr std::string_view qtOptionsWithEquals[] = {
    "style=", "stylesheet=", "qmljsdebugger=",
};
// clang-format on

template <std::size_t N> bool among(const std::string_view (&names)[N], std::string_view name) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// Marks a text for lupdate, which collects it for the translators; the text itself stays.
#define QT_TRANSLATE_NOOP(context, text) text

// A paragraph of the help text, and the value that replaces its "%1" (none: nullptr).
struct Paragraph {
    const char* text;
    const char* value = nullptr;
};

// clang-format off
constexpr Paragraph helpParagraphs[] = {
    {QT_TRANSLATE_NOOP("app::CommandLine",
        "Usage: mensuratrix [OPTION]...\n"
        "School mathematics, geometry first: a main menu and small windows for the\n"
        "Pythagorean theorem, distances and midpoints, circles and spheres, a pocket\n"
        "calculator, and conversions of temperature, length and number bases.\n")},
    {QT_TRANSLATE_NOOP("app::CommandLine",
        "Without options the program opens its main menu, and each of its buttons opens\n"
        "one window. Type the numbers you know and press Enter in the box that computes.\n")},
    {QT_TRANSLATE_NOOP("app::CommandLine",
        "  -h, --help     display this help and exit\n"
        "      --version  output version information and exit\n")},
    {QT_TRANSLATE_NOOP("app::CommandLine",
        "The options of every Qt program work too, for example -platform NAME (xcb,\n"
        "wayland), -style NAME and -reverse.\n")},
    {QT_TRANSLATE_NOOP("app::CommandLine",
        "Exit status:\n"
        " 0  if OK,\n"
        " 1  if no window can open: no display, or one that does not answer,\n"
        " 2  if an option or an argument is not known.\n")},
    //: %1 is the path of the installed user's guide.
    {QT_TRANSLATE_NOOP("app::CommandLine", "Every window is described in %1.\n"),
     settings::userGuide},
    //: %1 is the address for bug reports.
    {QT_TRANSLATE_NOOP("app::CommandLine", "Report bugs to: %1\n"), settings::authorEmail},
};
// clang-format on

} // namespace

std::string helpText(Translate translate) {
    std::string text;
    for (const Paragraph& paragraph : helpParagraphs) {
        std::string part = translate ? translate(paragraph.text) : std::string(paragraph.text);
        if (const auto at = part.find("%1"); paragraph.value && at != std::string::npos)
            part.replace(at, 2, paragraph.value);
        text += text.empty() ? "" : "\n";
        text += part;
    }
    return text;
}

namespace {

// The copyright line below is the text --version prints; reuse is told it is not this file's own.
// The holder is fixed, as in every file's header: the author build setting names who the About
// window credits, never who holds the copyright.
// REUSE-IgnoreStart
std::string versionText() {
    return "mensuratrix "s + settings::programVersion +
           "\n"
           "Copyright (C) 2026 The Mensuratrix authors\n"
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}
// REUSE-IgnoreEnd

CommandLineReply refuse(std::string_view what, std::string_view argument) {
    return {.startProgram = false,
            .exitStatus = 2,
            .standardError = "mensuratrix: "s.append(what).append(" '").append(argument).append(
                "'; see 'mensuratrix --help'\n")};
}

} // namespace

CommandLineReply readCommandLine(std::span<const char* const> arguments) {
    CommandLineReply start;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i] ? arguments[i] : "";
        if (optionsEnded || argument.size() < 2 || argument[0] != '-')
            return refuse("unexpected argument", argument);
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "--help" || argument == "-h")
            return {.startProgram = false, .standardOutput = helpText(), .help = true};
        if (argument == "--version")
            return {.startProgram = false, .standardOutput = versionText()};

        const std::string_view name = argument.substr(argument[1] == '-' ? 2 : 1);
        if (among(qtOptionsWithValue, name)) {
            // Qt's value, whatever it looks like; Qt ignores the option when no value follows.
            if (++i < arguments.size() && arguments[i]) {
                if (name == "platform")
                    start.qtPlatform = arguments[i];
                else if (name == "display")
                    start.qtDisplay = arguments[i];
            }
            continue;
        }
        if (among(qtSwitches, name))
            continue;
        if (std::any_of(std::begin(qtOptionsWithEquals), std::end(qtOptionsWithEquals),
                        [name](std::string_view prefix) { return name.starts_with(prefix); }))
            continue;
        return refuse("unknown option", argument);
    }
    return start;
}

} // namespace app
