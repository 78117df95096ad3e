/*
 * Checks a settings store against real files in temporary directories. Contents come either from
 * the store's own save or as raw INI bytes from a helper, and the reading checks use a store made
 * anew on the same path, so that the answer comes from the disk and not from memory. load() sorts
 * what it finds into Read, Missing or Broken, and after the last two a value is expected to be an
 * invalid QVariant. A save that fails has to say why and leave the bytes in its way alone.
 */
#include "SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Truncate makes each call replace the whole file. The checks return from this helper only: a
// failed write marks the test as failed, but the calling test runs on.
void writeFile(const QString& name, const QByteArray& content)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}
} // namespace

class TestSettingsStore : public QObject {
    Q_OBJECT

private slots:
    void roundTripCreatesTheDirectory();
    void missingAndBrokenFilesGiveDefaults_data();
    void missingAndBrokenFilesGiveDefaults();
    void brokenFileStaysBrokenWhenReadAgain();
    void everyLoadSeesTheFileAsItIsNow();
    void readsWithoutATemporaryFolder();
    void failedSaveKeepsTheOldFile();
    void removingTheLastValueEmptiesTheFile();
};

void TestSettingsStore::roundTripCreatesTheDirectory()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    // The directory "sub" does not exist yet, so save() has to create it before the file.
    const QString path = dir.filePath(QStringLiteral("sub/stempuhr.ini"));
    SettingsStore store(path);
    store.setValue(QStringLiteral("plan/fr"), QStringLiteral("5"));
    store.setValue(QStringLiteral("land"), QStringLiteral("BY"));
    QVERIFY(store.save());

    SettingsStore again(path);
    QCOMPARE(again.load(), SettingsStore::Status::Read);
    QCOMPARE(again.value(QStringLiteral("plan/fr")).toString(), QStringLiteral("5"));
    QCOMPARE(again.value(QStringLiteral("land")).toString(), QStringLiteral("BY"));
    // A key that was not written gives the caller's fallback, even though the file itself was
    // read.
    QCOMPARE(again.value(QStringLiteral("absent"), 7).toInt(), 7);
}

void TestSettingsStore::removingTheLastValueEmptiesTheFile()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("stempuhr.ini"));
    SettingsStore store(path);
    store.setValue(QStringLiteral("timesheet/name"), QStringLiteral("Erika"));
    QVERIFY(store.save());
    store.remove(QStringLiteral("timesheet/name"));
    // The store now holds nothing, yet the save must still rewrite the file. If it skipped an
    // empty store, the old name would come back below.
    QVERIFY(store.save());

    SettingsStore again(path);
    QCOMPARE(again.load(), SettingsStore::Status::Read);
    QVERIFY(!again.value(QStringLiteral("timesheet/name")).isValid());
}

void TestSettingsStore::missingAndBrokenFilesGiveDefaults_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("status");
    // No such file is made, whereas the test function makes dir.ini as a directory for the second
    // row.
    QTest::newRow("missing") << "none.ini" << int(SettingsStore::Status::Missing);
    QTest::newRow("a directory") << "dir.ini" << int(SettingsStore::Status::Broken);
}

void TestSettingsStore::missingAndBrokenFilesGiveDefaults()
{
    QFETCH(QString, name);
    QFETCH(int, status);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("dir.ini")));
    SettingsStore store(dir.filePath(name));
    QCOMPARE(int(store.load()), status);
    QVERIFY(!store.value(QStringLiteral("land")).isValid());
}

void TestSettingsStore::brokenFileStaysBrokenWhenReadAgain()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stempuhr.ini"));
    // The section header lacks its closing bracket, which is what makes the text broken. The line
    // below it is well formed and still must not be delivered.
    writeFile(path, "[balance\nopening=+0:45\n");
    // Every window and query reads the file anew; each must see the fault, not only the first.
    for (int read = 0; read < 2; ++read) {
        SettingsStore store(path);
        QCOMPARE(store.load(), SettingsStore::Status::Broken);
        QVERIFY(!store.value(QStringLiteral("balance/opening")).isValid());
    }
}

void TestSettingsStore::everyLoadSeesTheFileAsItIsNow()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stempuhr.ini"));
    const QString other = dir.filePath(QStringLiteral("other.ini"));
    // Rewrites of the same size within the same second, a broken text and its repair, and another
    // file read in between: each load gives what the file holds at that moment.
    const QList<QPair<QByteArray, QString>> steps = {
        {"[a]\nland=BY\n", QStringLiteral("BY")},
        {"[a]\nland=NW\n", QStringLiteral("NW")},
        {"[a\nland=HE\n", QString()},
        {"[a]\nland=HE\n", QStringLiteral("HE")},
    };
    writeFile(other, "[a]\nland=SN\n");
    for (const auto& [content, land] : steps) {
        // The three well-formed texts are 12 bytes long and the broken one 11, so neither size nor
        // a time stamp in whole seconds could tell BY from NW.
        writeFile(path, content);
        SettingsStore store(path);
        // An empty land in a step stands for a text that cannot be parsed. The value is then
        // invalid, and its toString() equals that empty string.
        QCOMPARE(store.load(), land.isEmpty() ? SettingsStore::Status::Broken : SettingsStore::Status::Read);
        QCOMPARE(store.value(QStringLiteral("a/land")).toString(), land);
        // Another path read between two rewrites shows that nothing kept from one file is handed
        // out for the other.
        SettingsStore between(other);
        QCOMPARE(between.load(), SettingsStore::Status::Read);
        QCOMPARE(between.value(QStringLiteral("a/land")).toString(), QStringLiteral("SN"));
    }
}

void TestSettingsStore::readsWithoutATemporaryFolder()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stempuhr.ini"));
    writeFile(path, "[holidays]\nland=BY\n");
    // A temporary folder where nothing can be made (here a file in its place) says nothing about the file.
    const QByteArray tmpdir = qgetenv("TMPDIR");
    // The settings file itself serves as TMPDIR. Nothing can be created below a regular file, so a
    // load that needs a temporary file would fail here.
    qputenv("TMPDIR", path.toLocal8Bit());
    SettingsStore store(path);
    const SettingsStore::Status status = store.load();
    // Put back before the comparisons, because a failing QCOMPARE returns at once and would leave
    // the variable changed for the tests that follow.
    qputenv("TMPDIR", tmpdir);
    QCOMPARE(status, SettingsStore::Status::Read);
    QCOMPARE(store.value(QStringLiteral("holidays/land")).toString(), QStringLiteral("BY"));
}

void TestSettingsStore::failedSaveKeepsTheOldFile()
{
    QTemporaryDir dir;
    // A directory where the configuration directory should be: nothing can be written.
    QFile blocker(dir.filePath(QStringLiteral("stempuhr")));
    // The parent of the settings path is a regular file, so the directory can be neither entered
    // nor created.
    writeFile(blocker.fileName(), "kept");
    SettingsStore store(dir.filePath(QStringLiteral("stempuhr/stempuhr.ini")));
    store.setValue(QStringLiteral("land"), QStringLiteral("BY"));
    QString error;
    QVERIFY(!store.save(&error));
    QVERIFY(!error.isEmpty());
    QVERIFY(blocker.open(QIODevice::ReadOnly));
    // The obstacle must not be removed or overwritten to make room for the directory.
    QCOMPARE(blocker.readAll(), QByteArray("kept"));
}

// The guiless main creates a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
