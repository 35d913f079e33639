// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Mensuratrix: school mathematics, geometry first. Starts with the main menu and nothing else.

#include "app/commandline.h"
#include "app/heaptrim.h"
#include "app/session.h"
#include "app/windowlist.h"
#include "buildsettings.h"
#include "language/language.h"
#include "ui/appearance.h"
#include "ui/program.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <span>

namespace {

std::string commandLineText(const char* english) {
    return QCoreApplication::translate("app::CommandLine", english).toStdString();
}

// The help text in the user's language: the translations need an application object, which
// QCoreApplication is without reaching a display.
std::string translatedHelp(int argc, char** argv) {
    const QCoreApplication core(argc, argv);
    if (language::install() == QLatin1String("en"))
        return app::helpText();
    return app::helpText(commandLineText);
}

} // namespace

int main(int argc, char** argv) {
    // Before QApplication, which would need a display: --help and --version print and exit.
    const std::span<const char* const> arguments(argv, static_cast<std::size_t>(argc));
    const app::CommandLineReply reply = app::readCommandLine(arguments.subspan(argc > 0 ? 1 : 0));
    if (!reply.startProgram) {
        const std::string output = reply.help ? translatedHelp(argc, argv) : reply.standardOutput;
        std::fputs(output.c_str(), stdout);
        std::fputs(reply.standardError.c_str(), stderr);
        // A help text that could not be written (a closed or full output) is a failure.
        if (std::fflush(stdout) != 0) {
            std::fprintf(stderr, "mensuratrix: write error: %s\n", std::strerror(errno));
            return 1;
        }
        return reply.exitStatus;
    }

    // Without a display, or with one that does not answer, Qt would abort with a core dump: say
    // what is missing instead. Qt's -platform and -display options choose as QT_QPA_PLATFORM and
    // DISPLAY do, and before them.
    const app::Session session =
        app::currentSession(QString::fromLocal8Bit(reply.qtPlatform.c_str()),
                            QString::fromLocal8Bit(reply.qtDisplay.c_str()));
    if (const QString problem = app::whyNoWindowCanOpen(session); !problem.isEmpty()) {
        std::fprintf(stderr, "mensuratrix: %s\n", qPrintable(problem));
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mensuratrix"));
    QApplication::setDesktopFileName(QString::fromLatin1(settings::applicationId));
    ui::prepareApplication(app);

    ui::Program program(windowList, companionList);
    QObject::connect(&program, &ui::Program::finished, &app, &QCoreApplication::quit);
    app::trimHeapAfterEachWindow(program);
    program.start();
    if (program.hasEnded())
        return 0;
    return QApplication::exec();
}
