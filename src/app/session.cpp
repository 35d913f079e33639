// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/session.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QStringList>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace app {
namespace {

QString x11Problem(const Session& session) {
    if (!session.x11Plugin)
        return QStringLiteral("Qt's X11 plugin is missing (install libqt6gui6)");
    if (!session.x11Display)
        return QStringLiteral("no X11 display (DISPLAY)");
    switch (session.x11Reach()) {
    case Reach::Answers:
        break;
    case Reach::Silent:
        return QStringLiteral("the X11 display %1 (%2) does not answer")
            .arg(session.x11Name, session.x11Source);
    case Reach::NotAName:
        return QStringLiteral("\"%1\" (%2) is not an X11 display name")
            .arg(session.x11Name, session.x11Source);
    }
    return {};
}

// `chosen`: the user asked for Wayland, so Qt tries it even outside a Wayland session.
QString waylandProblem(const Session& session, bool chosen) {
    if (!chosen && !session.waylandSession)
        return QStringLiteral("no Wayland display (WAYLAND_DISPLAY)");
    if (!session.waylandPlugin)
        return QStringLiteral("Qt's Wayland plugin is missing (install qt6-wayland)");
    if (!session.waylandDisplay()) {
        if (session.waylandName.isEmpty())
            return QStringLiteral("no Wayland display (WAYLAND_DISPLAY)");
        return QStringLiteral("the Wayland display %1 (WAYLAND_DISPLAY) does not answer")
            .arg(session.waylandName);
    }
    return {};
}

QString cannotOpen(const QString& how, const QStringList& problems) {
    return QStringLiteral("cannot open a window%1: %2")
        .arg(how, problems.join(QStringLiteral(" and ")));
}

// Where Qt looks for its platform plugins: the folders the user adds, then Qt's own.
QStringList platformPluginFolders() {
    QStringList folders;
    const QString platformPath = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!platformPath.isEmpty())
        folders << platformPath;
    const QStringList pluginPaths =
        qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString& path : pluginPaths)
        folders << path + QStringLiteral("/platforms");
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    return folders;
}

bool pluginInstalled(const QStringList& folders, const QString& pattern) {
    for (const QString& folder : folders)
        if (!QDir(folder).entryList({pattern}, QDir::Files).isEmpty())
            return true;
    return false;
}

