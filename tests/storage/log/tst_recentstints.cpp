#include "DayRule.h"
#include "FileBytes.h"
#include "RecentStints.h"
#include "WorkdayNotices.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

namespace {
const QString separator = QStringLiteral(";");
const QTimeZone berlin("Europe/Berlin");

QByteArray lines(const QList<QByteArray>& records)
{
    QByteArray text;
    for (const QByteArray& record : records)
        text += record + '\n';
    return text;
}

// Bytes of no record, with line ends among them, as a damaged or foreign older part.
QByteArray garbage(int size)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes += char((i * 7919u + 13) % 251);
    return bytes;
}

QStringList texts(const std::vector<WorkdayNotices::Stint>& stints)
{
    QStringList result;
    for (const WorkdayNotices::Stint& stint : stints)
        result << stint.day.toString(QStringLiteral("dd.MM.")) + QLatin1Char(' ') +
                      stint.come.toString(QStringLiteral("dd.MM. hh:mm")) + QLatin1Char('-') +
                      stint.go.toString(QStringLiteral("dd.MM. hh:mm"));
    return result;
}

const QByteArray yesterday = "13.10.2004 (Mi);08:00:00;17:00:00;+1:30;gestern";
const QByteArray thisMorning = "14.10.2004 (Do);07:00:00;11:00:00;-3:30;heute früh";
const QByteArray lastWeek = "07.10.2004 (Do);08:00:00;22:00:00;+6:30;letzte Woche";
// A late Geht the evening before: read, it would make the morning's Kommt break the rest period.
const QByteArray lateEvening = "13.10.2004 (Mi);15:00:00;23:30:00;+1:00;spät";
} // namespace

class TestRecentStints : public QObject {
    Q_OBJECT

private slots:
    void readsTheLastDays_data();
    void readsTheLastDays();
    void missingLogHasNone();
};

void TestRecentStints::readsTheLastDays_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QStringList>("stints");
    // Whether the morning's Kommt at 07:00 kept the rest period since the last Geht.
    QTest::addColumn<bool>("restKept");

    const QStringList recent = {"13.10. 13.10. 08:00-13.10. 17:00", "14.10. 14.10. 07:00-14.10. 11:00"};
    QTest::newRow("a short log, read whole") << lines({lastWeek, yesterday, thisMorning}) << recent << true;
    QTest::newRow("line ends of every kind, the last line without one")
        << QByteArray(lastWeek + "\r\n" + yesterday + "\r" + thisMorning) << recent << true;
    // Decades of records before: only the end counts, whatever stands before it.
    QByteArray older = lateEvening + '\n' + garbage(300 * 1024) + '\n';
    QTest::newRow("the older part garbage") << older + lines({lastWeek, yesterday, thisMorning}) << recent << true;
    // The end's first piece holds only today's notes: the reading goes further back for yesterday.
    QByteArray notes;
    for (int i = 0; notes.size() < 2 * RecentStints::firstPieceBytes; ++i)
        notes += "14.10.2004 (Do);;;+0:00;Notiz " + QByteArray::number(i) + '\n';
    QTest::newRow("the needed days longer than the first piece")
        << older + lines({lastWeek, yesterday}) + notes + thisMorning << recent << true;
    // A night ends on its date and belongs to the day before.
    QTest::newRow("a night shift before") << lines({lastWeek, "14.10.2004 (Do);22:00:00;06:00:00;+0:30;Nacht"})
                                          << QStringList{"13.10. 13.10. 22:00-14.10. 06:00"} << false;
}

void TestRecentStints::readsTheLastDays()
{
    QFETCH(QByteArray, log);
    QFETCH(QStringList, stints);
    QFETCH(bool, restKept);
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString fileName = dir.filePath(QStringLiteral("times.csv"));
    QVERIFY(writeBytes(fileName, log));

    // The second stint of the 14th, after a break at noon.
    const QDateTime come(QDate(2004, 10, 14), QTime(12, 0), berlin);
    WorkdayNotices notices;
    QCOMPARE(notices.firstDateNeeded(come, come.date()), QDate(2004, 10, 14));
    const QDate morningFrom = notices.firstDateNeeded(come.addSecs(-5 * 3600), come.date());
    QCOMPARE(morningFrom, QDate(2004, 10, 13));
    QCOMPARE(texts(RecentStints::read(fileName, separator, DayRule(), morningFrom, berlin)), stints);

    // The morning's Kommt looks back on the last Geht of an earlier day only.
    const QDateTime morning(QDate(2004, 10, 14), QTime(7, 0), berlin);
    const auto recorded =
        RecentStints::read(fileName, separator, DayRule(), notices.firstDateNeeded(morning, morning.date()), berlin);
    QCOMPARE(notices.begin(recorded, morning, morning.date()).empty(), restKept);
}

void TestRecentStints::missingLogHasNone()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    QVERIFY(
        RecentStints::read(dir.filePath(QStringLiteral("times.csv")), separator, DayRule(), QDate(2004, 10, 13), berlin)
            .empty());
}

QTEST_GUILESS_MAIN(TestRecentStints)
#include "tst_recentstints.moc"
