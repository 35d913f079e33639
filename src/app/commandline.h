// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's command line, read before the window system is reached, so that --help and
// --version work without a display. Qt's own options pass through to QApplication unchanged.

#include <span>
#include <string>

namespace app {

// What the command line asks for: start the program, or print and exit with a status.
struct CommandLineReply {
    bool startProgram = true;
    int exitStatus = 0;
    std::string standardOutput{};
    std::string standardError{};
    // The values of Qt's -platform and -display, the last of each as Qt reads them; empty when
    // not given. They tell, before Qt starts, where Qt will open the windows.
    std::string qtPlatform{};
    std::string qtDisplay{};
    // --help was asked for: standardOutput holds helpText() in English, which the program
    // replaces with the text in the user's language.
    bool help = false;
};

// Gives a text of the program in the user's language; the English text itself when there is none.
using Translate = std::string (*)(const char* english);

// The text --help prints, its paragraphs passed through `translate`.
std::string helpText(Translate translate = nullptr);

// `arguments` are argv[1] to argv[argc - 1]. Read left to right: the first of --help, --version
// or an argument that is neither ours nor Qt's decides; a Qt option's value is never read as an
// option. Without any of them the program starts.
CommandLineReply readCommandLine(std::span<const char* const> arguments);

} // namespace app
