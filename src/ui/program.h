// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's windows: each exists at most once, is created on its first Show and kept for
// the whole run, so that its variables survive Unload. The program runs while a window is
// loaded: when the handler that unloaded the last window returns with none loaded, the program
// ends. End stops it at once.

#include "ui/form.h"
#include "ui/formid.h"

#include <map>
#include <memory>
#include <QObject>
#include <span>

namespace core {
struct Computed;
}

namespace ui {

// One window of a program: its id, its name (the object name of its top-level widget), what it
// shows, whether the program opens it at start, its help page (nullptr: the help's contents),
// and the function that makes it.
struct WindowEntry {
    FormId id;
    const char* name;
    const char* shows;
    bool shownAtStart;
    const char* helpPage;
    std::unique_ptr<Form> (*make)(FormHost& program);
};

class Program;

// A companion window: beside the program's windows, not one of them (the help, the figure, the
// worksheet). It has one instance, made on first use and shown for the window the user is in by
// its key, pressed in any of the program's windows, or by its line in the right-click menus of
// the windows that offer it; it is never counted as an open window, so it never keeps the
// program running, and it closes when the program ends.
struct Companion {
    const char* name;
    Qt::Key key;
    // The menu line that shows it, translated in the context given.
    const char* menuContext;
    const char* menuText;
    // Whether the window (its top-level widget) offers it in its menus; null: every window.
    bool (*offeredBy)(const QWidget* window);
    void (*showFor)(const QWidget* window); // the top-level widget of the window the user is in
    void (*close)();
    // Called once a window's controls are built, for the windows that offer it (may be null).
    void (*loaded)(QWidget* window);
    // Hands the companion a computation the window concluded (may be null).
    void (*computed)(const QWidget* window, const core::Computed& value);

    bool isOfferedBy(const QWidget* window) const { return !offeredBy || offeredBy(window); }
    QString shownText() const;
};

class Program : public QObject, public FormHost {
    Q_OBJECT
public:
    // A program of the windows listed, and of the companions; a window not on the list does not
    // exist in it.
    explicit Program(std::span<const WindowEntry> windows,
                     std::span<const Companion> companions = {});
    ~Program() override;

    // Shows the windows that open at start.
    void start();
    // Loads the window if needed, shows it, brings it to the front.
    void show(FormId id) override;
    // Closes the window and destroys its controls; its variables stay.
    void unload(FormId id);
    // Stops the program at once: every window vanishes, no handler runs.
    void end() override;

    // The window object, created on first use (nullptr if the list has no such window).
    Form* form(FormId id);
    // The window object if it exists already, without creating it.
    Form* existing(FormId id) const override;
    Form* formNamed(const QString& name) override;
    bool isLoaded(FormId id) const;
    int loadedCount() const { return loadedCount_; }
    bool hasEnded() const override { return ended_; }
    std::span<const Companion> companions() const override { return companions_; }

signals:
    // The program has stopped: by End or because the last loaded window was unloaded. The
    // event loop's owner quits on it.
    void finished();
    // The widgets of a window that was unloaded have been destroyed.
    void windowDestroyed();

private:
    void formLoaded() override;
    void formUnloaded(QWidget& widgets) override;
    void finish();

    void closeCompanions();

    std::span<const WindowEntry> windows_;
    std::span<const Companion> companions_;
    std::map<FormId, std::unique_ptr<Form>> forms_;
    int loadedCount_ = 0;
    bool ended_ = false;
};

} // namespace ui
