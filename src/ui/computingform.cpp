// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/computingform.h"

#include "numtext/numtext.h"
#include "ui/msgbox.h"
#include "worksheet/companion.h"

#include <QPointer>

namespace ui {
namespace {

// How a message names a box: by its label's text without a final colon, else by its own name.
QString spokenNameOf(const TextBox& box) {
    QString name = box.accessibleName();
    if (name.endsWith(u':'))
        name.chop(1);
    return name.isEmpty() ? box.objectName() : name;
}

} // namespace

void ComputingForm::refuse(TextBox* box, const QString& message) {
    const QPointer<TextBox> target = box;
    msgBox(message, exclamationStyle, caption());
    // The window may have closed while the message showed.
    if (!target || !isLoaded() || target->window() != window())
        return;
    target->setFocus(Qt::OtherFocusReason);
    target->selectAll();
}

std::optional<double> ComputingForm::numberIn(TextBox* box) {
    const auto read = numtext::toNumber(box->text());
    switch (read.reading) {
    case numtext::Reading::Number:
        read_.push_back({spokenNameOf(*box), box->text(), read.value});
        return read.value;
    case numtext::Reading::NotANumber:
        refuse(box, QStringLiteral("Type a number in the %1 box.").arg(spokenNameOf(*box)));
        break;
    case numtext::Reading::TooLarge:
        refuse(box, QStringLiteral("The number in the %1 box is too large. Type a smaller number.")
                        .arg(spokenNameOf(*box)));
        break;
    }
    return std::nullopt;
}

void ComputingForm::computing(std::initializer_list<TextBox*> results) {
    read_.clear();
    for (TextBox* box : results)
        box->clearWorking();
}

bool ComputingForm::writeResults(TextBox* inputBox, const std::vector<Result>& results) {
    std::vector<QString> texts;
    for (const Result& result : results) {
        const auto text = numtext::toText(result.value);
        if (!text) {
            // The result boxes carry no working since computing() began.
            refuse(inputBox,
                   QStringLiteral("The result is too large. Type a smaller number in the %1 box.")
                       .arg(spokenNameOf(*inputBox)));
            return false;
        }
        texts.push_back(*text);
    }
    QStringList lines;
    for (std::size_t i = 0; i < results.size(); i++) {
        results[i].box->setText(texts[i]);
        results[i].box->setWorking(results[i].working, results[i].workedFrom);
        lines << results[i].working;
    }
    worksheet::record(
        worksheet::computation(window()->objectName(), caption(), std::move(read_), lines));
    read_.clear();
    return true;
}

} // namespace ui
