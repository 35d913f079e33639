// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/storage.h"

#include "conversions/length.h"

#include "files/wholefile.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <utility>

namespace worksheet {

// Turns worksheet entries into JSON text and back, and keeps that text in one file of a folder.
// Writing and reading share the key constants and the name tables below, so a change to either one
// changes both directions at once. Reading is all or nothing: a part that does not fit yields
// nullopt, which travels up until decode reports the whole text as Damaged. A Storage is to be
// loaded before it is saved, because load is what moves an unreadable file out of the way or,
// failing that, sets the flag that turns save into a no-op.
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
const QString unitKey = QStringLiteral("unit");
const QString valueKey = QStringLiteral("value");
const QString linesKey = QStringLiteral("lines");
const QString resultKey = QStringLiteral("result");
const QString figureKey = QStringLiteral("figure");
const QString shapeKey = QStringLiteral("shape");
const QString resultsKey = QStringLiteral("results");
const QString numbersKey = QStringLiteral("numbers");
const QString taskKey = QStringLiteral("task");
const QString answerKey = QStringLiteral("answer");
const QString headerKey = QStringLiteral("header");
const QString nameKey = QStringLiteral("name");
const QString classKey = QStringLiteral("class");
const QString titleKey = QStringLiteral("title");
const QString roundingKey = QStringLiteral("rounding");
const QString decimalsKey = QStringLiteral("decimals");
const QString significantKey = QStringLiteral("significant");
const QString inputValuesKey = QStringLiteral("inputValues");
const QString resultValuesKey = QStringLiteral("resultValues");

// clang-format off
struct KindName {
    Entry::Kind kind;
    const char* name;
};
// These names are what the file holds, so changing one makes files already written with it
// unreadable. A kind without a row here would be written with no "kind" field, and decoded would
// then refuse the entry.
constexpr KindName kindNames[] = {
    {Entry::Kind::Computation, "computation"},
    {Entry::Kind::Tape,        "tape"},
    {Entry::Kind::Rule,        "rule"},
};
struct ShapeName {
    figure::Shape shape;
    const char* name;
};
// The same rule holds as for kindNames: a shape without a row is written without its field and
// refused on reading, and the whole file with it.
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
        // toString() would turn a number or null into an empty text and hide the damage, so one
        // wrong element refuses the list.
        if (!text.isString())
            return std::nullopt;
        list << text.toString();
    }
    return list;
}

// The texts of a figure's numbers, and their numbers (null for a text that holds none).
QJsonArray textsOf(const QList<figure::Number>& numbers) {
    QJsonArray texts;
    for (const figure::Number& number : numbers)
        texts.append(number.text);
    return texts;
}
QJsonArray valuesOf(const QList<figure::Number>& numbers) {
    QJsonArray values;
    for (const figure::Number& number : numbers)
        values.append(number.isNumber() ? QJsonValue(number.value) : QJsonValue());
    return values;
}

QJsonObject encoded(const figure::Numbers& numbers) {
    QJsonObject object;
    for (const ShapeName& known : shapeNames)
        if (known.shape == numbers.shape)
            object[shapeKey] = QString::fromLatin1(known.name);
    object[inputsKey] = textsOf(numbers.inputs);
    object[resultsKey] = textsOf(numbers.results);
    object[inputValuesKey] = valuesOf(numbers.inputs);
    object[resultValuesKey] = valuesOf(numbers.results);
    return object;
}

// The numbers of these texts as the file keeps them. A file written before the numbers were
// kept beside the texts has the texts alone: they are read as numbers, once, here.
std::optional<QList<figure::Number>> numbersOf(const QStringList& texts, const QJsonValue& values) {
    QList<figure::Number> numbers;
    if (values.isUndefined()) {
        for (const QString& text : texts)
            numbers << figure::typedNumber(text);
        return numbers;
    }
    if (!values.isArray() || values.toArray().size() != texts.size())
        return std::nullopt;
    for (qsizetype i = 0; i < texts.size(); i++) {
        const QJsonValue value = values.toArray().at(i);
        if (value.isDouble())
            numbers << figure::computedNumber(texts.at(i), value.toDouble());
        else if (value.isNull())
            numbers << figure::Number{texts.at(i).trimmed()};
        else
            return std::nullopt;
    }
    return numbers;
}

