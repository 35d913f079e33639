// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/worksheetwindow.h"

#include "figure/figurewindow.h"
#include "help/helpwindow.h"
#include "ui/announce.h"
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
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

namespace worksheet {
namespace {

// The entries of these rows, in order.
std::vector<Entry> entriesOf(const Worksheet& sheet, const std::vector<int>& rows) {
    std::vector<Entry> chosen;
    // Worksheet::entry does not check its row, so the rows must be ones the sheet has now.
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
// The texts are only marked for translation here and go through tr in saveAs. The first row is the
// filter the dialog starts with.
constexpr Filter filters[] = {
    {QT_TRANSLATE_NOOP("worksheet::WorksheetWindow", "Plain text (*.txt)"), Format::Text},
    {QT_TRANSLATE_NOOP("worksheet::WorksheetWindow", "Web page (*.html *.htm)"), Format::Html},
    {QT_TRANSLATE_NOOP("worksheet::WorksheetWindow", "PDF document (*.pdf)"), Format::Pdf},
};

} // namespace

WorksheetWindow::WorksheetWindow(Worksheet& sheet, ui::FormHost* program, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , sheet_(sheet)
    , program_(program)
    , list_(new QListView)
    , copy_(new QPushButton(tr("&Copy")))
    , copyAll_(new QPushButton(tr("Copy &All")))
    , delete_(new QPushButton(tr("&Delete")))
    , clear_(new QPushButton(tr("C&lear")))
    , undo_(new QPushButton(tr("&Undo")))
    , useResult_(new QPushButton(tr("Use &Result")))
    , notes_(new QPushButton(tr("&Notes…")))
    , header_(new QPushButton(tr("&Header…")))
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
        {notes_, "Notes",
         QT_TR_NOOP("Gives the selected entry a task line above it and an answer line below it.")},
        {header_, "Header",
         QT_TR_NOOP("Your name, class and the worksheet's title, and how answers are rounded.")},
        {saveAs_, "SaveAs",
         QT_TR_NOOP("Saves the worksheet as plain text, a web page or a PDF document (Ctrl+S).")},
        {print_, "Print", QT_TR_NOOP("Prints the worksheet (Ctrl+P).")},
    };
    // Rows of four, so that the window fits beside another on a small screen or at a large scale.
    auto* buttons = new QGridLayout;
    constexpr int perRow = 4;
    int placed = 0;
    for (const auto& command : commands) {
        command.button->setObjectName(QString::fromLatin1(command.name));
        command.button->setToolTip(tr(command.tip));
        command.button->setAutoDefault(false);
        buttons->addWidget(command.button, placed / perRow, placed % perRow);
        placed++;
    }
    buttons->setColumnStretch(perRow, 1);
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
    connect(notes_, &QPushButton::clicked, this, &WorksheetWindow::editNotes);
    connect(header_, &QPushButton::clicked, this, &WorksheetWindow::editHeader);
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
        // Each line shows the keys that do the same in the window.
        const std::pair<QPushButton*, QKeySequence> lines[] = {
            {copy_, QKeySequence::Copy},
            {copyAll_, {}},
            {delete_, QKeySequence::Delete},
            {clear_, {}},
            {undo_, QKeySequence::Undo},
            {useResult_, {}},
            {notes_, {}},
            {header_, {}},
            {saveAs_, QKeySequence::Save},
            {print_, QKeySequence::Print},
        };
        std::vector<ui::MenuCommand> commands;
        for (const auto& [button, keys] : lines)
            commands.push_back({button->text(), keys, [button] { button->click(); },
                                button->objectName(), button->isEnabled()});
        ui::popupMenu(*list_, list_->viewport()->mapToGlobal(at), commands);
    });

    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &WorksheetWindow::updateCommands);
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (list_->hasFocus() && current.isValid())
                    chosen_ = current;
            });
    list_->installEventFilter(this);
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

