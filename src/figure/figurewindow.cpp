// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/figurewindow.h"

#include "figure/figurepainter.h"
#include "figure/windowfigures.h"
#include "files/wholefile.h"
#include "help/helpwindow.h"
#include "ui/announce.h"
#include "ui/companionplace.h"
#include "ui/computingform.h"
#include "ui/controls.h"
#include "ui/msgbox.h"

#include <algorithm>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QPainter>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace figure {
namespace {

QPointer<FigureWindow> theWindow;

// The pictures for the homework: 6.4 by 4.8 inches at print resolution.
constexpr QSizeF pictureSize(614, 461);
constexpr int printDotsPerInch = 300;

// What a geometry window leaves with its top-level widget: which of its figures it shows.
class Source : public QObject {
public:
    Source(QWidget* window, const WindowFigure* drawn)
        : QObject(window)
        , drawn(drawn) {}
    const WindowFigure* drawn;

    // The figure's numbers as the window's boxes stand now: the inputs as typed; a result while
    // it is current, or while a side worked out from it is (a leg from the hypotenuse).
    Numbers numbers() const {
        const auto* window = static_cast<const QWidget*>(parent());
        const auto box = [window](const QString& name) {
            return window->findChild<const ui::TextBox*>(name);
        };
        const auto current = [box](const char* name) {
            const ui::TextBox* shown = name ? box(QString::fromLatin1(name)) : nullptr;
            return shown &&
                   ui::ComputingForm::resultIn(shown) == ui::ComputingForm::Result::Current;
        };
        const bool inputWorkedOut =
            std::any_of(drawn->inputs.begin(), drawn->inputs.end(), current);
        return numbersOf(
            *drawn,
            [box](const QString& name) {
                const ui::TextBox* input = box(name);
                return input ? input->text() : QString();
            },
            [box, inputWorkedOut](const QString& name) {
                const ui::TextBox* result = box(name);
                return result && (inputWorkedOut || ui::ComputingForm::resultIn(result) ==
                                                        ui::ComputingForm::Result::Current)
                           ? result->text()
                           : QString();
            },
            // Named as the window's labels read, as a message names them.
            [box](const QString& name) {
                const ui::TextBox* input = box(name);
                QString named = input ? input->accessibleName() : QString();
                if (named.endsWith(u':'))
                    named.chop(1);
                return named;
            });
    }
};

Source* sourceOf(const QObject* window) {
    if (!window)
        return nullptr;
    for (QObject* child : window->children())
        if (auto* source = dynamic_cast<Source*>(child))
            return source;
    return nullptr;
}

// The figure's labels a little larger than the windows' small text.
QFont labelFont(const QFont& font) {
    QFont larger = font;
    if (font.pixelSize() > 0)
        larger.setPixelSize(font.pixelSize() * 5 / 4);
    else
        larger.setPointSizeF(font.pointSizeF() * 1.25);
    return larger;
}

// A drawing is a graphic to assistive tools, read with the figure in words.
class AccessibleFigure : public QAccessibleWidget {
public:
    explicit AccessibleFigure(QWidget* view)
        : QAccessibleWidget(view, QAccessible::Graphic) {}
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        state.focused = widget()->hasFocus();
        return state;
    }
};

QAccessibleInterface* accessibleFigure(const QString& className, QObject* object) {
    if (className == QLatin1String("figure::FigureView") && object && object->isWidgetType())
        return new AccessibleFigure(static_cast<QWidget*>(object));
    return nullptr;
}

// When another geometry window becomes active, the open figure window follows it.
void followActiveWindow() {
    if (!theWindow || !theWindow->isVisible())
        return;
    QWidget* active = QApplication::activeWindow();
    if (active && active != theWindow && active != theWindow->source() && sourceOf(active)) {
        theWindow->follow(active);
        // Beside the new window, unless it is there already, and in front.
        if (theWindow->frameGeometry().intersects(active->frameGeometry()))
            theWindow->placeBeside(active);
        theWindow->raise();
    }
}

// The window's boxes changed: the figure is redrawn if it shows this window.
void numbersChanged(const QWidget* window) {
    if (theWindow && theWindow->source() == window)
        theWindow->refreshSoon();
}

} // namespace

FigureView::FigureView(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("Drawing"));
    setAccessibleName(tr("Figure"));
    setMinimumSize(160, 120);
    // A second F2 brings the keyboard here: the figure is read, and its menu opens from the keys.
    setFocusPolicy(Qt::StrongFocus);
}

void FigureView::setFigure(Figure figure) {
    figure_ = std::move(figure);
    setAccessibleDescription(figure_.description);
    update();
}

void FigureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintFigure(painter, figure_, rect(), {labelFont(font()), coloursOf(palette()), QString()});
    if (hasFocus()) {
        // The focus mark: a dotted frame just inside the edge, in the text colour.
        QPen mark(palette().color(QPalette::WindowText), 1, Qt::DotLine);
        painter.setPen(mark);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

void FigureView::contextMenuEvent(QContextMenuEvent* event) {
    auto* owner = qobject_cast<FigureWindow*>(window());
    if (!owner)
        return;
    ui::popupMenu(*this, event->globalPos(),
                  {{tr("Copy Figure"), QKeySequence::Copy, [owner] { owner->copyFigure(); }},
                   {tr("Save Figure…"), QKeySequence::Save, [owner] { owner->saveFigure(); }},
                   {tr("Help"), QKeySequence::HelpContents,
                    [owner] { help::showHelpFor(owner->source()); }}});
}

FigureWindow::FigureWindow()
    : QWidget(nullptr, Qt::Window)
    , view_(new FigureView(this)) {
    setObjectName(QStringLiteral("Figure"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Typing goes on in the box the student was in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    resize(440, 380);

    const auto key = [this](QKeySequence keys, auto run) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, run);
    };
    key(QKeySequence::Copy, [this] { copyFigure(); });
    key(QKeySequence::Save, [this] { saveFigure(); });
    key(QKeySequence::HelpContents, [this] { help::showHelpFor(source_); });
    // Back to the geometry window, where the student was typing.
    key(QKeySequence(Qt::Key_Escape), [this] {
        if (source_)
            source_->activateWindow();
        close();
    });
}

// The window is gone for whoever asks from now on: its widgets' own teardown moves the focus,
// which asks for the window the figure follows while only its QWidget part is left.
FigureWindow::~FigureWindow() {
    theWindow = nullptr;
}

QString FigureWindow::caption() const {
    return source_ ? source_->windowTitle() : QString();
}

void FigureWindow::follow(QWidget* window) {
    if (source_ == window)
        return;
    if (source_)
        source_->removeEventFilter(this);
    source_ = window;
    shown_.reset();
    window->installEventFilter(this);
    //: The figure window's title: the caption of the window whose figure it shows.
    setWindowTitle(tr("%1 - Figure").arg(caption()));
    refresh();
}

void FigureWindow::refresh() {
    refreshPending_ = false;
    // A window that has closed has no boxes left to read.
    if (!source_ || !source_->isVisible())
        return;
    const Source* source = sourceOf(source_);
    if (!source)
        return;
    const Numbers numbers = source->numbers();
    if (shown_ == numbers)
        return;
    shown_ = numbers;
    view_->setFigure(figureOf(numbers, rounding_));
}

void FigureWindow::showComputed(const Numbers& numbers) {
    shown_ = numbers;
    view_->setFigure(figureOf(numbers, rounding_));
    // A computation has just written its results: the figure is said after them.
    if (isVisible() && source_)
        ui::announceAfter(*source_, view_->figure().description);
}

void FigureWindow::refreshSoon() {
    if (refreshPending_)
        return;
    refreshPending_ = true;
    QMetaObject::invokeMethod(this, &FigureWindow::refresh, Qt::QueuedConnection);
}

void FigureWindow::placeBeside(const QWidget* window) {
    ui::placeCompanion(*this, *window);
}

void FigureWindow::takeFocus() {
    focusToKeep_ = nullptr;
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    view_->setFocus(Qt::OtherFocusReason);
}

void FigureWindow::showKeepingFocus(QWidget* focus) {
    focusToKeep_ = focus;
    // Only the activation that comes with the showing is undone, not a later click.
    QTimer::singleShot(250, this, [this] { focusToKeep_ = nullptr; });
    show();
    raise();
}

// A platform that activates every window shown, whatever it is asked, gets the activation
// handed back to the window the student was typing in.
bool FigureWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && focusToKeep_) {
        QWidget* focus = focusToKeep_;
        focusToKeep_ = nullptr;
        focus->window()->activateWindow();
        focus->setFocus(Qt::ActiveWindowFocusReason);
    }
    return QWidget::event(event);
}

// The figure window closes with the window it shows: when that one is closed or hidden by the
// program, not when the desktop minimises it.
bool FigureWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == source_ && event->type() == QEvent::Hide && !event->spontaneous())
        close();
    return QWidget::eventFilter(watched, event);
}

void FigureWindow::copyFigure() {
    const Style style{labelFont(font()), Colours(), caption()};
    QGuiApplication::clipboard()->setImage(
        figureImage(view_->figure(), style, pictureSize, printDotsPerInch));
    ui::announce(*this, tr("Figure copied"));
}

