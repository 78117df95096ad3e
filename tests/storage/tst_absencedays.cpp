#include "AbsenceDays.h"
#include "DayTargets.h"

#include <QLocale>
#include <QTest>

class TestAbsenceDays : public QObject {
    Q_OBJECT

private slots:
    void recordsOfARange_data();
    void recordsOfARange();
};

void TestAbsenceDays::recordsOfARange_data()
{
    QTest::addColumn<bool>("planOn");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("records");

    // Plan: Monday to Thursday 8, Friday 5, Saturday 4, Sunday 0; hours field 7.5; Land Nordrhein-Westfalen.
    QTest::newRow("one day") << false << QDate(2025, 3, 3) << QDate(2025, 3, 3) << "Urlaub"
                             << QStringList{"03.03.2025 (Mo)|||+0:00|Urlaub"};
    QTest::newRow("weekend skipped") << false << QDate(2025, 3, 7) << QDate(2025, 3, 10) << "Krank"
                                     << QStringList{"07.03.2025 (Fr)|||+0:00|Krank", "10.03.2025 (Mo)|||+0:00|Krank"};
    QTest::newRow("holiday skipped") << false << QDate(2025, 4, 17) << QDate(2025, 4, 22) << "Urlaub"
                                     << QStringList{"17.04.2025 (Do)|||+0:00|Urlaub", "22.04.2025 (Di)|||+0:00|Urlaub"};
    QTest::newRow("Gleittag takes the hours field") << false << QDate(2025, 3, 3) << QDate(2025, 3, 3) << "Gleittag"
                                                    << QStringList{"03.03.2025 (Mo)|||-7:30|Gleittag"};
    QTest::newRow("Gleittag takes the plan")
        << true << QDate(2025, 3, 7) << QDate(2025, 3, 8) << "Gleittag"
        << QStringList{"07.03.2025 (Fr)|||-5:00|Gleittag", "08.03.2025 (Sa)|||-4:00|Gleittag"};
    QTest::newRow("plan: Sunday off") << true << QDate(2025, 3, 9) << QDate(2025, 3, 9) << "Dienstreise"
                                      << QStringList{};
    QTest::newRow("reversed range") << false << QDate(2025, 3, 5) << QDate(2025, 3, 3) << "Urlaub" << QStringList{};
}

void TestAbsenceDays::recordsOfARange()
{
    QFETCH(bool, planOn);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, kind);
    QFETCH(QStringList, records);

    WeeklyPlan plan;
    plan.enabled = planOn;
    for (int day = 1; day <= 4; ++day)
        plan.setHours(day, QStringLiteral("8"));
    plan.setHours(5, QStringLiteral("5"));
    plan.setHours(6, QStringLiteral("4"));
    plan.setHours(7, QStringLiteral("0"));
    const DayTargets targets(plan, QStringLiteral("NW"), PublicHolidays::Options());
    QStringList found;
    for (const QStringList& fields :
         AbsenceDays::records(from, to, kind, targets, QStringLiteral("7.5"), QLocale(QLocale::German)))
        found << fields.join(QLatin1Char('|'));
    QCOMPARE(found, records);
}

QTEST_GUILESS_MAIN(TestAbsenceDays)
#include "tst_absencedays.moc"
