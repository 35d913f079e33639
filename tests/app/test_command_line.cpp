// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line as the program reads it before any window exists: which arguments start the
// program, which print help or the version, and which are refused, with what text and status.

#include "app/commandline.h"
#include "buildsettings.h"

#include <QTest>

#include <vector>

namespace {

// Checks the command-line reader by giving it lists of arguments and comparing the reply: whether
// to start the program, the exit status, the texts for the two outputs, and Qt's platform and
// display. The helper here encodes the arguments in the local 8-bit encoding and passes pointers
// to them; the lists hold no program name. Most tests are a table of rows and a function that runs
// once per row, joined by the column names. The order of arguments matters in many rows, since the
// first one that decides the outcome wins.
app::CommandLineReply read(const QStringList& arguments) {
    std::vector<QByteArray> texts;
    for (const QString& argument : arguments)
        texts.push_back(argument.toLocal8Bit());
    // The pointers are collected in a second loop, once texts has stopped growing, so that no
    // later insertion can disturb what they point to.
    std::vector<const char*> pointers;
    for (const QByteArray& text : texts)
        pointers.push_back(text.constData());
    // The bytes belong to texts and are gone when this function returns, so the reply can be used
    // afterwards only if it holds copies.
    return app::readCommandLine(pointers);
}

// Converts to QString, reading the bytes as UTF-8, so that QCOMPARE prints both sides when they
// differ.
QString out(const app::CommandLineReply& reply) {
    return QString::fromStdString(reply.standardOutput);
}

QString err(const app::CommandLineReply& reply) {
    return QString::fromStdString(reply.standardError);
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first, to fill its table. QFETCH finds a column by its name and type, so a renamed or retyped
// column has to change in both places.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    // Arguments that leave the start to QApplication, with everything of Qt's still in argv.
    void startsTheProgram_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no arguments") << QStringList{};
        QTest::newRow("Qt's platform") << QStringList{"-platform", "offscreen"};
        QTest::newRow("Qt's platform with two dashes") << QStringList{"--platform", "wayland"};
        // This option takes its value after an equals sign, which not every Qt option does:
        // -platform=xcb is among the refused rows below.
        QTest::newRow("Qt's style as name=value") << QStringList{"-style=Fusion"};
        QTest::newRow("Qt's switch") << QStringList{"-reverse"};
        QTest::newRow("session restore by the session manager")
            << QStringList{"-session", "10abc_123"};
        // The argument after -qwindowtitle is its value, whatever it looks like, so --help here
        // must not print the help.
        QTest::newRow("a value that looks like our option is Qt's")
            << QStringList{"-qwindowtitle", "--help"};
        QTest::newRow("several Qt options")
            << QStringList{"-platform", "xcb", "-display", ":1", "-style", "Fusion", "-nograb"};
        // Nothing follows the marker, so there is nothing to refuse; with an argument after it the
        // reply is a refusal.
        QTest::newRow("end of options alone") << QStringList{"--"};
    }
    void startsTheProgram() {
        QFETCH(QStringList, arguments);
        const app::CommandLineReply reply = read(arguments);
        // A start has to be silent: text on either output fails the test.
        QVERIFY(reply.startProgram);
        QCOMPARE(out(reply), QString());
        QCOMPARE(err(reply), QString());
    }