void FigureWindow::saveFigure() {
    const QString png = tr("PNG image (*.png)");
    const QString svg = tr("SVG drawing (*.svg)");
    QString chosen = png;
    QString file =
        QFileDialog::getSaveFileName(this, tr("Save Figure"), tr("%1 - Figure.png").arg(caption()),
                                     png + QStringLiteral(";;") + svg, &chosen);
    if (file.isEmpty())
        return;
    // The extension is the file name's, not a dot in a folder's name ("my.docs/pic").
    const QString suffix = QFileInfo(file).suffix();
    const bool asSvg = suffix.compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0 ||
                       (chosen == svg && suffix.compare(QLatin1String("png"), Qt::CaseInsensitive));
    if (!QFileInfo(file).fileName().contains(u'.')) {
        file += asSvg ? QStringLiteral(".svg") : QStringLiteral(".png");
        // The dialog asked about the name as typed, not about this one.
        if (QFileInfo::exists(file) && !ui::askToReplace(this, file, tr("Save Figure")))
            return;
    }
    const Style style{labelFont(font()), Colours(), caption()};
    QByteArray bytes;
    if (asSvg) {
        bytes = figureSvg(view_->figure(), style, pictureSize);
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        figureImage(view_->figure(), style, pictureSize, printDotsPerInch).save(&buffer, "PNG");
    }
    if (const QString error = files::writeWhole(file, bytes); !error.isEmpty()) {
        ui::msgBox(this,
                   //: %1 is the file, %2 why it could not be written ("the disk is full").
                   tr("The figure could not be written to %1: %2.")
                       .arg(QDir::toNativeSeparators(file), error),
                   ui::MessageStyle::Exclamation, tr("Save Figure"));
        return;
    }
    const QFileInfo saved(file);
    //: Said once the figure is saved: %1 is the file's name, %2 its folder's.
    ui::announce(*this, tr("Saved %1 in %2").arg(saved.fileName(), saved.dir().dirName()));
}

bool hasFigure(const QWidget* window) {
    return window && figureOfWindow(window->objectName());
}

void attach(QWidget* window) {
    const WindowFigure* drawn = figureOfWindow(window->objectName());
    if (!drawn)
        return;
    new Source(window, drawn);
    //: Added to the tooltips of the geometry windows' boxes.
    const QString f2 = FigureWindow::tr("Press F2 to see the figure.");
    for (auto* box : window->findChildren<ui::TextBox*>()) {
        if (!box->toolTip().isEmpty()) {
            box->setToolTip(box->toolTip() + u' ' + f2);
            box->setAccessibleDescription(box->toolTip());
        }
        QObject::connect(box, &QLineEdit::textChanged, window,
                         [window] { numbersChanged(window); });
    }
    static const bool following = [] {
        QObject::connect(qApp, &QApplication::focusChanged, qApp, [] { followActiveWindow(); });
        return true;
    }();
    Q_UNUSED(following);
}

void shows(QWidget* window, Shape shape) {
    Source* source = sourceOf(window);
    const WindowFigure* drawn = figureOfWindow(window->objectName(), shape);
    if (!source || !drawn || source->drawn == drawn)
        return;
    source->drawn = drawn;
    numbersChanged(window);
}

void FigureWindow::roundResults(numtext::Rounding rounding) {
    if (rounding == rounding_)
        return;
    rounding_ = rounding;
    if (shown_)
        view_->setFigure(figureOf(*shown_, rounding_));
}

void computed(const QWidget* window, const core::Computed& value, numtext::Rounding rounding) {
    Source* source = sourceOf(window);
    if (!source || !value.figure)
        return;
    if (theWindow)
        theWindow->roundResults(rounding);
    if (const WindowFigure* drawn = figureOfWindow(window->objectName(), value.figure->shape))
        source->drawn = drawn;
    // Every computation is drawn, whether or not it changed a box's text.
    if (theWindow && theWindow->source() == window && window->isVisible())
        theWindow->showComputed(*value.figure);
}

void showFigureFor(const QWidget* shown, numtext::Rounding rounding) {
    const Source* source = sourceOf(shown);
    if (!source)
        return;
    // The source lives in the window: the window itself, to follow and to watch.
    QWidget* window = static_cast<QWidget*>(source->parent());
    const bool opening = !theWindow || !theWindow->isVisible();
    if (!theWindow) {
        QAccessible::installFactory(accessibleFigure);
        theWindow = new FigureWindow;
    }
    const bool showingAlready = !opening && theWindow->source() == window;
    theWindow->roundResults(rounding);
    theWindow->follow(window);
    if (showingAlready) {
        theWindow->takeFocus();
        return;
    }
    if (opening || theWindow->frameGeometry().intersects(window->frameGeometry()))
        theWindow->placeBeside(window);
    theWindow->showKeepingFocus(QApplication::focusWidget());
    // The figure in words, as a result is said, while the focus stays in the window's box.
    ui::announce(*window, theWindow->view()->figure().description);
}

FigureWindow* figureWindow() {
    return theWindow.data();
}

void closeFigure() {
    delete theWindow.data();
}

} // namespace figure
