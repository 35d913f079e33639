// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/storage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <utility>

namespace worksheet {

class StorageText {
    Q_DECLARE_TR_FUNCTIONS(worksheet::Storage)
};

namespace {

// The names of the file's fields.
const QString formatKey = QStringLiteral("format");
const QString versionKey = QStringLiteral("version");
const QString entriesKey = QStringLiteral("entries");
const QString kindKey = QStringLiteral("kind");
const QString windowKey = QStringLiteral("window");
const QString captionKey = QStringLiteral("caption");
const QString inputsKey = QStringLiteral("inputs");
const QString labelKey = QStringLiteral("label");
const QString boxKey = QStringLiteral("box");
const QString textKey = QStringLiteral("text");
const QString valueKey = QStringLiteral("value");
const QString linesKey = QStringLiteral("lines");
const QString resultKey = QStringLiteral("result");
const QString figureKey = QStringLiteral("figure");
const QString shapeKey = QStringLiteral("shape");
const QString resultsKey = QStringLiteral("results");

// clang-format off
struct KindName {
    Entry::Kind kind;
    const char* name;
};
constexpr KindName kindNames[] = {
    {Entry::Kind::Computation, "computation"},
    {Entry::Kind::Tape,        "tape"},
    {Entry::Kind::Rule,        "rule"},
};
struct ShapeName {
    figure::Shape shape;
    const char* name;
};
constexpr ShapeName shapeNames[] = {
    {figure::Shape::RightTriangle, "right triangle"},
    {figure::Shape::PlaneDistance, "plane distance"},
    {figure::Shape::SpaceDistance, "space distance"},
    {figure::Shape::Midpoint,      "midpoint"},
    {figure::Shape::Circle,        "circle"},
    {figure::Shape::Sphere,        "sphere"},
};
// clang-format on

// A list of texts; nothing when the value is not one.
std::optional<QStringList> textsOf(const QJsonValue& value) {
    if (!value.isArray())
        return std::nullopt;
    QStringList list;
    for (const QJsonValue& text : value.toArray()) {
        if (!text.isString())
            return std::nullopt;
        list << text.toString();
    }
    return list;
}

QJsonObject encoded(const figure::Numbers& numbers) {
    QJsonObject object;
    for (const ShapeName& known : shapeNames)
        if (known.shape == numbers.shape)
            object[shapeKey] = QString::fromLatin1(known.name);
    object[inputsKey] = QJsonArray::fromStringList(numbers.inputs);
    object[resultsKey] = QJsonArray::fromStringList(numbers.results);
    return object;
}

std::optional<figure::Numbers> decodedFigure(const QJsonValue& value) {
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto inputs = textsOf(object[inputsKey]);
    const auto results = textsOf(object[resultsKey]);
    for (const ShapeName& known : shapeNames)
        if (object[shapeKey] == QLatin1String(known.name) && inputs && results)
            return figure::Numbers{known.shape, *inputs, *results};
    return std::nullopt;
}

QJsonObject encoded(const Entry& entry) {
    QJsonObject object;
    for (const KindName& known : kindNames)
        if (known.kind == entry.kind)
            object[kindKey] = QString::fromLatin1(known.name);
    object[windowKey] = entry.window;
    // Words found again from the window in the language in use are not kept.
    const bool wordless = wordsFromWindow(entry);
    if (!wordless)
        object[captionKey] = entry.caption;
    QJsonArray inputs;
    for (const Input& input : entry.inputs)
        inputs.append(
            wordless
                ? QJsonObject{{boxKey, input.box}, {textKey, input.text}, {valueKey, input.value}}
                : QJsonObject{
                      {labelKey, input.label}, {textKey, input.text}, {valueKey, input.value}});
    object[inputsKey] = inputs;
    object[linesKey] = QJsonArray::fromStringList(entry.lines);
    if (entry.result)
        object[resultKey] = *entry.result;
    if (entry.figure)
        object[figureKey] = encoded(*entry.figure);
    return object;
}

bool isText(const QJsonValue& value) {
    return value.isString();
}

// An entry of the file; nothing when it is not one of ours. Version 1 kept the words; version 2
// keeps a computation's boxes by name, and leaves the caption out where its window gives it.
std::optional<Entry> decoded(const QJsonValue& value, int version) {
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    Entry entry;
    bool known = false;
    for (const KindName& kind : kindNames)
        if (object[kindKey] == QLatin1String(kind.name)) {
            entry.kind = kind.kind;
            known = true;
        }
    const bool captionKept = isText(object[captionKey]);
    if (!known || !isText(object[windowKey]) || (version == 1 && !captionKept) ||
        (object.contains(captionKey) && !captionKept) || !object[inputsKey].isArray() ||
        !object[linesKey].isArray())
        return std::nullopt;
    entry.window = object[windowKey].toString();
    entry.caption = object[captionKey].toString();
    for (const QJsonValue& input : object[inputsKey].toArray()) {
        const QJsonObject box = input.toObject();
        const bool named = version > 1 && isText(box[boxKey]);
        if ((!isText(box[labelKey]) && !named) || !isText(box[textKey]) ||
            !box[valueKey].isDouble())
            return std::nullopt;
        entry.inputs.push_back({box[labelKey].toString(), box[textKey].toString(),
                                box[valueKey].toDouble(), box[boxKey].toString()});
    }
    if (!captionKept && entry.kind != Entry::Kind::Computation)
        putWords(entry, std::nullopt);
    for (const QJsonValue& line : object[linesKey].toArray()) {
        if (!isText(line))
            return std::nullopt;
        entry.lines << line.toString();
    }
    if (object.contains(resultKey)) {
        if (!object[resultKey].isDouble())
            return std::nullopt;
        entry.result = object[resultKey].toDouble();
    }
    if (object.contains(figureKey)) {
        entry.figure = decodedFigure(object[figureKey]);
        if (!entry.figure)
            return std::nullopt;
    }
    return entry;
}

// A free name beside the file for an unreadable one: "worksheet-unreadable-20261225-061500.json".
QString asideName(const QDir& folder) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = QFileInfo(QString::fromLatin1(fileName)).completeBaseName() +
                         QStringLiteral("-unreadable-") + stamp;
    QString name = base + QStringLiteral(".json");
    for (int n = 2; folder.exists(name); n++)
        name = QStringLiteral("%1-%2.json").arg(base).arg(n);
    return folder.filePath(name);
}

} // namespace

