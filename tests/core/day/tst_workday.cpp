#include "DayRule.h"
#include "LegalBreaks.h"
#include "WorkDay.h"

#include <QTimeZone>
#include <QtTest>

// The day as its records make it: which day a record belongs to, how long it was, what the law's
// breaks leave of it, and each record's share of the day's overtime.
class TestWorkDay : public QObject {
    Q_OBJECT

private slots:
    void dayOfARecord_data();
    void dayOfARecord();
    void dayChangeKeepsAShiftTogether();
    void presentTime_data();
    void presentTime();
    void presentTimeInALocalZoneWithoutAName();
    void legalBreaks_data();
    void legalBreaks();
    void workNeededForATarget_data();
    void workNeededForATarget();
    void splitDayShares_data();
    void splitDayShares();
    void absencesCountTheirShareOfTheTarget_data();
    void absencesCountTheirShareOfTheTarget();
};

namespace {
const QTimeZone berlin("Europe/Berlin");

DayRule::Entry entry(const QString& date, const QString& come, const QString& go, const QString& overtime,
                     const DayRule& rule = DayRule())
{
    return rule.entry(date, come, go, overtime);
}

qint64 hm(int hours, int minutes)
{
    return (hours * 60 + minutes) * 60;
}
} // namespace

void TestWorkDay::dayOfARecord_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("come");
    QTest::addColumn<QString>("go");
    QTest::addColumn<QString>("overtime");
    QTest::addColumn<QDate>("day");

    QTest::newRow("a day") << "14.10.2004 Do" << "08:00:00" << "16:30:00" << "+1:00" << QDate(2004, 10, 14);
    QTest::newRow("a night") << "15.10.2004 Fr" << "22:00:00" << "06:00:00" << "+0:30" << QDate(2004, 10, 14);
    QTest::newRow("night, short") << "15.10.2004" << "23:00:00" << "01:00:00" << "-5:30" << QDate(2004, 10, 14);
    QTest::newRow("second stint of a night") << "15.10.2004" << "23:00:00" << "03:00:00" << "+4:00"
                                             << QDate(2004, 10, 14);
    QTest::newRow("spring night, 7 h") << "27.03.2005" << "22:00:00" << "06:00:00" << "-1:00" << QDate(2005, 3, 26);
    QTest::newRow("autumn night, 9 h") << "31.10.2004" << "22:00:00" << "06:00:00" << "+1:00"
                                       << QDate(2004, 10, 30);
    // The most a later night's share can pass its hours: the autumn hour, a legal break of 45
    // minutes given back and the cut's minute; one minute more is a clock set back on its date.
    QTest::newRow("autumn share at the limit") << "25.10.2026" << "23:00:00" << "03:00:00" << "+5:46"
                                               << QDate(2026, 10, 24);
    QTest::newRow("autumn share past the limit") << "25.10.2026" << "23:00:00" << "03:00:00" << "+5:47"
                                                 << QDate(2026, 10, 25);
    // The clock was set back below the arrival: the whole target missing is no 23-hour night.
    QTest::newRow("clock set back") << "14.10.2004" << "08:00:00" << "07:30:00" << "-7:30" << QDate(2004, 10, 14);
    QTest::newRow("old writer's negative night") << "15.10.2004" << "23:00:00" << "00:30:00" << "-30:00"
                                                 << QDate(2004, 10, 15);
    QTest::newRow("absence") << "14.10.2004" << "" << "" << "+0:00" << QDate(2004, 10, 14);
    QTest::newRow("no date") << "Summe" << "" << "" << "+3:00" << QDate();
}

void TestWorkDay::dayOfARecord()
{
    QFETCH(QString, date);
    QFETCH(QString, come);
    QFETCH(QString, go);
    QFETCH(QString, overtime);
    QFETCH(QDate, day);
    QCOMPARE(entry(date, come, go, overtime).day, day);
}

void TestWorkDay::dayChangeKeepsAShiftTogether()
{
    const DayRule rule(QTime(4, 0));
    // 22:00-02:00, a break, 02:30-06:00: one shift that began on the 14th.
    QCOMPARE(entry("15.10.2004", "22:00:00", "02:00:00", "-4:00", rule).day, QDate(2004, 10, 14));
    QCOMPARE(entry("15.10.2004", "02:30:00", "06:00:00", "+3:30", rule).day, QDate(2004, 10, 14));
    QCOMPARE(entry("15.10.2004", "08:00:00", "12:00:00", "-4:00", rule).day, QDate(2004, 10, 15));
    QCOMPARE(rule.dayOfArrival(QDate(2004, 10, 15), QTime(3, 59)), QDate(2004, 10, 14));
    QCOMPARE(rule.dayOfArrival(QDate(2004, 10, 15), QTime(4, 0)), QDate(2004, 10, 15));
    // Midnight, the default, keeps every stint on its own date.
    QCOMPARE(entry("15.10.2004", "02:30:00", "06:00:00", "+3:30").day, QDate(2004, 10, 15));
}

