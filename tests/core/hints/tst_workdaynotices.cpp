/*
 * Tests which notices a working day brings and at which minute after Kommt. Log records become
 * stints; begin() takes them with the moment of Kommt and may answer with a rest hint at once,
 * then tick() gets the minutes of the current stint and returns what has newly fallen due. Law
 * hints and profiles are set before begin(). Two tests share one table, ticking every minute in
 * one and jumping to nextDueMinutes() in the other, and must see the same result.
 */
#include "FakeClock.h"
#include "LawRules.h"
#include "LogRows.h"
#include "WorkdayNotices.h"

#include <QTest>

using Notice = WorkdayNotices::Notice;

Q_DECLARE_METATYPE(ProtectionProfiles::Profile)

namespace {
const QTimeZone berlin("Europe/Berlin");

// Short labels for the tables. Their digits are part of the label and not of the rule: under the
// young profile break9 comes at 360 minutes and max10 at 480.
QString nameOf(Notice notice)
{
    switch (notice) {
    case Notice::TargetReached:
        return QStringLiteral("target");
    case Notice::AutoStopSoon:
        return QStringLiteral("autostop");
    case Notice::RestPeriod:
        return QStringLiteral("rest");
    case Notice::BreakAfterSix:
        return QStringLiteral("break6");
    case Notice::BreakAfterNine:
        return QStringLiteral("break9");
    case Notice::DailyMaximum:
        return QStringLiteral("max10");
    }
    return {};
}

// Records as "date;come;go", as the log holds them.
LogRows logOf(const QStringList& records)
{
    LogRows rows;
    // split() yields date, Kommt and Geht; a balance and a job are appended to complete the
    // record.
    for (const QString& record : records)
        rows.appendRecord(record.split(QLatin1Char(';')) << QStringLiteral("+0:00") << QStringLiteral("job"));
    return rows;
}

// Takes "dd.MM.yyyy hh:mm": ten characters of date, a blank, and the time from index 11 on.
QDateTime at(const QString& moment)
{
    return QDateTime(QDate::fromString(moment.left(10), QStringLiteral("dd.MM.yyyy")),
                     QTime::fromString(moment.mid(11), QStringLiteral("hh:mm")), berlin);
}
} // namespace

class TestWorkdayNotices : public QObject {
    Q_OBJECT

private slots:
    void recordsBecomeStints();
    void dayTimeline_data();
    void dayTimeline();
    void hiddenWakeUps_data() { dayTimeline_data(); }
    void hiddenWakeUps();
    void restPeriodAtKommt_data();
    void restPeriodAtKommt();
    void lawHintsComeOncePerDay();
    void hintsFollowTheDaysProfile_data();
    void hintsFollowTheDaysProfile();
};

void TestWorkdayNotices::recordsBecomeStints()
{
    // Five records, three stints: those with an unreadable date or Kommt are left out without
    // stopping the rest. The others cover a weekday behind the date and times with and without
    // seconds.
    const LogRows rows =
        logOf({"14.10.2004 (Do);08:00:00;16:30:00", "15.10.2004 (Fr);22:00:00;06:00:00", "kein Datum;08:00:00;16:00:00",
               "16.10.2004 (Sa);8 Uhr;16:00:00", "17.10.2004 (So);09:15;12:00"});
    const auto stints = WorkdayNotices::stints(rows, berlin);
    QCOMPARE(stints.size(), size_t(3));
    QCOMPARE(stints[0].come, at("14.10.2004 08:00"));
    QCOMPARE(stints[0].go, QDateTime(QDate(2004, 10, 14), QTime(16, 30), berlin));
    // The night shift is dated by its Geht and belongs to the day it began.
    QCOMPARE(stints[1].come, at("14.10.2004 22:00"));
    QCOMPARE(stints[1].day, QDate(2004, 10, 14));
    QCOMPARE(stints[1].go, at("15.10.2004 06:00"));
    QCOMPARE(stints[2].come, at("17.10.2004 09:15"));
}

