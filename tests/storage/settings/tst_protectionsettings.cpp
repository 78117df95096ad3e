/*
 * Checks how ProtectionProfiles are kept in the INI file: a starting profile under one key and the
 * dated changes as a list under another. The round trip goes through save() and a fresh store,
 * while the table test feeds raw text through a SettingsReader and counts its messages. Adults
 * from the start with no changes is the default and is stored as no keys.
 */
#include "ProtectionSettings.h"
#include "SettingsFile.h"
#include "SettingsReader.h"
#include "SettingsStore.h"

#include <QTemporaryDir>
#include <QTest>

class TestProtectionSettings : public QObject {
    Q_OBJECT

private slots:
    void roundTripThroughTheFile();
    void adultsAloneWriteNothing();
    void valuesAreChecked_data();
    void valuesAreChecked();
};

void TestProtectionSettings::roundTripThroughTheFile()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    // Young holds from the beginning until the first added date.
    ProtectionProfiles profiles(ProtectionProfiles::Profile::Young);
    profiles.add(QDate(2026, 10, 1), ProtectionProfiles::Profile::Adults);
    profiles.add(QDate(2028, 3, 1), ProtectionProfiles::Profile::Maternity);
    SettingsStore store(dir.filePath(QStringLiteral("stempuhr.ini")));
    ProtectionSettings::toStore(profiles, store);
    QVERIFY(store.save());

    SettingsStore again(store.path());
    QCOMPARE(again.load(), SettingsStore::Status::Read);
    const ProtectionProfiles read = ProtectionSettings::fromStore(again);
    // A change takes effect on its own date: 30 September is still Young and 1 October is already
    // Adults. The last change has no end, so 2030 still finds the Maternity of 2028.
    QCOMPARE(read.at(QDate(2026, 9, 30)), ProtectionProfiles::Profile::Young);
    QCOMPARE(read.at(QDate(2026, 10, 1)), ProtectionProfiles::Profile::Adults);
    QCOMPARE(read.at(QDate(2030, 1, 1)), ProtectionProfiles::Profile::Maternity);
}

void TestProtectionSettings::adultsAloneWriteNothing()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    SettingsStore store(dir.filePath(QStringLiteral("stempuhr.ini")));
    // Both keys are filled first, so the test fails if toStore() merely skips writing. It has to
    // remove the old entries, or they would come back at the next load.
    store.setValue(QStringLiteral("protection/profile"), QStringLiteral("young"));
    store.setValue(QStringLiteral("protection/periods"), QStringLiteral("2026-01-01:adults"));
    ProtectionSettings::toStore(ProtectionProfiles(), store);
    QCOMPARE(store.keys(QStringLiteral("protection/")), QStringList());
}

// Profiles travel through the table as int and are cast back the same way for the comparison. The
// starting profile has a column of its own because periodsText() lists only the dated changes.
void TestProtectionSettings::valuesAreChecked_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("periods");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("wrong");
    const int adults = int(ProtectionProfiles::Profile::Adults);
    const int young = int(ProtectionProfiles::Profile::Young);

    QTest::newRow("nothing set") << QByteArray() << "" << adults << 0;
    QTest::newRow("good values") << QByteArray("[protection]\nprofile=young\nperiods=2027-01-01:adults\n")
                                 << "2027-01-01:adults" << young << 0;
    QTest::newRow("an unknown profile") << QByteArray("[protection]\nprofile=kinder\n") << "" << adults << 1;
    // 30 February is no date and rentner is no profile, so two of three entries are dropped. They
    // stand under one key and give one message.
    QTest::newRow("bad periods left out")
        << QByteArray("[protection]\nperiods=2027-02-30:young 2027-03-01:rentner 2027-04-01:maternity\n")
        << "2027-04-01:maternity" << adults << 1;
}

void TestProtectionSettings::valuesAreChecked()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, periods);
    QFETCH(int, first);
    QFETCH(int, wrong);

    const SettingsFile file(content);
    QVERIFY2(file.dir.isValid(), qPrintable(file.dir.errorString()));
    SettingsReader reader(file.store);
    const ProtectionProfiles read = ProtectionSettings::read(reader);
    QCOMPARE(ProtectionSettings::periodsText(read), periods);
    // The list begins with the starting profile even when no change is set, so constFirst() has an
    // entry to return for the empty content too.
    QCOMPARE(int(read.periods().constFirst().profile), first);
    QCOMPARE(reader.wrongValues().size(), wrong);
}

QTEST_GUILESS_MAIN(TestProtectionSettings)
#include "tst_protectionsettings.moc"
