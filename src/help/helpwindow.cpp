// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/helpwindow.h"

#include "core/windowids.h"
#include "help/keytables.h"

#include "language/language.h"

#include "ui/announce.h"
#include "ui/appearance.h"
#include "ui/colours.h"
#include "ui/form.h"

#include <algorithm>
#include <QCoreApplication>
#include <QFile>
#include <QKeySequence>
#include <QListWidget>
#include <QPointer>
#include <QShortcut>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <vector>

namespace help {
namespace {

QPointer<HelpWindow> theWindow;

// Where the pages are compiled in: the English ones, and a folder of each language's beside them.
const QString root = QStringLiteral("qrc:/help/");

// The page in the user's language: its translation when there is one, else the English page.
QUrl urlOf(const QString& page) {
    const QString translated = language::current() + u'/' + page;
    if (language::current() != QLatin1String("en") &&
        QFile::exists(QStringLiteral(":/help/") + translated))
        return QUrl(root + translated);
    return QUrl(root + page);
}

struct Entry {
    const char* page;
    const char* title;
};

// The contents list: the contents page, the windows' pages in the places their rows give them
// (core/windowids.h), and the worksheet's page, which belongs to no window.
const std::vector<Entry>& entries() {
    static const std::vector<Entry> listed = [] {
        struct Placed {
            int place;
            Entry entry;
        };
        std::vector<Placed> windows;
#define MENSURATRIX_CONTENTS(id, shows, atStart, helpPage, contents, title, maker)                 \
    if (contents > 0)                                                                              \
        windows.push_back({contents, {helpPage, title}});
        MENSURATRIX_WINDOWS(MENSURATRIX_CONTENTS)
#undef MENSURATRIX_CONTENTS
        std::sort(windows.begin(), windows.end(),
                  [](const Placed& a, const Placed& b) { return a.place < b.place; });
        std::vector<Entry> all{{contentsPage, QT_TRANSLATE_NOOP("help::HelpWindow", "Contents")}};
        for (const Placed& window : windows)
            all.push_back(window.entry);
        all.push_back({"worksheet.html", QT_TRANSLATE_NOOP("help::HelpWindow", "The worksheet")});
        return all;
    }();
    return listed;
}

// The text of the link the cursor has selected; empty when the selection is no link.
QString selectedLink(const QTextBrowser& browser) {
    const QTextCursor cursor = browser.textCursor();
    if (!cursor.hasSelection())
        return {};
    QTextCursor inside(cursor.document());
    inside.setPosition(cursor.selectionStart() + 1);
    return inside.charFormat().isAnchor() ? cursor.selectedText() : QString();
}

// The line of the page the caret is on, as the page shows it.
QString caretLine(const QTextBrowser& page) {
    const QTextCursor cursor = page.textCursor();
    const QTextBlock block = cursor.block();
    const QTextLine line = block.layout()
                               ? block.layout()->lineForTextPosition(cursor.positionInBlock())
                               : QTextLine();
    if (!line.isValid())
        return block.text();
    return block.text().mid(line.textStart(), line.textLength()).trimmed();
}

// The page: read-only text with a caret that the arrow keys move, line by line, so that a screen
// reader reads the line the caret comes to; Tab and Shift+Tab select the next and previous links,
// and Enter follows the selected one. A screen reader is not told of a link Tab selects, so the
// page says its name itself.
class Page : public QTextBrowser {
public:
    Page() {
        setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
        readableLinks();
    }

    // A page's key tables one line a key, so that a screen reader reads each key with what it
    // does.
    QVariant loadResource(int type, const QUrl& name) override {
        const QVariant loaded = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::HtmlResource || !loaded.isValid())
            return loaded;
        return withKeyLines(loaded.typeId() == QMetaType::QByteArray
                                ? QString::fromUtf8(loaded.toByteArray())
                                : loaded.toString());
    }

protected:
    void changeEvent(QEvent* event) override {
        QTextBrowser::changeEvent(event);
        if (event->type() == QEvent::PaletteChange && !settingLinks_)
            readableLinks();
    }

    // Coming to the page, a screen reader says its name and role only (it reads neither the
    // description nor the text of a read-only page, which it takes for a label): the page says
    // the line the caret is on, once the toolkit has told of the focus.
    void focusInEvent(QFocusEvent* event) override {
        QTextBrowser::focusInEvent(event);
        QTimer::singleShot(0, this, [this] {
            if (hasFocus())
                ui::announce(*window(), caretLine(*this));
        });
    }
    // Links as readable as the text around them (4.5 : 1) under every palette: a dark theme's
    // link blue is not, on its dark page.
    void readableLinks() {
        QPalette colours = palette();
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            for (const auto role : {QPalette::Link, QPalette::LinkVisited})
                colours.setColor(group, role,
                                 ui::readableOn(colours.color(group, QPalette::Base),
                                                colours.color(group, role),
                                                colours.color(group, QPalette::Text), 4.5));
        settingLinks_ = true;
        setPalette(colours);
        settingLinks_ = false;
    }