std::optional<figure::Numbers> decodedFigure(const QJsonValue& value) {
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto inputTexts = textsOf(object[inputsKey]);
    const auto resultTexts = textsOf(object[resultsKey]);
    if (!inputTexts || !resultTexts)
        return std::nullopt;
    const auto inputs = numbersOf(*inputTexts, object[inputValuesKey]);
    const auto results = numbersOf(*resultTexts, object[resultValuesKey]);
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
    for (const Input& input : entry.inputs) {
        QJsonObject box =
            wordless
                ? QJsonObject{{boxKey, input.box}, {textKey, input.text}, {valueKey, input.value}}
                : QJsonObject{
                      {labelKey, input.label}, {textKey, input.text}, {valueKey, input.value}};
        // The unit typed after the number, by its symbol; a number typed alone has none.
        if (!input.unit.isEmpty())
            box[unitKey] = input.unit;
        inputs.append(box);
    }
    object[inputsKey] = inputs;
    // Lines made again from the numbers are not kept either.
    if (!entry.linesFromNumbers)
        object[linesKey] = QJsonArray::fromStringList(entry.lines);
    if (entry.result)
        object[resultKey] = *entry.result;
    if (entry.figure)
        object[figureKey] = encoded(*entry.figure);
    if (!entry.resultNumbers.empty()) {
        QJsonArray numbers;
        for (double number : entry.resultNumbers)
            numbers.append(number);
        object[numbersKey] = numbers;
    }
    if (!entry.taskNote.isEmpty())
        object[taskKey] = entry.taskNote;
    if (!entry.answerNote.isEmpty())
        object[answerKey] = entry.answerNote;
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
    // Version 2 leaves out the lines that are made again from the numbers.
    const bool linesKept = object[linesKey].isArray();
    if (!known || !isText(object[windowKey]) || (version == 1 && !captionKept) ||
        (object.contains(captionKey) && !captionKept) || !object[inputsKey].isArray() ||
        (!linesKept && (version == 1 || object.contains(linesKey))))
        return std::nullopt;
    entry.window = object[windowKey].toString();
    entry.caption = object[captionKey].toString();
    for (const QJsonValue& input : object[inputsKey].toArray()) {
        const QJsonObject box = input.toObject();
        const bool named = version > 1 && isText(box[boxKey]);
        if ((!isText(box[labelKey]) && !named) || !isText(box[textKey]) ||
            !box[valueKey].isDouble() ||
            (box.contains(unitKey) &&
             (!isText(box[unitKey]) || !conversions::lengthUnitNamed(box[unitKey].toString()))))
            return std::nullopt;
        entry.inputs.push_back({box[labelKey].toString(), box[textKey].toString(),
                                box[valueKey].toDouble(), box[boxKey].toString(),
                                box[unitKey].toString()});
    }
    if (!captionKept && entry.kind != Entry::Kind::Computation)
        putWords(entry, std::nullopt);
    for (const QJsonValue& line : object[linesKey].toArray()) {
        if (!isText(line))
            return std::nullopt;
        entry.lines << line.toString();
    }
    if (!linesKept) {
        const auto again = linesAgain(entry);
        if (!again)
            return std::nullopt;
        entry.lines = *again;
        entry.linesFromNumbers = true;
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
    if (object.contains(numbersKey)) {
        if (!object[numbersKey].isArray())
            return std::nullopt;
        for (const QJsonValue& number : object[numbersKey].toArray()) {
            if (!number.isDouble())
                return std::nullopt;
            entry.resultNumbers.push_back(number.toDouble());
        }
    }
    for (const auto& [key, note] :
         {std::pair{taskKey, &entry.taskNote}, std::pair{answerKey, &entry.answerNote}}) {
        if (!object.contains(key))
            continue;
        if (!isText(object[key]))
            return std::nullopt;
        *note = object[key].toString();
    }
    return entry;
}

// The settings as the file's fields; those left as they are by default are left out.
QByteArray settingsText(const Settings& settings) {
    QByteArray text;
    const Header& header = settings.header;
    if (!header.isEmpty())
        text += QByteArrayLiteral("    \"header\": ") +
                QJsonDocument(QJsonObject{{nameKey, header.name},
                                          {classKey, header.group},
                                          {titleKey, header.title}})
                    .toJson(QJsonDocument::Compact) +
                QByteArrayLiteral(",\n");
    if (settings.rounding.rounds())
        text += QByteArrayLiteral("    \"rounding\": ") +
                QJsonDocument(
                    QJsonObject{{settings.rounding.kind == numtext::Rounding::Kind::DecimalPlaces
                                     ? decimalsKey
                                     : significantKey,
                                 settings.rounding.digits}})
                    .toJson(QJsonDocument::Compact) +
                QByteArrayLiteral(",\n");
    return text;
}

// The settings of a file; nothing when its fields are not ours.
std::optional<Settings> decodedSettings(const QJsonObject& file) {
    Settings settings;
    if (file.contains(headerKey)) {
        const QJsonObject header = file[headerKey].toObject();
        for (const auto& [key, text] : {std::pair{nameKey, &settings.header.name},
                                        std::pair{classKey, &settings.header.group},
                                        std::pair{titleKey, &settings.header.title}}) {
            if (!file[headerKey].isObject() || (header.contains(key) && !isText(header[key])))
                return std::nullopt;
            *text = header[key].toString();
        }
    }
    if (file.contains(roundingKey)) {
        const QJsonObject rounding = file[roundingKey].toObject();
        const bool decimals = rounding[decimalsKey].isDouble();
        const double digits = rounding[decimals ? decimalsKey : significantKey].toDouble(-1);
        if (!file[roundingKey].isObject() || digits != std::floor(digits) || digits < 0 ||
            digits > numtext::Rounding::mostDigits || (!decimals && digits < 1))
            return std::nullopt;
        settings.rounding = {decimals ? numtext::Rounding::Kind::DecimalPlaces
                                      : numtext::Rounding::Kind::SignificantFigures,
                             int(digits)};
    }
    return settings;
}

// A free name beside the file for an unreadable one: "worksheet-unreadable-20261225-061500.json".
QString asideName(const QDir& folder) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = QFileInfo(QString::fromLatin1(fileName)).completeBaseName() +
                         QStringLiteral("-unreadable-") + stamp;
    QString name = base + QStringLiteral(".json");
    // Covers a second unreadable file within the same second: if
    // "worksheet-unreadable-20261225-061500.json" exists, the next name tried is
    // "worksheet-unreadable-20261225-061500-2.json", then "-3", until one is free.
    for (int n = 2; folder.exists(name); n++)
        name = QStringLiteral("%1-%2.json").arg(base).arg(n);
    return folder.filePath(name);
}

