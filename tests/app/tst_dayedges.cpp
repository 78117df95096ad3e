#include "StempuhrFixture.h"

#include <QTimeZone>

namespace {
QDateTime berlin(const QDate& date, int hour, int minute, int second = 0)
{
    return QDateTime(date, QTime(hour, minute, second), QTimeZone("Europe/Berlin"));
}

const QDate friday(2026, 3, 6);
const QDate saturday(2026, 3, 7);

QByteArray config(const QByteArray& hours, const QByteArray& autoStop = "10.0")
{
    return hours + "\nclosed\n08:00:00\n" + autoStop + "\nJob\ntimes.csv\n;\n01\n0\n";
}

// Mo-Fr 8 h, Saturday none; with periods, Saturday has 6 h from 7 March 2026 on.
QByteArray settings(bool plan, bool periods, bool legalBreaks, const QByteArray& dayChange)
{
    QByteArray ini = "[day]\nchange=" + dayChange + "\nlegalBreaks=" + (legalBreaks ? "true" : "false") + "\n";
    if (plan)
        ini += "[plan]\nenabled=true\nmo=8\ndi=8\nmi=8\ndo=8\nfr=8\nsa=0\nso=0\n";
    if (periods)
        ini += "[periods]\ncount=1\n1\\from=2026-03-07\n1\\enabled=true\n"
               "1\\mo=8\n1\\di=8\n1\\mi=8\n1\\do=8\n1\\fr=8\n1\\sa=6\n1\\so=0\n";
    return ini;
}
} // namespace

// The edges of a working day in the real window: the day change, summer time, plans and the legal
// breaks together. Each record is placed on the day its writer meant and carries its share of that
// day's target, so the table, the account and the next Kommt read back what the window wrote.
class TestDayEdges : public QObject {
    Q_OBJECT

private slots:
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void stintsAcrossTheDayChange_data();
    void stintsAcrossTheDayChange();
    void nightResumedAfterARestart_data();
    void nightResumedAfterARestart();
    void localZoneWithoutAName();
    void recordsAreReadOnTheirWritersDay_data();
    void recordsAreReadOnTheirWritersDay();

private:
    void startWithSettings(const QByteArray& ini, const QByteArray& nineLines)
    {
        QVERIFY(QDir(f.home->path()).mkpath(QStringLiteral(".config/stempuhr")));
        f.writeFile(QStringLiteral(".config/stempuhr/stempuhr.ini"), ini);
        f.startWith(nineLines);
    }
    void clickAt(const QDateTime& moment)
    {
        f.clock->set(moment);
        f.tick();
        f.clickComeGo();
    }

    StempuhrFixture f;
};

