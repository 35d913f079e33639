// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of the start-up benchmark: the least a Qt Widgets program of the main menu's size can
// do. One window of 690 x 95 pixels, ten push buttons and a word-wrapped label, the toolkit's
// default style and font, nothing else.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setGeometry(13, 30, 690, 95);

    auto* label = new QLabel(QStringLiteral("A bare Qt window with ten buttons and a label that "
                                            "wraps its text within its box, as long as the "
                                            "notice of the main menu, so that both lay out "
                                            "and draw as much text."),
                             &window);
    label->setWordWrap(true);
    label->setGeometry(0, 8, 193, 73);

    struct Place {
        int left, top, width, height;
    };
    constexpr Place places[] = {
        {200, 8, 73, 33},  {280, 8, 73, 33},  {360, 8, 73, 33},  {440, 8, 73, 33},
        {632, 8, 49, 25},  {200, 48, 73, 33}, {280, 48, 73, 33}, {360, 48, 73, 33},
        {440, 48, 73, 33}, {632, 56, 49, 25},
    };
    int number = 1;
    for (const Place& place : places) {
        auto* button = new QPushButton(QStringLiteral("Button %1").arg(number++), &window);
        button->setGeometry(place.left, place.top, place.width, place.height);
    }

    window.show();
    return QApplication::exec();
}
