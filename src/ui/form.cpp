// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/form.h"

#include "numtext/numtext.h"
#include "ui/appearance.h"
#include "ui/msgbox.h"

#include <algorithm>
#include <map>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QWidget>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace ui {

// The top-level widget of a loaded window: its close box unloads the window.
class FormWindow : public QWidget {
public:
    explicit FormWindow(Form& form)
        : form_(form) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        if (form_.window_ == this)
            form_.unload();
    }
    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        if (form_.focusPending_ && form_.firstFocus_) {
            form_.focusPending_ = false;
            form_.firstFocus_->setFocus(Qt::OtherFocusReason);
        }
    }

private:
    Form& form_;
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
    case Align::Centre:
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

QWidget* makeControl(const ControlDescription& spec, QWidget* parent) {
    switch (spec.kind) {
    case Kind::CommandButton: {
        auto* button = new CommandButton(parent);
        button->setText(spec.caption);
        return button;
    }
    case Kind::Label: {
        auto* label = new Label(parent);
        label->setText(spec.caption);
        label->setAlignment(alignmentOf(spec.align));
        if (spec.border)
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return label;
    }
    case Kind::TextBox:
        return new TextBox(parent);
    case Kind::Frame: {
        auto* frame = new Frame(parent);
        frame->setTitle(spec.caption);
        return frame;
    }
    case Kind::OptionButton: {
        auto* option = new OptionButton(parent);
        option->setText(spec.caption);
        option->setChecked(spec.selected);
        return option;
    }
    case Kind::Line:
        return new Line(parent);
    case Kind::Image: {
        auto* image = new Image(parent);
        image->setPixmap(pictureFrom(spec.picture));
        return image;
    }
    case Kind::PictureBox: {
        auto* box = new PictureBox(parent);
        box->setPicture(pictureFrom(spec.picture));
        return box;
    }
    }
    return nullptr;
}

QRect placeOf(const ControlDescription& spec) {
    if (spec.kind != Kind::Line)
        return pixelRect(spec.place);
    const auto [x1, y1, x2, y2] = spec.place;
    const int left = pixels(std::min(x1, x2));
    const int top = pixels(std::min(y1, y2));
    return {left, top, std::max(1, pixels(std::max(x1, x2)) - left + 1),
            std::max(1, pixels(std::max(y1, y2)) - top + 1)};
}

void applyColours(QWidget& widget, const ControlDescription& spec) {
    if (!spec.back && !spec.fore && !spec.windowBack)
        return;
    QPalette palette = widget.palette();
    const bool isButton = spec.kind == Kind::CommandButton;
    if (spec.windowBack)
        palette.setColor(isButton ? QPalette::Button : QPalette::Window,
                         palette.color(QPalette::Window));
    if (spec.back)
        palette.setColor(isButton ? QPalette::Button : QPalette::Window, colorOf(*spec.back));
    if (spec.fore)
        palette.setColor(isButton ? QPalette::ButtonText : QPalette::WindowText,
                         colorOf(*spec.fore));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

} // namespace

Form::Form(Program& program, FormId id)
    : program_(program)
    , id_(id) {}

Form::~Form() {
    delete window_.data();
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
    controls_.clear();
    firstFocus_ = nullptr;
    focusPending_ = false;
    window->hide();
    // A handler of one of its controls may still be running: destroy after it returns.
    window->deleteLater();
#ifdef __GLIBC__
    // The C library keeps freed memory for reuse; the pages a closed window's widgets leave
    // free in the middle of the heap would stay with the process for the whole run.
    QObject::connect(window, &QObject::destroyed, [] { malloc_trim(0); });
#endif
    program_.formUnloaded();
}

void Form::build() {
    const FormDescription spec = description();
    auto* window = new FormWindow(*this);
    window->setObjectName(spec.name);
    window->setWindowTitle(spec.caption);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    if (spec.font)
        window->setFont(fontFor(*spec.font));
    if (spec.back) {
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, colorOf(*spec.back));
        window->setPalette(palette);
        window->setAutoFillBackground(true);
    }
    if (!spec.icon.isEmpty())
        window->setWindowIcon(iconFrom(spec.icon));
    const QRect client = pixelRect(spec.place);
    window->setGeometry(client);
    if (spec.border == Border::FixedSingle) {
        window->setFixedSize(client.size());
        window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint);
        window->setGeometry(client);
    }

    std::map<QString, QWidget*> frames;
    std::vector<std::pair<int, QWidget*>> tabStops;
    for (const ControlDescription& control : spec.controls) {
        QWidget* parent = window;
        if (!control.container.isEmpty())
            parent = frames.at(control.container);
        QWidget* widget = makeControl(control, parent);
        widget->setObjectName(objectNameOf(control.name, control.index));
        widget->setGeometry(placeOf(control));
        if (control.font)
            widget->setFont(fontFor(*control.font));
        applyColours(*widget, control);
        if (!control.accessibleName.isEmpty())
            widget->setAccessibleName(control.accessibleName);
        else if (control.kind == Kind::CommandButton || control.kind == Kind::OptionButton)
            widget->setAccessibleName(withoutAccessKeys(control.caption));
        if (takesFocus(control.kind)) {
            widget->setFocusPolicy(control.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
            if (control.tabStop)
                tabStops.emplace_back(control.tabIndex, widget);
        }
        if (control.kind == Kind::Frame)
            frames[control.name] = widget;
        controls_.push_back({control.name, control.index, control.kind, widget});
    }
    // Boxes are named by their labels, for screen readers and for messages.
    for (const ControlDescription& control : spec.controls) {
        if (control.label.isEmpty())
            continue;
        auto* box = controlWidget(control.name, control.index, control.kind);
        auto* named = static_cast<Label*>(controlWidget(control.label, -1, Kind::Label));
        named->setBuddy(box);
        if (control.accessibleName.isEmpty())
            box->setAccessibleName(withoutAccessKeys(named->text()));
    }
    // Labels, lines and images lie beneath the other controls, each layer in table order.
    for (const Control& control : controls_)
        if (!liesBeneath(control.kind))
            control.widget->raise();
    for (auto top = spec.stackingTopmostFirst.rbegin(); top != spec.stackingTopmostFirst.rend();
         ++top) {
        const auto found = std::find_if(controls_.begin(), controls_.end(),
                                        [&](const Control& c) { return c.name == *top; });
        if (found != controls_.end())
            found->widget->raise();
    }
    std::stable_sort(tabStops.begin(), tabStops.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabStops.size(); i++)
        QWidget::setTabOrder(tabStops[i - 1].second, tabStops[i].second);

    window_ = window;
    firstFocus_ = tabStops.empty() ? nullptr : tabStops.front().second;
    focusPending_ = true;
    program_.formLoaded();
    connectHandlers();
    load();
}