void TestWorkdayNotices::dayTimeline_data()
{
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QString>("come");
    QTest::addColumn<bool>("lawHints");
    // The minute since Kommt and the label of each notice. The automatic stop is announced 15
    // minutes ahead, so without earlier work it appears at 585 and not at 600.
    QTest::addColumn<QStringList>("expected");
    // Ticks run every minute from Kommt; the target is 7.5 h of the stint, the automatic stop at 10 h of
    // the day's work, earlier stints included.
    QTest::newRow("a day without breaks")
        << QStringList() << "14.10.2004 08:00" << true
        << QStringList({"360 break6", "450 target", "540 break9", "585 autostop", "600 max10"});
    // Target and automatic stop are no law hints and stay.
    QTest::newRow("hints switched off") << QStringList() << "14.10.2004 08:00" << false
                                        << QStringList({"450 target", "585 autostop"});
    // 180 minutes were worked before, so what depends on the day's work comes that much earlier:
    // 540 - 180 = 360, 585 - 180 = 405, 600 - 180 = 420. The target keeps its 450.
    QTest::newRow("half an hour's break covers six hours")
        << QStringList({"14.10.2004 (Do);07:00:00;10:00:00"}) << "14.10.2004 10:30" << true
        << QStringList({"360 break9", "405 autostop", "420 max10", "450 target"});
    // One minute less of a break and break6 is back, at 360 - 180 = 180.
    QTest::newRow("29 minutes do not cover six hours")
        << QStringList({"14.10.2004 (Do);07:00:00;10:00:00"}) << "14.10.2004 10:29" << true
        << QStringList({"180 break6", "360 break9", "405 autostop", "420 max10", "450 target"});
    // 3:00 + 2:30 = 330 minutes before, with breaks of 30 and 15 minutes: 45 in all, which keeps
    // both break hints away.
    QTest::newRow("two breaks cover nine hours")
        << QStringList({"14.10.2004 (Do);06:00:00;09:00:00", "14.10.2004 (Do);09:30:00;12:00:00"}) << "14.10.2004 12:15"
        << true << QStringList({"255 autostop", "270 max10", "450 target"});
    // The gap is neither break nor work: only the 120 minutes before it shift the limits, as in
    // 360 - 120 = 240.
    QTest::newRow("ten minutes are no break")
        << QStringList({"14.10.2004 (Do);07:00:00;09:00:00"}) << "14.10.2004 09:10" << true
        << QStringList({"240 break6", "420 break9", "450 target", "465 autostop", "480 max10"});
    // Same minutes as on a day without records. The 15 hours since yesterday's Geht are also long
    // enough for begin() to return nothing, as dayTimeline() demands.
    QTest::newRow("yesterday's records do not count")
        << QStringList({"13.10.2004 (Mi);07:00:00;17:00:00"}) << "14.10.2004 08:00" << true
        << QStringList({"360 break6", "450 target", "540 break9", "585 autostop", "600 max10"});
}

void TestWorkdayNotices::dayTimeline()
{
    QFETCH(QStringList, records);
    QFETCH(QString, come);
    QFETCH(bool, lawHints);
    QFETCH(QStringList, expected);
    FakeClock clock(at(come));
    WorkdayNotices notices;
    notices.setLawHints(lawHints);
    QVERIFY(notices.begin(WorkdayNotices::stints(logOf(records), berlin), clock.currentDateTime()).empty());

    const double target = 450;
    const double autoStop = 600;
    QStringList seen;
    // Ticks go on for an hour past the last notice, so that a repeated one would show up.
    for (int minute = 0; minute <= 660; ++minute) {
        clock.advanceSeconds(minute == 0 ? 0 : 60);
        const double elapsed = double(at(come).secsTo(clock.currentDateTime())) / 60.0;
        for (Notice notice : notices.tick(elapsed, elapsed >= target, autoStop))
            seen << QString::number(minute) + QLatin1Char(' ') + nameOf(notice);
    }
    QCOMPARE(seen, expected);
}

