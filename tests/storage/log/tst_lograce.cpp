/*
 * Races table saves against a second process that appends records to the same log, and checks that
 * no record gets lost or doubled. The test writes a large log, starts the appender and, until that
 * process ends, loads the file and saves it back through LogFile, which must keep what was
 * appended in between. Afterwards the file itself is counted, so the result does not depend on how
 * the two processes happened to interleave.
 */
#include "LogFile.h"
#include "LogRows.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The save traces every line; thousands of them would only bury the result.
void dropTraces(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg)
        qt_message_output(type, context, message);
}
} // namespace

class TestLogRace : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the test function, so the filter is in place by the first save; the closing
    // qInfo still gets through, as only debug messages are dropped.
    void initTestCase() { qInstallMessageHandler(dropTraces); }
    void tableSavesKeepRecordsAppendedMeanwhile();
};

void TestLogRace::tableSavesKeepRecordsAppendedMeanwhile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("times.csv"));
    const int tableRecords = 20000;
    const int appendedRecords = 60;
    {
        QByteArray content;
        for (int i = 0; i < tableRecords; ++i)
            content += "14.10.2004 (Do);08:00:00;16:45:10;+1:15;table " + QByteArray::number(i) + '\n';
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }

    QProcess appender;
    appender.start(QStringLiteral(LOG_APPENDER), {path, QString::number(appendedRecords), QStringLiteral("3")});
    // The first output of the appender shows that it is running; without this wait the first saves
    // could be over before it starts.
    QVERIFY(appender.waitForReadyRead(10000));

    // The user opens the table and presses OK, again and again, while the other process appends.
    int saves = 0;
    int kept = 0;
    QElapsedTimer bound;
    bound.start();
    // waitForFinished(0) only notices that the appender has ended; it does not wait.
    while (!appender.waitForFinished(0) && bound.elapsed() < 60000) {
        LogFile logFile;
        LogRows rows;
        QVERIFY(logFile.load(path, QStringLiteral(";"), rows));
        int keptNow = 0;
        // The rows are those of the load above, so a record appended since then is missing from
        // them; the save has to find it in the file and report it in keptNow.
        QCOMPARE(logFile.saveKeepingAppended(path, LogFile::encode(rows, QStringLiteral(";")), false, {}, &keptNow),
                 LogFile::SaveResult::Written);
        kept += keptNow;
        ++saves;
    }
    QCOMPARE(appender.state(), QProcess::NotRunning);
    QCOMPARE(appender.exitCode(), 0);
    // One save could have run before or after the appends, and the counts below would then prove
    // nothing about the race.
    QVERIFY2(saves > 1, "the saves did not overlap the appends");

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // The line end belongs to the searched text: without it "appended 1" would also be found in
    // "appended 10". A count of 0 means a lost record, 2 a doubled one.
    for (int i = 0; i < appendedRecords; ++i)
        QCOMPARE(content.count("appended " + QByteArray::number(i) + '\n'), 1);
    // 20000 + 60 = 20060 records: the table's own must have survived too.
    QCOMPARE(LogFile::recordCount(content), tableRecords + appendedRecords);
    qInfo("%d saves, %d records kept behind the table", saves, kept);
}

QTEST_GUILESS_MAIN(TestLogRace)
#include "tst_lograce.moc"
