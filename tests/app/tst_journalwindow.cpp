/*
 * Clicks through working days in the main window against a clock the test sets, then compares the
 * journal file with the records in times.csv. The fixture is set up and torn down around each
 * test, and startWith() has to come before the first click.
 */
#include "ChangeJournal.h"
#include "JournalLine.h"
#include "StempuhrFixture.h"

#include <QDir>
#include <QTest>

// The running day's writers journal what they wrote, by the clock the window reads, and a journal
// that cannot be written is told once while the days are still recorded.
class TestJournalWindow : public QObject {
    Q_OBJECT

private slots:
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }
    void gehtAndTheAutomaticStopAreJournaled();
    void unwritableJournalIsToldOnce();

private:
    QString journalPath() const
    {
        return ChangeJournal::fileName(f.homePath(QStringLiteral("times.csv")), ChangeJournal::localComputer());
    }
    // A file that cannot be opened gives an empty list, so the size check fails before a line is
    // indexed.
    QList<JournalLine> journal() const
    {
        QList<JournalLine> lines;
        QFile file(journalPath());
        if (!file.open(QIODevice::ReadOnly))
            return lines;
        for (const QByteArray& text : file.readAll().split('\n')) {
            JournalLine line;
            if (JournalLine::parse(text, line) && !line.isOpening())
                lines << line;
        }
        return lines;
    }

    StempuhrFixture f;
};

void TestJournalWindow::gehtAndTheAutomaticStopAreJournaled()
{
    f.startWith(StempuhrFixture::defaultConfig);
    f.clickComeGo();
    f.clock->advanceSeconds(4 * 3600);
    f.clickComeGo();
    f.clickComeGo();
    // The limit is 10.0 hours, 600 minutes, so 601 is past it at the next tick.
    f.clock->advanceSeconds(601 * 60);
    f.tick();
    QCOMPARE(f.boxes->captions(), QStringList({"Auto-Stop wurde ausgelöst!"}));

    const QList<QByteArray> records = f.readFile(QStringLiteral("times.csv")).split('\n');
    const QList<JournalLine> lines = journal();
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0].what, "Geht");
    QCOMPARE(lines[0].after, records[0]);
    QCOMPARE(lines[0].moment, QDateTime(QDate(2004, 10, 14), QTime(12, 0)));
    // QDateTime compares instants, so a journal written in another zone would pass the line above;
    // the offset is checked by itself.
    QCOMPARE(lines[0].moment.offsetFromUtc(), QDateTime(QDate(2004, 10, 14), QTime(12, 0)).offsetFromUtc());
    QCOMPARE(lines[1].what, "Automatischer Stopp");
    QCOMPARE(lines[1].after, records[1]);
    QCOMPARE(lines[1].mark, JournalLine::Mark::Done);
}

void TestJournalWindow::unwritableJournalIsToldOnce()
{
    // A folder under the journal's name makes opening it for writing fail.
    QVERIFY(QDir().mkpath(journalPath()));
    f.startWith(StempuhrFixture::defaultConfig);
    for (int day = 0; day < 2; ++day) {
        f.clickComeGo();
        f.clock->advanceSeconds(3600);
        f.clickComeGo();
    }
    QTRY_COMPARE(f.boxes->captions(), QStringList{"Änderungsprotokoll nicht beschreibbar"});
    QVERIFY(f.boxes->requests.first().text.contains(journalPath()));
    QCOMPARE(f.readFile(QStringLiteral("times.csv")).count('\n'), 2);
    // Lets queued events run, so that a second box would be counted.
    QTest::qWait(0);
    QCOMPARE(f.boxes->requests.size(), 1);
}

QTEST_MAIN(TestJournalWindow)
#include "tst_journalwindow.moc"