// The lock that the running copies of the program take in turn to read and write the file.
// One left by a copy that died is taken over; a copy that holds it never keeps it long.
class Lock {
public:
    explicit Lock(const QString& folder)
        : file_(QDir(folder).filePath(QStringLiteral("worksheet.json.lock"))) {
        held_ = file_.tryLock(5000);
    }
    bool held() const { return held_; }

private:
    QLockFile file_;
    bool held_ = false;
};

// An entry as one line of the file: compact JSON, which is also how the merge tells entries apart.
QByteArray entryLine(const Entry& entry) {
    return QJsonDocument(encoded(entry)).toJson(QJsonDocument::Compact);
}

// The file's text around its entries' lines: one entry per line.
QByteArray fileText(const std::vector<QByteArray>& lines, const Settings& settings) {
    QByteArray text = QByteArrayLiteral("{\n    \"format\": \"") + formatName +
                      QByteArrayLiteral("\",\n    \"version\": ") +
                      QByteArray::number(formatVersion) + QByteArrayLiteral(",\n") +
                      settingsText(settings) + QByteArrayLiteral("    \"entries\": [");
    qsizetype size = text.size() + 8;
    for (const QByteArray& line : lines)
        size += line.size() + 10;
    text.reserve(size);
    for (std::size_t i = 0; i < lines.size(); i++) {
        text += i == 0 ? QByteArrayLiteral("\n        ") : QByteArrayLiteral(",\n        ");
        text += lines[i];
    }
    text += lines.empty() ? QByteArrayLiteral("]\n}\n") : QByteArrayLiteral("\n    ]\n}\n");
    return text;
}

