// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the session can show windows, found before Qt is started: the message a user reads
// when it cannot, and what the program finds of the session in its environment.

#include "app/session.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using app::Reach;
using app::Session;

// Checks both halves of one decision: which message explains that no window can open, given a
// filled-in Session, and which Session is read from a given environment. For the first half,
// app::whyNoWindowCanOpen gets hand-made sessions whose display probes are lambdas, so no real
// display is needed. For the second, helpers bind local sockets and set environment variables for
// the length of one test function, then app::currentSession or app::reachOfX11Display is asked.
// Their destructors close the sockets and restore the variables, so these objects must stay in
// scope until the last question has been asked.
Q_DECLARE_METATYPE(app::Reach)

namespace {

// A local socket at `path`, accepting connections while it lives (`listening`), or left behind
// by a server that is gone: the file is there and refuses every connection.
class LocalSocket {
public:
    // Binding creates the socket file and closing does not remove it. That is how a stale socket
    // is made: bind, skip listen, then close, which leaves a file with nobody behind it.
    LocalSocket(const QByteArray& path, bool listening, bool abstract = false)
        : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // An abstract name starts with a zero byte and has no file, so its text goes in at index
        // 1. The address was zeroed above, which supplies that leading byte and also the
        // terminator of an ordinary path.
        std::memcpy(address.sun_path + (abstract ? 1 : 0), path.constData(),
                    std::size_t(path.size()));
        // One extra byte serves both kinds: the terminator of a path, or the leading zero of an
        // abstract name. "/tmp/.X11-unix/X4707" has 20 characters, so 21 bytes follow the offset.
        // For an abstract socket the length is part of the name, so a larger value would bind a
        // different name.
        const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + path.size() + 1);
        bound_ = ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), length) == 0;
        // A failed listen also turns bound_ false, so a test that checks bound() does not go on
        // with a server that cannot accept.
        if (listening)
            bound_ = bound_ && ::listen(fd_, 1) == 0;
        else
            closeSocket();
    }
    ~LocalSocket() { closeSocket(); }
    LocalSocket(const LocalSocket&) = delete;
    LocalSocket& operator=(const LocalSocket&) = delete;
    // Tells whether the setup worked, not whether the socket is still open: a stale socket stays
    // true after its descriptor is closed.
    bool bound() const { return bound_; }

private:
    void closeSocket() {
        if (fd_ >= 0)
            ::close(fd_);
        // With -1 stored, the destructor does not close a second time a descriptor that the
        // constructor closed for a stale socket; by then the number could belong to another file.
        fd_ = -1;
    }
    int fd_;
    bool bound_ = false;
};

} // namespace

class TestSession : public QObject {
    Q_OBJECT

