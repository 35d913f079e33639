// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Installs the build into a fresh prefix, as `cmake --install` does for a user or for the Debian
// package, and checks what landed there: every file a desktop needs to list, show and start the
// program, that the desktop entry and the metainfo pass their validators, and the documents a
// Debian package carries: the manual page, the copyright file and the changelog.

#include "buildsettings.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString appId = QString::fromLatin1(settings::applicationId);

struct Run {
    int exitCode = -1;
    QString output;
};

Run run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, program + " did not finish: " + process.errorString()};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAll())};
}

// `cmake --install` writes the list of files it installed into the build directory, where a user
// finds it to uninstall. The test's install must not replace the user's list with its own.
class ManifestKeeper {
public:
    ManifestKeeper()
        : file_(QStringLiteral(BUILD_DIR "/install_manifest.txt")) {
        if (file_.open(QIODevice::ReadOnly)) {
            saved_ = file_.readAll();
            existed_ = true;
            file_.close();
        }
    }
    ~ManifestKeeper() {
        if (!existed_)
            file_.remove();
        else if (file_.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file_.write(saved_);
    }
    ManifestKeeper(const ManifestKeeper&) = delete;
    ManifestKeeper& operator=(const ManifestKeeper&) = delete;

private:
    QFile file_;
    QByteArray saved_;
    bool existed_ = false;
};

} // namespace

class TestInstallTree : public QObject {
    Q_OBJECT
    QTemporaryDir prefix_;

    QString installed(const QString& relativePath) const { return prefix_.filePath(relativePath); }

private slots:
    void initTestCase() {
        QVERIFY(prefix_.isValid());
        const ManifestKeeper keeper;
        const Run install =
            run(QStringLiteral(CMAKE_COMMAND),
                {"--install", QStringLiteral(BUILD_DIR), "--prefix", prefix_.path()});
        QVERIFY2(install.exitCode == 0, qPrintable(install.output));
    }

