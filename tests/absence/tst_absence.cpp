/*
 * Exercises entering absences from both ends: the dialog that picks a range and kind, and the
 * AbsenceEntry functions that write records to a log and read recorded days back. The write tests
 * use a log path in a temporary folder and pass the current moment as an argument, so results do
 * not depend on the real date. Recorder objects take the message boxes and the question for a
 * reason, and the tests then compare what was asked with the log or journal left behind.
 */
#include "AbsenceDialog.h"
#include "AbsenceEntry.h"
#include "ChangeJournal.h"
#include "DayRule.h"
#include "FlexSettings.h"
#include "JournalLine.h"
#include "MessageBoxRecorder.h"
#include "ReasonRecorder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

class TestAbsence : public QObject {
    Q_OBJECT

private slots:
    void dialogKeepsTheRangeInOrder();
    void rangeOutsideTheHolidayCalendarIsSaid_data();
    void rangeOutsideTheHolidayCalendarIsSaid();
    void nothingToWriteIsSaid();
    void unwritableLogIsReported();
    void recordedDaysFollowTheDayRule();
    void lateAbsenceAsksOnceForAReason_data();
    void lateAbsenceAsksOnceForAReason();

private:
    // Lives as long as the test object, so it is there when unwritableLogIsReported writes days a
    // year old. The late-absence test creates its own recorder, and its fetched list of the same
    // name hides this member.
    ReasonRecorder reasons;
};

void TestAbsence::dialogKeepsTheRangeInOrder()
{
    AbsenceDialog dialog(QDate(2025, 3, 5));
    QCOMPARE(dialog.from(), QDate(2025, 3, 5));
    QCOMPARE(dialog.to(), QDate(2025, 3, 5));
    QCOMPARE(dialog.kindBox->count(), 6);
    QCOMPARE(dialog.kind(), QStringLiteral("Urlaub"));

    // Half a day is offered for leave and a Gleittag only.
    QVERIFY(dialog.halfDayBox->isEnabled());
    dialog.halfDayBox->setChecked(true);
    QVERIFY(dialog.isHalfDay());
    // The tick outlasts the disabled box: isHalfDay() is false under Krank and true again under
    // Gleittag without another click, so callers must ask isHalfDay() and not the check box.
    dialog.kindBox->setCurrentText(QStringLiteral("Krank"));
    QVERIFY(!dialog.halfDayBox->isEnabled());
    QVERIFY(!dialog.isHalfDay());
    dialog.kindBox->setCurrentText(QStringLiteral("Gleittag"));
    QVERIFY(dialog.isHalfDay());

    // Either end pushes the other when they would cross. A start of 10 March passes the end of 5
    // March and takes it along; later an end of 1 March pulls the start back from 10 March.
    dialog.fromEdit->setDate(QDate(2025, 3, 10));
    QCOMPARE(dialog.to(), QDate(2025, 3, 10));
    dialog.toEdit->setDate(QDate(2025, 3, 14));
    dialog.toEdit->setDate(QDate(2025, 3, 1));
    QCOMPARE(dialog.from(), QDate(2025, 3, 1));
}

// An empty text means that no note is shown. 1 January 1990 is the first day that passes, and a
// range only partly outside is named by its outside year, whether that is its start (1989) or its
// end (3000).
void TestAbsence::rangeOutsideTheHolidayCalendarIsSaid_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("said");
    QTest::newRow("known years") << QDate(1990, 1, 1) << QDate(2025, 3, 5) << QString();
    QTest::newRow("before the calendar") << QDate(1985, 5, 1) << QDate(1985, 5, 3)
                                         << "Für 1985 kennt Stempuhr keine Feiertage (nur für 1990 bis 2999).";
    QTest::newRow("reaching into it") << QDate(1989, 12, 27) << QDate(1990, 1, 5)
                                      << "Für 1989 kennt Stempuhr keine Feiertage (nur für 1990 bis 2999).";
    QTest::newRow("after it") << QDate(2999, 12, 30) << QDate(3000, 1, 2)
                              << "Für 3000 kennt Stempuhr keine Feiertage (nur für 1990 bis 2999).";
}

void TestAbsence::rangeOutsideTheHolidayCalendarIsSaid()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, said);
    AbsenceDialog dialog(QDate(2025, 3, 5));
    // A child widget counts as visible only once its window is shown, so without this the
    // isVisible() check below would fail for every row that expects a note.
    dialog.show();
    // Each edit may drag the other end, yet both dates stand at the end: for 1985 the new end
    // pulls the start from 5 March 2025 to 3 May, and the start then moves back to 1 May.
    dialog.toEdit->setDate(to);
    dialog.fromEdit->setDate(from);
    QCOMPARE(dialog.calendarNote->text(), said);
    QCOMPARE(dialog.calendarNote->isVisible(), !said.isEmpty());
}

void TestAbsence::nothingToWriteIsSaid()
{
    MessageBoxRecorder boxes;
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("times.csv"));
    // An empty record list gives an empty result and exactly one message, and must not leave an
    // empty log behind.
    QVERIFY(AbsenceEntry::write(nullptr, {}, log, QStringLiteral(";"), {}, QDateTime(QDate(2026, 3, 12), QTime(12, 0)))
                .isEmpty());
    QCOMPARE(boxes.captions(), QStringList({"Abwesenheit eintragen"}));
    QVERIFY(!QFile::exists(log));
}

