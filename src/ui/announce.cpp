// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/announce.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace ui {
namespace {

// Set on the control that is its window's status bar.
constexpr char statusBarProperty[] = "mensuratrixStatusBar";

// The invisible status bar of a window that has none of its own.
class AnnouncementBar : public QWidget {
    Q_OBJECT
public:
    explicit AnnouncementBar(QWidget* window)
        : QWidget(window) {
        setProperty(statusBarProperty, true);
        setObjectName(QStringLiteral("Announcements"));
        setGeometry(0, 0, 0, 0);
        setFocusPolicy(Qt::NoFocus);
    }
};

// One announcement, whose text is its accessible name. Until its window is active again, the
// text waits.
class Announcement : public QWidget {
    Q_OBJECT
public:
    explicit Announcement(QWidget* bar)
        : QWidget(bar) {
        setObjectName(QStringLiteral("Announcement"));
        setGeometry(0, 0, 0, 0);
        setFocusPolicy(Qt::NoFocus);
        window()->installEventFilter(this);
    }

    void say(const QString& text) {
        pending_ = text;
        if (window()->isActiveWindow())
            sayPending();
        said_.start();
    }
    void sayAfter(const QString& text) {
        // The same key's answer comes within a few event loop passes; a key's later than this.
        constexpr int sameAnswer = 300;
        const QString before = !pending_.isNull() ? pending_ : text_;
        if (said_.isValid() && said_.elapsed() < sameAnswer && !before.isEmpty())
            say(before + QStringLiteral(". ") + text);
        else
            say(text);
    }
    const QString& text() const { return text_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // After the activation the toolkit tells of the focus: the text comes after that.
        if (watched == window() && event->type() == QEvent::WindowActivate && !pending_.isNull())
            QTimer::singleShot(0, this, [this] { sayPending(); });
        return false;
    }

private:
    void sayPending() {
        if (pending_.isNull())
            return;
        text_ = pending_;
        pending_ = QString();
        // Shown anew, the notification is presented again, also with the same text.
        hide();
        show();
    }

    QString text_;
    QString pending_;
    QElapsedTimer said_;
};

class AccessibleAnnouncement : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncement(Announcement* announcement)
        : QAccessibleWidget(announcement, QAccessible::Notification) {}
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? static_cast<Announcement*>(widget())->text() : QString();
    }
};

// A status bar, named by its text.
class AccessibleStatusBar : public QAccessibleWidget {
public:
    explicit AccessibleStatusBar(QWidget* bar)
        : QAccessibleWidget(bar, QAccessible::StatusBar) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            if (auto* label = qobject_cast<QLabel*>(widget()))
                return label->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* accessibleAnnouncement(const QString& className, QObject* object) {
    if (className == QLatin1String(Announcement::staticMetaObject.className()))
        return new AccessibleAnnouncement(static_cast<Announcement*>(object));
    if (object->isWidgetType() && object->property(statusBarProperty).toBool())
        return new AccessibleStatusBar(static_cast<QWidget*>(object));
    return nullptr;
}

void installFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleAnnouncement);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

void makeStatusBar(QWidget& control) {
    installFactory();
    control.setProperty(statusBarProperty, true);
}

namespace {
Announcement& announcementOf(QWidget& window) {
    installFactory();
    auto* announcement = window.findChild<Announcement*>();
    if (!announcement) {
        QWidget* bar = nullptr;
        for (auto* control : window.findChildren<QWidget*>())
            if (control->property(statusBarProperty).toBool())
                bar = control;
        if (!bar) {
            bar = new AnnouncementBar(&window);
            bar->show();
        }
        announcement = new Announcement(bar);
    }
    return *announcement;
}
} // namespace

void announce(QWidget& window, const QString& text) {
    announcementOf(window).say(text);
}

void announceAfter(QWidget& window, const QString& text) {
    announcementOf(window).sayAfter(text);
}

} // namespace ui

#include "announce.moc"
