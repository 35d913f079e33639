// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worksheet window: the entries as a list, newest last, and the commands that work on them:
// Copy (the selected entries) and Copy All, as text and HTML; Delete and Clear, with Undo until
// the window closes; Use Result of a calculator line; Save As and Print.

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

private:
    std::vector<int> selectedRows() const;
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
};

} // namespace worksheet
