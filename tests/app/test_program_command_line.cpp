// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program's command line, started with no display at all: --help and --version print
// and exit 0, an unknown option is refused with status 2, and Qt still reads its own options.

#include <QProcess>
#include <QTest>

#include <sys/resource.h>

namespace {

struct Run {
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    int exitCode = -1;
    QString out;
    QString err;
};

// No X11 or Wayland display and no platform chosen, as on a console or in a build chroot; and
// every message of Qt's shown.
Run runProgram(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_LOGGING_RULES"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    // A program that Qt aborts leaves no core file behind.
    process.setChildProcessModifier([] {
        const rlimit none{0, 0};
        setrlimit(RLIMIT_CORE, &none);
    });
    process.start(QStringLiteral(PROGRAM), arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus(), process.exitCode(),
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

} // namespace

class TestProgramCommandLine : public QObject {
    Q_OBJECT

private slots:
    void printsAndExitsWithoutADisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("help") << QStringList{"--help"} << "Usage: mensuratrix [OPTION]...";
        QTest::newRow("version") << QStringList{"--version"} << "mensuratrix 1.0.0";
        QTest::newRow("version after a Qt option")
            << QStringList{"-platform", "xcb", "--version"} << "mensuratrix 1.0.0";
    }
    void printsAndExitsWithoutADisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, firstLine);
        const Run run = runProgram(arguments);
        QCOMPARE(run.exitStatus, QProcess::NormalExit);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out.section('\n', 0, 0), firstLine);
        QCOMPARE(run.exitCode, 0);
    }

    void refusesAnUnknownOptionInOneLine() {
        const Run run = runProgram({"--frobnicate"});
        QCOMPARE(run.exitStatus, QProcess::NormalExit);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err, "mensuratrix: unknown option '--frobnicate'; see 'mensuratrix --help'\n");
        QCOMPARE(run.exitCode, 2);
    }

    // Qt gets the option and its value: it looks for the platform named and says so.
    void letsQtReadItsOwnOptions() {
        const Run run = runProgram({"-platform", "mensuratrix-test-platform"});
        QVERIFY2(run.err.contains("\"mensuratrix-test-platform\""), qPrintable(run.err));
        QVERIFY2(!run.err.contains("see 'mensuratrix --help'"), qPrintable(run.err));
        QCOMPARE(run.out, QString());
    }
};

QTEST_GUILESS_MAIN(TestProgramCommandLine)
#include "test_program_command_line.moc"
