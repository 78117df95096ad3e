/*
 * Checks that FlexSettings survives the way through the INI file and that bad values fall back to
 * defaults. The round trip goes from toStore() over save() and load() in a second store to
 * fromStore(), so nothing can be answered from memory. The table tests start from raw INI text,
 * which SettingsFile turns into a loaded store. Where complaints matter, the settings are read
 * through a SettingsReader, which gathers one message for each rejected key.
 */
#include "FlexSettings.h"
#include "SettingsFile.h"
#include "SettingsReader.h"
#include "SettingsStore.h"

#include <QTemporaryDir>
#include <QTest>

class TestFlexSettings : public QObject {
    Q_OBJECT

private slots:
    void roundTripThroughTheFile();
    void unreadableValuesTakeDefaults_data();
    void unreadableValuesTakeDefaults();
    void valuesAreHeldToTheirRanges_data();
    void valuesAreHeldToTheirRanges();
};

// Sets values that differ from the defaults where it can, since a value lost on the way would
// otherwise come back as its default and go unnoticed.
void TestFlexSettings::roundTripThroughTheFile()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    FlexSettings settings;
    settings.plans.first().enabled = true;
    settings.plans.first().setHours(5, QStringLiteral("5"));
    settings.plans.first().setHours(6, QStringLiteral("0"));
    // Minutes with a sign: -754 is 12 hours and 34 minutes below zero.
    settings.openingMinutes = -754;
    settings.openingDate = QDate(2025, 3, 1);
    settings.land = QStringLiteral("BY");
    settings.holidayOptions.bavarianAssumption = false;
    settings.holidayOptions.augsburgPeaceFestival = true;
    // The plan for the later period starts from the default hours and only changes day 5, so the
    // two periods can be told apart by that day: 5 hours before, 0 after.
    WeeklyPlan fourDays;
    fourDays.enabled = true;
    fourDays.setHours(5, QStringLiteral("0"));
    settings.plans.add(QDate(2027, 4, 1), fourDays);
    settings.dayChange = QTime(4, 30);
    settings.legalBreaks = true;
    SettingsStore store(dir.filePath(QStringLiteral("stempuhr.ini")));
    settings.toStore(store);
    QVERIFY(store.save());

    // A second store on the same path sees only what save() put on disk.
    SettingsStore again(store.path());
    QCOMPARE(again.load(), SettingsStore::Status::Read);
    const FlexSettings read = FlexSettings::fromStore(again);
    QVERIFY(read.plans.first().enabled);
    // Day 1 was never set, so the default of 7.5 has to come through beside the changed days. Days
    // are counted from 1 for Monday.
    QCOMPARE(read.plans.first().hours(1), QStringLiteral("7.5"));
    QCOMPARE(read.plans.first().hours(5), QStringLiteral("5"));
    QCOMPARE(read.plans.first().hours(6), QStringLiteral("0"));
    QCOMPARE(read.openingMinutes, -754);
    QCOMPARE(read.openingDate, QDate(2025, 3, 1));
    QCOMPARE(read.land, QStringLiteral("BY"));
    QVERIFY(!read.holidayOptions.bavarianAssumption);
    QVERIFY(read.holidayOptions.augsburgPeaceFestival);
    QVERIFY(!read.holidayOptions.localCorpusChristi);
    QCOMPARE(read.plans.periods().size(), 2);
    QCOMPARE(read.plans.periods().at(1).from, QDate(2027, 4, 1));
    // The new period begins on 1 April 2027: the day after has its 0 hours, and 31 March still has
    // the 5 of the first plan.
    QCOMPARE(read.plans.at(QDate(2027, 4, 2)).hours(5), QStringLiteral("0"));
    QCOMPARE(read.plans.at(QDate(2027, 3, 31)).hours(5), QStringLiteral("5"));
    QCOMPARE(read.dayChange, QTime(4, 30));
    QVERIFY(read.legalBreaks);

    // A period taken out again leaves no trace of it in the file.
    FlexSettings fewer = read;
    // Index 0 is the plan that holds from the start, so 1 is the added period.
    fewer.plans.remove(1);
    // This store still holds the keys of the removed period from load(). toStore() has to clear
    // them, as merely writing the remaining period would leave periods/1/from behind.
    fewer.toStore(again);
    QVERIFY(again.save());
    SettingsStore third(store.path());
    third.load();
    QCOMPARE(FlexSettings::fromStore(third).plans.periods().size(), 1);
    QVERIFY(!third.value(QStringLiteral("periods/1/from")).isValid());
}

void TestFlexSettings::unreadableValuesTakeDefaults_data()
{
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("not an INI file") << QByteArray("\x01\x02 garbage = = [[[\n\xff\xfe");
    // The file itself is in order here and only the values make no sense. An unknown land must end
    // as an empty string and not as XX.
    QTest::newRow("wrong values") << QByteArray("[plan]\nenabled=vielleicht\n[balance]\nopening=viel\nfrom=gestern\n"
                                                "[holidays]\nland=XX\nmariaeHimmelfahrt=ja\n");
}

