/*
 * Checks that a LeavePolicy survives the way through the INI file and that wrong entries are
 * dropped and reported. LeaveSettings has no state here: it writes a policy to a store and builds
 * one from a store or a SettingsReader. The entitlement is compared as text from periodsText(),
 * which puts the list into one line. Messages are counted in one table and compared word for word
 * in the other.
 */
#include "LeaveSettings.h"
#include "SettingsFile.h"
#include "SettingsReader.h"
#include "SettingsStore.h"

#include <QTemporaryDir>
#include <QTest>

class TestLeaveSettings : public QObject {
    Q_OBJECT

private slots:
    void roundTripThroughTheFile();
    void valuesAreChecked_data();
    void valuesAreChecked();
    void wrongEntitlementNamesWhatApplies_data();
    void wrongEntitlementNamesWhatApplies();
};

void TestLeaveSettings::roundTripThroughTheFile()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    LeavePolicy policy;
    // Given with the later year first on purpose: the text further down must list 2025 before
    // 2027.
    policy.entitlement = {{2027, 28}, {2025, 30.5}};
    policy.employedSince = QDate(2024, 8, 15);
    policy.expiryMonth = 2;
    // 29 February is accepted as a yearly expiry. In a year without that day it means the 28th, so
    // 2026 gives 28 February and the leap year 2028 gives the 29th.
    policy.expiryDay = 29;
    policy.carryKept = true;
    SettingsStore store(dir.filePath(QStringLiteral("stempuhr.ini")));
    LeaveSettings::toStore(policy, store);
    QVERIFY(store.save());

    SettingsStore again(store.path());
    QCOMPARE(again.load(), SettingsStore::Status::Read);
    const LeavePolicy read = LeaveSettings::fromStore(again);
    QCOMPARE(LeaveSettings::periodsText(read.entitlement), QStringLiteral("2025:30.5 2027:28"));
    QCOMPARE(read.employedSince, QDate(2024, 8, 15));
    QCOMPARE(read.expiryIn(2026), QDate(2026, 2, 28));
    QCOMPARE(read.expiryIn(2028), QDate(2028, 2, 29));
    QVERIFY(read.carryKept);
}

// The column named wrong counts messages, one for each rejected key and not one for each bad
// entry. Without a usable expiry the leave of 2026 expires on 31 March.
void TestLeaveSettings::valuesAreChecked_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("periods");
    QTest::addColumn<QDate>("employedSince");
    QTest::addColumn<QDate>("expiry2026");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<int>("wrong");

    QTest::newRow("nothing set") << QByteArray() << "" << QDate() << QDate(2026, 3, 31) << false << 0;
    QTest::newRow("not an INI file") << QByteArray("\x01\x02 garbage = = [[[\n\xff\xfe") << "" << QDate()
                                     << QDate(2026, 3, 31) << false << 0;
    QTest::newRow("good values") << QByteArray("[leave]\nentitlement=2027:28 2025:30\nemployedSince=2020-02-01\n"
                                               "expiry=06-30\ncarryKept=true\n")
                                 << "2025:30 2027:28" << QDate(2020, 2, 1) << QDate(2026, 6, 30) << true << 0;
    // Six of the eight entries are dropped, yet they share one key and make one message. 27,5 is
    // taken as 27.5, while 27.3 is refused, as are the years 1800 and 20300 and the days -3 and
    // 400.
    QTest::newRow("bad periods left out, comma taken")
        << QByteArray("[leave]\nentitlement=2025:30 viel 1800:20 2026:-3 2027:400 2028:27,5 2029:27.3 20300:1\n")
        << "2025:30 2028:27.5" << QDate() << QDate(2026, 3, 31) << false << 1;
    // The later entry wins, and the repetition is still reported although both entries are valid
    // by themselves.
    QTest::newRow("a year twice keeps the later") << QByteArray("[leave]\nentitlement=2025:30 2025:25\n") << "2025:25"
                                                  << QDate() << QDate(2026, 3, 31) << false << 1;
    // Three keys with one bad value each, hence three messages. 30 February and month 13 do not
    // exist, and the flag is no truth value.
    QTest::newRow("impossible dates and flag")
        << QByteArray("[leave]\nemployedSince=2025-02-30\nexpiry=13-01\ncarryKept=vielleicht\n") << "" << QDate()
        << QDate(2026, 3, 31) << false << 3;
    // 0900-01-01 is a real date but too early to be accepted. 02-30 exists in no year, unlike
    // 02-29, which the round trip keeps.
    QTest::newRow("start out of range") << QByteArray("[leave]\nemployedSince=0900-01-01\nexpiry=02-30\n") << ""
                                        << QDate() << QDate(2026, 3, 31) << false << 2;
}

void TestLeaveSettings::valuesAreChecked()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, periods);
    QFETCH(QDate, employedSince);
    QFETCH(QDate, expiry2026);
    QFETCH(bool, kept);
    QFETCH(int, wrong);

    const SettingsFile file(content);
    QVERIFY2(file.dir.isValid(), qPrintable(file.dir.errorString()));
    // The reader works on the store inside file, so file has to outlive it.
    SettingsReader reader(file.store);
    const LeavePolicy policy = LeaveSettings::read(reader);
    // Counted after read(), since the messages are gathered while the keys are being read.
    QCOMPARE(reader.wrongValues().size(), wrong);
    QCOMPARE(LeaveSettings::periodsText(policy.entitlement), periods);
    QCOMPARE(policy.employedSince, employedSince);
    QCOMPARE(policy.expiryIn(2026), expiry2026);
    QCOMPARE(policy.carryKept, kept);
}

// The message ends with what applies instead. If no entry is left, that is the statutory minimum
// in words; otherwise it is the remaining entries in the form of the file, so 2025:30 viel leaves
// 2025:30.
void TestLeaveSettings::wrongEntitlementNamesWhatApplies_data()
{
    QTest::addColumn<QByteArray>("entitlement");
    QTest::addColumn<QString>("applies");
    QTest::newRow("nothing left") << QByteArray("2027:999")
                                  << "der gesetzliche Mindesturlaub (4 Tage je Arbeitstag der Woche)";
    QTest::newRow("what is left") << QByteArray("2025:30 viel") << "2025:30";
}

void TestLeaveSettings::wrongEntitlementNamesWhatApplies()
{
    QFETCH(QByteArray, entitlement);
    QFETCH(QString, applies);
    const SettingsFile file("[leave]\nentitlement=" + entitlement + "\n");
    SettingsReader reader(file.store);
    // The policy itself is not needed here; the call is made for the messages it leaves in the
    // reader.
    LeaveSettings::read(reader);
    // Compares the whole list, so there must be exactly one message and a change to its wording
    // has to be made here too. The rejected value is quoted in full, including its good entries.
    QCOMPARE(reader.wrongValues(),
             QStringList{"leave/entitlement: \"" + QString::fromLatin1(entitlement) +
                         "\" ist ungültig (erlaubt: Jahr:Tage wie 2025:30, durch Leerzeichen getrennt); es gilt " +
                         applies + "."});
}

QTEST_GUILESS_MAIN(TestLeaveSettings)
#include "tst_leavesettings.moc"