void TestWorkDay::presentTime_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("come");
    QTest::addColumn<QString>("go");
    QTest::addColumn<QString>("overtime");
    QTest::addColumn<int>("minutes");

    QTest::newRow("day") << "14.10.2004" << "08:00:00" << "16:30:00" << "+1:00" << 510;
    QTest::newRow("spring night") << "26.03.2006" << "22:00:00" << "06:00:00" << "-1:00" << 7 * 60;
    QTest::newRow("autumn night") << "31.10.2004" << "22:00:00" << "06:00:00" << "+1:00" << 9 * 60;
    QTest::newRow("absence") << "14.10.2004" << "" << "" << "+0:00" << 0;
}

void TestWorkDay::presentTime()
{
    QFETCH(QString, date);
    QFETCH(QString, come);
    QFETCH(QString, go);
    QFETCH(QString, overtime);
    QFETCH(int, minutes);
    QCOMPARE(entry(date, come, go, overtime).presentSeconds(berlin), qint64(minutes) * 60);
}

// TZ naming a file is read by the C library, which the running clock follows, but gives Qt no
// zone: the records' nights are measured on that local time too, and their stints keep their moments.
void TestWorkDay::presentTimeInALocalZoneWithoutAName()
{
    const QByteArray oldTz = qgetenv("TZ");
    qputenv("TZ", ":/usr/share/zoneinfo/Europe/Berlin");
    const QTimeZone unnamed = QDateTime::currentDateTime().timeZone();
    QVERIFY(!unnamed.isValid());
    QCOMPARE(entry("26.03.2006", "22:00:00", "06:00:00", "-1:00").presentSeconds(unnamed), hm(7, 0));
    QCOMPARE(entry("31.10.2004", "22:00:00", "06:00:00", "+1:00").presentSeconds(unnamed), hm(9, 0));
    WorkDay day(true);
    day.addEntry(entry("14.10.2004", "08:00:00", "12:00:00", "-3:30"), QString(), unnamed);
    day.addEntry(entry("14.10.2004", "12:30:00", "17:00:00", "+4:30"), QString(), unnamed);
    QCOMPARE(day.breakSeconds(), hm(0, 30));
    if (oldTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", oldTz);
}

void TestWorkDay::legalBreaks_data()
{
    QTest::addColumn<QList<QTime>>("times");
    QTest::addColumn<int>("countedMinutes");

    using T = QTime;
    QTest::newRow("6:20 straight") << QList<T>{T(8, 0), T(14, 20)} << 6 * 60;
    QTest::newRow("8:30 straight") << QList<T>{T(8, 0), T(16, 30)} << 8 * 60;
    QTest::newRow("9:20 straight") << QList<T>{T(8, 0), T(17, 20)} << 8 * 60 + 50;
    QTest::newRow("9:40 straight") << QList<T>{T(8, 0), T(17, 40)} << 9 * 60;
    QTest::newRow("10:00 straight") << QList<T>{T(7, 30), T(17, 30)} << 9 * 60 + 15;
    QTest::newRow("30 minutes taken") << QList<T>{T(8, 0), T(12, 0), T(12, 30), T(16, 30)} << 8 * 60;
    QTest::newRow("15 taken, 15 deducted") << QList<T>{T(8, 0), T(12, 0), T(12, 15), T(16, 30)} << 8 * 60;
    QTest::newRow("10 minutes is no break") << QList<T>{T(8, 0), T(12, 0), T(12, 10), T(16, 30)} << 7 * 60 + 50;
    QTest::newRow("short day") << QList<T>{T(8, 0), T(12, 0)} << 4 * 60;
}

void TestWorkDay::legalBreaks()
{
    QFETCH(QList<QTime>, times);
    QFETCH(int, countedMinutes);
    WorkDay day(true);
    WorkDay without(false);
    for (int i = 0; i + 1 < times.size(); i += 2) {
        const QDateTime come(QDate(2004, 10, 14), times.at(i), berlin);
        const QDateTime go(QDate(2004, 10, 14), times.at(i + 1), berlin);
        day.addStint(come.toMSecsSinceEpoch(), go.toMSecsSinceEpoch());
        without.addStint(come.toMSecsSinceEpoch(), go.toMSecsSinceEpoch());
    }
    QCOMPARE(day.countedSeconds(), qint64(countedMinutes) * 60);
    QCOMPARE(day.overtimeMinutes(450), countedMinutes - 450.0);
    // Off, the day counts every minute worked.
    QCOMPARE(without.countedSeconds(), without.workedSeconds());
}

void TestWorkDay::workNeededForATarget_data()
{
    QTest::addColumn<qint64>("wanted");
    QTest::addColumn<qint64>("taken");
    QTest::addColumn<qint64>("work");

    // Seven and a half hours without breaks take eight at work, nine and a half take ten and a quarter.
    QTest::newRow("7:30, no break") << hm(7, 30) << qint64(0) << hm(8, 0);
    QTest::newRow("7:30, break taken") << hm(7, 30) << hm(0, 30) << hm(7, 30);
    QTest::newRow("9:30, a quarter taken") << hm(9, 30) << hm(0, 15) << hm(10, 0);
    QTest::newRow("5:00") << hm(5, 0) << qint64(0) << hm(5, 0);
    // The law asks for a break only beyond six and beyond nine hours.
    QTest::newRow("exactly 6:00") << hm(6, 0) << qint64(0) << hm(6, 0);
    QTest::newRow("a second past 6:00") << hm(6, 0) + 1 << qint64(0) << hm(6, 30) + 1;
    QTest::newRow("exactly 9:00") << hm(9, 0) << qint64(0) << hm(9, 30);
    QTest::newRow("a second past 9:00") << hm(9, 0) + 1 << qint64(0) << hm(9, 45) + 1;
    QTest::newRow("nothing wanted") << qint64(0) << qint64(0) << qint64(0);
}

void TestWorkDay::workNeededForATarget()
{
    QFETCH(qint64, wanted);
    QFETCH(qint64, taken);
    QFETCH(qint64, work);
    QCOMPARE(LegalBreaks::workFor(wanted, taken), work);
    // The least such work: a second less counts less.
    QCOMPARE(LegalBreaks::counted(work, taken), wanted);
    if (work > 0)
        QVERIFY(LegalBreaks::counted(work - 1, taken) < wanted);
}

void TestWorkDay::splitDayShares_data()
{
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<bool>("breaks");
    QTest::addColumn<QList<qint64>>("shares");

    // date;come;go;overtime as the log holds them; the overtime is what the old writer gave.
    QTest::newRow("lunch break") << QStringList{"14.10.2004;08:00:00;12:00:00;-3:30",
                                                "14.10.2004;12:30:00;17:00:00;-3:00"}
                                 << false << QList<qint64>{-210, 270};
    QTest::newRow("in any order") << QStringList{"14.10.2004;12:30:00;17:00:00;-3:00",
                                                 "14.10.2004;08:00:00;12:00:00;-3:30"}
                                  << false << QList<qint64>{-180, 240};
    // The last stint carries the deduction: 8:20 worked with 10 minutes between counts 7:50.
    QTest::newRow("deduction on the last") << QStringList{"14.10.2004;08:00:00;12:00:00;-3:30",
                                                          "14.10.2004;12:10:00;16:30:00;-3:10"}
                                           << true << QList<qint64>{-210, 230};
    QTest::newRow("a night and its morning") << QStringList{"15.10.2004;22:00:00;02:00:00;-3:30",
                                                            "15.10.2004;02:30:00;06:00:00;-4:00"}
                                             << false << QList<qint64>{-210, 210};
}

void TestWorkDay::splitDayShares()
{
    QFETCH(QStringList, records);
    QFETCH(bool, breaks);
    QFETCH(QList<qint64>, shares);
    QList<WorkDay::Record> day;
    for (const QString& line : records) {
        const QStringList f = line.split(QLatin1Char(';'));
        day << WorkDay::Record{DayRule().entry(f.at(0), f.at(1), f.at(2), f.at(3)), QString()};
    }
    QCOMPARE(WorkDay::shares(day, berlin, 450, breaks), shares);
}

void TestWorkDay::absencesCountTheirShareOfTheTarget_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<double>("overtime");

    QTest::newRow("Urlaub") << "Urlaub" << 0.0;
    QTest::newRow("Krank") << "Krank" << 0.0;
    QTest::newRow("Gleittag") << "Gleittag" << -450.0;
    QTest::newRow("half Urlaub") << "Urlaub (halber Tag)" << -225.0;
    QTest::newRow("half Gleittag") << "Gleittag (halber Tag)" << -450.0;
    // No absence: a record without times counts its overtime as written, and charges no target.
    QTest::newRow("correction") << "Korrektur" << 120.0;
}

void TestWorkDay::absencesCountTheirShareOfTheTarget()
{
    QFETCH(QString, job);
    QFETCH(double, overtime);
    WorkDay day;
    day.addEntry(DayRule().entry(u"14.10.2004", u"", u"", u"+2:00"), job, berlin);
    QCOMPARE(day.overtimeMinutes(450), overtime);
}

QTEST_GUILESS_MAIN(TestWorkDay)
#include "tst_workday.moc"