bool WorksheetWindow::eventFilter(QObject* watched, QEvent* event) {
    // Before the list's own focus handling, which would make the first entry current.
    // Once each time the keyboard comes into the list, not when a menu of its own closes.
    if (watched == list_ && event->type() == QEvent::FocusIn && !inList_) {
        inList_ = true;
        enterList();
    }
    if (watched == list_ && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        inList_ = false;
    return QWidget::eventFilter(watched, event);
}

void WorksheetWindow::enterList() {
    if (sheet_.rowCount() == 0)
        return;
    if (selectedRows().empty())
        selectRow(chosen_.isValid() ? chosen_.row() : sheet_.rowCount() - 1);
    // Said once the toolkit has told of the list's focus; once, however often the activation
    // of the window moves the focus meanwhile.
    if (entryToSay_)
        return;
    entryToSay_ = true;
    QTimer::singleShot(0, this, [this] {
        entryToSay_ = false;
        if (isActiveWindow() && list_->hasFocus() && list_->currentIndex().isValid())
            say(placed(list_->currentIndex().row()));
    });
}

void WorksheetWindow::selectRow(int row) {
    if (row < 0 || row >= sheet_.rowCount())
        return;
    const QModelIndex index = sheet_.index(row, 0);
    list_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    list_->scrollTo(index);
}

QString WorksheetWindow::placed(int row) const {
    //: An entry of the worksheet with its place in the list: "Calculator: 2 + 3 = 5, 7 of 7".
    return tr("%1, %2 of %3")
        .arg(sheet_.index(row, 0).data(Qt::AccessibleTextRole).toString())
        .arg(row + 1)
        .arg(sheet_.rowCount());
}

QString WorksheetWindow::doneTo(const char* one, const char* many,
                                const std::vector<int>& rows) const {
    if (rows.size() == 1)
        return tr(one).arg(sheet_.index(rows.front(), 0).data(Qt::AccessibleTextRole).toString());
    return tr(many).arg(rows.size());
}

void WorksheetWindow::say(const QString& text) {
    ui::announce(*this, text);
}

std::vector<int> WorksheetWindow::selectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : list_->selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    // The selection lists its indexes in no promised order, often that of the clicks. Sorting
    // makes a copy follow the worksheet: rows picked as 5, 2, 3 are copied as 2, 3, 5.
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
    notes_->setEnabled(rows.size() == 1);
}

void WorksheetWindow::copySelected() {
    const std::vector<int> rows = selectedRows();
    if (rows.empty())
        return;
    QGuiApplication::clipboard()->setMimeData(
        clipboardData(entriesOf(sheet_, rows), sheet_.settings().rounding));
    say(doneTo(QT_TR_NOOP("Copied: %1"), QT_TR_NOOP("Copied %1 entries"), rows));
}

void WorksheetWindow::copyAll() {
    if (sheet_.rowCount() == 0)
        return;
    QGuiApplication::clipboard()->setMimeData(
        clipboardData(sheet_.entries(), sheet_.settings().rounding));
    say(tr("Copied the whole worksheet"));
}

void WorksheetWindow::deleteSelected() {
    const std::vector<int> rows = selectedRows();
    if (rows.empty())
        return;
    QString said = doneTo(QT_TR_NOOP("Deleted: %1"), QT_TR_NOOP("Deleted %1 entries"), rows);
    sheet_.remove(rows);
    // The entry that took the first one's place is the one the next command acts on.
    if (sheet_.rowCount() > 0) {
        const int next = std::min(rows.front(), sheet_.rowCount() - 1);
        selectRow(next);
        said += QStringLiteral(". ") + placed(next);
    }
    updateCommands();
    say(said);
}

void WorksheetWindow::clearAll() {
    if (sheet_.rowCount() == 0)
        return;
    sheet_.clear();
    updateCommands();
    say(tr("Worksheet cleared. Undo brings the entries back."));
}

void WorksheetWindow::undo() {
    std::vector<int> back;
    const auto watching = connect(&sheet_, &QAbstractItemModel::rowsInserted, this,
                                  [&back](const QModelIndex&, int first, int last) {
                                      for (int row = first; row <= last; row++)
                                          back.push_back(row);
                                  });
    const bool undone = sheet_.undo();
    disconnect(watching);
    if (!undone)
        return;
    std::sort(back.begin(), back.end());
    // What came back is selected, for the next command to act on.
    if (!back.empty() && back.back() < sheet_.rowCount()) {
        selectRow(back.front());
        QItemSelection selection;
        for (int row : back)
            selection.select(sheet_.index(row, 0), sheet_.index(row, 0));
        list_->selectionModel()->select(selection, QItemSelectionModel::Select);
    }
    updateCommands();
    if (!back.empty())
        say(doneTo(QT_TR_NOOP("Brought back: %1"), QT_TR_NOOP("Brought back %1 entries"), back));
}

void WorksheetWindow::useResult() {
    const std::vector<int> rows = selectedRows();
    if (rows.size() != 1)
        return;
    if (const auto result = sheet_.entry(rows.front()).result)
        if (program_)
            worksheet::useResult(*program_, *result);
}

namespace {

// A small dialog of labelled fields over the worksheet window, with OK and Cancel; Enter is OK.
class FieldsDialog : public QDialog {
public:
    FieldsDialog(QWidget* over, const QString& name, const QString& title)
        : QDialog(over)
        , form_(new QFormLayout) {
        setObjectName(name);
        setWindowTitle(title);
        setWindowModality(Qt::WindowModal);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(form_);
        layout->addWidget(buttons);
    }
    // A field with its label, which names it for a screen reader and gives its access key.
    template <class Field> Field* add(Field* field, const char* objectName, const QString& label) {
        field->setObjectName(QString::fromLatin1(objectName));
        auto* named = new QLabel(label);
        named->setBuddy(field);
        field->setAccessibleName(QString(label).remove(u'&').remove(u':'));
        form_->addRow(named, field);
        return field;
    }

private:
    QFormLayout* form_;
};

} // namespace

