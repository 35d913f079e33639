// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Installs the build into a fresh prefix, as `cmake --install` does for a user or for the Debian
// package, and checks what landed there: every file a desktop needs to list, show and start the
// program, that the desktop entry and the metainfo pass their validators, and the documents: the
// manual page, the user's guide, the release record and the help pages. The files that are the
// Debian package's own (copyright, the Debian changelog) come from debian/, not from here.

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

    QString manualPage_;        // as man shows it, 80 columns wide; empty when it cannot
    QString manualPageProblem_; // why it is empty
    bool manMissing_ = false;

    QString installed(const QString& relativePath) const { return prefix_.filePath(relativePath); }

    // The installed manual page through man, which must render it without a warning.
    void renderManualPage() {
        const QString man = QStandardPaths::findExecutable(QStringLiteral("man"));
        if (man.isEmpty()) {
            manMissing_ = true;
            return;
        }
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        process.setProcessEnvironment(environment);
        process.start(man, {"--warnings", "--nh", "--nj", "-E", "UTF-8", "-l",
                            installed("share/man/man1/mensuratrix.1.gz")});
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            manualPageProblem_ =
                "man failed: " + QString::fromLocal8Bit(process.readAllStandardError());
            return;
        }
        const QString warnings = QString::fromLocal8Bit(process.readAllStandardError());
        if (!warnings.isEmpty()) {
            manualPageProblem_ = "man warns: " + warnings;
            return;
        }
        manualPage_ = QString::fromUtf8(process.readAllStandardOutput());
    }

