// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A window of the program. A subclass gives its description and its handlers; the runtime builds
// the widgets from the description on Load and destroys them on Unload, while the subclass's
// member variables (the window's variables) live as long as the program.

#include "ui/controls.h"
#include "ui/description.h"
#include "ui/formid.h"
#include "ui/msgbox.h"

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <QPointer>
#include <QString>
#include <span>
#include <utility>
#include <vector>

namespace ui {

struct WindowEntry;
struct Companion;
class Form;

// What a window asks of the program that holds it: to show another window, to end, to be told
// when the window loads and unloads (the program ends when none is loaded), and which companion
// windows its keys show.
class FormHost {
public:
    virtual std::span<const Companion> companions() const = 0;
    virtual void show(FormId id) = 0;
    // The window object if it exists already, without making it.
    virtual Form* existing(FormId id) const = 0;
    // The window object of that name, made if need be (not loaded); null for a name not listed.
    virtual Form* formNamed(const QString& name) = 0;
    virtual void end() = 0;
    virtual bool hasEnded() const = 0;
    virtual void formLoaded() = 0;
    // The window's widgets are about to go: they are destroyed once no handler needs them.
    virtual void formUnloaded(QWidget& widgets) = 0;

protected:
    ~FormHost() = default;
};

class Form {
public:
    explicit Form(FormHost& program);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    void show();   // load if needed (running Load), show, bring to the front
    void unload(); // close the window and destroy its controls
    // Once the program has ended no window counts as loaded: a handler that comes back from a
    // message box stops there, as it does when its own window has been unloaded.
    bool isLoaded() const { return window_ != nullptr && !program_.hasEnded(); }
    QWidget* window() const { return window_; } // nullptr while unloaded
    // The window's name and help page, from the program's list.
    QString name() const;
    QString helpPage() const;
    // The window object whose top-level widget this is, or nullptr for any other widget.
    static const Form* of(const QWidget* window);
    // The program that holds the window.
    FormHost& program() const { return program_; }

    // The words of the window in the language in use, read from its description without loading
    // it: its caption, and each box's name as a message says it (its label without a final
    // colon, or its spoken name), by the box's object name.
    struct Words {
        QString caption;
        std::map<QString, QString> boxes;
    };
    Words words();
    // The buttons of the window's table that show another window, by object name, each with the
    // window it shows, in table order; read from the description, without loading the window.
    std::vector<std::pair<QString, FormId>> openers();

    // Puts a number on the window as if the user had typed it (the calculator's display takes
    // it); false for a window that takes none.
    virtual bool takeNumber(const QString& number);

protected:
    // The window as data, read at every load. Its lines bind the window's control members, so
    // it is not const.
    virtual FormDescription description() = 0;
    // Connects the handlers to the freshly built controls (before Load runs).
    virtual void connectHandlers() {}
    // The window's Load event.
    virtual void load() {}

    QString caption() const;
    // The box whose KeyPress handler is running (the box Enter was pressed in); null outside one.
    TextBox* keyPressBox() const { return keyPressBox_; }

    // The handlers of the controls' events, each connected to a control the table binds.
    template <class F> void onClick(CommandButton* button, void (F::*handler)()) {
        connectClick(button, [this, handler] { (static_cast<F*>(this)->*handler)(); });
    }
    // An option button's Click: it has just become the selected one of its group.
    template <class F> void onClick(OptionButton* option, void (F::*handler)()) {
        connectClick(option, [this, handler] { (static_cast<F*>(this)->*handler)(); });
    }
    // A click handler shared by a control array: it receives the element's Index.
    template <class F, std::size_t N>
    void onClick(const std::array<CommandButton*, N>& array, void (F::*handler)(int index)) {
        bool any = false;
        for (std::size_t index = 0; index < N; index++) {
            if (!array[index])
                continue; // an array may leave indexes out
            any = true;
            connectClick(array[index],
                         [this, handler, index] { (static_cast<F*>(this)->*handler)(int(index)); });
        }
        if (!any)
            missingControl();
    }
    template <class F> void onKeyPress(TextBox* box, void (F::*handler)(int& code)) {
        connectKeyPress(box,
                        [this, handler](int& code) { (static_cast<F*>(this)->*handler)(code); });
    }
    template <class F> void onChange(TextBox* box, void (F::*handler)()) {
        connectChange(box, [this, handler] { (static_cast<F*>(this)->*handler)(); });
    }

    // Message box modal to the whole program, over this window; returns when the user dismisses
    // it, or when this window unloads or the program ends, which close it first. A handler that
    // goes on after it checks isLoaded().
    void msgBox(const QString& prompt, MessageStyle style, const QString& title);

private:
    friend class FormWindow;
    friend class Program;

    // Load (formbuild.cpp): the widgets from the description, then the handlers and Load.
    struct Built;
    void build();
    Built makeControls(const FormDescription& described, QWidget& window, const QString& name);
    void readWhenOpened(const std::vector<QPointer<Label>>& messages);
    void connectVerbs(CommandButton* button, const std::vector<Verb>& verbs);
    void connectClick(CommandButton* button, std::function<void()> handler);
    void connectClick(OptionButton* option, std::function<void()> handler);
    void connectKeyPress(TextBox* box, std::function<void(int& code)> handler);
    void connectChange(TextBox* box, std::function<void()> handler);
    [[noreturn]] void missingControl() const;

    FormHost& program_;
    const WindowEntry* entry_ = nullptr; // set by the program that makes the window
    QPointer<QWidget> window_;
    std::vector<ControlSlot> bound_; // the members this load has set, to clear on Unload
    QWidget* firstFocus_ = nullptr;
    bool focusPending_ = false;
    QPointer<TextBox> keyPressBox_;
};

// The lines of the right-click menus that show the companion windows the window (a top-level
// widget) offers, in the order of the program's companions.
std::vector<MenuCommand> companionCommands(const QWidget* window);

} // namespace ui