    // An environment variable set for one test function, as it was afterwards.
    struct Variable {
        QByteArray name;
        QByteArray saved;
        bool wasSet;
        // The members are initialised in the order they are declared, so the old value and whether
        // there was one are both read before the body changes the variable.
        Variable(const char* variable, const QByteArray& value)
            : name(variable)
            , saved(qgetenv(variable))
            , wasSet(qEnvironmentVariableIsSet(variable)) {
            // A null QByteArray means unset, while an empty but non-null one sets the variable to
            // an empty string. Rows that pass QByteArray() therefore test a missing variable.
            if (value.isNull())
                qunsetenv(variable);
            else
                qputenv(variable, value);
        }
        // wasSet keeps a variable that was set to nothing apart from one that did not exist.
        // Objects in one function are destroyed in reverse order, so two for the same variable
        // unwind correctly to the first saved value.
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
        // A null QString compares equal to an empty one, so this stands for "a window can open"
        // just as "" does in the rows of the next test.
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
        // One usable way to a window is enough: the missing Wayland plugin goes unmentioned
        // because XWayland offers an X11 display.
        QTest::newRow("Wayland session with XWayland, no plugin")    << ""         << true  << true  << true  << false << none;
        QTest::newRow("Wayland session without the plugin or X11")   << ""         << false << true  << true  << false << noPlugin;
        QTest::newRow("no display at all")                           << ""         << false << false << false << true  << noDisplay;
        // The session type alone does not count as a display. Without a socket that answers, the
        // message is the same as with no session at all.
        QTest::newRow("Wayland socket gone, no X11")                 << ""         << false << true  << false << true  << noDisplay;
        QTest::newRow("offscreen asked for, no display")             << "offscreen" << false << false << false << false << none;
        QTest::newRow("xcb asked for in a Wayland session")          << "xcb"      << true  << true  << true  << true  << none;
        QTest::newRow("xcb asked for without an X11 display")        << "xcb"      << false << true  << true  << true
            << "cannot open a window with QT_QPA_PLATFORM=xcb: no X11 display (DISPLAY)";
        // Asking for wayland by name makes the display count although waylandSession is false.
        QTest::newRow("wayland asked for, default socket there")     << "wayland"  << false << false << true  << true  << none;
        QTest::newRow("wayland asked for without the plugin")        << "wayland"  << true  << true  << true  << false
            << "cannot open a window with QT_QPA_PLATFORM=wayland: Qt's Wayland plugin is missing (install qt6-wayland)";
        // The value is a list tried in order: the first entry fails for want of a display, the
        // second works, and so there is no message.
        QTest::newRow("wayland, then xcb, asked for; X11 there")     << "wayland;xcb" << true << false << false << false << none;
        // The reasons follow the order of the list, Wayland first, whereas the message without a
        // requested platform puts X11 first.
        QTest::newRow("wayland, then xcb, asked for; neither there") << "wayland;xcb" << false << false << false << true
            << "cannot open a window with QT_QPA_PLATFORM=wayland;xcb: no Wayland display (WAYLAND_DISPLAY) and no X11 display (DISPLAY)";
        // What follows the colon is an option of the platform. It does not change which display is
        // needed, but the message quotes the value whole.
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
        // x11Name, x11Source and x11Reach keep their defaults here, so these rows depend on the
        // flags alone; the next test fills them in. x11Plugin is true throughout because its
        // absence has a test of its own.
        const Session session{.requestedPlatform = platform,
                              .x11Display = x11Display,
                              .waylandSession = waylandSession,
                              .waylandDisplay = [waylandDisplay] { return waylandDisplay; },
                              .x11Plugin = true,
                              .waylandPlugin = waylandPlugin};
        QCOMPARE(app::whyNoWindowCanOpen(session), message);
    }