void TestDayEdges::stintsAcrossTheDayChange_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QList<QDateTime>>("stamps");
    QTest::addColumn<QByteArray>("log");

    // Friday 18:00 to 23:50 and from Saturday 00:00:00 to 03:30: 9:20 with a break of ten minutes,
    // which the law does not count, so 8:50 with the legal breaks on.
    const QList<QDateTime> night{berlin(friday, 18, 0), berlin(friday, 23, 50), berlin(saturday, 0, 0),
                                 berlin(saturday, 3, 30)};
    const QByteArray fri = "06.03.2026 (Fr);18:00:00;23:50:00;";
    const QByteArray sat = "07.03.2026 (Sa);00:00:00;03:30:00;";
    struct Combination {
        const char* name;
        bool plan;
        bool legalBreaks;
        const char* dayChange;
        QByteArray overtime;
    };
    // At midnight the Saturday stint is Saturday's first (in its plan period: 6 h); at 04:00 it
    // continues Friday, whose target (8 h with the plan) is charged once.
    const Combination combinations[] = {
        {"midnight", false, false, "00:00", "-1:40;Job\n" + sat + "-4:00;Job\n"},
        {"midnight, legal breaks", false, true, "00:00", "-1:40;Job\n" + sat + "-4:00;Job\n"},
        {"midnight, plan periods", true, false, "00:00", "-2:10;Job\n" + sat + "-2:30;Job\n"},
        {"midnight, plan periods, legal breaks", true, true, "00:00", "-2:10;Job\n" + sat + "-2:30;Job\n"},
        {"04:00", false, false, "04:00", "-1:40;Job\n" + sat + "+3:30;Job\n"},
        {"04:00, legal breaks", false, true, "04:00", "-1:40;Job\n" + sat + "+3:00;Job\n"},
        {"04:00, plan periods", true, false, "04:00", "-2:10;Job\n" + sat + "+3:30;Job\n"},
        {"04:00, plan periods, legal breaks", true, true, "04:00", "-2:10;Job\n" + sat + "+3:00;Job\n"},
    };
    for (const Combination& c : combinations) {
        QTest::newRow(c.name) << settings(c.plan, c.plan, c.legalBreaks, c.dayChange) << night << fri + c.overtime;
    }

    // Friday's 8 h stay the night's target when the Kommt after midnight continues it; a Kommt at
    // the day change itself begins Saturday (6 h in its plan period).
    const QList<QDateTime> evening{berlin(friday, 20, 0), berlin(friday, 23, 30)};
    const QByteArray eveningRecord = "06.03.2026 (Fr);20:00:00;23:30:00;-4:30;Job\n";
    QTest::newRow("plan: the night continues Friday")
        << settings(true, false, false, "04:00")
        << evening + QList<QDateTime>{berlin(saturday, 0, 30), berlin(saturday, 3, 30)}
        << eveningRecord + "07.03.2026 (Sa);00:30:00;03:30:00;+3:00;Job\n";
    QTest::newRow("periods: Kommt 03:59 before the change at 04:00")
        << settings(true, true, false, "04:00")
        << evening + QList<QDateTime>{berlin(saturday, 3, 59), berlin(saturday, 5, 0)}
        << eveningRecord + "07.03.2026 (Sa);03:59:00;05:00:00;+1:01;Job\n";
    QTest::newRow("periods: Kommt 03:59 at the change at 03:59")
        << settings(true, true, false, "03:59")
        << evening + QList<QDateTime>{berlin(saturday, 3, 59), berlin(saturday, 5, 0)}
        << eveningRecord + "07.03.2026 (Sa);03:59:00;05:00:00;-4:59;Job\n";

    // The night's earlier stint is time that passed: 4:30 in spring, 6:30 in autumn.
    const auto dstNight = [](const QDate& night) {
        const QDate morning = night.addDays(1);
        return QList<QDateTime>{berlin(night, 22, 0), berlin(morning, 3, 30), berlin(morning, 4, 0),
                                berlin(morning, 6, 0)};
    };
    QTest::newRow("spring night, change at 05:00")
        << settings(false, false, false, "05:00") << dstNight(QDate(2026, 3, 28))
        << QByteArray("29.03.2026 (So);22:00:00;03:30:00;-3:00;Job\n29.03.2026 (So);04:00:00;06:00:00;+2:00;Job\n");
    QTest::newRow("autumn night, change at 05:00")
        << settings(false, false, false, "05:00") << dstNight(QDate(2026, 10, 24))
        << QByteArray("25.10.2026 (So);22:00:00;03:30:00;-1:00;Job\n25.10.2026 (So);04:00:00;06:00:00;+2:00;Job\n");

    // Shares are cut, never rounded, so the day's records sum to the day; a stint of no time is one.
    QTest::newRow("later stint ends 59 s past the minute")
        << settings(false, false, false, "00:00")
        << QList<QDateTime>{berlin(friday, 8, 0), berlin(friday, 12, 0, 40), berlin(friday, 12, 30),
                            berlin(friday, 16, 0, 59)}
        << QByteArray("06.03.2026 (Fr);08:00:00;12:00:40;-3:29;Job\n06.03.2026 (Fr);12:30:00;16:00:59;+3:30;Job\n");
    QTest::newRow("go equal to come")
        << settings(false, false, false, "00:00")
        << QList<QDateTime>{berlin(friday, 8, 0), berlin(friday, 8, 0), berlin(friday, 8, 0), berlin(friday, 16, 0)}
        << QByteArray("06.03.2026 (Fr);08:00:00;08:00:00;-7:30;Job\n06.03.2026 (Fr);08:00:00;16:00:00;+8:00;Job\n");
}

void TestDayEdges::stintsAcrossTheDayChange()
{
    QFETCH(QByteArray, ini);
    QFETCH(QList<QDateTime>, stamps);
    QFETCH(QByteArray, log);

    f.clock->set(stamps.first());
    startWithSettings(ini, config("7.5", "12.0"));
    for (const QDateTime& stamp : std::as_const(stamps))
        clickAt(stamp);
    QCOMPARE(f.readFile(QStringLiteral("times.csv")), log);
}

void TestDayEdges::nightResumedAfterARestart_data()
{
    QTest::addColumn<QDate>("night");
    QTest::addColumn<QByteArray>("log");

    QTest::newRow("spring") << QDate(2026, 3, 28)
                            << QByteArray("29.03.2026 (So);22:00:00;03:30:00;-3:00;Job\n"
                                          "29.03.2026 (So);04:00:00;06:00:00;+2:00;Job\n");
    QTest::newRow("autumn") << QDate(2026, 10, 24)
                            << QByteArray("25.10.2026 (So);22:00:00;03:30:00;-1:00;Job\n"
                                          "25.10.2026 (So);04:00:00;06:00:00;+2:00;Job\n");
}

