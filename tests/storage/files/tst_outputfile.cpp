/*
 * Checks that OutputFile puts finished output in place without harming the log, even if the name
 * is exchanged at the last moment. One group of tests swaps the name between the guard's check and
 * the write, another inside the write, through the function set with setBeforePlace. A write
 * reports success as an empty string and failure as a German sentence, which the tests compare.
 * Several outputs written together must all appear or leave everything as it was. After most
 * writes the directory is also searched for temporary files.
 */
#include "OutputFile.h"
#include "OutputTarget.h"
#include "SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// A failed check returns only from this helper; QTest marks the test as failed, but its caller
// runs on.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

// lstat looks at the name itself where stat would follow the link. A name that doesn't exist
// counts as no link.
bool isSymLink(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
}
} // namespace

// Where an output is finally put: what stands at the name when it is placed decides, not what stood
// there when it was checked before the pages rendered.
class TestOutputFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void writesThroughALinkToAnOrdinaryFile();
    void swapBeforeTheWriteIsRefused_data();
    void swapBeforeTheWriteIsRefused();
    void swapBeforeTheRenameReplacesOnlyTheName_data();
    void swapBeforeTheRenameReplacesOnlyTheName();
    void allOrNothing_data();
    void allOrNothing();
    void fullDiskNamesTheReason();

private:
    QString path(const QString& name) const { return home->filePath(name); }
    // Finds hidden files with a hyphen in the name. Neither the outputs nor a name like
    // ".times.csv.lock" match, so what it returns is a leftover of a write.
    QStringList leftovers() const
    {
        return QDir(home->path()).entryList(QStringList{QStringLiteral(".*-*")}, QDir::Files | QDir::Hidden);
    }

    std::unique_ptr<QTemporaryDir> home;
    const QByteArray log = "14.10.2004 (Do);08:00:00;16:00:00;+0:30;Arbeit\n";
};

void TestOutputFile::init()
{
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
    // Paths derived from HOME now fall into the temporary directory. The XDG variables would take
    // precedence over HOME, so they are removed.
    qputenv("HOME", QFile::encodeName(home->path()));
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_STATE_HOME");
    writeBytes(path("times.csv"), log);
    writeBytes(path("out.pdf"), "old pdf");
}

void TestOutputFile::cleanup()
{
    // The functions set by the tests capture local variables by reference, so they must not
    // outlive the test that set them.
    OutputFile::setBeforePlace(nullptr);
}

void TestOutputFile::writesThroughALinkToAnOrdinaryFile()
{
    QVERIFY(QFile::link(path("out.pdf"), path("link.pdf")));
    const OutputTarget guard = OutputTarget::guarding(path("times.csv"));
    QCOMPARE(OutputFile::write(guard, path("link.pdf"), "new pdf"), QString());
    // The new bytes arrive in the file behind the link, and the link itself remains; a rename onto
    // link.pdf would have replaced it.
    QCOMPARE(bytesOf(path("out.pdf")), QByteArray("new pdf"));
    QVERIFY(isSymLink(path("link.pdf")));
    QCOMPARE(leftovers(), QStringList());
}

void TestOutputFile::swapBeforeTheWriteIsRefused_data()
{
    QTest::addColumn<QString>("swapIn");
    QTest::newRow("symbolic link to the log") << "symlink";
    QTest::newRow("hard link to the log") << "hardlink";
    QTest::newRow("fifo") << "fifo";
}

// The check before rendering passed; while the pages rendered, the name changed.
void TestOutputFile::swapBeforeTheWriteIsRefused()
{
    QFETCH(QString, swapIn);
    const OutputTarget guard = OutputTarget::guarding(path("times.csv"));
    // Shows that the name was acceptable at first, so the later refusal can only come from the
    // swap.
    QCOMPARE(guard.refusal(path("out.pdf")), QString());
    // The name has to be free, because creating a link or a fifo fails on an existing one.
    QVERIFY(QFile::remove(path("out.pdf")));
    const QByteArray out = QFile::encodeName(path("out.pdf"));
    if (swapIn == "symlink")
        QVERIFY(QFile::link(path("times.csv"), path("out.pdf")));
    else if (swapIn == "hardlink")
        QCOMPARE(::link(QFile::encodeName(path("times.csv")).constData(), out.constData()), 0);
    else
        QCOMPARE(::mkfifo(out.constData(), 0600), 0);
    // For the fifo this also guards against hanging: a plain open for writing waits until somebody
    // reads.
    const QString reason = OutputFile::write(guard, path("out.pdf"), "new pdf");
    // The three swaps give different reasons, but each begins with the path followed by "ist".
    QVERIFY2(reason.startsWith(path("out.pdf") + " ist "), qPrintable(reason));
    QCOMPARE(bytesOf(path("times.csv")), log);
    QCOMPARE(leftovers(), QStringList());
}