    // A display that is named but does not answer is named in the message; the X server is
    // asked only when Qt would try it, after a Wayland display that fails.
    void namesTheDisplayThatDoesNotAnswer_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("x11Name");
        QTest::addColumn<QString>("x11Source");
        // A column of this type works because of the metatype declaration at the top of the file.
        QTest::addColumn<Reach>("x11Reach");
        QTest::addColumn<QString>("waylandName");
        QTest::addColumn<bool>("waylandAnswers");
        QTest::addColumn<bool>("x11Asked");
        QTest::addColumn<QString>("message");
        const QString noWayland = QStringLiteral(" and no Wayland display (WAYLAND_DISPLAY)");
        // clang-format off
        QTest::newRow("dead X server")
            << "" << ":77" << "DISPLAY" << Reach::Silent << "" << false << true
            << "cannot open a window: the X11 display :77 (DISPLAY) does not answer" + noWayland;
        QTest::newRow("dead X server named on the command line")
            << "" << "localhost:10.0" << "-display" << Reach::Silent << "" << false << true
            << "cannot open a window: the X11 display localhost:10.0 (-display) does not answer" + noWayland;
        QTest::newRow("no display name at all")
            << "" << "garbage" << "DISPLAY" << Reach::NotAName << "" << false << true
            << "cannot open a window: \"garbage\" (DISPLAY) is not an X11 display name" + noWayland;
        QTest::newRow("X server answers")
            << "" << ":0" << "DISPLAY" << Reach::Answers << "" << false << true << "";
        // The Wayland display is tried first and fails, so the X server is asked, and its answer
        // is enough for an empty message.
        QTest::newRow("silent Wayland display, X server answers")
            << "" << ":0" << "DISPLAY" << Reach::Answers << "wayland-1" << false << true << "";
        // Both displays were tried and both are named, X11 first, although the Wayland one was
        // asked first.
        QTest::newRow("silent Wayland display, dead X server")
            << "" << ":77" << "DISPLAY" << Reach::Silent << "wayland-1" << false << true
            << "cannot open a window: the X11 display :77 (DISPLAY) does not answer and "
               "the Wayland display wayland-1 (WAYLAND_DISPLAY) does not answer";
        QTest::newRow("Wayland answers: the X server is not asked")
            << "" << ":77" << "DISPLAY" << Reach::Silent << "wayland-1" << true << false << "";
        // With xcb requested, a Wayland display that answers does not help, and the message leaves
        // it out.
        QTest::newRow("X11 asked for, dead X server")
            << "xcb" << ":77" << "DISPLAY" << Reach::Silent << "wayland-1" << true << true
            << "cannot open a window with QT_QPA_PLATFORM=xcb: the X11 display :77 (DISPLAY) does not answer";
        // The reverse case: an X server that would answer is not even asked, because only wayland
        // was requested.
        QTest::newRow("Wayland asked for, silent")
            << "wayland" << ":0" << "DISPLAY" << Reach::Answers << "wayland-1" << false << false
            << "cannot open a window with QT_QPA_PLATFORM=wayland: the Wayland display wayland-1 (WAYLAND_DISPLAY) does not answer";
        // clang-format on
    }
    void namesTheDisplayThatDoesNotAnswer() {
        QFETCH(QString, platform);
        QFETCH(QString, x11Name);
        QFETCH(QString, x11Source);
        QFETCH(Reach, x11Reach);
        QFETCH(QString, waylandName);
        QFETCH(bool, waylandAnswers);
        QFETCH(bool, x11Asked);
        QFETCH(QString, message);
        // The probe is stored inside the session, and copies of the lambda share this flag through
        // the pointer, so the test sees a call whichever copy was run.
        auto asked = std::make_shared<bool>(false);
        const Session session{.requestedPlatform = platform,
                              .x11Display = true,
                              .x11Name = x11Name,
                              .x11Source = x11Source,
                              .x11Reach =
                                  [asked, x11Reach] {
                                      *asked = true;
                                      return x11Reach;
                                  },
                              .waylandSession = !waylandName.isEmpty(),
                              .waylandName = waylandName,
                              .waylandDisplay = [waylandAnswers] { return waylandAnswers; },
                              .x11Plugin = true,
                              .waylandPlugin = true};
        QCOMPARE(app::whyNoWindowCanOpen(session), message);
        // The message alone cannot show this: an answering Wayland display gives an empty message
        // whether or not the X server was asked needlessly.
        QCOMPARE(*asked, x11Asked);
    }

    // One connection attempt, to the socket the display name means.
    void asksTheXServer_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Reach>("reach");
        QTest::newRow("listening socket") << ":4707" << Reach::Answers;
        QTest::newRow("listening socket, screen given") << ":4707.0" << Reach::Answers;
        QTest::newRow("listening socket, unix host") << "unix:4707" << Reach::Answers;
        QTest::newRow("listening socket, unix protocol") << "unix/:4707" << Reach::Answers;
        // Nothing exists on disk for display 4708, so an answer here proves that the abstract name
        // is tried as well as the file.
        QTest::newRow("listening abstract socket") << ":4708" << Reach::Answers;
        QTest::newRow("socket left by a server that is gone") << ":4709" << Reach::Silent;
        QTest::newRow("no server at all") << ":4710" << Reach::Silent;
        // By the X11 convention, display n over TCP is port 6000 + n, so this asks port 10710 on
        // the local machine.
        QTest::newRow("no TCP server on this machine") << "localhost:4710" << Reach::Silent;
        QTest::newRow("no colon") << "garbage" << Reach::NotAName;
        QTest::newRow("no display number") << ":x" << Reach::NotAName;
        QTest::newRow("a screen that is no number") << ":0.x" << Reach::NotAName;
        QTest::newRow("empty") << "" << Reach::NotAName;
        QTest::newRow("a socket path: left to Qt") << "/run/user/0/x11" << Reach::Answers;
    }
    void asksTheXServer() {
        QFETCH(QString, name);
        QFETCH(Reach, reach);
        if (!QFile::exists("/tmp/.X11-unix"))
            QSKIP("no /tmp/.X11-unix on this machine");
        // The three sockets are made afresh for each row, whichever of them the row asks about.
        // They must outlive the call below, since a listening socket stops answering once its
        // object is gone.
        const LocalSocket listening("/tmp/.X11-unix/X4707", true);
        const LocalSocket abstract("/tmp/.X11-unix/X4708", true, true);
        const LocalSocket gone("/tmp/.X11-unix/X4709", false);
        QVERIFY(listening.bound() && abstract.bound() && gone.bound());
        QCOMPARE(app::reachOfX11Display(name), reach);
        // Bind fails when the file already exists, so the files have to go before the next row
        // binds the same paths. The abstract socket needs no removal because it has no file.
        QFile::remove("/tmp/.X11-unix/X4707");
        QFile::remove("/tmp/.X11-unix/X4709");
    }

    void missingX11PluginNamesItsPackage() {
        // The display is there and only the plugin is missing, so the reason names the package
        // rather than DISPLAY. No Wayland display is given, hence the second half of the message.
        const Session session{.x11Display = true, .x11Plugin = false, .waylandPlugin = true};
        QCOMPARE(app::whyNoWindowCanOpen(session),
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
        QTest::newRow("named, but not there")
            << QByteArray("wayland-gone") << QByteArray() << true << false;
        // Unlike "wayland-gone", this file exists. Looking for the file alone would report a
        // display, so the row demands an actual connection.
        QTest::newRow("named, its compositor gone")
            << QByteArray("wayland-stale") << QByteArray() << true << false;
        QTest::newRow("wayland-0 in a Wayland session")
            << QByteArray() << QByteArray("wayland") << true << true;
        // The two answers are independent: wayland-0 is found and answers, yet the session is not
        // a Wayland one.
        QTest::newRow("wayland-0 outside a Wayland session")
            << QByteArray() << QByteArray("x11") << false << true;
    }
    void findsTheWaylandSocket() {
        QFETCH(QByteArray, waylandDisplay);
        QFETCH(QByteArray, sessionType);
        QFETCH(bool, session);
        QFETCH(bool, display);
        // Declared first and so destroyed last: the variables are restored and the sockets closed
        // before the folder and its socket files are removed.
        QTemporaryDir runtime;
        const LocalSocket test(QFile::encodeName(runtime.filePath("wayland-test")), true);
        const LocalSocket zero(QFile::encodeName(runtime.filePath("wayland-0")), true);
        const LocalSocket stale(QFile::encodeName(runtime.filePath("wayland-stale")), false);
        QVERIFY(test.bound() && zero.bound() && stale.bound());
        const Variable runtimeDir("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        const Variable name("WAYLAND_DISPLAY", waylandDisplay);
        const Variable type("XDG_SESSION_TYPE", sessionType);
        // Wayland clients prefer an already connected descriptor passed in WAYLAND_SOCKET, so one
        // inherited from the caller would make the names above irrelevant.
        const Variable socket("WAYLAND_SOCKET", QByteArray());
        const Session found = app::currentSession();
        QCOMPARE(found.waylandSession, session);
        QCOMPARE(found.waylandDisplay(), display);
        QCOMPARE(found.waylandName, QString::fromLocal8Bit(waylandDisplay));
    }

    void findsTheDisplayAndTheChosenPlatform() {
        const Variable display("DISPLAY", ":7");
        const Variable platform("QT_QPA_PLATFORM", "xcb");
        const Session found = app::currentSession();
        QVERIFY(found.x11Display);
        QCOMPARE(found.x11Name, ":7");
        QCOMPARE(found.x11Source, "DISPLAY");
        QCOMPARE(found.requestedPlatform, "xcb");
        // Arguments take precedence over the environment, which still says ":7" and xcb, and the
        // source changes to "-display" so that a message can name where the value came from.
        const Session chosen = app::currentSession("wayland", ":8");
        QCOMPARE(chosen.x11Name, ":8");
        QCOMPARE(chosen.x11Source, "-display");
        QCOMPARE(chosen.requestedPlatform, "wayland");
        // Hides the ":7" set above. On leaving the function this object puts ":7" back first, then
        // the earlier one restores what the caller had.
        const Variable noDisplay("DISPLAY", QByteArray());
        QVERIFY(!app::currentSession().x11Display);
    }

    void findsAPluginInAFolderOfTheUsers() {
        QTemporaryDir plugins;
        // Opening for writing creates the file, empty. The name is what matters here, since it is
        // the one Qt gives its generic Wayland platform plugin.
        QFile plugin(plugins.filePath("libqwayland-generic.so"));
        QVERIFY(plugin.open(QIODevice::WriteOnly));
        const Variable path("QT_QPA_PLATFORM_PLUGIN_PATH", QFile::encodeName(plugins.path()));
        QVERIFY(app::currentSession().waylandPlugin);
    }
};

// Creates a QCoreApplication only, so the test itself runs on a machine without any display.
QTEST_GUILESS_MAIN(TestSession)
#include "test_session.moc"