// The file's entries, each as its line; `lines` false leaves them out and only checks them.
struct DecodedLines {
    Reading reading = Reading::Damaged;
    std::vector<Entry> entries;
    std::vector<QByteArray> lines;
    Settings settings = {};
};
DecodedLines decodeLines(const QByteArray& text) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    const QJsonObject file = document.object();
    if (file[formatKey] != QLatin1String(formatName) || !file[versionKey].isDouble())
        return {};
    const double version = file[versionKey].toDouble();
    if (version > formatVersion)
        return {Reading::Newer, {}, {}, {}};
    if ((version != 1 && version != 2 && version != formatVersion) || !file[entriesKey].isArray())
        return {};
    const auto settings = decodedSettings(file);
    if (!settings)
        return {};
    DecodedLines read{Reading::Read, {}, {}, *settings};
    for (const QJsonValue& value : file[entriesKey].toArray()) {
        auto entry = decoded(value, int(version));
        if (!entry)
            return {};
        read.lines.push_back(entryLine(*entry));
        read.entries.push_back(std::move(*entry));
    }
    return read;
}

std::vector<QByteArray> linesOf(const std::vector<Entry>& entries) {
    std::vector<QByteArray> lines;
    lines.reserve(entries.size());
    for (const Entry& entry : entries)
        lines.push_back(entryLine(entry));
    return lines;
}

// How many times each line occurs.
QHash<QByteArray, int> counted(const std::vector<QByteArray>& lines) {
    QHash<QByteArray, int> counts;
    counts.reserve(qsizetype(lines.size()));
    for (const QByteArray& line : lines)
        counts[line]++;
    return counts;
}

} // namespace

QByteArray encode(const std::vector<Entry>& entries, const Settings& settings) {
    return fileText(linesOf(entries), settings);
}

Decoded decode(const QByteArray& text) {
    DecodedLines read = decodeLines(text);
    return {read.reading, std::move(read.entries), read.settings};
}

std::vector<QByteArray> merged(const std::vector<QByteArray>& inFile,
                               const std::vector<QByteArray>& lastOwn,
                               const std::vector<QByteArray>& own) {
    // What this copy took away since its last write, and what it added, counted as multisets:
    // entries carry no identity but their content, and equal ones are interchangeable.
    QHash<QByteArray, int> takenAway = counted(lastOwn);
    // Each line of `own`: kept since the last write, or added; a kept line's occurrence among
    // the equal lines kept before it.
    std::vector<bool> isAdded(own.size());
    std::vector<int> occurrence(own.size());
    QHash<QByteArray, int> keptSoFar;
    for (std::size_t i = 0; i < own.size(); i++) {
        auto kept = takenAway.find(own[i]);
        if (kept != takenAway.end() && kept.value() > 0) {
            kept.value()--;
            occurrence[i] = keptSoFar[own[i]]++;
        } else {
            isAdded[i] = true;
        }
    }
    std::vector<QByteArray> result;
    result.reserve(inFile.size() + own.size());
    for (const QByteArray& line : inFile) {
        auto gone = takenAway.find(line);
        if (gone != takenAway.end() && gone.value() > 0)
            gone.value()--;
        else
            result.push_back(line);
    }
    // An added line followed by a kept one (an entry whose notes changed) goes before that one
    // where it still is; the others after everything, newest last.
    std::vector<QByteArray> atEnd;
    std::vector<std::pair<std::size_t, QByteArray>> before; // place in `result`, line
    QHash<QByteArray, std::vector<std::size_t>> places;
    // Only when a line was added before one kept: the first added comes before the last kept.
    const auto firstAdded = std::find(isAdded.begin(), isAdded.end(), true);
    const auto lastKept = std::find(isAdded.rbegin(), isAdded.rend(), false);
    if (firstAdded != isAdded.end() && lastKept != isAdded.rend() && firstAdded < lastKept.base())
        for (std::size_t at = 0; at < result.size(); at++)
            places[result[at]].push_back(at);
    std::size_t nextPlace = result.size(); // where the next kept line is, or none
    for (std::size_t i = own.size(); i-- > 0;) {
        if (!isAdded[i]) {
            const auto found = places.constFind(own[i]);
            nextPlace = found != places.cend() && std::size_t(occurrence[i]) < found->size()
                            ? (*found)[std::size_t(occurrence[i])]
                            : result.size();
            continue;
        }
        if (nextPlace == result.size())
            atEnd.insert(atEnd.begin(), own[i]);
        else
            before.emplace_back(nextPlace, own[i]);
    }
    // From the last place to the first, so that the places found stay right.
    std::stable_sort(before.begin(), before.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [place, line] : before)
        result.insert(result.begin() + std::ptrdiff_t(place), line);
    result.insert(result.end(), atEnd.begin(), atEnd.end());
    if (result.size() > std::size_t(entryCap))
        result.erase(result.begin(), result.end() - entryCap);
    return result;
}

