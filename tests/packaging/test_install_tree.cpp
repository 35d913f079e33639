// Installs the build into a fresh prefix, as `cmake --install` does for a user or for the Debian
// package, and checks what landed there: every file a desktop needs to list, show and start the
// program, and that the desktop entry and the metainfo pass their validators.

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString appId = QStringLiteral("org.example.Mensuratrix");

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
        QTest::newRow("metainfo") << "appstreamcli" << QStringList{"validate", "--no-net"}
                                  << "share/metainfo/" + appId + ".metainfo.xml";
    }
    void passesValidation() {
        QFETCH(QString, validator);
        QFETCH(QStringList, options);
        QFETCH(QString, path);
        const QString program = QStandardPaths::findExecutable(validator);
        if (program.isEmpty())
            QSKIP(qPrintable(validator + " is not installed (./dev.sh installs it)"));
        const Run check = run(program, options << installed(path));
        QVERIFY2(check.exitCode == 0, qPrintable(check.output));
    }
};

QTEST_GUILESS_MAIN(TestInstallTree)
#include "test_install_tree.moc"