QByteArray encode(const std::vector<Entry>& entries) {
    QJsonArray list;
    for (const Entry& entry : entries)
        list.append(encoded(entry));
    const QJsonObject file{{formatKey, QString::fromLatin1(formatName)},
                           {versionKey, formatVersion},
                           {entriesKey, list}};
    return QJsonDocument(file).toJson(QJsonDocument::Indented);
}

Decoded decode(const QByteArray& text) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    const QJsonObject file = document.object();
    if (file[formatKey] != QLatin1String(formatName) || !file[versionKey].isDouble())
        return {};
    const double version = file[versionKey].toDouble();
    if (version > formatVersion)
        return {Reading::Newer, {}};
    if ((version != 1 && version != formatVersion) || !file[entriesKey].isArray())
        return {};
    Decoded read{Reading::Read, {}};
    for (const QJsonValue& value : file[entriesKey].toArray()) {
        auto entry = decoded(value, int(version));
        if (!entry)
            return {};
        read.entries.push_back(std::move(*entry));
    }
    return read;
}

Storage::Storage(QString folder)
    : folder_(std::move(folder)) {}

QString Storage::path() const {
    return QDir(folder_).filePath(QString::fromLatin1(fileName));
}

Storage::Loaded Storage::load() {
    QFile file(path());
    if (!file.exists())
        return {};
    Decoded read;
    if (file.open(QIODevice::ReadOnly))
        read = decode(file.readAll());
    file.close();
    if (read.reading == Reading::Read)
        return {std::move(read.entries), QString()};

    const QString aside = asideName(QDir(folder_));
    if (!QFile::rename(path(), aside)) {
        keepOff_ = true;
        return {{},
                StorageText::tr("The worksheet file %1 cannot be read, nor moved aside. "
                                "It is left as it is, and this session's worksheet "
                                "is not saved.")
                    .arg(QDir::toNativeSeparators(path()))};
    }
    const QString why = read.reading == Reading::Newer
                            ? StorageText::tr("The worksheet file %1 was written by a newer "
                                              "version of Mensuratrix.")
                            : StorageText::tr("The worksheet file %1 cannot be read.");
    return {{},
            why.arg(QDir::toNativeSeparators(path())) + u' ' +
                StorageText::tr("It has been moved aside as %1, and the worksheet starts "
                                "empty.")
                    .arg(QDir::toNativeSeparators(aside))};
}

QString Storage::save(const std::vector<Entry>& entries) {
    if (keepOff_)
        return {};
    if (!QDir().mkpath(folder_))
        return StorageText::tr("the folder %1 cannot be made")
            .arg(QDir::toNativeSeparators(folder_));
    QSaveFile file(path());
    if (!file.open(QIODevice::WriteOnly) || file.write(encode(entries)) < 0 || !file.commit())
        return file.errorString();
    return {};
}

} // namespace worksheet
