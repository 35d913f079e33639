// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/session.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>

namespace ui {
namespace {

QString x11Problem(const Session& session) {
    if (!session.x11Plugin)
        return QStringLiteral("Qt's X11 plugin is missing (install libqt6gui6)");
    if (!session.x11Display)
        return QStringLiteral("no X11 display (DISPLAY)");
    return {};
}

// `chosen`: the user asked for Wayland, so Qt tries it even outside a Wayland session.
QString waylandProblem(const Session& session, bool chosen) {
    if (!chosen && !session.waylandSession)
        return QStringLiteral("no Wayland display (WAYLAND_DISPLAY)");
    if (!session.waylandPlugin)
        return QStringLiteral("Qt's Wayland plugin is missing (install qt6-wayland)");
    if (!session.waylandDisplay)
        return QStringLiteral("no Wayland display (WAYLAND_DISPLAY)");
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

// The socket a Wayland client connects to: WAYLAND_DISPLAY (wayland-0 when unset), a name in
// XDG_RUNTIME_DIR or an absolute path; or a connection handed over in WAYLAND_SOCKET.
bool waylandSocketExists() {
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
    return QFileInfo(name).exists();
}

} // namespace

QString whyNoWindowCanOpen(const Session& session) {
    if (session.requestedPlatform.isEmpty()) {
        // Qt's own choice: Wayland in a Wayland session, else (or when Wayland fails) X11.
        const QString wayland = waylandProblem(session, false);
        const QString x11 = x11Problem(session);
        if (wayland.isEmpty() || x11.isEmpty())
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

Session currentSession() {
    const QStringList folders = platformPluginFolders();
    const bool waylandSession =
        qEnvironmentVariableIsSet("WAYLAND_SOCKET") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
    return {.requestedPlatform = qEnvironmentVariable("QT_QPA_PLATFORM"),
            .x11Display = !qEnvironmentVariableIsEmpty("DISPLAY"),
            .waylandSession = waylandSession,
            .waylandDisplay = waylandSocketExists(),
            .x11Plugin = pluginInstalled(folders, QStringLiteral("libqxcb.so")),
            .waylandPlugin = pluginInstalled(folders, QStringLiteral("libqwayland-*.so"))};
}

} // namespace ui
