// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/worksheetwindow.h"

#include "help/helpwindow.h"
#include "ui/contextmenu.h"
#include "ui/msgbox.h"
#include "worksheet/companion.h"
#include "worksheet/document.h"
#include "worksheet/printmodule.h"
#include "worksheet/worksheet.h"
#include "worksheet/writers.h"

#include <algorithm>
#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QHBoxLayout>
#include <QLibrary>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace worksheet {
namespace {

// The entries of these rows, in order.
std::vector<Entry> entriesOf(const Worksheet& sheet, const std::vector<int>& rows) {
    std::vector<Entry> chosen;
    for (int row : rows)
        chosen.push_back(sheet.entry(row));
    return chosen;
}

// The list's rows keep the sizes worked out for their texts: laying out the wrapped text of
// 10,000 entries again after every entry added would take a large part of a second.
class RememberingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The size depends on the text, the width it wraps in and the font.
        const Key key{index.data(Qt::DisplayRole).toString(),
                      QString::number(option.rect.width()) + u' ' + option.font.key()};
        if (const auto known = sizes_.constFind(key); known != sizes_.cend())
            return known.value();
        // Texts of entries long gone are let go now and then.
        if (sizes_.size() > 4 * Worksheet::cap)
            sizes_.clear();
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        sizes_.insert(key, size);
        return size;
    }

private:
    using Key = std::pair<QString, QString>;
    mutable QHash<Key, QSize> sizes_;
};

// The filters of the Save As dialog, each with its format.
struct Filter {
    const char* text;
    Format format;
};
constexpr Filter filters[] = {
    {QT_TRANSLATE_NOOP("worksheet::WorksheetWindow", "Plain text (*.txt)"), Format::Text},
    {QT_TRANSLATE_NOOP("worksheet::WorksheetWindow", "Web page (*.html *.htm)"), Format::Html},
    {QT_TRANSLATE_NOOP("worksheet::WorksheetWindow", "PDF document (*.pdf)"), Format::Pdf},
};

} // namespace

WorksheetWindow::WorksheetWindow(Worksheet& sheet, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , sheet_(sheet)
    , list_(new QListView)
    , copy_(new QPushButton(tr("&Copy")))
    , copyAll_(new QPushButton(tr("Copy &All")))
    , delete_(new QPushButton(tr("&Delete")))
    , clear_(new QPushButton(tr("C&lear")))
    , undo_(new QPushButton(tr("&Undo")))
    , useResult_(new QPushButton(tr("Use &Result")))
    , saveAs_(new QPushButton(tr("&Save As…")))
    , print_(new QPushButton(tr("&Print…"))) {
    setObjectName(QStringLiteral("Worksheet"));
    setWindowTitle(tr("Worksheet"));

    list_->setObjectName(QStringLiteral("Entries"));
    list_->setAccessibleName(tr("Worksheet entries"));
    list_->setModel(&sheet_);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setWordWrap(true);
    list_->setAlternatingRowColors(true);
    list_->setSpacing(2);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    list_->setItemDelegate(new RememberingDelegate(list_));

    const struct {
        QPushButton* button;
        const char* name;
        const char* tip;
    } commands[] = {
        {copy_, "Copy", QT_TR_NOOP("Copies the selected entries, as text and formatted (Ctrl+C).")},
        {copyAll_, "CopyAll", QT_TR_NOOP("Copies the whole worksheet, as text and formatted.")},
        {delete_, "Delete", QT_TR_NOOP("Deletes the selected entries (Delete).")},
        {clear_, "Clear", QT_TR_NOOP("Deletes every entry; Undo brings them back.")},
        {undo_, "Undo",
         QT_TR_NOOP("Brings back what Delete or Clear took, until this window closes (Ctrl+Z).")},
        {useResult_, "UseResult",
         QT_TR_NOOP(
             "Puts the result of the selected calculator line on the calculator's display.")},
        {saveAs_, "SaveAs",
         QT_TR_NOOP("Saves the worksheet as plain text, a web page or a PDF document (Ctrl+S).")},
        {print_, "Print", QT_TR_NOOP("Prints the worksheet (Ctrl+P).")},
    };
    auto* buttons = new QHBoxLayout;
    for (const auto& command : commands) {
        command.button->setObjectName(QString::fromLatin1(command.name));
        command.button->setToolTip(tr(command.tip));
        command.button->setAutoDefault(false);
        buttons->addWidget(command.button);
    }
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    resize(640, 420);

    connect(copy_, &QPushButton::clicked, this, &WorksheetWindow::copySelected);
    connect(copyAll_, &QPushButton::clicked, this, &WorksheetWindow::copyAll);
    connect(delete_, &QPushButton::clicked, this, &WorksheetWindow::deleteSelected);
    connect(clear_, &QPushButton::clicked, this, &WorksheetWindow::clearAll);
    connect(undo_, &QPushButton::clicked, this, &WorksheetWindow::undo);
    connect(useResult_, &QPushButton::clicked, this, &WorksheetWindow::useResult);
    connect(saveAs_, &QPushButton::clicked, this, &WorksheetWindow::saveAs);
    connect(print_, &QPushButton::clicked, this, &WorksheetWindow::print);

    const struct {
        QKeySequence keys;
        void (WorksheetWindow::*run)();
    } shortcuts[] = {
        {QKeySequence::Copy, &WorksheetWindow::copySelected},
        {QKeySequence::Delete, &WorksheetWindow::deleteSelected},
        {QKeySequence::Undo, &WorksheetWindow::undo},
        {QKeySequence::Save, &WorksheetWindow::saveAs},
        {QKeySequence::Print, &WorksheetWindow::print},
    };
    for (const auto& shortcut : shortcuts)
        connect(new QShortcut(shortcut.keys, this), &QShortcut::activated, this, shortcut.run);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            [] { help::showHelp(QStringLiteral("worksheet.html")); });

    connect(list_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        std::vector<ui::MenuCommand> commands;
        for (QPushButton* button :
             {copy_, copyAll_, delete_, clear_, undo_, useResult_, saveAs_, print_})
            commands.push_back({button->text(),
                                {},
                                [button] { button->click(); },
                                button->objectName(),
                                button->isEnabled()});
        ui::popupMenu(*list_, list_->viewport()->mapToGlobal(at), commands);
    });

    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &WorksheetWindow::updateCommands);
    connect(&sheet_, &QAbstractItemModel::rowsInserted, this, [this] {
        updateCommands();
        scrollToNewest();
    });
    connect(&sheet_, &QAbstractItemModel::rowsRemoved, this, &WorksheetWindow::updateCommands);
    connect(&sheet_, &QAbstractItemModel::modelReset, this, &WorksheetWindow::updateCommands);
    updateCommands();
}