QWidget* Form::controlWidget(const QString& name, int index, Kind kind) const {
    for (const Control& control : controls_)
        if (control.name == name && control.index == index && control.kind == kind)
            return control.widget;
    qFatal("%s has no control %s of the kind asked for", qPrintable(window_->objectName()),
           qPrintable(objectNameOf(name, index)));
}

std::vector<int> Form::arrayIndexes(const QString& name) const {
    std::vector<int> indexes;
    for (const Control& control : controls_)
        if (control.name == name)
            indexes.push_back(control.index);
    return indexes;
}

TextBox& Form::box(const QString& name) {
    return *static_cast<TextBox*>(controlWidget(name, -1, Kind::TextBox));
}

Label& Form::labelControl(const QString& name) {
    return *static_cast<Label*>(controlWidget(name, -1, Kind::Label));
}

CommandButton& Form::commandButton(const QString& name, int index) {
    return *static_cast<CommandButton*>(controlWidget(name, index, Kind::CommandButton));
}

OptionButton& Form::optionButton(const QString& name) {
    return *static_cast<OptionButton*>(controlWidget(name, -1, Kind::OptionButton));
}

void Form::connectClick(const QString& name, int index, std::function<void()> handler) {
    for (const Control& control : controls_) {
        if (control.name != name || control.index != index)
            continue;
        if (control.kind == Kind::CommandButton)
            QObject::connect(static_cast<CommandButton*>(control.widget), &QPushButton::clicked,
                             control.widget, [handler] { handler(); });
        else if (control.kind == Kind::OptionButton)
            // An option button's Click: it has just become the selected one.
            QObject::connect(static_cast<OptionButton*>(control.widget), &QRadioButton::toggled,
                             control.widget, [handler](bool selected) {
                                 if (selected)
                                     handler();
                             });
    }
}

void Form::connectChange(const QString& name, std::function<void()> handler) {
    QObject::connect(&box(name), &QLineEdit::textChanged, window_, [handler] { handler(); });
}

void Form::msgBox(const QString& prompt, int style, const QString& title) {
    ui::msgBox(window_, prompt, style, title);
}

QString Form::spokenNameOf(const QString& box) const {
    QString name = controlWidget(box, -1, Kind::TextBox)->accessibleName();
    if (name.endsWith(u':'))
        name.chop(1);
    return name.isEmpty() ? box : name;
}

void Form::refuse(const QString& box, const QString& message) {
    const QString title = caption();
    msgBox(message, exclamationStyle, title);
    if (!window_)
        return;
    TextBox& target = this->box(box);
    target.setFocus(Qt::OtherFocusReason);
    target.selectAll();
}

std::optional<double> Form::numberIn(const QString& box) {
    const auto read = numtext::toNumber(this->box(box).text());
    switch (read.reading) {
    case numtext::Reading::Number:
        return read.value;
    case numtext::Reading::NotANumber:
        refuse(box, QStringLiteral("Type a number in the %1 box.").arg(spokenNameOf(box)));
        break;
    case numtext::Reading::TooLarge:
        refuse(box, QStringLiteral("The number in the %1 box is too large. Type a smaller number.")
                        .arg(spokenNameOf(box)));
        break;
    }
    return std::nullopt;
}

bool Form::writeResults(const QString& inputBox,
                        const std::vector<std::pair<QString, double>>& results) {
    std::vector<std::pair<QString, QString>> texts;
    for (const auto& [box, value] : results) {
        const auto text = numtext::toText(value);
        if (!text) {
            refuse(inputBox,
                   QStringLiteral("The result is too large. Type a smaller number in the %1 box.")
                       .arg(spokenNameOf(inputBox)));
            return false;
        }
        texts.emplace_back(box, *text);
    }
    for (const auto& [box, text] : texts)
        this->box(box).setText(text);
    return true;
}

} // namespace ui
