// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help window: the program's help pages (bundled as resources from docs/help) in a text
// browser, with a contents list beside them and links between the pages.

#include <QString>
#include <QWidget>

class QListWidget;
class QTextBrowser;
class QUrl;

namespace help {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the page ("pythagorean.html"; the contents for a page there is none of), brings the
    // window to the front and activates it.
    void showPage(const QString& page);
    // The file name of the page shown.
    QString page() const;

private:
    void pageShown(const QUrl& url);

    QListWidget* contents_;
    QTextBrowser* browser_;
};

// The page that lists all the others.
inline constexpr char contentsPage[] = "index.html";

// The one help window of the program: made on first use and brought forward at the page on every
// later one. Closed, it is gone; the next use makes a fresh one.
void showHelp(const QString& page);
// Opens the help window at the page of the window (a top-level window of the program), as the
// program's list gives it, or brings it forward there.
void showHelpFor(const QWidget* window);
// The help window while it is open, else nullptr.
HelpWindow* helpWindow();
// Closes and destroys the help window, if it is open.
void closeHelp();

} // namespace help