    // Qt's platform and X11 display as Qt will read them, for the check whether a window can
    // open at all.
    void tellsWhereQtWillOpenTheWindows_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        QTest::newRow("neither") << QStringList{"-reverse"} << ""
                                 << "";
        QTest::newRow("a platform") << QStringList{"-platform", "offscreen"} << "offscreen"
                                    << "";
        QTest::newRow("both, two dashes")
            << QStringList{"--platform", "xcb", "--display", ":1"} << "xcb"
            << ":1";
        // The option is given twice and the later value counts: wayland is replaced by xcb.
        QTest::newRow("the last platform given")
            << QStringList{"-platform", "wayland", "-platform", "xcb"} << "xcb"
            << "";
        // Here -platform is itself the window title, so no platform is set.
        QTest::newRow("a platform as another option's value")
            << QStringList{"-qwindowtitle", "-platform"} << ""
            << "";
        // With its value missing the option is not refused: the program still starts and the
        // platform stays empty.
        QTest::newRow("a platform option without a value") << QStringList{"-platform"} << ""
                                                           << "";
    }
    void tellsWhereQtWillOpenTheWindows() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, platform);
        QFETCH(QString, display);
        const app::CommandLineReply reply = read(arguments);
        QVERIFY(reply.startProgram);
        QCOMPARE(QString::fromStdString(reply.qtPlatform), platform);
        QCOMPARE(QString::fromStdString(reply.qtDisplay), display);
    }

    void helpSaysHowToUseItAndWhereToReadMore_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("--help") << QStringList{"--help"};
        QTest::newRow("-h") << QStringList{"-h"};
        // The reader has to step over -platform and its value to reach --help.
        QTest::newRow("after a Qt option") << QStringList{"-platform", "offscreen", "--help"};
        // The help is decided before the unknown option is reached. The opposite order is a
        // refusal, tested further down.
        QTest::newRow("before an unknown option") << QStringList{"--help", "--frobnicate"};
    }
    void helpSaysHowToUseItAndWhereToReadMore() {
        QFETCH(QStringList, arguments);
        const app::CommandLineReply reply = read(arguments);
        QVERIFY(!reply.startProgram);
        // Help that was asked for is a success: status 0, with its text on the standard output and
        // nothing on the error output.
        QCOMPARE(reply.exitStatus, 0);
        QCOMPARE(err(reply), QString());
        const QString help = out(reply);
        QVERIFY2(help.startsWith("Usage: mensuratrix [OPTION]...\n"), qPrintable(help));
        // The newline at the front ties the text to the start of a line, so the indent and the
        // column of the descriptions are checked too.
        QVERIFY(help.contains("\n  -h, --help     display this help and exit\n"));
        QVERIFY(help.contains("\n      --version  output version information and exit\n"));
        // The guide and the address come from the build settings, so the test holds for a build
        // with other values.
        QVERIFY(help.contains(QStringLiteral("described in %1.\n").arg(settings::userGuide)));
        QVERIFY(help.endsWith(QStringLiteral("\nReport bugs to: %1\n").arg(settings::authorEmail)));
    }

    // REUSE-IgnoreStart (the copyright line the program prints, not this file's)
    void versionNamesTheProgramAndItsLicence() {
        const app::CommandLineReply reply = read({"--version"});
        QVERIFY(!reply.startProgram);
        QCOMPARE(reply.exitStatus, 0);
        QCOMPARE(err(reply), QString());
        const QStringList lines = out(reply).split('\n');
        // value() gives an empty string for a line that isn't there, so output that is too short
        // fails the comparison instead of reading past the end of the list.
        QCOMPARE(lines.value(0), "mensuratrix 1.0.0");
        // The copyright holder, whatever name the build settings give the About window.
        QCOMPARE(lines.value(1), "Copyright (C) 2026 The Mensuratrix authors");
        QCOMPARE(lines.value(2), "License GPLv3+: GNU GPL version 3 or later "
                                 "<https://gnu.org/licenses/gpl.html>.");
    }
    // REUSE-IgnoreEnd

    // One line on the error output that names the argument and points at --help; status 2.
    void refusesWhatItDoesNotKnow_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // The two wordings part options from plain arguments. Each row fills in the argument, so
        // -x gives "mensuratrix: unknown option '-x'; see 'mensuratrix --help'" and a newline.
        const QString unknown = "mensuratrix: unknown option '%1'; see 'mensuratrix --help'\n";
        const QString unexpected =
            "mensuratrix: unexpected argument '%1'; see 'mensuratrix --help'\n";
        QTest::newRow("long option") << QStringList{"--frobnicate"} << unknown.arg("--frobnicate");
        QTest::newRow("short option") << QStringList{"-x"} << unknown.arg("-x");
        // The message quotes the argument whole, with its value, not just the name before the
        // equals sign.
        QTest::newRow("version with a value")
            << QStringList{"--version=2"} << unknown.arg("--version=2");
        QTest::newRow("Qt's option spelt with a value it does not take")
            << QStringList{"-platform=xcb"} << unknown.arg("-platform=xcb");
        QTest::newRow("after a Qt option and its value")
            << QStringList{"-platform", "offscreen", "--frobnicate"} << unknown.arg("--frobnicate");
        // The first argument that settles the matter wins, so a later --help doesn't rescue the
        // line.
        QTest::newRow("before --help")
            << QStringList{"--frobnicate", "--help"} << unknown.arg("--frobnicate");
        QTest::newRow("a file name") << QStringList{"notes.txt"} << unexpected.arg("notes.txt");
        // A dash by itself counts as a plain argument, hence the other wording.
        QTest::newRow("a lone dash") << QStringList{"-"} << unexpected.arg("-");
        // An empty argument is refused rather than skipped, and the message shows an empty pair of
        // quotes.
        QTest::newRow("an empty argument") << QStringList{""} << unexpected.arg("");
        // After the end-of-options marker even --help is a plain argument, so it is called
        // unexpected, not unknown.
        QTest::newRow("--help after the end of options")
            << QStringList{"--", "--help"} << unexpected.arg("--help");
    }
    void refusesWhatItDoesNotKnow() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const app::CommandLineReply reply = read(arguments);
        QVERIFY(!reply.startProgram);
        QCOMPARE(reply.exitStatus, 2);
        QCOMPARE(out(reply), QString());
        // The whole text is compared, newline included, so a second line or a changed word fails.
        QCOMPARE(err(reply), message);
    }
};

// Runs the tests with a QCoreApplication only, so they need no display, just as the reader does
// its work before any window exists.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
