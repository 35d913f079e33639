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

namespace ui {

// One window of a program: its id, its name (the object name of its top-level widget), what it
// shows, and the function that makes it.
struct WindowEntry {
    FormId id;
    const char* name;
    const char* shows;
    std::unique_ptr<Form> (*make)(FormHost& program);
};

class Program : public QObject, public FormHost {
    Q_OBJECT
public:
    // A program of the windows listed; a window not on the list does not exist in it.
    explicit Program(std::span<const WindowEntry> windows);
    ~Program() override;

    // Loads the window if needed, shows it, brings it to the front.
    void show(FormId id) override;
    // Closes the window and destroys its controls; its variables stay.
    void unload(FormId id);
    // Stops the program at once: every window vanishes, no handler runs.
    void end() override;

    // The window object, created on first use (nullptr if the list has no such window).
    Form* form(FormId id);
    // The window object if it exists already, without creating it.
    Form* existing(FormId id) const;
    bool isLoaded(FormId id) const;
    int loadedCount() const { return loadedCount_; }
    bool hasEnded() const override { return ended_; }

signals:
    // The program has stopped: by End or because the last loaded window was unloaded. The
    // event loop's owner quits on it.
    void finished();

private:
    void formLoaded() override;
    void formUnloaded() override;
    void finish();

    std::span<const WindowEntry> windows_;
    std::map<FormId, std::unique_ptr<Form>> forms_;
    int loadedCount_ = 0;
    bool ended_ = false;
};

} // namespace ui
