/*
 * Follows the marks of the change journal from the log to the places where they are read. One test
 * builds a log for March 2026 whose records reach it in different ways: on time, late, very late,
 * changed afterwards and written past the journal. It then exports the month as PDF and CSV and
 * looks for the matching mark on each record. At the end it compares the check value printed on
 * the page with the one the check command computes from the same files.
 */
#include "CommandRun.h"
#include "DayLog.h"
#include "FileBytes.h"
#include "LogFile.h"
#include "PdfText.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

namespace {
// A moment in March 2026 on the full hour, at a fixed offset of 3600 seconds from UTC, so the time
// zone of the machine does not shift it.
QDateTime at(int day, int hour)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, 0), QTimeZone(3600));
}

// Lies in February: it fills the log before the journal is used and must not show up in the export
// of March.
const QByteArray older = "27.02.2026 (Fr);08:00:00;16:00:00;+0:30;vorher";
const QByteArray onTime = "02.03.2026 (Mo);08:00:00;16:00:00;+0:30;puenktlich";
const QByteArray late = "03.03.2026 (Di);08:00:00;16:00:00;+0:30;spaet";
const QByteArray veryLate = "04.03.2026 (Mi);08:00:00;16:00:00;+0:30;viel spaeter";
// Logged first with the note "erst" and changed to this text later, which gives the record its
// mark.
const QByteArray changed = "05.03.2026 (Do);08:00:00;16:00:00;+0:30;geaendert";
const QByteArray byHand = "06.03.2026 (Fr);08:00:00;16:00:00;+0:30;von Hand";
} // namespace

// The journal's marks where a reader looks: the timesheet's page and the month's export.
class TestMonthMarks : public QObject {
    Q_OBJECT

private slots:
    void timesheetAndExportCarryTheMarks();
};

void TestMonthMarks::timesheetAndExportCarryTheMarks()
{
    QTemporaryDir home;
    QVERIFY2(home.isValid(), qPrintable(home.errorString()));
    // Points the process to the temporary home. The XDG variables are removed because they would
    // take precedence over the folders below HOME.
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_STATE_HOME");
    QVERIFY(QDir(home.path()).mkpath(".config/stempuhr"));
    const QString log = home.filePath("times.csv");
    // The settings are told apart by their line, so the order counts; the sixth line is the path
    // of the log and the seventh its separator.
    QVERIFY(writeBytes(home.filePath(".stempuhr.conf"),
                       "7.5\nclosed\n08:00:00\n10.0\nArbeit\n" + log.toLatin1() + "\n;\n01\n0\n"));
    QVERIFY(writeBytes(log, older + '\n'));
    // Appends a record through the journal as if it happened at the given moment. A failing
    // QVERIFY leaves just this lambda: the failure is recorded, but the test goes on.
    const auto append = [&](const QByteArray& record, const QDateTime& moment) {
        QVERIFY(DayLog::append(log, QString::fromLatin1(record + '\n'), {"Geht", {}, moment}));
    };
    append(onTime, at(2, 16));
    append(late, at(5, 9));
    append(veryLate, at(20, 9));
    // Works on a copy, so the constant keeps the final text for the comparison below.
    append(QByteArray(changed).replace("geaendert", "erst"), at(5, 16));
    // Saves the whole log with one note changed. "erst" occurs once in it; a second occurrence
    // would change another record too. The reason given here has to appear on the page.
    QCOMPARE(LogFile().save(log, QByteArray(readBytes(log)).replace("erst", "geaendert"),
                            {"Tabelle", "Treffen verwechselt", at(23, 10)}),
             LogFile::WriteResult::Written);
    // Writes to the file directly, past the journal, as an editor would. This record must come out
    // as one without a journal entry.
    QVERIFY(writeBytes(log, readBytes(log) + byHand + '\n'));

    const QDateTime now(QDate(2026, 4, 1), QTime(9, 0));
    QString err;
    QCOMPARE(
        runCommandLine({"--monat", "03.2026", "--pdf", home.filePath("maerz.pdf"), "--csv", home.filePath("maerz.csv")},
                       now, &err),
        0);
    QCOMPARE(err, QString());

    // value() gives an empty array for an index out of range, so a missing line fails its
    // comparison instead of stopping the program.
    const QList<QByteArray> csv = readBytes(home.filePath("maerz.csv")).split('\n');
    // Logged on its own day, so the field for the mark is there but empty.
    QCOMPARE(csv.value(0), onTime + ';');
    QCOMPARE(csv.value(1), late + ";nachgetragen am 05.03.2026");
    // From 4 to 20 March are 16 days, more than the 7 that the short mark allows; the record of 3
    // March, logged on the 5th, stays below.
    QCOMPARE(csv.value(2), veryLate + ";nachgetragen nach mehr als 7 Tagen (am 20.03.2026)");
    // \xe4 and \xc4 are the umlauts as single Latin-1 bytes, the encoding of the export.
    QCOMPARE(csv.value(3), changed + QByteArray(";ge\xe4ndert am 23.03.2026 10:00"));
    QCOMPARE(csv.value(4), byHand + QByteArray(";ohne \xc4nderungsprotokoll"));

    // In the order the page draws its text, so that a cell wrapped over two lines reads as one; the
    // reason's "ff" copies as two letters, not as a ligature.
    const QString page =
        pdfToolOutput(readBytes(home.filePath("maerz.pdf")), "pdftotext", {"-raw"}, {"-"}).simplified();
    // On the page the mark stands in brackets after the note, while the export gives it a field of
    // its own.
    for (const QString text : {"spaet (nachgetragen am 05.03.2026)", "(nachgetragen nach mehr als 7 Tagen",
                               "geaendert (geändert am 23.03.2026 10:00)", "von Hand (ohne Änderungsprotokoll)",
                               "Änderungen im Monat", "(Grund: Treffen verwechselt)"})
        QVERIFY2(page.contains(text), qPrintable(text + " not in: " + page));
    QString checkOut;
    {
        const FakeClock clock(now);
        QString errText;
        QTextStream out(&checkOut);
        QTextStream errStream(&errText);
        QCOMPARE(CommandLine::run({"stempuhr", "--aenderungen-pruefen", "03.2026"}, clock, out, errStream, nullptr), 1);
    }
    // The value on the paper is the one the check recomputes from the files.
    const QRegularExpressionMatch value = QRegularExpression("Prüfwert 03\\.2026: ([0-9a-f-]{19})").match(checkOut);
    // Without a match captured(1) would be empty, and the search below would find the label alone.
    QVERIFY2(value.hasMatch(), qPrintable(checkOut));
    // Without spaces: the line may break inside the value, at one of its dashes.
    const QString joined = QString(page).remove(' ');
    QVERIFY2(joined.contains("--aenderungen-pruefen03.2026):" + value.captured(1)),
             qPrintable(value.captured(1) + " not in: " + page.right(500)));
}

QTEST_MAIN(TestMonthMarks)
#include "tst_monthmarks.moc"