    bool focusNextPrevChild(bool next) override {
        if (!QTextBrowser::focusNextPrevChild(next))
            return false;
        if (const QString link = selectedLink(*this); !link.isEmpty())
            //: What a screen reader says of the link Tab selects on a help page; %1 is its text.
            ui::announce(*window(), HelpWindow::tr("%1 link").arg(link));
        return true;
    }

private:
    bool settingLinks_ = false;
};

// The contents list. Qt's list views tell assistive tools that the new current item has the
// focus even when the list has none: the list's following of the page shown would take the
// screen reader away from the page, which has the focus, and leave the page's lines unread.
class ContentsList : public QListWidget {
protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
        if (hasFocus())
            QListWidget::currentChanged(current, previous);
        else
            QAbstractItemView::currentChanged(current, previous);
    }
};

// The contents list's rows, each tall enough for the accents of its capitals ("Índice", "À
// propos"), which rise above the font's ascent and would be cut at the row's top.
class ContentsRow : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.rheight() += 2 * ui::riseAboveAscent(option.fontMetrics, index.data().toString());
        return size;
    }
};

} // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , contents_(new ContentsList)
    , browser_(new Page) {
    setObjectName(QStringLiteral("Help"));
    setWindowTitle(tr("Mensuratrix Help"));
    contents_->setObjectName(QStringLiteral("Contents"));
    contents_->setAccessibleName(tr("Contents"));
    contents_->setItemDelegate(new ContentsRow(contents_));
    for (const Entry& entry : entries()) {
        auto* item = new QListWidgetItem(tr(entry.title), contents_);
        item->setData(Qt::UserRole, QString::fromLatin1(entry.page));
    }
    browser_->setObjectName(QStringLiteral("Page"));
    browser_->setAccessibleName(tr("Help page"));
    browser_->setOpenExternalLinks(true);

    auto* splitter = new QSplitter;
    splitter->addWidget(contents_);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({180, 540});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    resize(760, 560);
    // The window opens with the page to read: Down reads its lines from the first.
    browser_->setFocus();

    connect(contents_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        browser_->setSource(urlOf(item->data(Qt::UserRole).toString()));
    });
    connect(contents_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        browser_->setSource(urlOf(item->data(Qt::UserRole).toString()));
    });
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::pageShown);
    // F1 in the help window shows the contents.
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, [this] { showPage(contentsPage); });
}

void HelpWindow::showPage(const QString& page) {
    const bool known = QFile::exists(QStringLiteral(":/help/") + page);
    const QUrl url = urlOf(known ? page : QString::fromLatin1(contentsPage));
    if (browser_->source() != url)
        browser_->setSource(url);
    show();
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

QString HelpWindow::page() const {
    return browser_->source().fileName();
}

// The title and the contents list name the page shown, however it was reached; a page reached
// from a link or the list while the window is active says its title to a screen reader, which
// is not told of the new window title (it reads a window's title as it becomes active).
void HelpWindow::pageShown(const QUrl& url) {
    const QString title = browser_->documentTitle();
    if (isActiveWindow())
        ui::announce(*this, title);
    setWindowTitle(title.isEmpty() || url.fileName() == QLatin1String(contentsPage)
                       ? tr("Mensuratrix Help")
                       : tr("%1 - Mensuratrix Help").arg(title));
    const QString shown = url.fileName();
    for (int row = 0; row < contents_->count(); row++)
        if (contents_->item(row)->data(Qt::UserRole).toString() == shown) {
            const QSignalBlocker quiet(contents_);
            contents_->setCurrentRow(row);
            return;
        }
    contents_->clearSelection();
}

void showHelp(const QString& page) {
    if (!theWindow) {
        theWindow = new HelpWindow;
        theWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    theWindow->showPage(page);
}

HelpWindow* helpWindow() {
    return theWindow.data();
}

void closeHelp() {
    delete theWindow.data();
}

void showHelpFor(const QWidget* window) {
    const ui::Form* form = ui::Form::of(window);
    const QString page = form ? form->helpPage() : QString();
    showHelp(page.isEmpty() ? QString::fromLatin1(contentsPage) : page);
}

} // namespace help
