// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's windows: each exists at most once, is created on its first Show and kept for
// the whole run, so that its variables survive Unload. The program runs while a window is
// loaded: when the handler that unloaded the last window returns with none loaded, the program
// ends. End stops it at once.

#include <functional>
#include <map>
#include <memory>
#include <QObject>

namespace ui {

class Form;

enum class FormId {
    Form1,      // main menu
    Form2,      // Pythagorean theorem
    Calculator, // pocket calculator
    Form4,      // distance
    Form6,      // conversions menu
    Form7,      // temperature
    Form8,      // length
    frmNumber,  // number system
    Form9,      // midpoint
    Form10,     // shareware notice
    Form11,     // About
    Form12,     // password prompt
    Form13,     // welcome
    Form14,     // wrong password
    Form15,     // mocking answer
    Form16,     // secret message
    Form17,     // three-dimensional figures
    Form18,     // two-dimensional figures
};

class Program : public QObject {
    Q_OBJECT
public:
    // Makes the window with the given id, or nothing for a window this build does not have.
    using Factory = std::function<std::unique_ptr<Form>(FormId, Program&)>;

    explicit Program(Factory factory);
    ~Program() override;

    // Loads the window if needed, shows it, brings it to the front.
    void show(FormId id);
    // Closes the window and destroys its controls; its variables stay.
    void unload(FormId id);
    // Stops the program at once: every window vanishes, no handler runs.
    void end();

    // The window object, created on first use (nullptr if this build has no such window).
    Form* form(FormId id);
    // The window object if it exists already, without creating it.
    Form* existing(FormId id) const;
    bool isLoaded(FormId id) const;
    int loadedCount() const { return loadedCount_; }
    bool hasEnded() const { return ended_; }

signals:
    // The program has stopped: by End or because the last loaded window was unloaded. The
    // event loop's owner quits on it.
    void finished();

private:
    friend class Form;
    void formLoaded();
    void formUnloaded();
    void finish();

    Factory factory_;
    std::map<FormId, std::unique_ptr<Form>> forms_;
    int loadedCount_ = 0;
    bool ended_ = false;
};

} // namespace ui