// A descriptor that closes itself.
struct Socket {
    int fd;
    explicit Socket(int domain)
        : fd(::socket(domain, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() {
        if (fd >= 0)
            ::close(fd);
    }
};

// One connection attempt to a local socket; `abstract`: in Linux's abstract namespace.
bool connectsLocally(const QByteArray& path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    if (path.isEmpty() || std::size_t(path.size()) + offset >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path + offset, path.constData(), std::size_t(path.size()));
    // The name and its closing zero, or the abstract name's leading zero and the name.
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + std::size_t(path.size()) + 1);
    const Socket socket(AF_UNIX);
    return socket.fd >= 0 &&
           ::connect(socket.fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
}

// One connection attempt over TCP, to each address the host name has, for a few seconds at most.
bool connectsOverTcp(const QByteArray& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (::getaddrinfo(host.constData(), service.c_str(), &hints, &found) != 0)
        return false;
    bool connected = false;
    for (const addrinfo* address = found; address && !connected; address = address->ai_next) {
        const Socket socket(address->ai_family);
        if (socket.fd < 0 || ::fcntl(socket.fd, F_SETFL, O_NONBLOCK) != 0)
            continue;
        if (::connect(socket.fd, address->ai_addr, address->ai_addrlen) == 0) {
            connected = true;
            break;
        }
        if (errno != EINPROGRESS)
            continue;
        pollfd waiting{.fd = socket.fd, .events = POLLOUT, .revents = 0};
        constexpr int patience = 5000; // milliseconds
        int error = 0;
        socklen_t size = sizeof error;
        connected = ::poll(&waiting, 1, patience) == 1 &&
                    ::getsockopt(socket.fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
    ::freeaddrinfo(found);
    return connected;
}

// The socket a Wayland client connects to: WAYLAND_DISPLAY (wayland-0 when unset), a name in
// XDG_RUNTIME_DIR or an absolute path; or a connection handed over in WAYLAND_SOCKET.
bool waylandAnswers() {
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return true;
    QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (name.isEmpty())
        name = QStringLiteral("wayland-0");
    if (!QDir::isAbsolutePath(name)) {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return false;
        name = runtime + u'/' + name;
    }
    return connectsLocally(QFile::encodeName(name), false);
}

} // namespace

QString whyNoWindowCanOpen(const Session& session) {
    if (session.requestedPlatform.isEmpty()) {
        // Qt's own choice: Wayland in a Wayland session, else (or when Wayland fails) X11.
        // The X server is asked only when Wayland fails.
        const QString wayland = waylandProblem(session, false);
        if (wayland.isEmpty())
            return {};
        const QString x11 = x11Problem(session);
        if (x11.isEmpty())
            return {};
        return cannotOpen({}, {x11, wayland});
    }
    // The user's choice, possibly a list that Qt tries in turn ("wayland;xcb"), each name
    // possibly with options after a colon ("xcb:foo").
    QStringList problems;
    for (const QString& entry : session.requestedPlatform.split(u';', Qt::SkipEmptyParts)) {
        const QString name = entry.section(u':', 0, 0).trimmed();
        QString problem;
        if (name == QLatin1String("xcb"))
            problem = x11Problem(session);
        else if (name.startsWith(QLatin1String("wayland")))
            problem = waylandProblem(session, true);
        if (problem.isEmpty())
            return {};
        problems << problem;
    }
    if (problems.isEmpty())
        return {};
    return cannotOpen(QStringLiteral(" with QT_QPA_PLATFORM=") + session.requestedPlatform,
                      problems);
}

Session currentSession(const QString& platformOption, const QString& displayOption) {
    const QStringList folders = platformPluginFolders();
    const bool waylandSession =
        qEnvironmentVariableIsSet("WAYLAND_SOCKET") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
    const bool displayGiven = !displayOption.isEmpty();
    const QString x11Name = displayGiven ? displayOption : qEnvironmentVariable("DISPLAY");
    return {.requestedPlatform =
                platformOption.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : platformOption,
            .x11Display = !x11Name.isEmpty(),
            .x11Name = x11Name,
            .x11Source = displayGiven ? QStringLiteral("-display") : QStringLiteral("DISPLAY"),
            .x11Reach = [x11Name] { return reachOfX11Display(x11Name); },
            .waylandSession = waylandSession,
            .waylandName = qEnvironmentVariable("WAYLAND_DISPLAY"),
            .waylandDisplay = waylandAnswers,
            .x11Plugin = pluginInstalled(folders, QStringLiteral("libqxcb.so")),
            .waylandPlugin = pluginInstalled(folders, QStringLiteral("libqwayland-*.so"))};
}

Reach reachOfX11Display(const QString& name) {
    // [protocol/]host:display[.screen], the protocol and the display read up to the last slash
    // and colon; a name read otherwise (a socket path, DECnet's "host::0") is left to Qt.
    const qsizetype slash = name.lastIndexOf(u'/');
    const QString protocol = slash < 0 ? QString() : name.left(slash);
    const QString rest = name.mid(slash + 1);
    static const QStringList protocols{"unix", "tcp", "inet", "inet6"};
    if (slash >= 0 && !protocols.contains(protocol))
        return Reach::Answers;
    const qsizetype colon = rest.lastIndexOf(u':');
    if (colon < 0)
        return Reach::NotAName;
    const QString host = rest.left(colon);
    if (host.endsWith(u':'))
        return Reach::Answers;
    const QString numbers = rest.mid(colon + 1);
    const QString displayPart = numbers.section(u'.', 0, 0);
    const QString screenPart = numbers.section(u'.', 1);
    bool displayRead = false;
    bool screenRead = true;
    const int display = displayPart.toInt(&displayRead);
    if (numbers.contains(u'.'))
        screenPart.toUInt(&screenRead);
    if (!displayRead || display < 0 || !displayPart.front().isDigit() || !screenRead)
        return Reach::NotAName;
    constexpr int firstPort = 6000;
    const bool local = protocol.isEmpty() || protocol == QLatin1String("unix");
    if (local && (host.isEmpty() || host == QLatin1String("unix"))) {
        const QByteArray socket = "/tmp/.X11-unix/X" + QByteArray::number(display);
        if (connectsLocally(socket, true) || connectsLocally(socket, false))
            return Reach::Answers;
        // Without a protocol, Qt's X11 library tries the display's TCP port on this machine too.
        if (protocol.isEmpty() && host.isEmpty() &&
            connectsOverTcp("localhost", firstPort + display))
            return Reach::Answers;
        return Reach::Silent;
    }
    if (protocol == QLatin1String("unix"))
        return Reach::Silent;
    QByteArray tcpHost = host.toUtf8();
    if (tcpHost.startsWith('[') && tcpHost.endsWith(']'))
        tcpHost = tcpHost.mid(1, tcpHost.size() - 2);
    return connectsOverTcp(tcpHost, firstPort + display) ? Reach::Answers : Reach::Silent;
}

} // namespace app
