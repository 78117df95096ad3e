/*
 * Checks the leave account: how many days a year grants, what the log's records take from them,
 * what is carried into the next year and when that expires. The tests write their logs as short
 * texts, turn them into table rows and feed them to an account with a given plan and policy. They
 * mostly compare the finished German status lines, so counting and wording are tested together.
 * One test keeps a single account through a growing log and holds it against new accounts, since
 * answers given earlier must not spoil later ones.
 */
#include "LeaveAccount.h"
#include "LeaveStatus.h"
#include "LogRows.h"

#include <QTest>

namespace {
// One record of the job on every calendar day from first to last, weekends and holidays included:
// the account has to skip them itself.
QStringList range(const QString& first, const QString& last, const QString& job)
{
    // Both ends belong to the range: 02.06.2025 to 23.06.2025 gives 22 records, of which the
    // account should count 15.
    const QDate to = QDate::fromString(last, QStringLiteral("dd.MM.yyyy"));
    QStringList records;
    for (QDate date = QDate::fromString(first, QStringLiteral("dd.MM.yyyy")); date <= to; date = date.addDays(1))
        records << date.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(';') + job;
    return records;
}

// Each record has to be a date and a job separated by a semicolon, as both parts are read without
// a check. Blanks around the job are passed on, so it is the account that has to cope with them.
LogRows rowsOf(const QStringList& records)
{
    LogRows rows;
    for (const QString& record : records) {
        const QStringList fields = record.split(QLatin1Char(';'));
        rows.appendRecord({fields.at(0), QString(), QString(), QStringLiteral("+0:00"), fields.at(1)});
    }
    return rows;
}

// "2025:30 2027:28" becomes 30 days from 2025 on and 28 from 2027 on. An empty text gives no
// periods, which the tests use for an unset entitlement.
QList<LeavePolicy::Period> periods(const QString& text)
{
    QList<LeavePolicy::Period> result;
    for (const QString& period : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        result << LeavePolicy::Period{period.section(QLatin1Char(':'), 0, 0).toInt(),
                                      period.section(QLatin1Char(':'), 1).toDouble()};
    return result;
}

// Days of every Land only, with the hours field's 8 hours from Monday to Friday unless a plan is given.
DayTargets targetsWith(const QString& plan)
{
    // An empty plan leaves the weekly plan switched off, so the hours given to the account decide.
    // Otherwise the seven numbers are the hours from Monday to Sunday, and a missing one counts as
    // 0.
    WeeklyPlan weekly;
    weekly.enabled = !plan.isEmpty();
    const QStringList hours = plan.split(QLatin1Char(' '));
    for (int day = 1; day <= 7 && weekly.enabled; ++day)
        weekly.setHours(day, hours.value(day - 1, QStringLiteral("0")));
    return DayTargets(weekly, QString(), PublicHolidays::Options());
}

// Leave in June 2025 that leaves 5 of the 20 days for 2026: 2 to 23 June without Whit Monday is 15 days.
const QStringList leave2025 = range(QStringLiteral("02.06.2025"), QStringLiteral("23.06.2025"), QStringLiteral("Urlaub"));
} // namespace

class TestLeaveAccount : public QObject {
    Q_OBJECT

private slots:
    void entitlement_data();
    void entitlement();
    void leaveYears_data();
    void leaveYears();
    void sickDayUsesNoLeave();
    void askedAgainAsTheLogGrows_data();
    void askedAgainAsTheLogGrows();
    void numbers_data();
    void numbers();
};

void TestLeaveAccount::entitlement_data()
{
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QString>("periods");
    QTest::addColumn<QDate>("employedSince");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("days");

    // Without periods the year grants four weeks of the plan's working days: 4 x 5 = 20, and 24 or
    // 16 with six or four days a week.
    QTest::newRow("unset, five days") << "" << "" << QDate() << 2026 << "20";
    QTest::newRow("unset, six days") << "8 8 8 8 8 4 0" << "" << QDate() << 2026 << "24";
    QTest::newRow("unset, four days") << "10 10 10 10 0 0 0" << "" << QDate() << 2026 << "16";
    // 1 January 2026 is a holiday and a Thursday: Thursday is still a working day of the plan.
    QTest::newRow("unset, holiday on a plan day") << "8 8 8 8 0 0 0" << "" << QDate() << 2026 << "16";
    // A period holds from its first year until the next one starts, so 2026 still has the 30 days
    // of 2025. A year before the first period falls back to the unset amount.
    QTest::newRow("before the first period") << "" << "2025:30 2027:28" << QDate() << 2024 << "20";
    QTest::newRow("first period") << "" << "2025:30 2027:28" << QDate() << 2026 << "30";
    QTest::newRow("second period") << "" << "2025:30 2027:28" << QDate() << 2030 << "28";
    // Six full months are left, so nothing is cut. One day later only August to December are full
    // months, and each gives a twelfth: 30 x 5 / 12 = 12.5.
    QTest::newRow("start 1 July: whole year") << "" << "2026:30" << QDate(2026, 7, 1) << 2026 << "30";
    QTest::newRow("start 2 July: 5 months, 12.5 rounded up") << "" << "2026:30" << QDate(2026, 7, 2) << 2026 << "13";
    // 20 x 5 / 12 = 8.33: a fraction below one half is neither rounded nor dropped, while one half
    // or more goes up to a whole day.
    QTest::newRow("start 1 August: 5 months, a third kept") << "" << "" << QDate(2026, 8, 1) << 2026 << "8,33";
    QTest::newRow("start 15 August: 4 months, 6.67 rounded up") << "" << "" << QDate(2026, 8, 15) << 2026 << "7";
    // No full month is left in the year, so there is nothing to take a twelfth of.
    QTest::newRow("start 31 December") << "" << "2026:30" << QDate(2026, 12, 31) << 2026 << "0";
    QTest::newRow("year before the start") << "" << "2026:30" << QDate(2026, 3, 1) << 2025 << "0";
    // The cut applies to the year of the start only; the next one grants everything.
    QTest::newRow("year after a late start") << "" << "2026:30" << QDate(2026, 12, 1) << 2027 << "30";
}

void TestLeaveAccount::entitlement()
{
    QFETCH(QString, plan);
    QFETCH(QString, periods);
    QFETCH(QDate, employedSince);
    QFETCH(int, year);
    QFETCH(QString, days);

    LeavePolicy policy;
    // The leading :: is needed, as the fetched variable of the same name hides the function here.
    policy.entitlement = ::periods(periods);
    policy.employedSince = employedSince;
    // No records are added: the entitlement follows from the plan, the periods and the start date
    // alone.
    const LeaveAccount account(targetsWith(plan), QStringLiteral("8"), policy);
    QCOMPARE(LeaveStatus::number(account.entitlement(year)), days);
}

void TestLeaveAccount::leaveYears_data()
{
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QString>("periods");
    QTest::addColumn<QDate>("employedSince");
    QTest::addColumn<bool>("carryKept");
    QTest::addColumn<int>("year");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("leaveLine");
    QTest::addColumn<QString>("sickLine");

    // With an empty log there is no earlier year to carry a rest from. The rows named "years
    // ahead" therefore hold one Job record in 2025, which uses no leave but makes that year count.
    QTest::newRow("no records at all")
        << QStringList() << "" << QDate() << false << 2026 << QDate(2026, 6, 1)
        << "Urlaub 2026: Anspruch 20, genommen 0, geplant 0, übrig 20" << "Krank 2026: 0 Tage";
    // 4 to 17 May 2026 holds two weekends and Ascension (14 May); 24 to 27 December holds Christmas
    // and a weekend.
    QTest::newRow("taken, planned, weekends and holidays skipped")
        << range("04.05.2026", "17.05.2026", "Urlaub") + range("24.12.2026", "27.12.2026", "Urlaub") << ""
        << QDate() << false << 2026 << QDate(2026, 5, 8)
        << "Urlaub 2026: Anspruch 20, genommen 5, geplant 5, übrig 10" << "Krank 2026: 0 Tage";
    // Monday to Friday would be five days, but the sick Wednesday is given back. The sick Saturday
    // is no working day and does not count, which leaves one.
    QTest::newRow("Krank beside Urlaub, Krank on a Saturday")
        << range("02.03.2026", "06.03.2026", "Urlaub") + QStringList{"04.03.2026;Krank", "07.03.2026;Krank"} << ""
        << QDate() << false << 2026 << QDate(2026, 12, 31)
        << "Urlaub 2026: Anspruch 20, genommen 4, geplant 0, übrig 16" << "Krank 2026: 1 Tag";
    // Today counts as taken: 0.5 + 1 + 1 = 2.5 days up to 11 March. The two halves on 12 March,
    // one with blanks around it, make one planned day, and a Gleittag uses no leave.
    QTest::newRow("half days")
        << QStringList{"06.03.2026;Urlaub (halber Tag)", "09.03.2026;Gleittag (halber Tag)", "10.03.2026;Urlaub",
                       "11.03.2026;Urlaub", "12.03.2026; Urlaub (halber Tag) ", "12.03.2026;Urlaub (halber Tag)",
                       "13.03.2026;Gleittag"}
        << "" << QDate() << false << 2026 << QDate(2026, 3, 11)
        << "Urlaub 2026: Anspruch 20, genommen 2,5, geplant 1, übrig 16,5" << "Krank 2026: 0 Tage";
    // A date can use one day at most, whether it is booked whole twice or whole and half.
    QTest::newRow("a day booked twice is one day")
        << QStringList{"10.03.2026;Urlaub", "10.03.2026;Urlaub", "11.03.2026;Urlaub", "11.03.2026;Urlaub (halber Tag)"}
        << "" << QDate() << false << 2026 << QDate(2026, 12, 31)
        << "Urlaub 2026: Anspruch 20, genommen 2, geplant 0, übrig 18"
        << "Krank 2026: 0 Tage";
    // The job has to match exactly: neither a longer word that begins with Urlaub nor a lower-case
    // one counts.
    QTest::newRow("other jobs are no leave")
        << QStringList{"02.03.2026;Urlaubsvertretung", "03.03.2026;Dienstreise", "04.03.2026;urlaub"} << ""
        << QDate() << false << 2026 << QDate(2026, 12, 31)
        << "Urlaub 2026: Anspruch 20, genommen 0, geplant 0, übrig 20" << "Krank 2026: 0 Tage";
    // The rest has not expired yet, so it is still part of what is left: 20 + 5 - 3 = 22.
    QTest::newRow("carried rest before its expiry")
        << leave2025 + range("02.02.2026", "04.02.2026", "Urlaub") << "" << QDate() << false << 2026
        << QDate(2026, 2, 15)
        << "Urlaub 2026: Anspruch 20, Rest aus 2025 5 (verfällt 31.03.2026), genommen 3, geplant 0, übrig 22"
        << "Krank 2026: 0 Tage";
    // The three days in February come out of the carried five. The other two expire, and the
    // year's own 20 stay whole.
    QTest::newRow("carried rest used first, the rest expired")
        << leave2025 + range("02.02.2026", "04.02.2026", "Urlaub") << "" << QDate() << false << 2026
        << QDate(2026, 6, 1)
        << "Urlaub 2026: Anspruch 20, Rest aus 2025 5 (davon 2 verfallen am 31.03.2026), genommen 3, geplant 0, "
           "übrig 20"
        << "Krank 2026: 0 Tage";
    // Both days fall within the period and use the rest, so 3 of the 5 expire and none of the 20
    // are touched.
    QTest::newRow("expiry day itself still uses the rest")
        << leave2025 + range("30.03.2026", "31.03.2026", "Urlaub") << "" << QDate() << false << 2026
        << QDate(2026, 4, 1)
        << "Urlaub 2026: Anspruch 20, Rest aus 2025 5 (davon 3 verfallen am 31.03.2026), genommen 2, geplant 0, "
           "übrig 20"
        << "Krank 2026: 0 Tage";
    // Until the evening of the expiry day the rest is still there.
    QTest::newRow("on the expiry day")
        << leave2025 + range("02.02.2026", "04.02.2026", "Urlaub") << "" << QDate() << false << 2026
        << QDate(2026, 3, 31)
        << "Urlaub 2026: Anspruch 20, Rest aus 2025 5 (verfällt 31.03.2026), genommen 3, geplant 0, übrig 22"
        << "Krank 2026: 0 Tage";
    // All five days lie after the expiry and come from the year's own days: 20 - 5 = 15.
    QTest::newRow("leave after the expiry uses none of the rest")
        << leave2025 + range("13.04.2026", "17.04.2026", "Urlaub") << "" << QDate() << false << 2026
        << QDate(2026, 12, 31)
        << "Urlaub 2026: Anspruch 20, Rest aus 2025 5 (davon 5 verfallen am 31.03.2026), genommen 5, geplant 0, "
           "übrig 15"
        << "Krank 2026: 0 Tage";
    // Ten days use the five carried ones first and then five of the year's own. Nothing is left to
    // expire, so the line mentions no expiry.
    QTest::newRow("rest used up before its expiry")
        << leave2025 + range("02.02.2026", "13.02.2026", "Urlaub") << "" << QDate() << false << 2026
        << QDate(2026, 6, 1) << "Urlaub 2026: Anspruch 20, Rest aus 2025 5, genommen 10, geplant 0, übrig 15"
        << "Krank 2026: 0 Tage";
    // With carryKept the two unused days survive March: 5 + 20 - 3 = 22.
    QTest::newRow("verfällt nicht")
        << leave2025 + range("02.02.2026", "04.02.2026", "Urlaub") << "" << QDate() << true << 2026
        << QDate(2026, 6, 1) << "Urlaub 2026: Anspruch 20, Rest aus 2025 5, genommen 3, geplant 0, übrig 22"
        << "Krank 2026: 0 Tage";
    // 2026 has no records and still passes on its 20 days. The 5 from 2025 expired during 2026 and
    // are not among them.
    QTest::newRow("a year without records after one with")
        << leave2025 << "" << QDate() << false << 2027 << QDate(2027, 6, 1)
        << "Urlaub 2027: Anspruch 20, Rest aus 2026 20 (davon 20 verfallen am 31.03.2027), genommen 0, geplant 0, "
           "übrig 20"
        << "Krank 2027: 0 Tage";
    // Here the 5 from 2025 stay, so 2027 receives 5 + 20 = 25 and has 45 in all.
    QTest::newRow("a year without records, verfällt nicht")
        << leave2025 << "" << QDate() << true << 2027 << QDate(2027, 6, 1)
        << "Urlaub 2027: Anspruch 20, Rest aus 2026 25, genommen 0, geplant 0, übrig 45" << "Krank 2027: 0 Tage";
    // Asked on 02.03.2026 about any year: the rest of 2025 expires on 31.03.2026 and never reaches 2027.
    QTest::newRow("years ahead: 2025") << QStringList{"06.01.2025;Job"} << "" << QDate() << false << 2025
                                       << QDate(2026, 3, 2)
                                       << "Urlaub 2025: Anspruch 20, genommen 0, geplant 0, übrig 20"
                                       << "Krank 2025: 0 Tage";
    // 2025 used nothing and passes on all 20 days, which on 2 March have not expired: 20 + 20 =
    // 40.
    QTest::newRow("years ahead: 2026")
        << QStringList{"06.01.2025;Job"} << "" << QDate() << false << 2026 << QDate(2026, 3, 2)
        << "Urlaub 2026: Anspruch 20, Rest aus 2025 20 (verfällt 31.03.2026), genommen 0, geplant 0, übrig 40"
        << "Krank 2026: 0 Tage";
    QTest::newRow("years ahead: 2027")
        << QStringList{"06.01.2025;Job"} << "" << QDate() << false << 2027 << QDate(2026, 3, 2)
        << "Urlaub 2027: Anspruch 20, Rest aus 2026 20 (verfällt 31.03.2027), genommen 0, geplant 0, übrig 40"
        << "Krank 2027: 0 Tage";
    // Looking further ahead adds nothing: each year receives at most what the year before it
    // granted.
    QTest::newRow("years ahead: 2028")
        << QStringList{"06.01.2025;Job"} << "" << QDate() << false << 2028 << QDate(2026, 3, 2)
        << "Urlaub 2028: Anspruch 20, Rest aus 2027 20 (verfällt 31.03.2028), genommen 0, geplant 0, übrig 40"
        << "Krank 2028: 0 Tage";
    // 30.03. to 03.04.2026 without Good Friday: two days still from the rest, two planned after it expired.
    QTest::newRow("years ahead: planned leave around the expiry, that year")
        << QStringList{"06.01.2025;Job"} + range("30.03.2026", "03.04.2026", "Urlaub") << "" << QDate() << false << 2026
        << QDate(2026, 3, 2)
        << "Urlaub 2026: Anspruch 20, Rest aus 2025 20 (verfällt 31.03.2026), genommen 0, geplant 4, übrig 36"
        << "Krank 2026: 0 Tage";
    // The two days in April are taken from the 20 of 2026, so 18 are carried: 18 + 20 = 38. The
    // two in March used the rest of 2025 and cost 2026 nothing.
    QTest::newRow("years ahead: planned leave around the expiry, the year after")
        << QStringList{"06.01.2025;Job"} + range("30.03.2026", "03.04.2026", "Urlaub") << "" << QDate() << false << 2027
        << QDate(2026, 3, 2)
        << "Urlaub 2027: Anspruch 20, Rest aus 2026 18 (verfällt 31.03.2027), genommen 0, geplant 0, übrig 38"
        << "Krank 2027: 0 Tage";
    // Without an expiry the rests add up: 20 each from 2025, 2026 and 2027 make 60.
    QTest::newRow("years ahead: verfällt nicht")
        << QStringList{"06.01.2025;Job"} << "" << QDate() << true << 2028 << QDate(2026, 3, 2)
        << "Urlaub 2028: Anspruch 20, Rest aus 2027 60, genommen 0, geplant 0, übrig 80"
        << "Krank 2028: 0 Tage";
    // September to December are the full months: 30 x 4 / 12 = 10, less one day taken. The leave
    // of 2025 lies before the start, in a year that grants nothing, and is not carried over as a
    // debt.
    QTest::newRow("mid-year start")
        << QStringList{"01.09.2025;Urlaub", "01.09.2026;Urlaub"} << "2026:30" << QDate(2026, 8, 15) << false << 2026
        << QDate(2026, 12, 31) << "Urlaub 2026: Anspruch 10, genommen 1, geplant 0, übrig 9" << "Krank 2026: 0 Tage";
    // The rest of the shortened year, 10 - 1 = 9, is carried like any other, beside the full 30
    // days.
    QTest::newRow("the year after a mid-year start")
        << QStringList{"01.09.2025;Urlaub", "01.09.2026;Urlaub"} << "2026:30" << QDate(2026, 8, 15) << false << 2027
        << QDate(2027, 1, 10)
        << "Urlaub 2027: Anspruch 30, Rest aus 2026 9 (verfällt 31.03.2027), genommen 0, geplant 0, übrig 39"
        << "Krank 2027: 0 Tage";
    // The range holds 43 working days against 20 granted. The carried rest stops at zero, so 2026
    // does not start with 23 days of debt.
    QTest::newRow("more taken than there was: nothing carried")
        << range("01.06.2025", "31.07.2025", "Urlaub") << "" << QDate() << false << 2026 << QDate(2026, 6, 1)
        << "Urlaub 2026: Anspruch 20, genommen 0, geplant 0, übrig 20" << "Krank 2026: 0 Tage";
}

void TestLeaveAccount::leaveYears()
{
    QFETCH(QStringList, log);
    QFETCH(QString, periods);
    QFETCH(QDate, employedSince);
    QFETCH(bool, carryKept);
    QFETCH(int, year);
    QFETCH(QDate, today);
    QFETCH(QString, leaveLine);
    QFETCH(QString, sickLine);

    // The expiry date is left at the policy's default, which the rows expect to be 31 March.
    LeavePolicy policy;
    policy.entitlement = ::periods(periods);
    policy.employedSince = employedSince;
    policy.carryKept = carryKept;
    LeaveAccount account(targetsWith(QString()), QStringLiteral("8"), policy);
    account.addRecords(rowsOf(log));
    // Both lines come from one answer, so the leave and the sick days are for the same year and
    // the same today.
    const LeaveYear leave = account.year(year, today);
    QCOMPARE(LeaveStatus::leaveLine(leave), leaveLine);
    QCOMPARE(LeaveStatus::sickLine(leave), sickLine);
}

void TestLeaveAccount::sickDayUsesNoLeave()
{
    LeaveAccount account(targetsWith(QString()), QStringLiteral("8"), LeavePolicy());
    // The first two records share a date, with Krank in front, and 7 March is a Saturday: sickness
    // takes the leave away, and a weekend never uses any.
    account.addRecords(rowsOf({"04.03.2026;Krank", "04.03.2026;Urlaub", "05.03.2026;Urlaub (halber Tag)",
                               "07.03.2026;Urlaub"}));
    QCOMPARE(account.day(QDate(2026, 3, 4)).sick, true);
    QCOMPARE(account.day(QDate(2026, 3, 4)).leave, 0.0);
    QCOMPARE(account.day(QDate(2026, 3, 5)).leave, 0.5);
    QCOMPARE(account.day(QDate(2026, 3, 7)).leave, 0.0);
    // Asked before any of these dates, so the half day is still only planned, yet it already
    // lowers what is left: 20 - 0.5 = 19.5.
    QCOMPARE(LeaveStatus::leftLine(account.year(2026, QDate(2026, 3, 1))), QStringLiteral("Urlaub übrig: 19,5 Tage"));
}

void TestLeaveAccount::askedAgainAsTheLogGrows_data()
{
    QTest::addColumn<int>("expiryMonth");
    QTest::addColumn<bool>("carryKept");
    // The ordinary rule, in which a record changes later years only through the part of the rest
    // that is still valid.
    QTest::newRow("carry expiring at the end of March") << 3 << false;
    // Expiring on the year's last day: the year's rest differs on that day and after it.
    QTest::newRow("carry expiring on the last day of the year") << 12 << false;
    // Every record then changes what each later year receives.
    QTest::newRow("carry kept") << 3 << true;
}

// One account asked again and again while records come in, as the window asks it at every change,
// answers as an account that is given every record at once.
void TestLeaveAccount::askedAgainAsTheLogGrows()
{
    QFETCH(int, expiryMonth);
    QFETCH(bool, carryKept);
    // Records that come in, followed by the question asked after them; an empty list asks again
    // about an unchanged log.
    struct Step {
        QStringList added;
        int year;
        QDate today;
    };
    // The order matters. After a first answer, records arrive in the year before, in the following
    // one, in 2023 ahead of all others, and in the asked year itself. Then only today changes,
    // across the turn of the year, the question goes back to an earlier year, and the last step
    // reaches a year not asked before.
    const QList<Step> steps{
        {leave2025, 2027, QDate(2027, 6, 15)},
        {{"24.12.2025;Urlaub"}, 2027, QDate(2027, 6, 15)},
        {{"10.03.2026;Urlaub", "11.03.2026;Krank"}, 2027, QDate(2027, 6, 15)},
        {{"06.06.2023;Urlaub"}, 2027, QDate(2027, 6, 15)},
        {{"09.06.2027;Urlaub (halber Tag)"}, 2027, QDate(2027, 6, 15)},
        {{}, 2027, QDate(2026, 12, 31)},
        {{}, 2027, QDate(2027, 1, 1)},
        {{}, 2026, QDate(2026, 3, 1)},
        {{"08.06.2026;Urlaub"}, 2028, QDate(2028, 2, 1)},
    };
    LeavePolicy policy;
    policy.expiryMonth = expiryMonth;
    policy.carryKept = carryKept;
    // Lives through all the steps, unlike fresh below, so whatever it keeps from one answer meets
    // the next records.
    LeaveAccount asked(targetsWith(QString()), QStringLiteral("8"), policy);
    QStringList log;
    for (const Step& step : steps) {
        // Grows in step with the account: fresh gets the whole log, asked only the new part.
        log += step.added;
        asked.addRecords(rowsOf(step.added));
        LeaveAccount fresh(targetsWith(QString()), QStringLiteral("8"), policy);
        fresh.addRecords(rowsOf(log));
        const LeaveYear answer = asked.year(step.year, step.today);
        const LeaveYear expected = fresh.year(step.year, step.today);
        // Names the year and the day in the failure message, as the loop itself does not show
        // which step failed.
        const QString where = QStringLiteral("%1 on %2").arg(step.year).arg(step.today.toString(Qt::ISODate));
        // The numbers are compared exactly and before the texts, because the texts round to two
        // decimals and could hide a small difference.
        QVERIFY2(answer.carriedIn == expected.carriedIn && answer.left() == expected.left(), qPrintable(where));
        QCOMPARE(LeaveStatus::leaveLine(answer), LeaveStatus::leaveLine(expected));
    }
}

void TestLeaveAccount::numbers_data()
{
    QTest::addColumn<double>("days");
    QTest::addColumn<QString>("text");

    // The singular belongs to exactly one day; a half and zero both take the plural.
    QTest::newRow("one") << 1.0 << "1 Tag";
    QTest::newRow("half") << 0.5 << "0,5 Tage";
    QTest::newRow("none") << 0.0 << "0 Tage";
    QTest::newRow("many with a half") << 12.5 << "12,5 Tage";
    // Overdrawn leave keeps its minus sign in front of the number.
    QTest::newRow("overdrawn") << -2.5 << "-2,5 Tage";
    // 20 / 3 = 6.666... is rounded to two decimals, with a comma as the decimal sign.
    QTest::newRow("a third") << 20.0 / 3 << "6,67 Tage";
}

void TestLeaveAccount::numbers()
{
    QFETCH(double, days);
    QFETCH(QString, text);
    QCOMPARE(LeaveStatus::days(days), text);
}

QTEST_GUILESS_MAIN(TestLeaveAccount)
#include "tst_leaveaccount.moc"
