/*
 * Checks that the flexitime settings survive the way through a settings store and its INI file,
 * and that unusable content leads to defaults. The first test fills a settings object, writes it
 * with toStore() and save(), then reads it with a second store and fromStore(). The other one
 * writes raw bytes and skips the object on the way in. Both look at the first plan, the opening
 * balance, the state and the holiday options.
 */
#include "FlexSettings.h"
#include "SettingsStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestFlexSettings : public QObject {
    Q_OBJECT

private slots:
    void roundTripThroughTheFile();
    void unreadableValuesTakeDefaults_data();
    void unreadableValuesTakeDefaults();
};

void TestFlexSettings::roundTripThroughTheFile()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    FlexSettings settings;
    // A default settings object already holds at least one plan; first() on an empty list would
    // not be allowed.
    settings.plans.first().enabled = true;
    settings.plans.first().setHours(5, QStringLiteral("5"));
    settings.plans.first().setHours(6, QStringLiteral("0"));
    // Minus 754 minutes is -12:34, a negative balance that is not a whole number of hours.
    settings.openingMinutes = -754;
    settings.openingDate = QDate(2025, 3, 1);
    settings.land = QStringLiteral("BY");
    settings.holidayOptions.bavarianAssumption = false;
    settings.holidayOptions.augsburgPeaceFestival = true;
    SettingsStore store(dir.filePath(QStringLiteral("stempuhr.ini")));
    settings.toStore(store);
    QVERIFY(store.save());

    SettingsStore again(store.path());
    QCOMPARE(again.load(), SettingsStore::Status::Read);
    const FlexSettings read = FlexSettings::fromStore(again);
    QVERIFY(read.plans.first().enabled);
    // Hours for day 1 were not set above, so the default 7.5 has to come back beside the changed
    // days.
    QCOMPARE(read.plans.first().hours(1), QStringLiteral("7.5"));
    QCOMPARE(read.plans.first().hours(5), QStringLiteral("5"));
    // Zero hours is a value of its own and must not be taken for a missing entry, which would give
    // 7.5.
    QCOMPARE(read.plans.first().hours(6), QStringLiteral("0"));
    QCOMPARE(read.openingMinutes, -754);
    QCOMPARE(read.openingDate, QDate(2025, 3, 1));
    QCOMPARE(read.land, QStringLiteral("BY"));
    QVERIFY(!read.holidayOptions.bavarianAssumption);
    QVERIFY(read.holidayOptions.augsburgPeaceFestival);
    QVERIFY(!read.holidayOptions.localCorpusChristi);
}

void TestFlexSettings::unreadableValuesTakeDefaults_data()
{
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("not an INI file") << QByteArray("\x01\x02 garbage = = [[[\n\xff\xfe");
    // Well-formed INI text this time, but with words where a switch, a balance and a date belong,
    // and with an unknown state.
    QTest::newRow("wrong values") << QByteArray("[plan]\nenabled=vielleicht\n[balance]\nopening=viel\nfrom=gestern\n"
                                                "[holidays]\nland=XX\nmariaeHimmelfahrt=ja\n");
}

void TestFlexSettings::unreadableValuesTakeDefaults()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("stempuhr.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing flushes the buffer; until then the store could find an empty file.
    file.close();

    SettingsStore store(file.fileName());
    // The status is left unchecked, because the rows differ in it and the defaults must come out
    // regardless.
    store.load();
    const FlexSettings settings = FlexSettings::fromStore(store);
    QVERIFY(!settings.plans.first().enabled);
    QCOMPARE(settings.openingMinutes, 0);
    QVERIFY(!settings.openingDate.isValid());
    // The unknown state XX is dropped and not carried along as text.
    QCOMPARE(settings.land, QString());
    QVERIFY(settings.holidayOptions.bavarianAssumption);
    QVERIFY(!settings.holidayOptions.localCorpusChristi);
}

QTEST_GUILESS_MAIN(TestFlexSettings)
#include "tst_flexsettings.moc"
