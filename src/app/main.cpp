// Mensuratrix: school mathematics, geometry first. Starts with the main menu and nothing else.

#include "app/windowlist.h"
#include "ui/appearance.h"
#include "ui/program.h"
#include "ui/session.h"

#include <cstdio>
#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    // Without a display Qt would abort with a core dump: say what is missing instead.
    if (const QString problem = ui::whyNoWindowCanOpen(ui::currentSession()); !problem.isEmpty()) {
        std::fprintf(stderr, "mensuratrix: %s\n", qPrintable(problem));
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mensuratrix"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.Mensuratrix"));
    ui::prepareApplication(app);

    ui::Program program(windowList);
    QObject::connect(&program, &ui::Program::finished, &app, &QCoreApplication::quit);
    program.show(ui::FormId::Form1);
    if (program.hasEnded())
        return 0;
    return QApplication::exec();
}
