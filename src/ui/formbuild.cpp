// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Load: a window's widgets built from its description, one job at a time: the window itself, its
// controls into their members, the boxes' names from their labels, the stacking, the tab order.

#include "ui/accessible.h"
#include "ui/announce.h"
#include "ui/appearance.h"
#include "ui/form.h"
#include "ui/formwindow.h"
#include "ui/program.h"

#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <type_traits>
#include <utility>
#include <variant>

namespace ui {

using BuiltControl = std::pair<const ControlDescription*, QWidget*>;
using TabStop = std::pair<int, QWidget*>;

struct Form::Built {
    std::vector<BuiltControl> controls;
    std::vector<TabStop> tabStops;
    std::vector<QPointer<Label>> messages; // read when the window opens, in table order
};

namespace {

QColor colorOf(Rgb c) {
    return QColor(c.red, c.green, c.blue);
}

bool takesFocus(Kind kind) {
    return kind == Kind::CommandButton || kind == Kind::TextBox || kind == Kind::OptionButton ||
           kind == Kind::PictureBox;
}

bool liesBeneath(Kind kind) {
    return kind == Kind::Label || kind == Kind::Line || kind == Kind::Image;
}

Qt::Alignment alignmentOf(Align align) {
    switch (align) {
    case Align::Right:
        return Qt::AlignRight | Qt::AlignTop;
    case Align::Center:
        return Qt::AlignHCenter | Qt::AlignTop;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

// A picture read in the format its file name ends with. A reader left to guess the format
// would first load every image format plugin to ask it, which costs the main menu's start
// several milliseconds and keeps the plugins and their libraries in memory.
QPixmap pictureFrom(const QString& file) {
    QImageReader reader(file, QFileInfo(file).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

// A window's icon: its 16 and 32 pixel pictures and the 64 pixel one for double density (the
// larger ones are for the desktop's launchers).
QIcon iconFrom(const QString& prefix) {
    QIcon icon;
    for (int size : {16, 32, 64}) {
        const QString file = QStringLiteral("%1-%2.png").arg(prefix).arg(size);
        if (QFile::exists(file))
            icon.addPixmap(pictureFrom(file));
    }
    return icon;
}

// A caption without its access-key marks, as it is read aloud ("Use &octal" is "Use octal").
QString withoutAccessKeys(QString caption) {
    for (qsizetype i = 0; i < caption.size(); i++)
        if (caption[i] == u'&')
            caption.remove(i, 1);
    return caption;
}

void setUp(CommandButton& button, const ControlDescription& control) {
    button.setText(control.caption);
}
void setUp(Label& label, const ControlDescription& control) {
    label.setText(control.caption);
    label.setAlignment(alignmentOf(control.align));
    if (control.border)
        label.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label.setElidedAtStart(control.elideAtStart);
}
void setUp(TextBox&, const ControlDescription&) {}
void setUp(Frame& frame, const ControlDescription& control) {
    frame.setTitle(control.caption);
}
void setUp(OptionButton& option, const ControlDescription& control) {
    option.setText(control.caption);
    option.setChecked(control.selected);
}
void setUp(Line&, const ControlDescription&) {}
void setUp(Image& image, const ControlDescription& control) {
    image.setPixmap(pictureFrom(control.picture));
}
void setUp(PictureBox& box, const ControlDescription& control) {
    box.setPicture(pictureFrom(control.picture));
}

// The widget a member holds (null while the window is unloaded or before its line is built).
QWidget* widgetIn(const ControlSlot& slot) {
    return std::visit([](auto** member) -> QWidget* { return *member; }, slot);
}

// The control of the kind its member has, put into the member.
QWidget* makeControl(const ControlDescription& control, QWidget* parent) {
    return std::visit(
        [&](auto** member) -> QWidget* {
            using Widget = std::remove_pointer_t<std::remove_reference_t<decltype(*member)>>;
            auto* widget = new Widget(parent);
            // Before its text is set, which makes assistive tools ask what the label is.
            if (control.readOnOpen)
                markAsMessage(*widget);
            if (control.statusBar)
                makeStatusBar(*widget);
            setUp(*widget, control);
            *member = widget;
            return widget;
        },
        control.slot);
}

// The client area a window is shown with. Qt never maps a top-level window 0 pixels wide or high:
// it would stay off the screen, while the toolkit counted it as shown. Such a window gets the
// least every platform maps, 1 pixel, and keeps its caption bar and close box.
QRect clientAreaOf(const FormDescription& described) {
    QRect client = pixelRect(described.place);
    client.setSize(client.size().expandedTo(QSize(1, 1)));
    return client;
}

QRect placeOf(const ControlDescription& control) {
    if (control.kind() != Kind::Line)
        return pixelRect(control.place);
    const auto [x1, y1, x2, y2] = control.place;
    const int left = pixels(std::min(x1, x2));
    const int top = pixels(std::min(y1, y2));
    return {left, top, std::max(1, pixels(std::max(x1, x2)) - left + 1),
            std::max(1, pixels(std::max(y1, y2)) - top + 1)};
}

// A background the description fixes gets a text colour that reads on it, unless the description
// fixes that too.
void applyColors(QWidget& widget, const ControlDescription& control) {
    if (!control.back && !control.fore && !control.windowBack)
        return;
    QPalette palette = widget.palette();
    const bool isButton = control.kind() == Kind::CommandButton;
    const QPalette::ColorRole back = isButton ? QPalette::Button : QPalette::Window;
    const QPalette::ColorRole text = isButton ? QPalette::ButtonText : QPalette::WindowText;
    if (control.windowBack)
        palette.setColor(back, palette.color(QPalette::Window));
    if (control.back)
        palette.setColor(back, colorOf(*control.back));
    if (control.fore)
        palette.setColor(text, colorOf(*control.fore));
    else if (control.back)
        palette.setColor(text, textColorOn(colorOf(*control.back), palette.color(text)));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

// The top-level widget of the window, as the description sets it: name, caption, font, colours,
// icon, client area and border.
QWidget* makeWindow(Form& form, std::span<const Companion> companions,
                    const FormDescription& described, const QString& name) {
    auto* window = new FormWindow(form, companions, described.role);
    window->setObjectName(name);
    window->setWindowTitle(described.caption);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    if (described.font)
        window->setFont(fontFor(*described.font));
    if (described.back) {
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, colorOf(*described.back));
        palette.setColor(QPalette::WindowText, textColorOn(colorOf(*described.back),
                                                           palette.color(QPalette::WindowText)));
        window->setPalette(palette);
        window->setAutoFillBackground(true);
    }
    if (!described.icon.isEmpty())
        window->setWindowIcon(iconFrom(described.icon));
    const QRect client = clientAreaOf(described);
    window->setGeometry(client);
    if (described.border == Border::FixedSingle) {
        window->setFixedSize(client.size());
        window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint);
        window->setGeometry(client);
    }
    return window;
}

// Boxes are named by their labels, for screen readers and for messages.
void nameByLabels(const std::vector<BuiltControl>& built, const QString& name) {
    for (const auto& [control, widget] : built) {
        if (!control->label)
            continue;
        Label* named = *control->label;
        if (!named)
            qFatal("%s: %s is labeled by a label the table does not build", qPrintable(name),
                   qPrintable(control->name));
        named->setBuddy(widget);
        if (control->accessibleName.isEmpty())
            widget->setAccessibleName(withoutAccessKeys(named->text()));
    }
}

// Labels, lines and images lie beneath the other controls, each layer in table order; then the
// stacking the description fixes.
void stack(const std::vector<BuiltControl>& built, const std::vector<ControlRef>& topmostFirst,
           const QString& name) {
    for (const auto& [control, widget] : built)
        if (!liesBeneath(control->kind()))
            widget->raise();
    for (auto top = topmostFirst.rbegin(); top != topmostFirst.rend(); ++top) {
        QWidget* widget = widgetIn(top->slot);
        if (!widget)
            qFatal("%s: the stacking names a control the table does not build", qPrintable(name));
        widget->raise();
    }
}

// The tab stops in the order of their TabIndex (the table's order among equal ones); the first of
// them, which takes the focus when the window opens, or null.
QWidget* orderTabs(std::vector<TabStop> tabStops) {
    std::stable_sort(tabStops.begin(), tabStops.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabStops.size(); i++)
        QWidget::setTabOrder(tabStops[i - 1].second, tabStops[i].second);
    return tabStops.empty() ? nullptr : tabStops.front().second;
}

} // namespace

Form::Words Form::words() {
    const FormDescription described = description();
    Words words{described.caption, {}};
    for (const ControlDescription& control : described.controls) {
        if (control.kind() != Kind::TextBox)
            continue;
        QString name = control.accessibleName;
        for (const ControlDescription& label : described.controls)
            if (name.isEmpty() && control.label && std::get_if<Label**>(&label.slot) &&
                *std::get_if<Label**>(&label.slot) == control.label)
                name = withoutAccessKeys(label.caption);
        if (name.endsWith(u':'))
            name.chop(1);
        words.boxes[objectNameOf(control.name, control.index)] =
            name.isEmpty() ? objectNameOf(control.name, control.index) : name;
    }
    return words;
}

std::vector<std::pair<QString, FormId>> Form::openers() {
    std::vector<std::pair<QString, FormId>> found;
    for (const ControlDescription& control : description().controls)
        for (const Verb& verb : control.verbs)
            if (verb.action == Verb::Open)
                found.emplace_back(objectNameOf(control.name, control.index), verb.target);
    return found;
}

void Form::build() {
    const FormDescription described = description();
    const QString name = this->name();
    QWidget* window = makeWindow(*this, program_.companions(), described, name);
    const Built built = makeControls(described, *window, name);
    nameByLabels(built.controls, name);
    stack(built.controls, described.stackingTopmostFirst, name);
    firstFocus_ = orderTabs(built.tabStops);
    window_ = window;
    focusPending_ = true;
    program_.formLoaded();
    connectHandlers();
    for (const Companion& companion : program_.companions())
        if (companion.loaded && companion.isOfferedBy(window))
            companion.loaded(window);
    load();
    readWhenOpened(built.messages);
}

// The messages as Load left them, one a line, are what the window says when it opens: its
// accessible description, until the window first loses the activation (ui::FormWindow).
void Form::readWhenOpened(const std::vector<QPointer<Label>>& messages) {
    QStringList read;
    for (const QPointer<Label>& message : messages)
        if (message)
            read << message->text();
    if (window_ && !read.isEmpty())
        window_->setAccessibleDescription(read.join(u'\n'));
}

// Builds each line of the table into its member, in table order.
Form::Built Form::makeControls(const FormDescription& described, QWidget& window,
                               const QString& name) {
    Built made;
    for (const ControlDescription& control : described.controls) {
        QWidget* parent = &window;
        if (control.container && !(parent = *control.container))
            qFatal("%s: %s lies in a frame that no line above it builds", qPrintable(name),
                   qPrintable(control.name));
        if (widgetIn(control.slot))
            qFatal("%s: %s is bound to a member that an earlier line binds", qPrintable(name),
                   qPrintable(control.name));
        QWidget* widget = makeControl(control, parent);
        bound_.push_back(control.slot);
        widget->setObjectName(objectNameOf(control.name, control.index));
        widget->setGeometry(placeOf(control));
        if (control.font)
            widget->setFont(fontFor(*control.font));
        applyColors(*widget, control);
        if (!control.tipText.isEmpty()) {
            widget->setToolTip(control.tipText);
            widget->setAccessibleDescription(control.tipText);
        }
        const Kind kind = control.kind();
        if (control.readOnOpen) {
            if (kind != Kind::Label)
                qFatal("%s: %s is no label: only a label's text is read when the window opens",
                       qPrintable(name), qPrintable(control.name));
            made.messages.emplace_back(static_cast<Label*>(widget));
        }
        if (!control.accessibleName.isEmpty())
            widget->setAccessibleName(control.accessibleName);
        else if (kind == Kind::CommandButton || kind == Kind::OptionButton)
            widget->setAccessibleName(withoutAccessKeys(control.caption));
        if (takesFocus(kind)) {
            widget->setFocusPolicy(control.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
            if (control.tabStop)
                made.tabStops.emplace_back(control.tabIndex, widget);
        }
        // Only a button's line can carry verbs (ui::Button).
        if (!control.verbs.empty())
            connectVerbs(static_cast<CommandButton*>(widget), control.verbs);
        made.controls.emplace_back(&control, widget);
    }
    return made;
}

} // namespace ui