void TestFlexSettings::unreadableValuesTakeDefaults()
{
    QFETCH(QByteArray, content);
    const SettingsFile file(content);
    // The settings are read without a reader of our own, so this test looks only at the resulting
    // values and not at messages.
    const FlexSettings settings = FlexSettings::fromStore(file.store);
    QVERIFY(!settings.plans.first().enabled);
    QCOMPARE(settings.openingMinutes, 0);
    QVERIFY(!settings.openingDate.isValid());
    QCOMPARE(settings.land, QString());
    // True is the default here, unlike the other flags, so a fallback to plain false would be
    // noticed.
    QVERIFY(settings.holidayOptions.bavarianAssumption);
    QVERIFY(!settings.holidayOptions.localCorpusChristi);
}

// The limits are inclusive: 0 to 24 hours a day, 10000 hours of balance either way, and dates from
// 1990-01-01 to 2999-12-31. As minutes the balance edge is 10000 * 60 = 600000, and 10000:01 is
// one minute too many. A rejected value gives its default and puts its key in wrongKeys.
void TestFlexSettings::valuesAreHeldToTheirRanges_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("monday");
    // qint64 is long long, hence the LL in the rows: Qt Test checks the type of each value against
    // its column and would refuse a plain int.
    QTest::addColumn<qint64>("opening");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QStringList>("wrongKeys");

    QTest::newRow("the edges hold") << QByteArray("[plan]\nmo=24\n[balance]\nopening=-10000:00\nfrom=1990-01-01\n")
                                    << "24" << -600000LL << QDate(1990, 1, 1) << QStringList();
    QTest::newRow("other edges") << QByteArray("[plan]\nmo=0\n[balance]\nopening=+10000:00\nfrom=2999-12-31\n") << "0"
                                 << 600000LL << QDate(2999, 12, 31) << QStringList();
    QTest::newRow("just beyond") << QByteArray("[plan]\nmo=24.01\n[balance]\nopening=10000:01\nfrom=1989-12-31\n")
                                 << "7.5" << 0LL << QDate()
                                 << QStringList{"plan/mo", "balance/opening", "balance/from"};
    QTest::newRow("absurd numbers") << QByteArray("[plan]\nmo=1e308\n[balance]\nopening=1e308\nfrom=3000-01-01\n")
                                    << "7.5" << 0LL << QDate()
                                    << QStringList{"plan/mo", "balance/opening", "balance/from"};
    QTest::newRow("no numbers") << QByteArray("[plan]\nmo=nan\n[balance]\nopening=inf\nfrom=morgen\n") << "7.5" << 0LL
                                << QDate() << QStringList{"plan/mo", "balance/opening", "balance/from"};
    // A number without a colon counts as hours: -12 * 60 = -720.
    QTest::newRow("balance in whole hours")
        << QByteArray("[balance]\nopening=-12\n") << "7.5" << -720LL << QDate() << QStringList();
    // Minutes beyond 59 are refused and not carried over, so 1:75 does not become 2:15.
    QTest::newRow("balance not hours and minutes")
        << QByteArray("[balance]\nopening=1:75\n") << "7.5" << 0LL << QDate() << QStringList{"balance/opening"};
    QTest::newRow("periods and day change") << QByteArray("[periods]\ncount=100000\n[day]\nchange=25:00\n") << "7.5"
                                            << 0LL << QDate() << QStringList{"periods/count", "day/change"};
    // A backslash in an INI key separates groups, which makes this periods/1/from. Only the date
    // is reported: the 30 hours of the same period bring no second message.
    QTest::newRow("a period before the calendar") << QByteArray("[periods]\ncount=1\n1\\from=1985-01-01\n1\\mo=30\n")
                                                  << "7.5" << 0LL << QDate() << QStringList{"periods/1/from"};
    QTest::newRow("negative target") << QByteArray("[plan]\nmo=-5\n") << "7.5" << 0LL << QDate()
                                     << QStringList{"plan/mo"};
}

void TestFlexSettings::valuesAreHeldToTheirRanges()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, monday);
    QFETCH(qint64, opening);
    QFETCH(QDate, from);
    QFETCH(QStringList, wrongKeys);
    const SettingsFile file(content);
    // The text is well-formed INI in each row, so what is rejected below is rejected for its value
    // and not for its syntax.
    QCOMPARE(file.status, SettingsStore::Status::Read);
    SettingsReader reader(file.store);
    const FlexSettings settings = FlexSettings::read(reader);
    QCOMPARE(settings.plans.first().hours(1), monday);
    QCOMPARE(settings.openingMinutes, opening);
    QCOMPARE(settings.openingDate, from);
    // The sizes are compared first so that the loop cannot run past the end of the messages. It
    // compares by position, so wrongKeys must list the keys in the order in which they are read.
    QCOMPARE(reader.wrongValues().size(), wrongKeys.size());
    for (int i = 0; i < wrongKeys.size(); ++i)
        QVERIFY2(reader.wrongValues().at(i).startsWith(wrongKeys.at(i) + QLatin1Char(':')),
                 qPrintable(reader.wrongValues().at(i)));
}

QTEST_GUILESS_MAIN(TestFlexSettings)
#include "tst_flexsettings.moc"