Storage::Storage(QString folder)
    : folder_(std::move(folder)) {}

QString Storage::path() const {
    return QDir(folder_).filePath(QString::fromLatin1(fileName));
}

Storage::Loaded Storage::load() {
    if (!QFileInfo::exists(path()) && !QFileInfo(path()).isSymLink())
        return {};
    // Not while another copy puts a new file in place.
    const Lock lock(folder_);
    DecodedLines read;
    const files::Read file = files::readAtMost(path(), readLimit);
    if (file.bytes)
        read = decodeLines(*file.bytes);
    if (read.reading == Reading::Read) {
        lastOwn_ = std::move(read.lines);
        lastOwnSettings_ = read.settings;
        return {std::move(read.entries), read.settings, QString()};
    }

    const QString aside = asideName(QDir(folder_));
    if (!QFile::rename(path(), aside)) {
        keepOff_ = true;
        return {{},
                {},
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
            {},
            why.arg(QDir::toNativeSeparators(path())) + u' ' +
                StorageText::tr("It has been moved aside as %1, and the worksheet starts "
                                "empty.")
                    .arg(QDir::toNativeSeparators(aside))};
}

QString Storage::save(const std::vector<Entry>& entries, const Settings& settings) {
    if (keepOff_)
        return {};
    if (!QDir().mkpath(folder_))
        return StorageText::tr("the folder %1 cannot be made")
            .arg(QDir::toNativeSeparators(folder_));
    std::vector<QByteArray> own = linesOf(entries);
    Lock lock(folder_);
    if (!lock.held())
        return StorageText::tr("another copy of Mensuratrix keeps it locked");
    // What the other running copies wrote since: read again, and kept.
    std::vector<QByteArray> inFile;
    // Another copy's header and rounding stand unless this one changed its own since.
    Settings toWrite = settings;
    if (QFileInfo::exists(path()) || QFileInfo(path()).isSymLink()) {
        const files::Read file = files::readAtMost(path(), readLimit);
        DecodedLines read;
        if (file.bytes)
            read = decodeLines(*file.bytes);
        if (read.reading == Reading::Read) {
            inFile = std::move(read.lines);
            if (settings == lastOwnSettings_)
                toWrite = read.settings;
        } else if (!QFile::rename(path(), asideName(QDir(folder_)))) {
            // Something unreadable took the file's place: it is never written over.
            keepOff_ = true;
            return StorageText::tr("the file cannot be read, nor moved aside");
        }
    }
    if (const QString error =
            files::writeWhole(path(), fileText(merged(inFile, lastOwn_, own), toWrite));
        !error.isEmpty())
        return error;
    lastOwn_ = std::move(own);
    lastOwnSettings_ = settings;
    return {};
}

} // namespace worksheet
