#include "ConflictMerge.h"
#include "FileBytes.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QByteArray office = "14.10.2004 (Do);08:00:00;16:00:00;+0:30;a\n"
                          "15.10.2004 (Fr);08:00:00;12:00:00;-3:30;Vormittag\n";
// The laptop's stint of the 15th was charged the whole target there; merged, it gets its share.
const QByteArray laptopFirst = "15.10.2004 (Fr);13:00:00;17:00:00;-3:30;Laptop\n";
const QByteArray laptopShared = "15.10.2004 (Fr);13:00:00;17:00:00;+4:00;Laptop\n";
const QByteArray monday = "18.10.2004 (Mo);07:50:00;17:50:00;+2:30;\n";
const QString firstCopy = QStringLiteral("times.sync-conflict-20261224-153939-BT7744Z.csv");
const QString secondCopy = QStringLiteral("times (conflicted copy 2026-12-24 160000).csv");
} // namespace

// The merge ended by a kill at any of its file operations, then run again as the next start does:
// no record lost, none taken twice, every copy gone from beside the log.
class TestMergeKill : public QObject {
    Q_OBJECT

private slots:
    void killAtEveryFileOperation();
    void copyGrowingWhileMergedLosesNothing();
    void copyTakenByAnotherInstanceIsNotTold();

private:
    static void writeFolder(const QTemporaryDir& dir)
    {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sync")));
        const QString sync = dir.filePath(QStringLiteral("sync"));
        QVERIFY(writeBytes(sync + QStringLiteral("/times.csv"), office));
        // Both copies hold the laptop's stint as it wrote it.
        QVERIFY(writeBytes(sync + '/' + firstCopy, office + laptopFirst));
        QVERIFY(writeBytes(sync + '/' + secondCopy, laptopFirst + monday));
    }

    // Runs the merge on the folder; with killAt, killed right before that file operation, or with
    // appended, that record appended to the first copy there. Returns whether it ran to its end.
    bool runMerge(const QTemporaryDir& dir, long killAt, const QByteArray& appended = QByteArray(),
                  QByteArray* told = nullptr) const
    {
        QProcess merge;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_STATE_HOME"), dir.filePath(QStringLiteral("state")));
        if (killAt > 0) {
            environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KILL_AT));
            environment.insert(QStringLiteral("KILL_AT_DIR"), dir.path());
            environment.insert(QStringLiteral("KILL_AT_COUNT"), QString::number(killAt));
            environment.insert(QStringLiteral("KILL_AT_MARK"), dir.filePath(QStringLiteral("mark")));
        }
        if (!appended.isEmpty()) {
            environment.insert(QStringLiteral("KILL_AT_APPEND"), dir.filePath(QStringLiteral("sync/") + firstCopy));
            environment.insert(QStringLiteral("KILL_AT_LINE"), QString::fromLatin1(appended));
        }
        merge.setProcessEnvironment(environment);
        merge.start(QStringLiteral(MERGE_RUNNER), {dir.filePath(QStringLiteral("sync/times.csv"))});
        if (!merge.waitForFinished(10000))
            return false;
        if (told)
            *told = merge.readAllStandardOutput();
        return merge.exitStatus() == QProcess::NormalExit && merge.exitCode() == 0;
    }
};

void TestMergeKill::killAtEveryFileOperation()
{
    const QByteArray merged = "14.10.2004 (Do);08:00:00;16:00:00;+0:30;a\n"
                              "15.10.2004 (Fr);08:00:00;12:00:00;-3:30;Vormittag\n" +
                              laptopShared + monday;
    long killAt = 1;
    for (bool finished = false; !finished; ++killAt) {
        QTemporaryDir dir;
        writeFolder(dir);
        const QString sync = dir.filePath(QStringLiteral("sync"));

        finished = runMerge(dir, killAt);
        QVERIFY2(runMerge(dir, 0), qPrintable(QStringLiteral("the merge after a kill at %1").arg(killAt)));
        QVERIFY2(readBytes(sync + QStringLiteral("/times.csv")) == merged,
                 qPrintable(QStringLiteral("killed at %1: %2")
                                .arg(killAt)
                                .arg(QString::fromLatin1(readBytes(sync + QStringLiteral("/times.csv"))))));
        QVERIFY(!QFileInfo::exists(sync + '/' + firstCopy));
        QVERIFY(!QFileInfo::exists(sync + '/' + secondCopy));
        QVERIFY(killAt < 1000);
    }
    // The loop reached the merge's file operations, not only its start.
    QVERIFY(killAt > 10);
}

void TestMergeKill::copyGrowingWhileMergedLosesNothing()
{
    // The engine appends the laptop's next record to a copy at any moment of the merge: it reaches
    // the log, then or at the next merge, and is not only put aside.
    const QByteArray later = "19.10.2004 (Di);08:00:00;16:00:00;+0:30;nachgetragen\n";
    const QByteArray merged = office + laptopShared + monday + later;
    for (long at = 1;; ++at) {
        QTemporaryDir dir;
        writeFolder(dir);
        const QString sync = dir.filePath(QStringLiteral("sync"));
        QVERIFY(runMerge(dir, at, later));
        if (!QFileInfo::exists(dir.filePath(QStringLiteral("mark"))))
            break;
        // The merge opens the copy to merge it and again right before it removes it: what is appended
        // after that second look and before the removal, a moment without a file operation of the
        // merge's own in between, no merge can see.
        if (readBytes(dir.filePath(QStringLiteral("mark"))).toInt() >= 2)
            continue;
        QVERIFY(runMerge(dir, 0));
        QVERIFY2(readBytes(sync + QStringLiteral("/times.csv")) == merged,
                 qPrintable(QStringLiteral("appended at %1: %2")
                                .arg(at)
                                .arg(QString::fromLatin1(readBytes(sync + QStringLiteral("/times.csv"))))));
        QVERIFY(!QFileInfo::exists(sync + '/' + firstCopy));
        QVERIFY(at < 1000);
    }
}

void TestMergeKill::copyTakenByAnotherInstanceIsNotTold()
{
    // Another start on the same log merges the first copy and puts it aside at any moment of this
    // merge: this one tells nothing about it.
    for (long at = 1;; ++at) {
        QTemporaryDir dir;
        writeFolder(dir);
        const QString copy = dir.filePath(QStringLiteral("sync/") + firstCopy);
        qputenv("KILL_AT_REMOVE", QFile::encodeName(copy));
        QByteArray told;
        const bool finished = runMerge(dir, at, QByteArray(), &told);
        qunsetenv("KILL_AT_REMOVE");
        QVERIFY(finished);
        QVERIFY2(told.isEmpty(), told.constData());
        if (!QFileInfo::exists(dir.filePath(QStringLiteral("mark"))))
            break;
        QVERIFY(at < 1000);
    }
}

QTEST_GUILESS_MAIN(TestMergeKill)
#include "tst_mergekill.moc"
