// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/helpwindow.h"
#include "app/windowlist.h"

#include "language/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeySequence>
#include <QListWidget>
#include <QPointer>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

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

// The contents list, in the order of the contents page.
constexpr Entry entries[] = {
    {contentsPage, QT_TRANSLATE_NOOP("help::HelpWindow", "Contents")},
    {"mainmenu.html", QT_TRANSLATE_NOOP("help::HelpWindow", "The main menu")},
    {"pythagorean.html", QT_TRANSLATE_NOOP("help::HelpWindow", "Pythagorean Theorem")},
    {"calculator.html", QT_TRANSLATE_NOOP("help::HelpWindow", "Calculator")},
    {"distance.html", QT_TRANSLATE_NOOP("help::HelpWindow", "Distance")},
    {"midpoint.html", QT_TRANSLATE_NOOP("help::HelpWindow", "Midpoint Formulas")},
    {"figures2d.html", QT_TRANSLATE_NOOP("help::HelpWindow", "Two-Dimensional Figures")},
    {"figures3d.html", QT_TRANSLATE_NOOP("help::HelpWindow", "Three-Dimensional Figures")},
    {"conversions.html", QT_TRANSLATE_NOOP("help::HelpWindow", "Conversions")},
    {"temperature.html", QT_TRANSLATE_NOOP("help::HelpWindow", "Temperature")},
    {"length.html", QT_TRANSLATE_NOOP("help::HelpWindow", "Length")},
    {"numbersystem.html", QT_TRANSLATE_NOOP("help::HelpWindow", "Number System")},
    {"about.html", QT_TRANSLATE_NOOP("help::HelpWindow", "About and Register Info")},
    {"worksheet.html", QT_TRANSLATE_NOOP("help::HelpWindow", "The worksheet")},
};

} // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , contents_(new QListWidget)
    , browser_(new QTextBrowser) {
    setObjectName(QStringLiteral("Help"));
    setWindowTitle(tr("Mensuratrix Help"));
    contents_->setObjectName(QStringLiteral("Contents"));
    contents_->setAccessibleName(tr("Contents"));
    for (const Entry& entry : entries) {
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

// The title and the contents list name the page shown, however it was reached.
void HelpWindow::pageShown(const QUrl& url) {
    const QString title = browser_->documentTitle();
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

} // namespace help
