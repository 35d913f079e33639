// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worksheet window: the entries as a list, newest last, and the commands that work on them:
// Copy (the selected entries) and Copy All, as text and HTML; Delete and Clear, with Undo until
// the window closes; Use Result of a calculator line; Save As and Print.

#include <QPersistentModelIndex>
#include <QWidget>

class QListView;
class QPushButton;

namespace ui {
class FormHost;
}

namespace worksheet {

class Worksheet;

class WorksheetWindow : public QWidget {
    Q_OBJECT
public:
    // Use Result puts a number on the calculator of `program`; without one it does nothing.
    explicit WorksheetWindow(Worksheet& sheet, ui::FormHost* program = nullptr,
                             QWidget* parent = nullptr);

    void scrollToNewest();

    void copySelected();
    void copyAll();
    void deleteSelected();
    void clearAll();
    void undo();
    void useResult();
    void saveAs();
    void print();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<int> selectedRows() const;
    // Coming into the list: the entry the student chose last, else the newest, is selected and
    // said with its place in the list.
    void enterList();
    // Selects the entry of that row alone and makes it the current one.
    void selectRow(int row);
    // An entry as a screen reader says it, with its place: "Calculator: 2 + 3 = 5, 7 of 7".
    QString placed(int row) const;
    // What a command did to these entries: the entry itself when one, else their number.
    QString doneTo(const char* one, const char* many, const std::vector<int>& rows) const;
    // Says the text, the focus staying where it is.
    void say(const QString& text);
    void updateCommands();
    // Shows a message over this window.
    void tell(const QString& message);

    Worksheet& sheet_;
    ui::FormHost* program_;
    QListView* list_;
    QPushButton* copy_;
    QPushButton* copyAll_;
    QPushButton* delete_;
    QPushButton* clear_;
    QPushButton* undo_;
    QPushButton* useResult_;
    QPushButton* saveAs_;
    QPushButton* print_;
    QPersistentModelIndex chosen_; // the entry the student moved to last
    bool inList_ = false;          // the keyboard is in the list
    bool entryToSay_ = false;      // the entry is to be said, the focus having come to the list
};

} // namespace worksheet
