// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program started where it cannot open a window: it says what is missing, or which
// display does not answer, and ends with status 1, instead of Qt's abort with a core dump. Its
// command line works there too: --help and --version print and exit 0, an unknown option is
// refused with status 2, and Qt still reads its own options.

#include <algorithm>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// What one run of the program left behind. The defaults describe a failed run, CrashExit and -1,
// so a run that gave no result cannot pass for a normal exit.
struct Run {
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    int exitCode = -1;
    QString out;
    QString err;
};

// Nothing of the session this test runs in: no display, no chosen platform, only `environment`
// and, where it names none of them, a path, the C locale and a runtime folder.
Run runProgram(const QStringList& arguments, const QStringList& environment = {}) {
    // Lives until this function returns, so the runtime folder exists for the whole run and is
    // removed afterwards.
    QTemporaryDir runtime;
    QProcess program;
    QStringList variables = environment;
    const QStringList fallbacks{"PATH=/usr/bin:/bin", "LC_ALL=C.UTF-8",
                                "XDG_RUNTIME_DIR=" + runtime.path()};
    for (const QString& fallback : fallbacks)
        if (!std::any_of(environment.begin(), environment.end(), [&](const QString& given) {
                // Compares only the names, the part before the first "=". A given "LC_ALL=" yields
                // LC_ALL and so keeps out the fallback "LC_ALL=C.UTF-8", leaving the variable
                // empty in the child.
                return given.section(u'=', 0, 0) == fallback.section(u'=', 0, 0);
            }))
            variables << fallback;
    // Replaces the inherited environment as a whole; a variable not in the list does not exist for
    // the program.
    program.setEnvironment(variables);
    // A program that Qt aborts leaves no core file behind.
    program.setChildProcessModifier([] {
        // Runs in the child between fork and exec: the test's own limit stays as it was, and the
        // program keeps the new one across exec. Only plain system calls belong here.
        const rlimit none{0, 0};
        setrlimit(RLIMIT_CORE, &none);
    });
    program.start(QStringLiteral(MENSURATRIX_PROGRAM), arguments);
    // False after 30 seconds, and also if the program could not be started. The child is killed
    // and waited for before its QProcess goes away, and the caller gets the defaults of Run.
    if (!program.waitForFinished(30000)) {
        program.kill();
        program.waitForFinished();
        return {};
    }
    // Filled by position, so the order must follow the fields of Run.
    return {program.exitStatus(), program.exitCode(),
            QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

// The socket a Wayland compositor leaves behind when it ends without removing it: there, and
// refusing every connection.
bool leaveStaleSocket(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // Zeroed, so the path copied in below is followed by the zero byte that the length given to
    // bind counts with its + 1.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // bind creates the socket file, but listen is never called, so a connection to it is refused.
    const bool bound =
        ::bind(fd, reinterpret_cast<const sockaddr*>(&address),
               socklen_t(offsetof(sockaddr_un, sun_path) + std::size_t(name.size()) + 1)) == 0;
    ::close(fd);
    // Closing the descriptor does not remove the file; the path stays until its folder is deleted.
    return bound;
}

} // namespace

// Starts the built program as a child process with a chosen command line and environment, and
// compares its output and, in most tests, its exit status. The rows supply arguments and
// variables, runProgram turns them into a Run, and the test bodies check that. The stale socket is
// made once, before the first test, and its folder belongs to the test object, so it is there for
// every row that names it.
class TestNoDisplay : public QObject {
    Q_OBJECT

    QTemporaryDir sockets_;
    // An absolute WAYLAND_DISPLAY: where a compositor that is gone left its socket.
    QString staleWayland() const { return sockets_.filePath("wayland-gone"); }

private slots:
    // Qt Test runs this before everything else and gives up on the tests if it fails, so no row
    // can run against a socket that was never made.
    void initTestCase() { QVERIFY(leaveStaleSocket(staleWayland())); }

    void saysWhatIsMissing_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("message");
        QTest::newRow("no display at all")
            << QStringList() << QStringList()
            << "mensuratrix: cannot open a window: no X11 display (DISPLAY) and "
               "no Wayland display (WAYLAND_DISPLAY)\n";
        // A relative name is looked up in XDG_RUNTIME_DIR, here a new and empty folder, so there
        // is no socket file at all. The rows with staleWayland() cover a file that exists but
        // refuses.
        QTest::newRow("a Wayland display that is gone")
            << QStringList() << QStringList{"WAYLAND_DISPLAY=wayland-gone"}
            << "mensuratrix: cannot open a window: no X11 display (DISPLAY) and the Wayland "
               "display wayland-gone (WAYLAND_DISPLAY) does not answer\n";
        QTest::newRow("X11 asked for without an X11 display")
            << QStringList() << QStringList{"QT_QPA_PLATFORM=xcb"}
            << "mensuratrix: cannot open a window with QT_QPA_PLATFORM=xcb: no X11 display "
               "(DISPLAY)\n";
        // If the environment's choice won, offscreen would need no display and no message would
        // come. The message writes the choice as QT_QPA_PLATFORM=xcb even when it came from
        // -platform.
        QTest::newRow("X11 asked for on the command line, over the environment's choice")
            << QStringList{"-platform", "xcb"} << QStringList{"QT_QPA_PLATFORM=offscreen"}
            << "mensuratrix: cannot open a window with QT_QPA_PLATFORM=xcb: no X11 display "
               "(DISPLAY)\n";
        // The ending shared by the rows where X11 fails in some way and no Wayland display is
        // named.
        const QString noWayland = " and no Wayland display (WAYLAND_DISPLAY)\n";
        QTest::newRow("an X server that is gone")
            << QStringList() << QStringList{"DISPLAY=:4711"}
            << "mensuratrix: cannot open a window: the X11 display :4711 (DISPLAY) does not "
               "answer" +
                   noWayland;
        // A host name before the colon means TCP, at port 6000 plus the display number: 6000 +
        // 4711 = 10711.
        QTest::newRow("an X server on this machine's TCP port that is gone")
            << QStringList() << QStringList{"DISPLAY=localhost:4711.0"}
            << "mensuratrix: cannot open a window: the X11 display localhost:4711.0 (DISPLAY) "
               "does not answer" +
                   noWayland;
        QTest::newRow("a DISPLAY that names no display")
            << QStringList() << QStringList{"DISPLAY=garbage"}
            << "mensuratrix: cannot open a window: \"garbage\" (DISPLAY) is not an X11 display "
               "name" +
                   noWayland;
        // The message has to name -display as the source and not mention "garbage", which shows
        // that DISPLAY was passed over.
        QTest::newRow("-display naming an X server that is gone, over a DISPLAY")
            << QStringList{"-display", ":4712"} << QStringList{"DISPLAY=garbage"}
            << "mensuratrix: cannot open a window: the X11 display :4712 (-display) does not "
               "answer" +
                   noWayland;
        // With xcb chosen, Wayland is no way out, so the message leaves it out.
        QTest::newRow("X11 asked for, its server gone")
            << QStringList() << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=:4711"}
            << "mensuratrix: cannot open a window with QT_QPA_PLATFORM=xcb: the X11 display "
               ":4711 (DISPLAY) does not answer\n";
        QTest::newRow("a Wayland compositor that is gone, no X11")
            << QStringList() << QStringList{"WAYLAND_DISPLAY=" + staleWayland()}
            << "mensuratrix: cannot open a window: no X11 display (DISPLAY) and the Wayland "
               "display " +
                   staleWayland() + " (WAYLAND_DISPLAY) does not answer\n";
        QTest::newRow("a Wayland compositor and an X server that are gone")
            << QStringList() << QStringList{"WAYLAND_DISPLAY=" + staleWayland(), "DISPLAY=:4711"}
            << "mensuratrix: cannot open a window: the X11 display :4711 (DISPLAY) does not "
               "answer and the Wayland display " +
                   staleWayland() + " (WAYLAND_DISPLAY) does not answer\n";
    }
    void saysWhatIsMissing() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(QString, message);
        const Run run = runProgram(arguments, environment);
        // Checked first, because an abort by Qt would show up here as CrashExit, whatever the exit
        // code.
        QCOMPARE(run.exitStatus, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 1);
        // The whole of standard error is compared, so an extra line from Qt would fail the row
        // too.
        QCOMPARE(run.err, message);
        QCOMPARE(run.out, QString());
    }

    void printsAndExits_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("help") << QStringList{"--help"} << "Usage: mensuratrix [OPTION]...";
        QTest::newRow("version") << QStringList{"--version"} << "mensuratrix 1.0.0";
        // The value "xcb" must be taken as part of -platform, so that --version after it is still
        // seen.
        QTest::newRow("version after a Qt option")
            << QStringList{"-platform", "xcb", "--version"} << "mensuratrix 1.0.0";
    }
    void printsAndExits() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, firstLine);
        // No environment is passed, so there is no display: these options have to be answered
        // before a window is tried.
        const Run run = runProgram(arguments);
        QCOMPARE(run.exitStatus, QProcess::NormalExit);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out.section('\n', 0, 0), firstLine);
        QCOMPARE(run.exitCode, 0);
    }

    // --help speaks the language the locale's variables ask for, as the windows do.
    void helpIsInTheLanguageTheLocaleAsks_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("firstLine");
        // The fallback LC_ALL=C.UTF-8 is set as well in this row, so LANGUAGE has to win over it.
        QTest::newRow("LANGUAGE=de")
            << QStringList{"LANGUAGE=de"} << "Aufruf: mensuratrix [OPTION]...";
        // The empty LC_ALL keeps the fallback out and counts as not set; otherwise C.UTF-8 would
        // outrank LANG.
        QTest::newRow("LANG=de_DE.UTF-8")
            << QStringList{"LC_ALL=", "LANG=de_DE.UTF-8"} << "Aufruf: mensuratrix [OPTION]...";
        QTest::newRow("LC_ALL=es_ES.UTF-8")
            << QStringList{"LC_ALL=es_ES.UTF-8"} << "Uso: mensuratrix [OPCIÓN]...";
        QTest::newRow("Italian first, then French")
            << QStringList{"LANGUAGE=it:fr"} << "Utilisation\u202F: mensuratrix [OPTION]...";
        QTest::newRow("LANGUAGE=en in a German locale")
            << QStringList{"LANGUAGE=en", "LC_ALL=de_DE.UTF-8"} << "Usage: mensuratrix [OPTION]...";
        QTest::newRow("a language the program does not speak")
            << QStringList{"LANGUAGE=pt_BR"} << "Usage: mensuratrix [OPTION]...";
    }
    void helpIsInTheLanguageTheLocaleAsks() {
        QFETCH(QStringList, environment);
        QFETCH(QString, firstLine);
        const Run run = runProgram({"--help"}, environment);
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
        // Status 2 tells a wrong command line from status 1, where no window can be opened.
        QCOMPARE(run.exitCode, 2);
    }

    // Qt gets the option and its value, and tries what they name: its own message names it.
    void letsQtReadItsOwnOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("qtSays");
        QTest::newRow("a platform") << QStringList{"-platform", "mensuratrix-test-platform"}
                                    << "\"mensuratrix-test-platform\"";
    }
    void letsQtReadItsOwnOptions() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, qtSays);
        // The exit status is left unchecked here: Qt ends the program itself, by an abort, when it
        // cannot load the platform.
        const Run run = runProgram(arguments);
        QVERIFY2(run.err.contains(qtSays), qPrintable(run.err));
        // The colon matters: the program's own messages start with "mensuratrix:", while the
        // platform's name goes on with a hyphen and so does not match.
        QVERIFY2(!run.err.contains("mensuratrix:"), qPrintable(run.err));
        QCOMPARE(run.out, QString());
    }
};

// Creates a QCoreApplication only, so this test itself runs where there is no display.
QTEST_GUILESS_MAIN(TestNoDisplay)
#include "test_no_display.moc"