void WorksheetWindow::scrollToNewest() {
    list_->scrollToBottom();
}

std::vector<int> WorksheetWindow::selectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : list_->selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void WorksheetWindow::updateCommands() {
    const std::vector<int> rows = selectedRows();
    const bool any = sheet_.rowCount() > 0;
    copy_->setEnabled(!rows.empty());
    delete_->setEnabled(!rows.empty());
    copyAll_->setEnabled(any);
    clear_->setEnabled(any);
    saveAs_->setEnabled(any);
    print_->setEnabled(any);
    undo_->setEnabled(sheet_.canUndo());
    useResult_->setEnabled(rows.size() == 1 && sheet_.entry(rows.front()).result.has_value());
}

void WorksheetWindow::copySelected() {
    const std::vector<int> rows = selectedRows();
    if (rows.empty())
        return;
    QGuiApplication::clipboard()->setMimeData(clipboardData(entriesOf(sheet_, rows)));
}

void WorksheetWindow::copyAll() {
    if (sheet_.rowCount() == 0)
        return;
    QGuiApplication::clipboard()->setMimeData(clipboardData(sheet_.entries()));
}

void WorksheetWindow::deleteSelected() {
    sheet_.remove(selectedRows());
    updateCommands();
}

void WorksheetWindow::clearAll() {
    sheet_.clear();
    updateCommands();
}

void WorksheetWindow::undo() {
    sheet_.undo();
    updateCommands();
}

void WorksheetWindow::useResult() {
    const std::vector<int> rows = selectedRows();
    if (rows.size() != 1)
        return;
    if (const auto result = sheet_.entry(rows.front()).result)
        worksheet::useResult(*result);
}

void WorksheetWindow::saveAs() {
    if (sheet_.rowCount() == 0)
        return;
    QStringList names;
    for (const Filter& filter : filters)
        names << tr(filter.text);
    QString chosen = names.front();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(this, tr("Save Worksheet As"),
                                                      QDir(folder).filePath(tr("worksheet")),
                                                      names.join(QStringLiteral(";;")), &chosen);
    if (path.isEmpty())
        return;
    Format format = Format::Text;
    for (const Filter& filter : filters)
        if (chosen == tr(filter.text))
            format = filter.format;
    const Destination destination = destinationOf(path, format);
    // The dialog asked about the name as typed; an extension added since names another file.
    if (destination.path != path && QFileInfo::exists(destination.path) &&
        !ui::askToReplace(this, destination.path, tr("Save Worksheet As")))
        return;
    if (const QString error = save(sheet_.entries(), destination); !error.isEmpty())
        tell(tr("The worksheet cannot be saved as %1: %2.")
                 .arg(QDir::toNativeSeparators(destination.path), error));
}

void WorksheetWindow::print() {
    if (sheet_.rowCount() == 0)
        return;
    // Beside the program once installed (its library folder), or in the build tree.
    QLibrary module(QDir(QCoreApplication::applicationDirPath())
                        .filePath(QStringLiteral(MENSURATRIX_PRINT_MODULE)));
    if (!module.load())
        module.setFileName(QDir(QCoreApplication::applicationDirPath())
                               .filePath(QStringLiteral("mensuratrix-print")));
    const auto printWith = reinterpret_cast<PrintFunction>(module.resolve(printFunctionName));
    if (!printWith) {
        tell(tr("The worksheet cannot be printed: %1.").arg(module.errorString()));
        return;
    }
    std::vector<Entry> entries = sheet_.entries();
    printWith(
        // The document's name, not a command: the print job and a file printed to are named so.
        this, windowTitle(),
        [](QPagedPaintDevice& printer, void* context) {
            paint(*static_cast<std::vector<Entry>*>(context), printer);
        },
        &entries);
}

void WorksheetWindow::closeEvent(QCloseEvent* event) {
    sheet_.forgetUndo();
    updateCommands();
    QWidget::closeEvent(event);
}

void WorksheetWindow::tell(const QString& message) {
    QMessageBox box(QMessageBox::Warning, windowTitle(), message, QMessageBox::Ok, this);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace worksheet
