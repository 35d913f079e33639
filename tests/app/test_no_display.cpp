// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program started where it cannot open a window: it says what is missing and ends with
// status 1, instead of Qt's abort with a core dump.

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestNoDisplay : public QObject {
    Q_OBJECT

private slots:
    void saysWhatIsMissing_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("message");
        QTest::newRow("no display at all")
            << QStringList()
            << "mensuratrix: cannot open a window: no X11 display (DISPLAY) and "
               "no Wayland display (WAYLAND_DISPLAY)\n";
        QTest::newRow("a Wayland display that is gone")
            << QStringList{"WAYLAND_DISPLAY=wayland-gone"}
            << "mensuratrix: cannot open a window: no X11 display (DISPLAY) and no Wayland "
               "display (WAYLAND_DISPLAY)\n";
        QTest::newRow("X11 asked for without an X11 display")
            << QStringList{"QT_QPA_PLATFORM=xcb"}
            << "mensuratrix: cannot open a window with QT_QPA_PLATFORM=xcb: no X11 display "
               "(DISPLAY)\n";
    }
    void saysWhatIsMissing() {
        QFETCH(QStringList, environment);
        QFETCH(QString, message);
        QTemporaryDir runtime;
        QProcess program;
        // Nothing of the session this test runs in: no display, no chosen platform.
        program.setEnvironment(environment + QStringList{
                                                 "PATH=/usr/bin:/bin",
                                                 "LC_ALL=C.UTF-8",
                                                 "XDG_RUNTIME_DIR=" + runtime.path(),
                                             });
        program.start(QStringLiteral(MENSURATRIX_PROGRAM), {});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), message);
        QCOMPARE(program.readAllStandardOutput(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestNoDisplay)
#include "test_no_display.moc"