// A hidden window wakes only when the next notice or the target falls due: the same notices at the
// same minutes as ticks every minute.
void TestWorkdayNotices::hiddenWakeUps()
{
    QFETCH(QStringList, records);
    QFETCH(QString, come);
    QFETCH(bool, lawHints);
    QFETCH(QStringList, expected);
    WorkdayNotices notices;
    notices.setLawHints(lawHints);
    notices.begin(WorkdayNotices::stints(logOf(records), berlin), at(come));

    const double target = 450;
    const double autoStop = 600;
    QStringList seen;
    double elapsed = 0;
    QVERIFY(notices.tick(elapsed, false, autoStop).empty());
    // The rows expect at most five notices, so ten wake-ups are enough, and the bound keeps a
    // wrong due time from looping forever.
    for (int wakeUps = 0; wakeUps < 10; ++wakeUps) {
        // nextDueMinutes() is not told the target, so the earlier of the two is taken while the
        // target is still ahead. A negative value means that nothing more is due. On a day without
        // breaks this wakes at 360, 450, 540, 585 and 600.
        double next = notices.nextDueMinutes(elapsed, autoStop);
        if (elapsed < target && (next < 0 || target < next))
            next = target;
        if (next < 0)
            break;
        // Being woken for the minute just handled would make no progress.
        QVERIFY(next > elapsed);
        elapsed = next;
        // elapsed is a double here: a due time between two minutes would print with decimals and
        // fail the comparison.
        for (Notice notice : notices.tick(elapsed, elapsed >= target, autoStop))
            seen << QString::number(elapsed) + QLatin1Char(' ') + nameOf(notice);
    }
    QCOMPARE(seen, expected);
}

void TestWorkdayNotices::restPeriodAtKommt_data()
{
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QString>("come");
    QTest::addColumn<bool>("warns");
    const QString lateEvening = QStringLiteral("13.10.2004 (Mi);12:00:00;22:00:00");
    QTest::newRow("ten hours since Geht") << QStringList({lateEvening}) << "14.10.2004 08:00" << true;
    QTest::newRow("eleven hours exactly") << QStringList({lateEvening}) << "14.10.2004 09:00" << false;
    QTest::newRow("a minute short") << QStringList({lateEvening}) << "14.10.2004 08:59" << true;
    QTest::newRow("a day resumed at start-up") << QStringList({lateEvening}) << "14.10.2004 08:00" << true;
    // The 7:30 from 23:30 to 07:00 were too short, but they came before the day's first Kommt. The
    // Geht before 09:30 is one of today.
    QTest::newRow("after a break, the short rest is not said again")
        << QStringList({"13.10.2004 (Mi);14:00:00;23:30:00", "14.10.2004 (Do);07:00:00;09:00:00"}) << "14.10.2004 09:30"
        << false;
    QTest::newRow("a break today is no rest period")
        << QStringList({"13.10.2004 (Mi);08:00:00;17:00:00", "14.10.2004 (Do);07:00:00;10:00:00"}) << "14.10.2004 10:30"
        << false;
    // The shift ended today but belongs to 13.10., so the eight hours until 14:00 are a rest
    // between two days and not a break.
    QTest::newRow("after a night shift") << QStringList({"14.10.2004 (Do);22:00:00;06:00:00"}) << "14.10.2004 14:00"
                                         << true;
    // The last line would give 40 hours of rest, the latest Geht gives ten.
    QTest::newRow("the latest Geht counts, not the last line")
        << QStringList({lateEvening, "12.10.2004 (Di);08:00:00;16:00:00"}) << "14.10.2004 08:00" << true;
    QTest::newRow("empty log") << QStringList() << "14.10.2004 08:00" << false;
}

void TestWorkdayNotices::restPeriodAtKommt()
{
    QFETCH(QStringList, records);
    QFETCH(QString, come);
    QFETCH(bool, warns);
    WorkdayNotices notices;
    const auto said = notices.begin(WorkdayNotices::stints(logOf(records), berlin), at(come));
    // A failed QCOMPARE leaves the function, so front() is reached only when there is an element.
    QCOMPARE(said.size(), warns ? size_t(1) : size_t(0));
    if (warns)
        QCOMPARE(said.front(), Notice::RestPeriod);

    // The same records with law hints off: silence even in the rows that warn.
    WorkdayNotices quiet;
    quiet.setLawHints(false);
    QVERIFY(quiet.begin(WorkdayNotices::stints(logOf(records), berlin), at(come)).empty());
}

