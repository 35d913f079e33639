// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the fuzz targets share: the fuzzer's bytes turned into the conversions' inputs, the
// decimal separators the conversions must handle, and the way a broken property is reported.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <QLocale>
#include <QString>
#include <QStringView>

namespace fuzztext {

// Makes the user's decimal separator a period, a comma or the Arabic one (a character outside
// ASCII), chosen by a byte of the input.
inline void chooseSeparator(std::uint8_t selector) {
    static const QLocale locales[] = {QLocale::c(), QLocale(QLocale::German, QLocale::Germany),
                                      QLocale(QLocale::Arabic, QLocale::Egypt)};
    QLocale::setDefault(locales[selector % 3]);
}

// A text in a heap block of exactly its own length: reading one character past its end is an
// AddressSanitizer report. Even selector bytes read the input as Latin-1 (one character per
// byte, so digits, signs and letters come often), odd ones as UTF-16 (any character).
class ExactText {
public:
    ExactText(std::uint8_t selector, const std::uint8_t* data, std::size_t size) {
        if (selector % 2 == 0) {
            size_ = size;
            chars_.reset(new char16_t[size_ ? size_ : 1]);
            for (std::size_t i = 0; i < size_; i++)
                chars_[i] = data[i];
        } else {
            size_ = size / 2;
            chars_.reset(new char16_t[size_ ? size_ : 1]);
            if (size_)
                std::memcpy(chars_.get(), data, size_ * 2);
        }
    }
    QStringView view() const { return QStringView(chars_.get(), qsizetype(size_)); }

private:
    std::unique_ptr<char16_t[]> chars_;
    std::size_t size_ = 0;
};

// A double from the first eight bytes (zero bytes where the input is shorter).
inline double doubleFrom(const std::uint8_t* data, std::size_t size) {
    unsigned char bytes[sizeof(double)] = {};
    std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// Bit-for-bit equality: -0 and 0 differ.
inline bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Reports a broken property with what led to it and stops: libFuzzer keeps the input.
[[noreturn]] inline void broken(const char* property, const QString& detail) {
    std::fprintf(stderr, "\nPROPERTY BROKEN: %s\n  %s\n  decimal separator: \"%s\"\n", property,
                 qUtf8Printable(detail), qUtf8Printable(QLocale().decimalPoint()));
    std::abort();
}

// The text with each character outside printable ASCII written as \uXXXX.
inline QString shown(QStringView text) {
    QString out = QStringLiteral("\"");
    for (QChar c : text)
        out += c.unicode() >= 0x20 && c.unicode() < 0x7f
                   ? QString(c)
                   : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    return out + u'"';
}

// A copy of the text that a regular expression can search: PCRE refuses text with an unpaired
// surrogate, so each surrogate becomes U+FFFD (neither is ever part of a number).
inline QString searchable(QStringView text) {
    QString copy = text.toString();
    for (QChar& c : copy)
        if (c.isSurrogate())
            c = QChar::ReplacementCharacter;
    return copy;
}

inline QString shown(double value) {
    return QString::number(value, 'g', 17);
}

} // namespace fuzztext
