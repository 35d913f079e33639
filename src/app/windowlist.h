// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every window of the program, once: the program, the screenshots, the benchmark and the tests
// all go through this list. A window is one line here and one file that defines its maker.

#include "ui/program.h"

#include <memory>

// The makers, each defined in the file of its window.
std::unique_ptr<ui::Form> makeMainMenuWindow(ui::FormHost& program);
std::unique_ptr<ui::Form> makePythagoreanWindow(ui::FormHost& program);
std::unique_ptr<ui::Form> makeCalculatorWindow(ui::FormHost& program);
std::unique_ptr<ui::Form> makeDistanceWindow(ui::FormHost& program);
std::unique_ptr<ui::Form> makeConversionsMenuWindow(ui::FormHost& program);
std::unique_ptr<ui::Form> makeTemperatureWindow(ui::FormHost& program);
std::unique_ptr<ui::Form> makeLengthWindow(ui::FormHost& program);
std::unique_ptr<ui::Form> makeNumberSystemWindow(ui::FormHost& program);
std::unique_ptr<ui::Form> makeMidpointWindow(ui::FormHost& program);
std::unique_ptr<ui::Form> makeSharewareWindow(ui::FormHost& program);
std::unique_ptr<ui::Form> makeAboutWindow(ui::FormHost& program);
std::unique_ptr<ui::Form> makePasswordWindow(ui::FormHost& program);
std::unique_ptr<ui::Form> makeWelcomeWindow(ui::FormHost& program);
std::unique_ptr<ui::Form> makeWrongPasswordWindow(ui::FormHost& program);
std::unique_ptr<ui::Form> makeMockingWindow(ui::FormHost& program);
std::unique_ptr<ui::Form> makeSecretWindow(ui::FormHost& program);
std::unique_ptr<ui::Form> makeThreeDimensionalWindow(ui::FormHost& program);
std::unique_ptr<ui::Form> makeTwoDimensionalWindow(ui::FormHost& program);

// clang-format off
inline constexpr ui::WindowEntry windowList[] = {
    //  id                        name          shows                          maker
    {ui::FormId::Form1,          "Form1",      "main menu",                   &makeMainMenuWindow},
    {ui::FormId::Form2,          "Form2",      "Pythagorean theorem",         &makePythagoreanWindow},
    {ui::FormId::Calculator,     "Calculator", "calculator",                  &makeCalculatorWindow},
    {ui::FormId::Form4,          "Form4",      "distance",                    &makeDistanceWindow},
    {ui::FormId::Form6,          "Form6",      "conversions menu",            &makeConversionsMenuWindow},
    {ui::FormId::Form7,          "Form7",      "temperature",                 &makeTemperatureWindow},
    {ui::FormId::Form8,          "Form8",      "length",                      &makeLengthWindow},
    {ui::FormId::frmNumber,      "frmNumber",  "number system",               &makeNumberSystemWindow},
    {ui::FormId::Form9,          "Form9",      "midpoint",                    &makeMidpointWindow},
    {ui::FormId::Form10,         "Form10",     "shareware notice",            &makeSharewareWindow},
    {ui::FormId::Form11,         "Form11",     "About",                       &makeAboutWindow},
    {ui::FormId::Form12,         "Form12",     "password prompt",             &makePasswordWindow},
    {ui::FormId::Form13,         "Form13",     "welcome",                     &makeWelcomeWindow},
    {ui::FormId::Form14,         "Form14",     "wrong password",              &makeWrongPasswordWindow},
    {ui::FormId::Form15,         "Form15",     "mocking answer",              &makeMockingWindow},
    {ui::FormId::Form16,         "Form16",     "secret message",              &makeSecretWindow},
    {ui::FormId::Form17,         "Form17",     "three-dimensional figures",   &makeThreeDimensionalWindow},
    {ui::FormId::Form18,         "Form18",     "two-dimensional figures",     &makeTwoDimensionalWindow},
};
// clang-format on
