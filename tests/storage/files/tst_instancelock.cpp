/*
 * Checks who gets the instance lock when a lock file already exists, and what acquire reports.
 * Lock files are written by hand with a chosen process number, program name and host, and then an
 * InstanceLock is asked to acquire the same path. Where a lock is gained, a second InstanceLock
 * usually tries as well: its refusal shows that a working lock was left behind. The helper process
 * is a member, so that cleanup can end it after a failed check too.
 */
#include "InstanceLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(InstanceLock::Status)

namespace {
// Three lines, each closed by a line break: process number, program name, host, for example
// "999999999", "stempuhr" and the host's name.
QByteArray lockText(qint64 pid, const QString& app, const QString& host)
{
    return QByteArray::number(pid) + '\n' + app.toUtf8() + '\n' + host.toUtf8() + '\n';
}
} // namespace

class TestInstanceLock : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void secondLockOfALiveInstanceIsRefused();
    void leftOverLocksAreTakenOver_data();
    void leftOverLocksAreTakenOver();
    void lockOfAnotherMachineNeedsADecision();
    void noLockPossible_data();
    void noLockPossible();
    void lockIsGoneAfterTheRun();

private:
    QString path() const { return dir->filePath(QStringLiteral(".stempuhr.lock")); }
    std::unique_ptr<QTemporaryDir> dir;
    QProcess otherProgram;
};

void TestInstanceLock::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY2(dir->isValid(), qPrintable(dir->errorString()));
}

void TestInstanceLock::cleanup()
{
    // waitForFinished makes sure the process has ended, so the same QProcess can start another one
    // in the next row.
    if (otherProgram.state() != QProcess::NotRunning) {
        otherProgram.kill();
        otherProgram.waitForFinished();
    }
}

void TestInstanceLock::secondLockOfALiveInstanceIsRefused()
{
    // Both locks belong to this process. The first stays in scope to the end, so its owner is
    // alive when the second asks.
    InstanceLock first(path());
    QCOMPARE(first.acquire(), InstanceLock::Status::Acquired);
    InstanceLock second(path());
    QCOMPARE(second.acquire(), InstanceLock::Status::HeldHere);
}

void TestInstanceLock::leftOverLocksAreTakenOver_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("owner no longer runs") << "dead";
    QTest::newRow("empty, killed between creating and writing") << "empty";
    QTest::newRow("garbage") << "garbage";
    QTest::newRow("owner's number reused by another program") << "other program";
    QTest::newRow("unreadable") << "unreadable";
}

void TestInstanceLock::leftOverLocksAreTakenOver()
{
    QFETCH(QString, kind);
    const QString host = QSysInfo::machineHostName();
    // Stays empty for the row "empty", which no branch below handles.
    QByteArray content;
    // Linux hands out process numbers up to 4194304 at most, so no process can have this one.
    if (kind == QLatin1String("dead"))
        content = lockText(999999999, QStringLiteral("stempuhr"), host);
    else if (kind == QLatin1String("garbage"))
        content = QByteArray("\xff\xfe not a lock \0\n\n\n", 17);
    else if (kind == QLatin1String("other program") || kind == QLatin1String("unreadable")) {
        // A living process that isn't stempuhr: its number alone must not keep the lock alive.
        otherProgram.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(otherProgram.waitForStarted());
        content = lockText(otherProgram.processId(), QStringLiteral("stempuhr"), host);
    }
    QFile file(path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
    file.close();
    // Permissions are dropped only after the content is written. Root can read the file all the
    // same, but then finds the number of the sleep process, and the expected result stays the
    // same.
    if (kind == QLatin1String("unreadable"))
        QVERIFY(file.setPermissions(QFileDevice::Permissions()));

    InstanceLock lock(path());
    QCOMPARE(lock.acquire(), InstanceLock::Status::Acquired);
    // Being refused here proves that the takeover replaced the old content with a valid lock.
    InstanceLock second(path());
    QCOMPARE(second.acquire(), InstanceLock::Status::HeldHere);
}

void TestInstanceLock::lockOfAnotherMachineNeedsADecision()
{
    QFile file(path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The process number is that of this test and therefore in use here. Only the host name can
    // tell that the lock belongs elsewhere.
    file.write(
        lockText(QCoreApplication::applicationPid(), QStringLiteral("stempuhr"), QStringLiteral("elsewhere.example")));
    file.close();

    InstanceLock lock(path());
    QCOMPARE(lock.acquire(), InstanceLock::Status::HeldElsewhere);
    QCOMPARE(lock.ownerHost(), QStringLiteral("elsewhere.example"));
    // acquire leaves the foreign lock alone; it takes this explicit call to get it.
    QCOMPARE(lock.takeOver(), InstanceLock::Status::Acquired);
    InstanceLock second(path());
    QCOMPARE(second.acquire(), InstanceLock::Status::HeldHere);
}

void TestInstanceLock::noLockPossible_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing directory") << "missing/.stempuhr.lock";
    QTest::newRow("a directory in its place") << "directory";
}

void TestInstanceLock::noLockPossible()
{
    QFETCH(QString, name);
    // Made for both rows, though only one uses it; "missing" is deliberately not created.
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("directory")));
    InstanceLock lock(dir->filePath(name));
    QCOMPARE(lock.acquire(), InstanceLock::Status::Unavailable);
}

void TestInstanceLock::lockIsGoneAfterTheRun()
{
    {
        // The lock lives only inside this block, so the check after it sees what the destructor
        // left.
        InstanceLock lock(path());
        QCOMPARE(lock.acquire(), InstanceLock::Status::Acquired);
        QFile file(path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Index 0 is the process number and index 2 the host. value() yields an empty entry if a
        // line is absent, so a short file fails the comparison instead of crashing.
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.value(0).toLongLong(), QCoreApplication::applicationPid());
        QCOMPARE(QString::fromUtf8(lines.value(2)), QSysInfo::machineHostName());
    }
    QVERIFY(!QFile::exists(path()));
}

QTEST_GUILESS_MAIN(TestInstanceLock)
#include "tst_instancelock.moc"
