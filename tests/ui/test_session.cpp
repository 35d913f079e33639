// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the session can show windows, found before Qt is started: the message a user reads
// when it cannot, and what the program finds of the session in its environment.

#include "ui/session.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using ui::Session;

// Checks two sides of the session code: the message that says why no window can open, and the
// reading of the environment into a Session. The message tests build Session values by hand, so
// the machine's own displays and plugins play no part in them. The other tests set real
// environment variables, and files where needed, and look at what currentSession() returns. Each
// such change is held by a guard object that puts the old value back at the end of its scope, so
// test functions do not affect one another.
class TestSession : public QObject {
    Q_OBJECT

    // An environment variable set for one test function, as it was afterwards.
    struct Variable {
        // An owned copy, since the destructor needs the name again after the constructor's pointer
        // may be gone.
        QByteArray name;
        QByteArray saved;
        // Tells a variable set to nothing from one not set at all; the saved bytes are empty in
        // both cases.
        bool wasSet;
        // The old value is read in the initialisers, before the body changes the variable.
        Variable(const char* variable, const QByteArray& value)
            : name(variable)
            , saved(qgetenv(variable))
            , wasSet(qEnvironmentVariableIsSet(variable)) {
            // A null value unsets the variable, while an empty one that is not null would set it
            // to nothing.
            if (value.isNull())
                qunsetenv(variable);
            else
                qputenv(variable, value);
        }
        // Runs also when a failed check returns early from the test. Guards on one variable nest,
        // because the later one is destroyed first and restores what the earlier one had set.
        ~Variable() {
            if (wasSet)
                qputenv(name.constData(), saved);
            else
                qunsetenv(name.constData());
        }
    };

private slots:
    void whyNoWindowCanOpen_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("x11Display");
        QTest::addColumn<bool>("waylandSession");
        QTest::addColumn<bool>("waylandDisplay");
        QTest::addColumn<bool>("waylandPlugin");
        QTest::addColumn<QString>("message");
        // An empty message means that a window can open.
        const QString none;
        const QString noDisplay = QStringLiteral("cannot open a window: no X11 display (DISPLAY) "
                                                 "and no Wayland display (WAYLAND_DISPLAY)");
        const QString noPlugin =
            QStringLiteral("cannot open a window: no X11 display (DISPLAY) and "
                           "Qt's Wayland plugin is missing (install qt6-wayland)");
        // clang-format off
        //                                                            platform     X11    Wayland session, display, plugin
        QTest::newRow("X11 session")                                 << ""         << true  << false << false << true  << none;
        QTest::newRow("X11 session without the Wayland plugin")      << ""         << true  << false << false << false << none;
        QTest::newRow("Wayland session")                             << ""         << false << true  << true  << true  << none;
        // The X11 display is enough here: the missing Wayland plugin is reported only when X11
        // cannot serve either.
        QTest::newRow("Wayland session with XWayland, no plugin")    << ""         << true  << true  << true  << false << none;
        // The Wayland display is there, so the message names the plugin as what is lacking on that
        // side.
        QTest::newRow("Wayland session without the plugin or X11")   << ""         << false << true  << true  << false << noPlugin;
        QTest::newRow("no display at all")                           << ""         << false << false << false << true  << noDisplay;
        // Being in a Wayland session does not count as having a display, so the message is the
        // same as with no session at all.
        QTest::newRow("Wayland socket gone, no X11")                 << ""         << false << true  << false << true  << noDisplay;
        // Offscreen needs neither a display nor the Wayland plugin, so everything is false and
        // there is still no message.
        QTest::newRow("offscreen asked for, no display")             << "offscreen" << false << false << false << false << none;
        QTest::newRow("xcb asked for in a Wayland session")          << "xcb"      << true  << true  << true  << true  << none;
        // A platform asked for by name is judged alone: a complete Wayland side does not make up
        // for the missing X11 display.
        QTest::newRow("xcb asked for without an X11 display")        << "xcb"      << false << true  << true  << true
            << "cannot open a window with QT_QPA_PLATFORM=xcb: no X11 display (DISPLAY)";
        // The session flag is false, yet a socket and the plugin are enough once wayland is asked
        // for.
        QTest::newRow("wayland asked for, default socket there")     << "wayland"  << false << false << true  << true  << none;
        QTest::newRow("wayland asked for without the plugin")        << "wayland"  << true  << true  << true  << false
            << "cannot open a window with QT_QPA_PLATFORM=wayland: Qt's Wayland plugin is missing (install qt6-wayland)";
        // The names in the list are alternatives, and one that can work is enough: wayland fails
        // here, xcb does not.
        QTest::newRow("wayland, then xcb, asked for; X11 there")     << "wayland;xcb" << true << false << false << false << none;
        // The reasons follow the order of the list, so Wayland comes first, the reverse of the
        // message without a request.
        QTest::newRow("wayland, then xcb, asked for; neither there") << "wayland;xcb" << false << false << false << true
            << "cannot open a window with QT_QPA_PLATFORM=wayland;xcb: no Wayland display (WAYLAND_DISPLAY) and no X11 display (DISPLAY)";
        // The option after the colon does not hide that xcb is meant, and the message quotes the
        // value whole.
        QTest::newRow("xcb with an option, without a display")       << "xcb:nomousewarp" << false << false << false << true
            << "cannot open a window with QT_QPA_PLATFORM=xcb:nomousewarp: no X11 display (DISPLAY)";
        // clang-format on
    }
    void whyNoWindowCanOpen() {
        QFETCH(QString, platform);
        QFETCH(bool, x11Display);
        QFETCH(bool, waylandSession);
        QFETCH(bool, waylandDisplay);
        QFETCH(bool, waylandPlugin);
        QFETCH(QString, message);
        // The X11 plugin is present in all these rows, so X11 can fail only for want of a display.
        // Its absence has a test of its own below.
        const Session session{.requestedPlatform = platform,
                              .x11Display = x11Display,
                              .waylandSession = waylandSession,
                              .waylandDisplay = waylandDisplay,
                              .x11Plugin = true,
                              .waylandPlugin = waylandPlugin};
        QCOMPARE(ui::whyNoWindowCanOpen(session), message);
    }

    void missingX11PluginNamesItsPackage() {
        // Members left out keep their defaults; the expected text relies on waylandDisplay being
        // false by default.
        const Session session{.x11Display = true, .x11Plugin = false, .waylandPlugin = true};
        QCOMPARE(ui::whyNoWindowCanOpen(session),
                 "cannot open a window: Qt's X11 plugin is missing (install libqt6gui6) and no "
                 "Wayland display (WAYLAND_DISPLAY)");
    }

    // The compositor's socket, as a Wayland client looks for it.
    void findsTheWaylandSocket_data() {
        QTest::addColumn<QByteArray>("waylandDisplay"); // null: unset
        QTest::addColumn<QByteArray>("sessionType");
        QTest::addColumn<bool>("session");
        QTest::addColumn<bool>("display");
        QTest::newRow("named in WAYLAND_DISPLAY")
            << QByteArray("wayland-test") << QByteArray() << true << true;
        // The default socket wayland-0 exists in this row too, but must not stand in for a name
        // that was given.
        QTest::newRow("named, but not there")
            << QByteArray("wayland-gone") << QByteArray() << true << false;
        QTest::newRow("wayland-0 in a Wayland session")
            << QByteArray() << QByteArray("wayland") << true << true;
        // The socket is found although the session is not a Wayland one; the two answers are
        // independent.
        QTest::newRow("wayland-0 outside a Wayland session")
            << QByteArray() << QByteArray("x11") << false << true;
    }
    void findsTheWaylandSocket() {
        QFETCH(QByteArray, waylandDisplay);
        QFETCH(QByteArray, sessionType);
        QFETCH(bool, session);
        QFETCH(bool, display);
        QTemporaryDir runtime;
        // Ordinary empty files take the place of sockets, so the search has to go by existence,
        // not by file type. Opening for writing creates them.
        for (const char* socket : {"wayland-test", "wayland-0"}) {
            QFile file(runtime.filePath(socket));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const Variable runtimeDir("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        const Variable name("WAYLAND_DISPLAY", waylandDisplay);
        const Variable type("XDG_SESSION_TYPE", sessionType);
        // A Wayland client takes an already open connection from this variable, so one inherited
        // from the tester's session is removed.
        const Variable socket("WAYLAND_SOCKET", QByteArray());
        const Session found = ui::currentSession();
        QCOMPARE(found.waylandSession, session);
        QCOMPARE(found.waylandDisplay, display);
    }

    void findsTheDisplayAndTheChosenPlatform() {
        const Variable display("DISPLAY", ":7");
        const Variable platform("QT_QPA_PLATFORM", "xcb");
        const Session found = ui::currentSession();
        QVERIFY(found.x11Display);
        QCOMPARE(found.requestedPlatform, "xcb");
        // A second guard on DISPLAY: at the end it brings back ":7", then the first one brings
        // back the tester's own value.
        const Variable noDisplay("DISPLAY", QByteArray());
        QVERIFY(!ui::currentSession().x11Display);
    }

    void findsAPluginInAFolderOfTheUsers() {
        QTemporaryDir plugins;
        // The file is empty and could not be loaded as a plugin, so its name and place alone must
        // be enough.
        QFile plugin(plugins.filePath("libqwayland-generic.so"));
        QVERIFY(plugin.open(QIODevice::WriteOnly));
        const Variable path("QT_QPA_PLATFORM_PLUGIN_PATH", QFile::encodeName(plugins.path()));
        QVERIFY(ui::currentSession().waylandPlugin);
    }
};

// Starts a core application only, so these tests run where no display exists.
QTEST_GUILESS_MAIN(TestSession)
#include "test_session.moc"
