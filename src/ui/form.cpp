// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/form.h"

#include "ui/accessible.h"
#include "ui/formwindow.h"
#include "ui/msgbox.h"
#include "ui/program.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QShortcut>
#include <utility>
#include <variant>

namespace ui {

bool Form::takeNumber(const QString&) {
    return false;
}

QStringList FormWindow::openers() const {
    QStringList found;
    for (const auto& [button, opens] : form_.openers())
        found << button + u'=' + QString::number(int(opens));
    return found;
}

FormWindow::FormWindow(Form& form, std::span<const Companion> companions, WindowRole role)
    : form_(form) {
    setAccessibleRole(*this, role);
    for (const Companion& companion : companions) {
        auto* key = new QShortcut(QKeySequence(companion.key), this);
        QObject::connect(key, &QShortcut::activated, this,
                         [this, show = companion.showFor] { show(this); });
    }
}

// Its messages are read once, when it opens: the first time the window loses the activation, the
// screen reader has read them.
bool FormWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate && !accessibleDescription().isEmpty())
        setAccessibleDescription({});
    return QWidget::event(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (form_.window_ == this)
        form_.unload();
}

void FormWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (form_.focusPending_ && form_.firstFocus_) {
        form_.focusPending_ = false;
        form_.firstFocus_->setFocus(Qt::OtherFocusReason);
    }
}

std::vector<MenuCommand> companionCommands(const QWidget* window) {
    std::vector<MenuCommand> commands;
    const Form* form = Form::of(window);
    if (!form)
        return commands;
    for (const Companion& companion : form->program().companions()) {
        if (!companion.isOfferedBy(window))
            continue;
        // Tools and tests find the line by its text without spaces: "ShowWorksheet".
        const QString name = QString::fromLatin1(companion.menuText).remove(u' ');
        commands.push_back({companion.shownText(), QKeySequence(companion.key),
                            [window, show = companion.showFor] { show(window); }, name});
    }
    return commands;
}

Form::Form(FormHost& program)
    : program_(program) {}

Form::~Form() {
    delete window_.data();
}

QString Form::name() const {
    return entry_ ? QString::fromLatin1(entry_->name) : QString();
}

QString Form::helpPage() const {
    return entry_ && entry_->helpPage ? QString::fromLatin1(entry_->helpPage) : QString();
}

const Form* Form::of(const QWidget* window) {
    const auto* formWindow = dynamic_cast<const FormWindow*>(window);
    return formWindow ? &formWindow->form() : nullptr;
}

QString Form::caption() const {
    return window_ ? window_->windowTitle() : QString();
}

void Form::show() {
    if (program_.hasEnded())
        return;
    if (!window_)
        build();
    if (!window_)
        return; // the Load handler unloaded the window again
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void Form::unload() {
    if (!window_)
        return;
    QWidget* window = window_;
    window_ = nullptr;
    for (const ControlSlot& slot : bound_)
        std::visit([](auto** member) { *member = nullptr; }, slot);
    bound_.clear();
    firstFocus_ = nullptr;
    focusPending_ = false;
    // A message box the window showed closes first; its handler returns from msgBox once this
    // event is handled and finds the window unloaded.
    closeMessageBoxes(window);
    window->hide();
    // A handler of one of its controls may still be running: destroy after it returns. A handler
    // that shows a message box runs on under the box's event loop, where a deferred deletion
    // would happen at once: while any box is showing, the window waits for the last one.
    whenNoMessageBoxShows([window = QPointer(window)] {
        if (window)
            window->deleteLater();
    });
    program_.formUnloaded(*window);
}

void Form::connectVerbs(CommandButton* button, const std::vector<Verb>& verbs) {
    QObject::connect(button, &QPushButton::clicked, button, [this, verbs] {
        for (const Verb& verb : verbs) {
            if (verb.action == Verb::Close)
                unload();
            else
                program_.show(verb.target);
        }
    });
}

void Form::connectClick(CommandButton* button, std::function<void()> handler) {
    if (!button)
        missingControl();
    // A click that comes after its window has closed (an assistive tool's press is carried out a
    // moment later, when a message box may have kept the closed window's controls alive) does
    // nothing: the handler would find its controls gone.
    QObject::connect(button, &QPushButton::clicked, button, [this, button, handler] {
        if (isLoaded() && button->window() == window_)
            handler();
    });
}

void Form::connectClick(OptionButton* option, std::function<void()> handler) {
    if (!option)
        missingControl();
    QObject::connect(option, &QRadioButton::toggled, option,
                     [this, option, handler](bool selected) {
                         if (selected && isLoaded() && option->window() == window_)
                             handler();
                     });
}

void Form::connectKeyPress(TextBox* box, std::function<void(int& code)> handler) {
    if (!box)
        missingControl();
    box->onKeyPress = [this, box, handler = std::move(handler)](int& code) {
        const QPointer<TextBox> outer = std::exchange(keyPressBox_, box);
        handler(code);
        keyPressBox_ = outer;
    };
}

void Form::connectChange(TextBox* box, std::function<void()> handler) {
    if (!box)
        missingControl();
    QObject::connect(box, &QLineEdit::textChanged, box, [handler] { handler(); });
}

void Form::missingControl() const {
    qFatal("%s connects a handler to a control that its table does not build",
           window_ ? qPrintable(window_->objectName()) : "a window");
}

void Form::msgBox(const QString& prompt, MessageStyle style, const QString& title) {
    if (program_.hasEnded())
        return;
    ui::msgBox(window_, prompt, style, title);
}

} // namespace ui