void TestOutputFile::swapBeforeTheRenameReplacesOnlyTheName_data()
{
    QTest::addColumn<bool>("symbolic");
    QTest::newRow("symbolic link to the log") << true;
    QTest::newRow("hard link to the log") << false;
}

// After the last look there is no check left: the rename must replace the name, never the log.
void TestOutputFile::swapBeforeTheRenameReplacesOnlyTheName()
{
    QFETCH(bool, symbolic);
    // Runs inside OutputFile::write, after its last check of the name. A failed hard link is only
    // warned about here, since a QTest check would leave just the lambda.
    OutputFile::setBeforePlace([&] {
        QFile::remove(path("out.pdf"));
        if (symbolic)
            QFile::link(path("times.csv"), path("out.pdf"));
        else if (::link(QFile::encodeName(path("times.csv")).constData(),
                        QFile::encodeName(path("out.pdf")).constData()))
            qWarning("no hard link made");
    });
    QCOMPARE(OutputFile::write(OutputTarget::guarding(path("times.csv")), path("out.pdf"), "new pdf"), QString());
    // A rename acts on the directory entry. The symbolic link is replaced without being followed,
    // and the hard link merely loses one name of the log's inode; writing into the open file would
    // have changed the log in both cases.
    QCOMPARE(bytesOf(path("times.csv")), log);
    QCOMPARE(bytesOf(path("out.pdf")), QByteArray("new pdf"));
    QVERIFY(!isSymLink(path("out.pdf")));
    QCOMPARE(leftovers(), QStringList());
}

void TestOutputFile::allOrNothing_data()
{
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("failsAtPlace");
    QTest::newRow("second folder missing") << "nodir/x.csv" << false;
    QTest::newRow("second a pipe by the time it is placed") << "x.csv" << true;
}

void TestOutputFile::allOrNothing()
{
    QFETCH(QString, second);
    QFETCH(bool, failsAtPlace);
    // Counts the calls of the function below. It stays 0 in the row that installs none.
    int placements = 0;
    if (failsAtPlace) {
        // Just before the first rename the second name turns into a pipe.
        OutputFile::setBeforePlace([&] {
            // The counter rises on each call, but the pipe is made only on the first, while the
            // third output is still waiting.
            if (placements++ == 0)
                ::mkfifo(QFile::encodeName(path(second)).constData(), 0600);
        });
    }
    const OutputTarget guard = OutputTarget::guarding(path("times.csv"));
    const QString reason =
        OutputFile::writeAll(guard, {{path("out.pdf"), "new pdf"}, {path("new.pdf"), "new"}, {path(second), "csv"}});
    QVERIFY2(reason.startsWith(failsAtPlace ? path(second) + " ist eine benannte Pipe"
                                            : "Kann " + path(second) + " nicht schreiben: Ordner nicht vorhanden"),
             qPrintable(reason));
    // Two calls for three outputs: the pipe at the third name is refused before the function is
    // called for it.
    QCOMPARE(placements, failsAtPlace ? 2 : 0);
    // out.pdf has its old content again and new.pdf, which didn't exist before, is gone, so
    // outputs already placed are taken back.
    QCOMPARE(bytesOf(path("out.pdf")), QByteArray("old pdf"));
    QVERIFY(!QFile::exists(path("new.pdf")));
    QCOMPARE(leftovers(), QStringList());
}

void TestOutputFile::fullDiskNamesTheReason()
{
    SmallDisk disk;
    if (!disk.mounted())
        QSKIP("no tmpfs can be mounted here");
    writeBytes(disk.filePath("out.pdf"), "old pdf");
    // 64 KiB are free for an output of 1 MiB, so writing can begin but can't finish.
    QVERIFY(disk.leaveFree(64 * 1024));
    const QString reason = OutputFile::write(OutputTarget::guarding(path("times.csv")), disk.filePath("out.pdf"),
                                             QByteArray(1 << 20, 'p'));
    QCOMPARE(reason, "Kann " + disk.filePath("out.pdf") + " nicht schreiben: kein Platz mehr auf dem Datenträger");
    QCOMPARE(bytesOf(disk.filePath("out.pdf")), QByteArray("old pdf"));
}

QTEST_MAIN(TestOutputFile)
#include "tst_outputfile.moc"
