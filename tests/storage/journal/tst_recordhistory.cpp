#include "ConflictMerge.h"
#include "DayLog.h"
#include "FileBytes.h"
#include "FlexSettings.h"
#include "JournalBook.h"
#include "LogFile.h"
#include "RecordHistory.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

namespace {
QDateTime at(int day, int hour)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, 0), QTimeZone(3600));
}

QByteArray recordOf(int day, const char* job = "a")
{
    return QDate(2026, 3, day).toString("dd.MM.yyyy").toLatin1() + " (x);08:00:00;16:00:00;+0:30;" + job;
}
} // namespace

class TestRecordHistory : public QObject {
    Q_OBJECT

private slots:
    void marksByWhenAndHowARecordWasWritten();
    void otherComputersRecordIsMarkedByItsOwnMoment();
};

void TestRecordHistory::marksByWhenAndHowARecordWasWritten()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    qputenv("HOME", QFile::encodeName(dir.path()));
    const QString log = dir.filePath("times.csv");
    const QByteArray older = "27.02.2026 (Fr);08:00:00;16:00:00;+0:30;vorher";
    QVERIFY(writeBytes(log, older + '\n'));
    {
        JournalBook none;
        QVERIFY(none.read(log, readBytes(log)));
        QCOMPARE(RecordHistory(none).marksText(older), QString());
    }
    const auto append = [&](const QByteArray& record, const QDateTime& moment, const QString& what) {
        QVERIFY(DayLog::append(log, QString::fromLatin1(record + '\n'), {what, {}, moment}));
    };
    append(recordOf(2), at(2, 16), "Geht");
    append(recordOf(3), at(5, 9), "Nachtrag");
    append(recordOf(4), at(4, 23), "Geht");
    append(recordOf(1), at(12, 9), "Abwesenheit");
    QByteArray content = readBytes(log);
    QCOMPARE(LogFile().save(log, content.replace(recordOf(4), recordOf(4, "b")), {"Tabelle", "Tippfehler", at(13, 10)}),
             LogFile::WriteResult::Written);
    QVERIFY(writeBytes(log, readBytes(log) + recordOf(6) + '\n'));

    JournalBook book;
    QVERIFY(book.read(log, readBytes(log)));
    const RecordHistory history(book);
    QVERIFY(history.hasJournal());
    const QList<std::pair<QByteArray, QString>> expected = {
        {older, "ohne Änderungsprotokoll"},
        {recordOf(2), ""},
        {recordOf(3), "nachgetragen am 05.03.2026"},
        {recordOf(4, "b"), "geändert am 13.03.2026 10:00"},
        {recordOf(1), "nachgetragen nach mehr als 7 Tagen (am 12.03.2026)"},
        // Typed in by hand: the journal does not know it.
        {recordOf(6), "ohne Änderungsprotokoll"},
    };
    for (const auto& [record, marks] : expected)
        QCOMPARE(history.marksText(record), marks);
    const RecordHistory::Marks changed = history.of(recordOf(4, "b"));
    QCOMPARE(changed.written, at(4, 23));
    QCOMPARE(changed.changed, at(13, 10));
    QCOMPARE(changed.steps.size(), 2);
    QVERIFY2(changed.steps[1].contains("Tabelle geändert: ") && changed.steps[1].endsWith("(Grund: Tippfehler)"),
             qPrintable(changed.steps[1]));
}

void TestRecordHistory::otherComputersRecordIsMarkedByItsOwnMoment()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString log = dir.filePath("Sync/times.csv");
    QVERIFY(QDir().mkpath(dir.filePath("Sync")));
    QVERIFY(writeBytes(log, recordOf(1) + '\n'));
    qputenv("HOME", QFile::encodeName(dir.filePath("office")));
    QVERIFY(DayLog::append(log, QString::fromLatin1(recordOf(2) + '\n'), {"Geht", {}, at(2, 16)}));
    const QByteArray officeLog = readBytes(log);
    // The laptop's day, on its day; it reaches the office a week later as a conflict copy.
    qputenv("HOME", QFile::encodeName(dir.filePath("laptop")));
    QVERIFY(DayLog::append(log, QString::fromLatin1(recordOf(3) + '\n'), {"Geht", {}, at(3, 16)}));
    QVERIFY(QFile::rename(log, dir.filePath("Sync/times.sync-conflict-20260310-090000-ABCDEFG.csv")));
    QVERIFY(writeBytes(log, officeLog));
    qputenv("HOME", QFile::encodeName(dir.filePath("office")));
    QCOMPARE(ConflictMerge::run(log, ";", FlexSettings(), at(10, 9)).added, 1);

    JournalBook book;
    QVERIFY(book.read(log, readBytes(log)));
    QCOMPARE(RecordHistory(book).marksText(recordOf(3)), QString());
    QCOMPARE(RecordHistory(book).of(recordOf(3)).written, at(3, 16));
}

QTEST_GUILESS_MAIN(TestRecordHistory)
#include "tst_recordhistory.moc"