void TestAbsence::unwritableLogIsReported()
{
    MessageBoxRecorder boxes;
    QTemporaryDir dir;
    // The folder in this path does not exist, so opening the log fails whatever file permissions
    // the user running the test has.
    const QString log = dir.filePath(QStringLiteral("missing/times.csv"));
    // The weekday comes from the system locale, as in every record.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QList<DayRecord> records{{QDate(2025, 3, 3), "", "", "+0:00", "Urlaub"},
                                   {QDate(2025, 3, 4), "", "", "+0:00", "Urlaub"}};
    // The result holds what was written, so a failed write returns nothing even though two records
    // were passed in.
    QVERIFY(
        AbsenceEntry::write(nullptr, records, log, QStringLiteral(";"), {}, QDateTime(QDate(2026, 3, 12), QTime(12, 0)))
            .isEmpty());
    QCOMPARE(boxes.captions(), QStringList({"Protokolldatei nicht beschreibbar!"}));
    // The user gets every record that is missing, to enter it by hand.
    QVERIFY(boxes.requests.first().text.contains(QStringLiteral("03.03.2025 (Mo);;;+0:00;Urlaub\n"
                                                                "04.03.2025 (Di);;;+0:00;Urlaub")));
}

void TestAbsence::recordedDaysFollowTheDayRule()
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("times.csv"));
    QFile file(log);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A night dated by its Geht holds the day it began; a day of its own holds its date. Only the
    // days asked for are read.
    file.write("15.10.2004 (Fr);22:00:00;06:00:00;+0:30;Nacht\n18.10.2004 (Mo);08:00:00;16:00:00;+0:30;Tag\n"
               "19.10.2004 (Di);08:00:00;16:00:00;+0:30;Tag\n");
    // Closing flushes the buffered lines to disk; recordedDays() opens the log by its path and
    // could otherwise find it empty.
    file.close();
    const QHash<qint64, RecordedDay> days = AbsenceEntry::recordedDays(
        log, QStringLiteral(";"), FlexSettings(), QDate(2004, 10, 14), QDate(2004, 10, 18), QTimeZone("Europe/Berlin"));
    // The hash is keyed by Julian day and has no order, hence the comparison as sets. The record
    // dated the 15th appears under the 14th, and the 19th lies past the end of the range. The
    // parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE(QSet<qint64>(days.keyBegin(), days.keyEnd()),
             (QSet<qint64>{QDate(2004, 10, 14).toJulianDay(), QDate(2004, 10, 18).toJulianDay()}));
    // From 22:00 to 06:00 is 8 hours, or 28800 seconds, all credited to the 14th although most of
    // them fall on the 15th.
    QCOMPARE(days.value(QDate(2004, 10, 14).toJulianDay()).work.workedSeconds(), 8 * 3600);
}

void TestAbsence::lateAbsenceAsksOnceForAReason_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QStringList>("reasons");
    // An optional without a value stands for a cancelled question, which differs from an empty
    // answer: cancelling writes nothing, while an empty reason still writes both records.
    const std::optional<QString> cancelled;
    QTest::newRow("yesterday and today: not asked")
        << QDate(2025, 3, 4) << std::optional<QString>("x") << 0 << QStringList{"", ""};
    // Only 3 March is two days back, but the one answer is journaled for 4 March as well.
    QTest::newRow("two days ago: asked once") << QDate(2025, 3, 5) << std::optional<QString>("krank gemeldet") << 1
                                              << QStringList{"krank gemeldet", "krank gemeldet"};
    QTest::newRow("no reason given") << QDate(2025, 3, 20) << std::optional<QString>("") << 1 << QStringList{"", ""};
    QTest::newRow("cancelled: nothing written") << QDate(2025, 3, 20) << cancelled << 1 << QStringList{};
}

void TestAbsence::lateAbsenceAsksOnceForAReason()
{
    QFETCH(QDate, today);
    QFETCH(std::optional<QString>, answer);
    QFETCH(int, questions);
    QFETCH(QStringList, reasons);
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    // Set before the write, so that paths derived from the home directory lie in the temporary
    // folder.
    qputenv("HOME", QFile::encodeName(dir.path()));
    const QString log = dir.filePath(QStringLiteral("times.csv"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QList<DayRecord> records{{QDate(2025, 3, 3), "", "", "+0:00", "Urlaub"},
                                   {QDate(2025, 3, 4), "", "", "+0:00", "Urlaub"}};
    // A new recorder for each data row starts with no questions, so the count below belongs to
    // this row alone.
    ReasonRecorder asked;
    asked.answer = answer;
    // The expected reasons also give the number of records written: one for each record, even if
    // empty, and none after cancelling.
    QCOMPARE(AbsenceEntry::write(nullptr, records, log, QStringLiteral(";"), {}, QDateTime(today, QTime(12, 0))).size(),
             reasons.size());
    QCOMPARE(asked.questions.size(), questions);
    QStringList journaled;
    QFile journal(ChangeJournal::fileName(log, ChangeJournal::localComputer()));
    // A journal that cannot be opened is no failure in itself: the cancelled row expects an empty
    // list, and the other rows then fail at the final comparison.
    if (journal.open(QIODevice::ReadOnly)) {
        for (const QByteArray& text : journal.readAll().split('\n')) {
            JournalLine line;
            // Pieces that do not parse, such as the empty one after a final line break, are
            // skipped, as are entries for other kinds of change.
            if (JournalLine::parse(text, line) && line.what == QStringLiteral("Abwesenheit"))
                journaled << line.reason;
        }
    }
    QCOMPARE(journaled, reasons);
}

QTEST_MAIN(TestAbsence)
#include "tst_absence.moc"