void TestWorkdayNotices::lawHintsComeOncePerDay()
{
    FakeClock clock(at("14.10.2004 08:00"));
    WorkdayNotices notices;
    notices.begin({}, clock.currentDateTime());
    // This tick comes a minute after the hint fell due at 360: a late tick still brings it, and
    // the next one does not repeat it.
    QCOMPARE(notices.tick(361, false, 600), std::vector<Notice>({Notice::BreakAfterSix}));
    QVERIFY(notices.tick(362, false, 600).empty());

    // Geht for ten minutes and Kommt again: the hint was said; target and automatic stop start anew.
    clock.advanceSeconds(6 * 3600 + 10 * 60);
    // It is 14:10 now. Ten minutes are no break, so the 360 minutes before still count and tick(1)
    // is past six hours again, yet must stay silent.
    const LogRows rows = logOf({"14.10.2004 (Do);08:00:00;14:00:00"});
    QVERIFY(notices.begin(WorkdayNotices::stints(rows, berlin), clock.currentDateTime()).empty());
    QCOMPARE(notices.tick(1, false, 600), std::vector<Notice>());
    // Six hours before and almost four now: the automatic stop of the day's work is near too.
    QCOMPARE(notices.tick(239, false, 600), std::vector<Notice>({Notice::AutoStopSoon, Notice::BreakAfterNine}));
    QCOMPARE(notices.tick(240, false, 600), std::vector<Notice>({Notice::DailyMaximum}));
    // The target follows the flag passed by the caller, not a limit known to tick().
    QCOMPARE(notices.tick(450, true, 600), std::vector<Notice>({Notice::TargetReached}));

    // The next day says everything again.
    clock.advanceSeconds(24 * 3600);
    // 14:10 on the next day: the stints are yesterday's, so the work counts from zero again.
    notices.begin(WorkdayNotices::stints(rows, berlin), clock.currentDateTime());
    QCOMPARE(notices.tick(361, true, 600), std::vector<Notice>({Notice::TargetReached, Notice::BreakAfterSix}));
}

void TestWorkdayNotices::hintsFollowTheDaysProfile_data()
{
    QTest::addColumn<ProtectionProfiles::Profile>("profile");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QString>("come");
    QTest::addColumn<QStringList>("expected");
    const ProtectionProfiles::Profile young = ProtectionProfiles::Profile::Young;
    // Yesterday's work ended at 20:30.
    QTest::newRow("adults") << ProtectionProfiles::Profile::Adults << QDate() << "14.10.2004 08:00"
                            << QStringList({"360 break6", "540 break9", "600 max10"});
    // 20:30 to 08:00 is 11:30, enough for the 11 hours of the other profiles but short of the 12
    // for the young. At 08:30 in the next row the 12 hours are just reached.
    QTest::newRow("young workers") << young << QDate() << "14.10.2004 08:00"
                                   << QStringList({"rest", "270 break6", "360 break9", "480 max10"});
    QTest::newRow("young workers after 12 hours")
        << young << QDate() << "14.10.2004 08:30" << QStringList({"270 break6", "360 break9", "480 max10"});
    // The maximum is 8:30 here, minute 510. No break9 is expected, although the ticks run on to
    // 660.
    QTest::newRow("expectant mothers") << ProtectionProfiles::Profile::Maternity << QDate() << "14.10.2004 08:00"
                                       << QStringList({"360 break6", "510 max10"});
    // The day of Kommt decides: the rest is measured against 12 hours although the profile did not
    // hold yet when yesterday's work ended.
    QTest::newRow("a profile from today") << young << QDate(2004, 10, 14) << "14.10.2004 08:00"
                                          << QStringList({"rest", "270 break6", "360 break9", "480 max10"});
    QTest::newRow("a profile from tomorrow")
        << young << QDate(2004, 10, 15) << "14.10.2004 08:00" << QStringList({"360 break6", "540 break9", "600 max10"});
}

void TestWorkdayNotices::hintsFollowTheDaysProfile()
{
    QFETCH(ProtectionProfiles::Profile, profile);
    QFETCH(QDate, from);
    QFETCH(QString, come);
    QFETCH(QStringList, expected);
    ProtectionProfiles profiles;
    profiles.add(from, profile);
    WorkdayNotices notices;
    notices.setProfiles(profiles);
    QStringList seen;
    // What begin() returns is noted without a minute, which is why "rest" stands alone in the
    // table.
    for (Notice notice :
         notices.begin(WorkdayNotices::stints(logOf({"13.10.2004 (Mi);12:00:00;20:30:00"}), berlin), at(come)))
        seen << nameOf(notice);
    // With the flag false and an automatic stop of 0, neither target nor automatic stop is
    // expected, which leaves the law hints alone in the list.
    for (int minute = 1; minute <= 660; ++minute) {
        for (Notice notice : notices.tick(minute, false, 0))
            seen << QString::number(minute) + QLatin1Char(' ') + nameOf(notice);
    }
    QCOMPARE(seen, expected);
}

QTEST_GUILESS_MAIN(TestWorkdayNotices)
#include "tst_workdaynotices.moc"