void WorksheetWindow::editNotes() {
    const std::vector<int> rows = selectedRows();
    if (rows.size() != 1)
        return;
    const int row = rows.front();
    const Entry& entry = sheet_.entry(row);
    FieldsDialog dialog(this, QStringLiteral("NotesDialog"), tr("Notes"));
    const bool onTape = entry.kind != Entry::Kind::Computation;
    auto* task = dialog.add(new QLineEdit(entry.taskNote), "Task",
                            onTape ? tr("&Heading, above the tape lines from here:")
                                   : tr("&Task, above the entry:"));
    auto* answer =
        dialog.add(new QLineEdit(entry.answerNote), "Answer", tr("&Answer, below the entry:"));
    // The answer to write in it, rounded as chosen.
    if (const auto result = firstResultText(entry, sheet_.settings().rounding))
        answer->setPlaceholderText(*result);
    task->setFocus();
    if (dialog.exec() != QDialog::Accepted || row >= sheet_.rowCount())
        return;
    sheet_.setNotes(row, task->text().trimmed(), answer->text().trimmed());
    selectRow(row);
    say(placed(row));
}

void WorksheetWindow::editHeader() {
    const Settings was = sheet_.settings();
    FieldsDialog dialog(this, QStringLiteral("HeaderDialog"), tr("Header and Rounding"));
    auto* name = dialog.add(new QLineEdit(was.header.name), "Name", tr("&Name:"));
    auto* group = dialog.add(new QLineEdit(was.header.group), "Class", tr("&Class or course:"));
    auto* title = dialog.add(new QLineEdit(was.header.title), "Title", tr("&Title:"));
    title->setPlaceholderText(documentTitle());
    auto* rounding = dialog.add(new QComboBox, "Rounding", tr("&Round answers:"));
    using Kind = numtext::Rounding::Kind;
    rounding->addItem(tr("Not rounded"), int(Kind::None));
    rounding->addItem(tr("To decimal places"), int(Kind::DecimalPlaces));
    rounding->addItem(tr("To significant figures"), int(Kind::SignificantFigures));
    rounding->setCurrentIndex(rounding->findData(int(was.rounding.kind)));
    auto* digits = dialog.add(new QSpinBox, "Digits", tr("&Places or figures:"));
    digits->setRange(0, numtext::Rounding::mostDigits);
    digits->setValue(was.rounding.digits);
    const auto follow = [rounding, digits] {
        const auto kind = Kind(rounding->currentData().toInt());
        digits->setEnabled(kind != Kind::None);
        digits->setMinimum(kind == Kind::SignificantFigures ? 1 : 0);
    };
    follow();
    connect(rounding, &QComboBox::currentIndexChanged, &dialog, follow);
    name->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return;
    Settings chosen{{name->text().trimmed(), group->text().trimmed(), title->text().trimmed()},
                    {Kind(rounding->currentData().toInt()), digits->value()}};
    sheet_.setSettings(chosen);
    // The figure open beside shows its results rounded so at once.
    if (figure::FigureWindow* shown = figure::figureWindow())
        shown->roundResults(chosen.rounding);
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
    if (const QString error = save(sheet_.entries(), destination, sheet_.settings());
        !error.isEmpty()) {
        tell(tr("The worksheet cannot be saved as %1: %2.")
                 .arg(QDir::toNativeSeparators(destination.path), error));
        return;
    }
    const QFileInfo saved(destination.path);
    //: Said once the worksheet is saved: %1 is the file's name, %2 its folder's.
    say(tr("Saved %1 in %2").arg(saved.fileName(), saved.dir().dirName()));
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
    struct Printed {
        std::vector<Entry> entries;
        Settings settings;
    } printed{sheet_.entries(), sheet_.settings()};
    printWith(
        // The document's name, not a command: the print job and a file printed to are named so.
        this, documentTitle(printed.settings.header),
        [](QPagedPaintDevice& printer, void* context) {
            const auto& what = *static_cast<Printed*>(context);
            paint(what.entries, printer, what.settings);
        },
        &printed);
}

void WorksheetWindow::closeEvent(QCloseEvent* event) {
    // The undo history ends with the window, as the tip of the Undo button says. The buttons are
    // then updated, since a closed window may be shown again.
    sheet_.forgetUndo();
    updateCommands();
    QWidget::closeEvent(event);
}

void WorksheetWindow::tell(const QString& message) {
    QMessageBox box(QMessageBox::Warning, windowTitle(), message, QMessageBox::Ok, this);
    // Blocks input to the program's other windows as well until the message is dismissed; exec()
    // returns only then.
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace worksheet
