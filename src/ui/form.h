// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A window of the program. A subclass gives its description and its handlers; the runtime builds
// the widgets from the description on Load and destroys them on Unload, while the subclass's
// member variables (the window's variables) live as long as the program.

#include "ui/controls.h"
#include "ui/description.h"
#include "ui/program.h"

#include <optional>
#include <QPointer>
#include <QString>
#include <utility>
#include <vector>

namespace ui {

class Form {
public:
    Form(Program& program, FormId id);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    FormId id() const { return id_; }
    void show();   // load if needed (running Load), show, bring to the front
    void unload(); // close the window and destroy its controls
    bool isLoaded() const { return window_ != nullptr; }
    QWidget* window() const { return window_; } // nullptr while unloaded

protected:
    // The window as data; read at every load.
    virtual FormDescription description() const = 0;
    // Connects the handlers to the freshly built controls (before Load runs).
    virtual void connectHandlers() {}
    // The window's Load event.
    virtual void load() {}

    Program& program() const { return program_; }
    QString caption() const;

    TextBox& box(const QString& name);
    Label& labelControl(const QString& name);
    CommandButton& commandButton(const QString& name, int index = -1);
    OptionButton& optionButton(const QString& name);

    template <class F> void onClick(const QString& name, void (F::*handler)()) {
        connectClick(name, -1, [this, handler] { (static_cast<F*>(this)->*handler)(); });
    }
    // A click handler shared by a control array: it receives the element's Index.
    template <class F> void onClick(const QString& name, void (F::*handler)(int index)) {
        for (int index : arrayIndexes(name))
            connectClick(name, index,
                         [this, handler, index] { (static_cast<F*>(this)->*handler)(index); });
    }
    template <class F> void onKeyPress(const QString& name, void (F::*handler)(int& code)) {
        box(name).onKeyPress = [this, handler](int& code) {
            (static_cast<F*>(this)->*handler)(code);
        };
    }
    template <class F> void onChange(const QString& name, void (F::*handler)()) {
        connectChange(name, [this, handler] { (static_cast<F*>(this)->*handler)(); });
    }

    // Message box modal to the whole program; returns when the user dismisses it.
    void msgBox(const QString& prompt, int style, const QString& title);

    // The number in a box. When the box does not hold one, a message names the box, the focus
    // goes to the box with its text selected, and the result is empty: the handler stops.
    std::optional<double> numberIn(const QString& box);
    // Writes each result into its box, in order, as text; but first checks that every one of
    // them fits in a double. If one does not, nothing is written and a message says so, naming
    // the box whose input to change; the focus goes to that box.
    bool writeResults(const QString& inputBox,
                      const std::vector<std::pair<QString, double>>& results);

private:
    friend class FormWindow;
    struct Control {
        QString name;
        int index;
        Kind kind;
        QWidget* widget;
    };

    void build();
    QWidget* controlWidget(const QString& name, int index, Kind kind) const;
    std::vector<int> arrayIndexes(const QString& name) const;
    void connectClick(const QString& name, int index, std::function<void()> handler);
    void connectChange(const QString& name, std::function<void()> handler);
    QString spokenNameOf(const QString& box) const;
    void refuse(const QString& box, const QString& message);

    Program& program_;
    FormId id_;
    QPointer<QWidget> window_;
    std::vector<Control> controls_;
    QWidget* firstFocus_ = nullptr;
    bool focusPending_ = false;
};

} // namespace ui
