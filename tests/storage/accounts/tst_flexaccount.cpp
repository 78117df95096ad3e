/*
 * Checks how an account's balance, in minutes, is put together from the opening balance in the
 * settings file, the overtime in the log and records added later. Settings are loaded before the
 * log is read. A read started in the background reports through balanceChanged, so those tests
 * attach a spy first and then wait on it, while readLog() returns its status directly.
 */
#include "FlexAccount.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestFlexAccount : public QObject {
    Q_OBJECT

private slots:
    void readsOnceThenAddsRecords();
    void recordAddedDuringAReadIsNotLost();
    void missingLogLeavesTheOpeningBalance();

private:
    // The file is closed, and its buffer flushed, when the helper returns, so the account reads
    // complete content. Append mode adds to a log that is already there.
    static void write(const QString& path, const QByteArray& content, QIODevice::OpenMode mode = QIODevice::WriteOnly)
    {
        QFile file(path);
        QVERIFY(file.open(mode));
        file.write(content);
    }
};

void TestFlexAccount::readsOnceThenAddsRecords()
{
    QTemporaryDir dir;
    write(dir.filePath(QStringLiteral("stempuhr.ini")), "[balance]\nopening=+1:00\n");
    const QString log = dir.filePath(QStringLiteral("times.csv"));
    write(log, "03.03.2025 (Mo);08:00:00;16:45:10;+1:15;Arbeit\n");
    FlexAccount account(dir.filePath(QStringLiteral("stempuhr.ini")));
    QCOMPARE(account.loadSettings(), SettingsStore::Status::Read);
    // Having the opening balance is not enough: the balance counts as known only once the log has
    // been read.
    QVERIFY(!account.isBalanceKnown());

    QSignalSpy changed(&account, &FlexAccount::balanceChanged);
    account.startReadingLog(log, QStringLiteral(";"), QStringLiteral("7.5"));
    QVERIFY(account.isReading());
    QVERIFY(changed.wait(20000));
    QVERIFY(account.isBalanceKnown());
    // Opening +1:00 and logged +1:15 are 60 + 75 = 135 minutes; the -0:30 added below brings it to
    // 105.
    QCOMPARE(account.balance().total(), 135);

    // Added without reading: the file is not even looked at again.
    QVERIFY(QFile::remove(log));
    account.addRecord(u"04.03.2025 (Di)", u"", u"", u"-0:30");
    QVERIFY(!account.isReading());
    QCOMPARE(changed.size(), 2);
    QCOMPARE(account.balance().total(), 105);
}

void TestFlexAccount::recordAddedDuringAReadIsNotLost()
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("times.csv"));
    write(log, "03.03.2025 (Mo);08:00:00;16:45:10;+1:15;Arbeit\n");
    FlexAccount account(dir.filePath(QStringLiteral("none.ini")));
    account.loadSettings();
    QSignalSpy changed(&account, &FlexAccount::balanceChanged);
    account.startReadingLog(log, QStringLiteral(";"), QStringLiteral("7.5"));
    // The line goes into the file before the account is told, so the read that starts afresh finds
    // it. The total is 75 + 30 = 105; adding the record on top of that read would count it twice
    // and give 135.
    write(log, "04.03.2025 (Di);08:00:00;16:00:00;+0:30;Arbeit\n", QIODevice::Append);
    account.addRecord(u"04.03.2025 (Di)", u"", u"", u"+0:30");
    QVERIFY(changed.wait(20000));
    // Only the read started after the record is delivered.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(account.balance().total(), 105);
}

void TestFlexAccount::missingLogLeavesTheOpeningBalance()
{
    QTemporaryDir dir;
    write(dir.filePath(QStringLiteral("stempuhr.ini")), "[balance]\nopening=-2:00\n");
    FlexAccount account(dir.filePath(QStringLiteral("stempuhr.ini")));
    account.loadSettings();
    // A missing log is reported as such, yet the balance stays usable: -2:00 is -120 minutes.
    QCOMPARE(account.readLog(dir.filePath(QStringLiteral("missing.csv")), QStringLiteral(";"), QStringLiteral("7.5")),
             RegularFile::Status::Missing);
    QCOMPARE(account.balance().total(), -120);
}

QTEST_GUILESS_MAIN(TestFlexAccount)
#include "tst_flexaccount.moc"
