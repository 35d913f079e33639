// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Typing into a window's boxes and reading them back, with entries written "Text1=3".

#include "ui/form.h"
#include "windowtest.h"

#include <algorithm>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

namespace boxes {

inline QString nameOf(const QString& entry) {
    return entry.section(u'=', 0, 0);
}

// The entries for boxes that no entry of `others` names.
inline QStringList exceptBoxesOf(const QStringList& entries, const QStringList& others) {
    QStringList kept;
    for (const QString& entry : entries)
        if (std::none_of(others.begin(), others.end(),
                         [&](const QString& other) { return nameOf(other) == nameOf(entry); }))
            kept << entry;
    return kept;
}

inline QLineEdit* box(ui::Form& form, const QString& name) {
    return windowtest::control<QLineEdit>(form, name);
}

// Types each entry's text into its box, replacing what the box held, key by key.
inline void typeInto(ui::Form& form, const QStringList& entries) {
    for (const QString& entry : entries) {
        const QString name = nameOf(entry);
        const QString text = entry.section(u'=', 1);
        QLineEdit* target = box(form, name);
        QVERIFY2(target, qPrintable(name));
        target->setFocus(Qt::MouseFocusReason);
        target->selectAll();
        if (text.isEmpty())
            QTest::keyClick(target, Qt::Key_Backspace);
        else
            windowtest::type(target, text);
    }
}

// The entries as the boxes read now: "Text3=5" for each "Text3=..." asked for.
inline QStringList textsOf(ui::Form& form, const QStringList& entries) {
    QStringList texts;
    for (const QString& entry : entries) {
        const QString name = nameOf(entry);
        QLineEdit* target = box(form, name);
        texts << name + u'=' + (target ? target->text() : QStringLiteral("(missing)"));
    }
    return texts;
}

inline void pressEnter(ui::Form& form, const QString& name) {
    QLineEdit* target = box(form, name);
    QVERIFY2(target, qPrintable(name));
    target->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(target, Qt::Key_Return);
}

} // namespace boxes