// The stint that continues the night is resumed from the state file, whose arrival knows only its
// offset: the night's record is still measured in the zone of the clock.
void TestDayEdges::nightResumedAfterARestart()
{
    QFETCH(QDate, night);
    QFETCH(QByteArray, log);
    const QDate morning = night.addDays(1);
    f.clock->set(berlin(night, 22, 0));
    startWithSettings(settings(false, false, false, "05:00"), config("7.5"));
    for (const QDateTime& stamp : {berlin(night, 22, 0), berlin(morning, 3, 30), berlin(morning, 4, 0)})
        clickAt(stamp);
    f.clock->set(berlin(morning, 5, 0));
    f.window->exitProgram();
    f.window.reset();
    f.start();
    QCOMPARE(f.child<QPushButton>("PushButton1")->text(), QStringLiteral("Geht"));
    clickAt(berlin(morning, 6, 0));
    QCOMPARE(f.readFile(QStringLiteral("times.csv")), log);
}

// TZ naming a file: the C library reads it, Qt has no QTimeZone for it, and the program's clock is
// local time. The records keep their come times and the spring night its 4:30.
void TestDayEdges::localZoneWithoutAName()
{
    const QByteArray oldTz = qgetenv("TZ");
    qputenv("TZ", ":/usr/share/zoneinfo/Europe/Berlin");
    QVERIFY(!QDateTime::currentDateTime().timeZone().isValid());
    const QDate night(2026, 3, 28);
    const QDate morning(2026, 3, 29);
    f.clock->set(QDateTime(night, QTime(22, 0)));
    startWithSettings(settings(false, false, false, "05:00"), config("7.5"));
    for (const QTime& time : {QTime(22, 0), QTime(3, 30), QTime(4, 0)})
        clickAt(QDateTime(time.hour() > 12 ? night : morning, time));
    clickAt(QDateTime(morning, QTime(6, 0)));
    if (oldTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", oldTz);
    QCOMPARE(f.readFile(QStringLiteral("times.csv")),
             QByteArray("29.03.2026 (So);22:00:00;03:30:00;-3:00;Job\n29.03.2026 (So);04:00:00;06:00:00;+2:00;Job\n"));
}

void TestDayEdges::recordsAreReadOnTheirWritersDay_data()
{
    QTest::addColumn<QList<QDateTime>>("stamps");
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QString>("balance");

    const QDate sat(2026, 10, 24);
    const QDate sun(2026, 10, 25);
    const QList<QDateTime> sundayMorning{berlin(sun, 8, 0), berlin(sun, 16, 0)};
    const QByteArray sundayRecord = "25.10.2026 (So);08:00:00;16:00:00;-0:30;Job\n";
    // 6:20 counted 6:00; the night's break gives the half hour back: +5:20 for four wall-clock hours.
    QTest::newRow("a legal break given back")
        << QList<QDateTime>{berlin(sat, 8, 0), berlin(sat, 14, 20), berlin(sat, 23, 0), berlin(sun, 3, 0)} +
               sundayMorning
        << "24.10.2026 (Sa);08:00:00;14:20:00;-2:00;Job\n25.10.2026 (So);23:00:00;03:00:00;+5:20;Job\n" + sundayRecord
        << QStringLiteral("+2:50");
    // The most the window writes for a night of four wall-clock hours: 5:00:40 that passed, 45
    // minutes of legal break given back and the minute the cut moves.
    QTest::newRow("the share at the reader's limit")
        << QList<QDateTime>{berlin(sat, 8, 0), berlin(sat, 17, 46, 30), berlin(sat, 23, 0), berlin(sun, 3, 0, 40)} +
               sundayMorning
        << "24.10.2026 (Sa);08:00:00;17:46:30;+1:01;Job\n25.10.2026 (So);23:00:00;03:00:40;+5:46;Job\n" + sundayRecord
        << QStringLiteral("+6:17");
}

// An autumn night after a day whose first stint lost its legal break: the night's share is more
// than its wall-clock hours, and the reader still places it on Saturday, not on a Sunday whose
// clock was set back. A Kommt on Sunday morning then begins Sunday.
void TestDayEdges::recordsAreReadOnTheirWritersDay()
{
    QFETCH(QList<QDateTime>, stamps);
    QFETCH(QByteArray, log);
    QFETCH(QString, balance);
    f.clock->set(stamps.first());
    startWithSettings(settings(false, false, true, "00:00"), config("8", "16.0"));
    for (const QDateTime& stamp : std::as_const(stamps))
        clickAt(stamp);
    QCOMPARE(f.readFile(QStringLiteral("times.csv")), log);
    QTRY_COMPARE(f.balanceText(), balance);
}

QTEST_MAIN(TestDayEdges)
#include "tst_dayedges.moc"