    void holdsEveryItem_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("pixels"); // the icon's width and height; 0 when not a bitmap
        QTest::newRow("program") << "bin/mensuratrix" << 0;
        QTest::newRow("desktop entry") << "share/applications/" + appId + ".desktop" << 0;
        QTest::newRow("metainfo") << "share/metainfo/" + appId + ".metainfo.xml" << 0;
        for (int size : {16, 32, 48}) {
            const QString folder = QStringLiteral("share/icons/hicolor/%1x%1/apps/").arg(size);
            QTest::newRow(qPrintable(QStringLiteral("icon %1 pixels").arg(size)))
                << folder + appId + ".png" << size;
        }
        QTest::newRow("scalable icon")
            << "share/icons/hicolor/scalable/apps/" + appId + ".svg" << 0;
        QTest::newRow("readme") << "share/doc/mensuratrix/README.md" << 0;
        QTest::newRow("copyright") << "share/doc/mensuratrix/copyright" << 0;
        QTest::newRow("changelog") << "share/doc/mensuratrix/changelog.gz" << 0;
        QTest::newRow("manual page") << "share/man/man1/mensuratrix.1.gz" << 0;
    }
    void holdsEveryItem() {
        QFETCH(QString, path);
        QFETCH(int, pixels);
        const QFileInfo file(installed(path));
        QVERIFY2(file.isFile(), qPrintable(path + " is missing"));
        QVERIFY2(file.size() > 0, qPrintable(path + " is empty"));
        if (pixels > 0)
            QCOMPARE(QImageReader(file.filePath()).size(), QSize(pixels, pixels));
    }

    void programIsExecutable() { QVERIFY(QFileInfo(installed("bin/mensuratrix")).isExecutable()); }

    // The entry starts the installed program and shows the installed icon.
    void desktopEntryNamesWhatWasInstalled() {
        QSettings entry(installed("share/applications/" + appId + ".desktop"),
                        QSettings::IniFormat);
        entry.beginGroup("Desktop Entry");
        const QString exec = entry.value("Exec").toString();
        QVERIFY2(QFileInfo(installed("bin/" + exec)).isExecutable(), qPrintable("Exec=" + exec));
        const QString icon = entry.value("Icon").toString();
        QVERIFY2(QFileInfo::exists(installed("share/icons/hicolor/scalable/apps/" + icon + ".svg")),
                 qPrintable("Icon=" + icon));
    }

    void passesValidation_data() {
        QTest::addColumn<QString>("validator");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("path");
        QTest::newRow("desktop entry") << "desktop-file-validate" << QStringList{}
                                       << "share/applications/" + appId + ".desktop";
        QTest::newRow("metainfo") << "appstreamcli"
                                  << QStringList{"validate", "--pedantic", "--no-net"}
                                  << "share/metainfo/" + appId + ".metainfo.xml";
    }
    // Passed without a single remark, down to the pedantic ones.
    void passesValidation() {
        QFETCH(QString, validator);
        QFETCH(QStringList, options);
        QFETCH(QString, path);
        const QString program = QStandardPaths::findExecutable(validator);
        if (program.isEmpty())
            QSKIP(qPrintable(validator + " is not installed (./dev.sh installs it)"));
        const Run check = run(program, options << installed(path));
        QVERIFY2(check.exitCode == 0, qPrintable(check.output));
        const QRegularExpression remark(QStringLiteral("^[EWIP]: |warning|error"),
                                        QRegularExpression::MultilineOption);
        QVERIFY2(!check.output.contains(remark), qPrintable(check.output));
    }

    // man renders the page without a warning from groff, and it tells what the program is.
    void manualPageRendersWithoutWarnings() {
        const QString man = QStandardPaths::findExecutable(QStringLiteral("man"));
        if (man.isEmpty())
            QSKIP("man is not installed (./dev.sh installs man-db)");
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        process.setProcessEnvironment(environment);
        process.start(
            man, {"--warnings", "-E", "UTF-8", "-l", installed("share/man/man1/mensuratrix.1.gz")});
        QVERIFY(process.waitForFinished(60000));
        const QString page = QString::fromUtf8(process.readAllStandardOutput());
        QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()), QString());
        QCOMPARE(process.exitCode(), 0);
        QVERIFY2(page.contains("mensuratrix - School mathematics, geometry first"),
                 qPrintable(page));
        QVERIFY2(page.contains("--version"), qPrintable(page));
        QVERIFY2(page.contains(QStringLiteral("Report bugs to: %1").arg(settings::authorEmail)),
                 qPrintable(page));
    }

    // Compressed as Debian wants it: the best compression, and no file name or time stamp in the
    // header (gzip -9n), so that two builds of one tree give the same bytes.
    void compressedFilesCarryNoNameOrTime_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("changelog") << "share/doc/mensuratrix/changelog.gz";
        QTest::newRow("manual page") << "share/man/man1/mensuratrix.1.gz";
    }
    void compressedFilesCarryNoNameOrTime() {
        QFETCH(QString, path);
        QFile file(installed(path));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray header = file.read(10);
        QCOMPARE(header.size(), 10);
        QCOMPARE(header.left(3), QByteArray("\x1f\x8b\x08")); // gzip, deflate
        QCOMPARE(header.at(3) & 0x08, 0);                     // no file name
        QCOMPARE(header.mid(4, 4), QByteArray(4, '\0'));      // no time stamp
        QCOMPARE(header.at(8), '\x02');                       // the best compression
    }

    // The metainfo's release, the changelog's entry and the manual page name one version and
    // one date: the date the release was made from, not a date fixed in a file.
    void documentsDateTheReleaseAlike() {
        QFile metainfo(installed("share/metainfo/" + appId + ".metainfo.xml"));
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        const QRegularExpressionMatch release =
            QRegularExpression(QStringLiteral("<release version=\"([^\"]+)\" date=\"([^\"]+)\""))
                .match(QString::fromUtf8(metainfo.readAll()));
        QVERIFY(release.hasMatch());
        QCOMPARE(release.captured(1), "1.0.0");
        const QDate date = QDate::fromString(release.captured(2), Qt::ISODate);
        QVERIFY2(date.isValid(), qPrintable(release.captured(2)));

        const Run changelog =
            run(QStringLiteral("gzip"), {"-dc", installed("share/doc/mensuratrix/changelog.gz")});
        QVERIFY(changelog.output.startsWith("mensuratrix (1.0.0) unstable; urgency=medium\n"));
        QVERIFY2(changelog.output.contains(
                     QLocale(QLocale::English).toString(date, "ddd, dd MMM yyyy ")),
                 qPrintable(changelog.output));

        const Run page =
            run(QStringLiteral("gzip"), {"-dc", installed("share/man/man1/mensuratrix.1.gz")});
        QVERIFY2(page.output.contains(QLocale(QLocale::English).toString(date, "\"MMMM yyyy\"")),
                 qPrintable(page.output.section('\n', 0, 3)));
    }
};

QTEST_GUILESS_MAIN(TestInstallTree)
#include "test_install_tree.moc"
