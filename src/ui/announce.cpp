// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/announce.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace ui {
namespace {

// The status bar that holds a window's announcements.
class AnnouncementBar : public QWidget {
    Q_OBJECT
public:
    explicit AnnouncementBar(QWidget* window)
        : QWidget(window) {
        setObjectName(QStringLiteral("Announcements"));
        setGeometry(0, 0, 0, 0);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }
};

// One announcement: its text is its accessible name.
class Announcement : public QWidget {
    Q_OBJECT
public:
    explicit Announcement(QWidget* bar)
        : QWidget(bar) {
        setObjectName(QStringLiteral("Announcement"));
        setGeometry(0, 0, 0, 0);
        setFocusPolicy(Qt::NoFocus);
    }
    QString text;
};

class AccessibleAnnouncement : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncement(Announcement* announcement)
        : QAccessibleWidget(announcement, QAccessible::Notification) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return static_cast<Announcement*>(widget())->text;
        return {};
    }
};

QAccessibleInterface* accessibleAnnouncement(const QString& className, QObject* object) {
    if (className == QLatin1String(Announcement::staticMetaObject.className()))
        return new AccessibleAnnouncement(static_cast<Announcement*>(object));
    if (className == QLatin1String(AnnouncementBar::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
    return nullptr;
}

} // namespace

QWidget* announcementOf(const QWidget& window) {
    return window.findChild<Announcement*>(QString(), Qt::FindChildrenRecursively);
}

void announce(QWidget& window, const QString& text) {
    if (!QAccessible::isActive())
        return;
    static const bool installed = [] {
        QAccessible::installFactory(accessibleAnnouncement);
        return true;
    }();
    Q_UNUSED(installed);
    auto* announcement = window.findChild<Announcement*>();
    if (!announcement) {
        auto* bar = new AnnouncementBar(&window);
        announcement = new Announcement(bar);
        announcement->hide();
        bar->show();
    }
    announcement->hide();
    announcement->text = text;
    announcement->show();
}

} // namespace ui

#include "announce.moc"
