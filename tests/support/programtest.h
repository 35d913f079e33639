// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Base classes of window tests on the real program, with every window of its window list.
// QtTest also runs the private slots initTestCase, init and cleanup that a test class inherits, so
// a test class derived from these declares only its test functions; it must not declare init or
// cleanup itself (that would hide these), but overrides setUp and tearDown.

#include "app/windowlist.h"
#include "ui/program.h"

#include <memory>
#include <QMetaType>
#include <QObject>
#include <QString>

// Window ids in the columns of test data tables.
Q_DECLARE_METATYPE(ui::FormId)

namespace windowtest {

// A fresh program for every test function, destroyed after it.
class ProgramTest : public QObject {
    Q_OBJECT

protected:
    // What every test function starts from, once its program is made.
    virtual void setUp() {}
    // What every test function leaves behind, once its program is destroyed.
    virtual void tearDown() {}

    // Clicks the button of the form, then waits until the window `opens` is active.
    ui::Form& openByClicking(ui::Form& form, const QString& button, ui::FormId opens);

    std::unique_ptr<ui::Program> program;

private slots:
    void initTestCase();
    void init();
    void cleanup();
};

// The program as at start: its main menu open and active.
class MainMenuTest : public ProgramTest {
    Q_OBJECT

protected:
    void setUp() override;

    ui::Form* menu = nullptr;
};

} // namespace windowtest
