// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the program tells a screen reader, read from the accessible interfaces the toolkit hands
// to the accessibility bridge. Headless there is no bridge, and the toolkit sends no events; a
// notification being shown is what the bridge would report, and is watched for here.

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

namespace windowtest {

// While it lives, every notification the program shows: a screen reader says its name at once.
class ScreenReader : public QObject {
public:
    ScreenReader();
    ~ScreenReader() override;

    // The names of the notifications shown, oldest first; the test may clear it.
    QStringList announced;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The line of a text control that its caret is on, as its accessible text tells a screen reader,
// which reads it when the caret moves.
QString caretLine(QWidget* text);

} // namespace windowtest