private slots:
    void initTestCase() {
        QVERIFY(prefix_.isValid());
        const ManifestKeeper keeper;
        const Run install =
            run(QStringLiteral(CMAKE_COMMAND),
                {"--install", QStringLiteral(BUILD_DIR), "--prefix", prefix_.path()});
        QVERIFY2(install.exitCode == 0, qPrintable(install.output));
        renderManualPage();
    }

    void holdsEveryItem_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("pixels"); // the icon's width and height; 0 when not a bitmap
        QTest::newRow("program") << "bin/mensuratrix" << 0;
        QTest::newRow("desktop entry") << "share/applications/" + appId + ".desktop" << 0;
        QTest::newRow("metainfo") << "share/metainfo/" + appId + ".metainfo.xml" << 0;
        for (int size : {16, 32, 48, 64, 128, 256}) {
            const QString folder = QStringLiteral("share/icons/hicolor/%1x%1/apps/").arg(size);
            QTest::newRow(qPrintable(QStringLiteral("icon %1 pixels").arg(size)))
                << folder + appId + ".png" << size;
        }
        QTest::newRow("scalable icon")
            << "share/icons/hicolor/scalable/apps/" + appId + ".svg" << 0;
        QTest::newRow("user's guide") << "share/doc/mensuratrix/README.md" << 0;
        QTest::newRow("release notes") << "share/doc/mensuratrix/NEWS.md" << 0;
        QTest::newRow("help contents") << "share/doc/mensuratrix/html/index.html" << 0;
        QTest::newRow("help page of the calculator")
            << "share/doc/mensuratrix/html/calculator.html" << 0;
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
        // The developer element is AppStream 1.0's; Debian 12's appstream 0.16 only says that it
        // does not know it, and that one remark is no fault of the metainfo.
        QString remarks = check.output;
        remarks.remove(QRegularExpression(QStringLiteral("^I: [^\n]*: unknown-tag developer\n"),
                                          QRegularExpression::MultilineOption));
        const QRegularExpression remark(QStringLiteral("^[EWIP]: |warning|error"),
                                        QRegularExpression::MultilineOption);
        QVERIFY2(!remarks.contains(remark), qPrintable(check.output));
    }

    // man renders the page without a warning from groff.
    void manualPageRendersWithoutWarnings() {
        if (manMissing_)
            QSKIP("man is not installed (./dev.sh installs man-db)");
        QVERIFY2(!manualPage_.isEmpty(), qPrintable(manualPageProblem_));
    }

    // Each section of the page, as man shows it, holds what a reader looks for there.
    void manualPageHasEverySection_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QStringList>("phrases");
        QTest::newRow("name") << "NAME"
                              << QStringList{"mensuratrix - School mathematics, geometry first"};
        QTest::newRow("synopsis") << "SYNOPSIS" << QStringList{"mensuratrix --help | --version"};
        QTest::newRow("description: the windows and the help")
            << "DESCRIPTION"
            << QStringList{"Pythagorean", "pocket calculator", "octal", "Press F1 in any window"};
        QTest::newRow("options") << "OPTIONS"
                                 << QStringList{"-h, --help", "--version", "-platform"};
        QTest::newRow("exit status: each one, the reason for 1")
            << "EXIT STATUS" << QStringList{"0 ", "1 ", "No window can open", "2 "};
        QTest::newRow("environment")
            << "ENVIRONMENT"
            << QStringList{"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE", "LC_ALL"};
        QTest::newRow("files: the worksheet, the guide, the help pages, the desktop entry")
            << "FILES"
            << QStringList{"Mensuratrix/worksheet.json", "share/doc/mensuratrix/README.md",
                           "share/doc/mensuratrix/html/",
                           "share/applications/" + appId + ".desktop"};
        QTest::newRow("bugs: where to report them")
            << "BUGS" << QStringList{QString::fromLatin1(settings::authorEmail)};
        QTest::newRow("see also") << "SEE ALSO" << QStringList{"README.md", "locale(7)"};
    }
    void manualPageHasEverySection() {
        QFETCH(QString, section);
        QFETCH(QStringList, phrases);
        if (manMissing_)
            QSKIP("man is not installed (./dev.sh installs man-db)");
        QVERIFY2(!manualPage_.isEmpty(), qPrintable(manualPageProblem_));
        // From the section's heading, at the start of a line, to the next heading.
        const QRegularExpression heading(QStringLiteral("^%1$").arg(section),
                                         QRegularExpression::MultilineOption);
        const qsizetype start = manualPage_.indexOf(heading);
        QVERIFY2(start >= 0, qPrintable(section + " is missing:\n" + manualPage_));
        const QRegularExpression nextHeading(QStringLiteral("^\\S"),
                                             QRegularExpression::MultilineOption);
        qsizetype end = manualPage_.indexOf(nextHeading, start + section.size() + 1);
        const QString text = manualPage_.mid(start, end < 0 ? -1 : end - start)
                                 .simplified()
                                 .replace(QChar(0x2010), '-'); // man's hyphen
        for (const QString& phrase : phrases)
            QVERIFY2(text.contains(phrase), qPrintable(phrase + " is not in " + text));
    }

    // The manual page index (mandb, apropos, lintian) reads the page's name and summary.
    void manualPageIsIndexedByItsName() {
        const QString lexgrog = QStandardPaths::findExecutable(QStringLiteral("lexgrog"));
        if (lexgrog.isEmpty())
            QSKIP("lexgrog is not installed (./dev.sh installs man-db)");
        const QString page = installed("share/man/man1/mensuratrix.1.gz");
        const Run index = run(lexgrog, {page});
        QCOMPARE(index.exitCode, 0);
        QCOMPARE(index.output, page + ": \"mensuratrix - School mathematics, geometry first\"\n");
    }

    // The installed README is the user's guide: how to start the program, its keys, where its
    // help is; not the developer's README, with its commands and pictures from the repository.
    void readmeIsTheUsersGuide() {
        QFile readme(installed("share/doc/mensuratrix/README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(readme.readAll());
        for (const char* phrase : {"mensuratrix --help", "F1", "Backspace", "html/index.html"})
            QVERIFY2(text.contains(phrase), phrase);
        for (const char* developers : {"dev.sh", "screenshots", ".png", "cmake"})
            QVERIFY2(!text.contains(developers), developers);
    }

    // The Debian package's own files are debhelper's to install, from debian/: an install that
    // wrote them too would give the package a second changelog or overwrite its copyright file.
    void leavesDebianItsOwnFiles_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("copyright file") << "share/doc/mensuratrix/copyright";
        QTest::newRow("Debian changelog") << "share/doc/mensuratrix/changelog.gz";
        QTest::newRow("Debian changelog, uncompressed") << "share/doc/mensuratrix/changelog";
    }
    void leavesDebianItsOwnFiles() {
        QFETCH(QString, path);
        QVERIFY2(!QFileInfo::exists(installed(path)), qPrintable(path));
    }

    // Compressed as Debian wants it: the best compression, and no file name or time stamp in the
    // header (gzip -9n), so that two builds of one tree give the same bytes.
    void compressedFilesCarryNoNameOrTime_data() {
        QTest::addColumn<QString>("path");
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

    // A release is dated once, in NEWS.md: the metainfo lists each release there with its
    // date and notes, and the manual page and --version give the newest one's version and date.
    void documentsTellTheReleasesOfTheNews() {
        QFile news(QStringLiteral(SOURCE_DIR "/NEWS.md"));
        QVERIFY(news.open(QIODevice::ReadOnly));
        const QString record = QString::fromUtf8(news.readAll());
        const QRegularExpression heading(QStringLiteral("^## (\\S+) \\((\\S+)\\)$"),
                                         QRegularExpression::MultilineOption);
        const QRegularExpressionMatch newest = heading.match(record);
        QVERIFY2(newest.hasMatch(), qPrintable(record));
        const QString version = newest.captured(1);
        const QString date = newest.captured(2);
        QVERIFY2(QDate::fromString(date, Qt::ISODate).isValid(), qPrintable(date));

        QFile metainfo(installed("share/metainfo/" + appId + ".metainfo.xml"));
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        const QString xml = QString::fromUtf8(metainfo.readAll());
        QStringList releases;
        for (const QRegularExpressionMatch& release :
             QRegularExpression(QStringLiteral("<release version=\"([^\"]+)\" date=\"([^\"]+)\">"
                                               "\\s*<description>\\s*<ul>\\s*<li>"))
                 .globalMatch(xml))
            releases << release.captured(1) + " " + release.captured(2);
        QStringList recorded;
        for (const QRegularExpressionMatch& release : heading.globalMatch(record))
            recorded << release.captured(1) + " " + release.captured(2);
        QCOMPARE(releases, recorded);

        const Run page =
            run(QStringLiteral("gzip"), {"-dc", installed("share/man/man1/mensuratrix.1.gz")});
        QVERIFY2(
            page.output.contains(
                QStringLiteral(".TH MENSURATRIX 1 \"%1\" \"Mensuratrix %2\"").arg(date, version)),
            qPrintable(page.output.section('\n', 0, 6)));

        const Run program = run(installed("bin/mensuratrix"), {"--version"});
        QCOMPARE(program.exitCode, 0);
        QCOMPARE(program.output.section('\n', 0, 0), "mensuratrix " + version);
    }
};

QTEST_GUILESS_MAIN(TestInstallTree)
#include "test_install_tree.moc"
