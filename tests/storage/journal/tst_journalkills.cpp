/*
 * Runs the separate journal_writer program over and over from the same log and journal until a run
 * exits normally, and checks after each run that the two files agree. The log must be either the
 * old or the complete new one, and the journal must hold all lines of the change or none. An
 * append from the test's own process then settles pending lines and has to continue the chain.
 * Both processes see the same HOME and so write to the same journal.
 */
#include "ChangeJournal.h"
#include "DayLog.h"
#include "FileBytes.h"
#include "JournalKillFixture.h"
#include "JournalLine.h"
#include "JournalLines.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// A writer killed at any of its file operations leaves log and journal agreeing: the log holds
// the change exactly when the journal has its lines and they are, or settle, done.
class TestJournalKills : public QObject {
    Q_OBJECT

private slots:
    void killedWriterLeavesLogAndJournalAgreeing_data();
    void killedWriterLeavesLogAndJournalAgreeing();
};

// changed is the log after a complete run, changeLines the number of records that differ. The
// table save has 3: the 9th changed, the 10th removed and the 13th added.
void TestJournalKills::killedWriterLeavesLogAndJournalAgreeing_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QByteArray>("changed");
    QTest::addColumn<int>("changeLines");
    QTest::newRow("Geht") << "geht" << JournalKillFixture::log() + JournalKillFixture::appended() + '\n' << 1;
    QTest::newRow("table save") << "table" << JournalKillFixture::saved() << 3;
}

void TestJournalKills::killedWriterLeavesLogAndJournalAgreeing()
{
    QFETCH(QString, mode);
    QFETCH(QByteArray, changed);
    QFETCH(int, changeLines);
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    // Set before the computer's name is first asked for, and handed on to the writer with the
    // environment below.
    qputenv("HOME", QFile::encodeName(dir.filePath("home")));
    QVERIFY(QDir().mkpath(dir.filePath("home")));
    const QString log = dir.filePath("times.csv");
    const QString journalFile = ChangeJournal::fileName(log, ChangeJournal::localComputer());
    // A journal with a chain to continue.
    QVERIFY(writeBytes(log, JournalKillFixture::log().left(JournalKillFixture::log().indexOf('\n') + 1)));
    // The first record was written straight into the log; the other two go through append, so the
    // journal holds an opening and two lines.
    const QByteArray rest = JournalKillFixture::log().mid(JournalKillFixture::log().indexOf('\n') + 1);
    for (const QByteArray& record : rest.split('\n')) {
        if (!record.isEmpty())
            QVERIFY(
                DayLog::append(log, QString::fromLatin1(record + '\n'), {"Geht", {}, JournalKillFixture::moment()}));
    }
    QCOMPARE(readBytes(log), JournalKillFixture::log());
    const QByteArray journalBefore = readBytes(journalFile);
    const int linesBefore = linesOf(journalBefore).size();

    QElapsedTimer bound;
    bound.start();
    bool completed = false;
    int kills = 0;
    // The time limit ends the loop if no run ever completes, and the check behind it then fails.
    for (int operation = 1; !completed && bound.elapsed() < 20000; ++operation) {
        // Each round starts from the same bytes; otherwise the last round's change and its
        // settling append would still be there.
        QVERIFY(writeBytes(log, JournalKillFixture::log()));
        QVERIFY(writeBytes(journalFile, journalBefore));
        QProcess writer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LD_PRELOAD", KILL_AT);
        environment.insert("KILL_AT_DIR", dir.path());
        environment.insert("KILL_AT_COUNT", QString::number(operation));
        writer.setProcessEnvironment(environment);
        writer.start(JOURNAL_WRITER, {log, mode});
        QVERIFY(writer.waitForFinished(10000));
        // A process ended by a signal counts as CrashExit, which tells it from one that returned
        // an error code.
        completed = writer.exitStatus() == QProcess::NormalExit;
        if (completed)
            QCOMPARE(writer.exitCode(), 0);
        else
            ++kills;

        const QString where = QStringLiteral("killed at operation %1").arg(operation);
        const QByteArray logNow = readBytes(log);
        const bool landed = logNow == changed;
        QVERIFY2(landed || logNow == JournalKillFixture::log(), qPrintable(where));
        const QByteArray journalNow = readBytes(journalFile);
        // Lines from before the change must stay as they were, marks included.
        QVERIFY2(journalNow.startsWith(journalBefore), qPrintable(where));
        const QList<JournalLine> lines = linesOf(journalNow);
        QCOMPARE(lines.size(), linesOf(journalNow).size());
        // The lines of the writer's change alone.
        const QList<JournalLine> group = lines.mid(linesBefore);
        // No change in the log without its lines.
        QVERIFY2(!landed || group.size() == changeLines, qPrintable(where));
        QVERIFY2(group.isEmpty() || group.size() == changeLines, qPrintable(where));
        for (const JournalLine& line : group) {
            switch (line.mark) {
            case JournalLine::Mark::Done:
                QVERIFY2(landed, qPrintable(where));
                break;
            case JournalLine::Mark::NotDone:
                QVERIFY2(!landed, qPrintable(where));
                break;
            case JournalLine::Mark::Pending:
                // A pending line says nothing by itself; landed judges the group by the log and
                // must find what the bytes show.
                QCOMPARE(ChangeJournal::landed(group, logNow), landed);
                break;
            }
        }

        // The next writer settles what was left pending and continues the chain.
        QVERIFY(DayLog::append(log, QStringLiteral("14.03.2026 (Sa);08:00:00;09:00:00;-6:30;a\n"),
                               {"Geht", {}, JournalKillFixture::moment()}));
        const QList<QByteArray> texts = readBytes(journalFile).split('\n');
        const QList<JournalLine> settled = linesOf(readBytes(journalFile));
        // Only the append's own line is new, as settling alters marks in place.
        QCOMPARE(settled.size(), lines.size() + 1);
        for (const JournalLine& line : settled.mid(linesBefore, group.size())) {
            QCOMPARE(line.mark, landed ? JournalLine::Mark::Done : JournalLine::Mark::NotDone);
        }
        // The last piece is empty and the one before it is the append's line, so size - 3 is the
        // line it follows.
        QCOMPARE(settled.last().previousHash, JournalLine::hashOf(texts.at(texts.size() - 3)));
    }
    QVERIFY2(completed, "the writer never got through");
    QVERIFY(kills >= 4);
}

QTEST_GUILESS_MAIN(TestJournalKills)
#include "tst_journalkills.moc"
