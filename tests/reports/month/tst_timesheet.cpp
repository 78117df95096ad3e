/*
 * Follows a month's timesheet from a log file to the finished page. Log text is written to a
 * temporary directory, loaded into rows, gathered by DayBook and MonthSheet or by MonthLog, and
 * laid out by TimesheetDocument. Tests of wording look into the QTextDocument or the PDF's text,
 * while tests of layout ask the PDF tools for page counts, fonts and the text of one page. The
 * shared rows are loaded before the first test; tests that need other records load their own and
 * share only the directory and the targets.
 */
#include "DayBook.h"
#include "FlexSettings.h"
#include "LogFile.h"
#include "LogRows.h"
#include "MonthFixture.h"
#include "MonthLog.h"
#include "MonthSheet.h"
#include "MonthTargets.h"
#include "PdfText.h"
#include "TimesheetDocument.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

class TestTimesheet : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pdfHoldsTheMonthAsSearchableText();
    void documentShowsEveryDayAndRecord();
    void longNotesAreShortenedInTheRowOnly_data();
    void longNotesAreShortenedInTheRowOnly();
    void pdfListsTheLawCheckFindings_data();
    void pdfListsTheLawCheckFindings();
    void onePageInOneLookWhateverTheProgramsFont();
    void signaturesNeverAloneOnAPage_data();
    void signaturesNeverAloneOnAPage();

private:
    // Removed with its files when the test object goes. Each log has its own name here, except
    // that long.csv is written anew for every data row.
    QTemporaryDir dir;
    const MonthTargets targets{FlexSettings().targets(), QStringLiteral("7.5")};
    // Filled once by initTestCase from octoberLog. Tests with other records use a local LogRows,
    // so that the expected sums here stay as they are.
    LogRows rows;
    bool readLog(const QString& name, const QByteArray& content, LogRows& read) const;
};

// Writes the log under the name and reads it back as the month view would.
bool TestTimesheet::readLog(const QString& name, const QByteArray& content, LogRows& read) const
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return false;
    // QFile buffers what is written, so the file must be closed before LogFile opens it by name,
    // or the end of the log could be missing.
    file.close();
    return LogFile().load(file.fileName(), QStringLiteral(";"), read);
}

void TestTimesheet::initTestCase()
{
    // When a check fails here, Qt Test skips the test functions, so none of them runs on empty
    // rows.
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    QVERIFY(readLog(QStringLiteral("times.csv"), octoberLog, rows));
}

void TestTimesheet::pdfHoldsTheMonthAsSearchableText()
{
    const DayBook book(rows);
    // The date is a fixed one, not the current day, so the result does not hang on when the test
    // is run.
    const MonthSheet sheet(book, targets, 2005, 10, QDate(2005, 10, 20));
    const QByteArray pdf = TimesheetDocument::pdf(sheet, QStringLiteral("Erika Müller"));
    QVERIFY(pdf.startsWith("%PDF"));

    const QString text = pdfText(pdf);
    // The three sums belong together: +2:45 carried in and +3:30 overtime in the month make +6:15
    // carried out.
    for (const QString& expected :
         {QStringLiteral("Stundenzettel Oktober 2005"), QStringLiteral("Name: Erika Müller"),
          QStringLiteral("Mo 03.10.2005"), QStringLiteral("Mo 31.10.2005"), QStringLiteral("Nachtschicht"),
          QStringLiteral("Tag der Deutschen Einheit"), QStringLiteral("Arbeitstage"),
          QStringLiteral("Übertrag aus dem Vormonat"), QStringLiteral("+2:45"),
          QStringLiteral("Übertrag in den Folgemonat"), QStringLiteral("+6:15"), QStringLiteral("Überstunden im Monat"),
          QStringLiteral("+3:30"), QStringLiteral("Unterschrift Mitarbeiter"),
          QStringLiteral("Unterschrift Vorgesetzter")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + text));
}

void TestTimesheet::pdfListsTheLawCheckFindings_data()
{
    // Both months are taken from the same October rows, so the November case also shows that
    // October's findings stay out of another month's sheet.
    QTest::addColumn<int>("month");
    QTest::addColumn<QStringList>("expected");
    // The night shift of 5 October ended on the 6th: it is the 5th's, as the day rule has it.
    QTest::newRow("findings") << 10
                              << QStringList{"Prüfung",
                                             "05.10.2005 (Mi) § 4 ArbZG: Pausen 0:00 statt 0:30 bei 8:30 Arbeit",
                                             "05.10.2005 (Mi) § 4 ArbZG: 8:30 ohne Pause"};
    QTest::newRow("none") << 11 << QStringList{"Prüfung", "Keine Verstöße gegen das Arbeitszeitgesetz gefunden"};
}

void TestTimesheet::pdfListsTheLawCheckFindings()
{
    QFETCH(int, month);
    QFETCH(QStringList, expected);
    const MonthLog log(QStringLiteral("times.csv"), rows, QStringLiteral("7.5"), FlexSettings(),
                       QTimeZone("Europe/Berlin"));
    // The first of the month picks the sheet, and 1 December lies after both months tested.
    const QString text = pdfText(TimesheetDocument::pdf(log.sheet(QDate(2005, month, 1), QDate(2005, 12, 1)), {}));
    for (const QString& line : expected)
        QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral(" not in:\n") + text));
    // The last day before October must not turn up in either sheet.
    QVERIFY(!text.contains(QStringLiteral("30.09.2005 (Fr)")));
}

// Looks at the laid out document itself, so no PDF tool is needed. The label for the name is
// expected even though no name is passed.
void TestTimesheet::documentShowsEveryDayAndRecord()
{
    const DayBook book(rows);
    const MonthSheet sheet(book, targets, 2005, 10, QDate(2005, 10, 20));
    QTextDocument document;
    TimesheetDocument::build(document, sheet, QString());
    const QString text = document.toPlainText();
    QVERIFY(text.contains(QStringLiteral("Name: ")));
    QVERIFY(text.contains(QStringLiteral("Vormittag")));
    QVERIFY(text.contains(QStringLiteral("13:00:00")));
    QVERIFY(text.contains(QStringLiteral("fehlt")));
    QVERIFY(!text.contains(QStringLiteral("September")));
}

void TestTimesheet::longNotesAreShortenedInTheRowOnly_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("notShown");

    // Both notes run past 300 characters and close with "Ende", so finding that word on the page
    // means the note was not cut.
    const QByteArray words = QByteArray("Kundentermin in Augsburg ").repeated(12) + "Ende";
    const QByteArray word = QByteArray(300, 'x') + "Ende";
    // A row shows 80 characters at most, the ellipsis included: 79 of the note and then the sign.
    // The repeated text is 25 characters long, so the cut falls at 75 + 4, after "Kund" and within
    // a word. Finding 80 characters of the note would mean one too many.
    QTest::newRow("a note in words") << "04.10.2005 (Di);08:00:00;16:30:00;+1:00;" + words + "\n"
                                     << QStringList{QString::fromLatin1(words.left(79)) + QChar(0x2026)}
                                     << QStringList{"Ende", QString::fromLatin1(words.left(80))};
    QTest::newRow("one unbroken word") << "04.10.2005 (Di);08:00:00;16:30:00;+1:00;" + word + "\n"
                                       << QStringList{QString(79, QLatin1Char('x')) + QChar(0x2026)}
                                       << QStringList{"Ende", QString(80, QLatin1Char('x'))};
    // The limit itself: 80 characters fit, so they stay whole and no ellipsis may appear anywhere
    // in the document.
    QTest::newRow("exactly as long as a row shows")
        << "04.10.2005 (Di);08:00:00;16:30:00;+1:00;" + QByteArray(80, 'y') + "\n"
        << QStringList{QString(80, QLatin1Char('y'))} << QStringList{QString(QChar(0x2026))};
    QByteArray manyRecords;
    // Record 1 runs from 07:00 to 07:30 and record 12 from 18:00 to 18:30. Both places marked %1
    // take the hour, padded to two digits.
    for (int record = 1; record <= 12; ++record)
        manyRecords += QStringLiteral("04.10.2005 (Di);%1:00:00;%1:30:00;-0:00;Teil %2\n")
                           .arg(record + 6, 2, 10, QLatin1Char('0'))
                           .arg(record)
                           .toLatin1();
    // Nine records are shown and the other three counted, in the note, start and end columns
    // alike. Record 9 runs from 15:00 to 15:30, so 16:00:00 would belong to the hidden record 10.
    // The day's sum still covers all twelve: 12 times 0:30 is 6:00, where the nine shown would
    // give only 4:30.
    QTest::newRow("twelve records on a day")
        << manyRecords << QStringList{"Teil 9\n… 3 weitere", "15:00:00\n… 3 weitere", "15:30:00\n… 3 weitere", "6:00"}
        << QStringList{"Teil 10", "16:00:00"};
}

void TestTimesheet::longNotesAreShortenedInTheRowOnly()
{
    QFETCH(QByteArray, log);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, notShown);
    LogRows longRows;
    QVERIFY(readLog(QStringLiteral("long.csv"), log, longRows));
    const DayBook book(longRows);
    const MonthSheet sheet(book, targets, 2005, 10, QDate(2005, 10, 20));

    QTextDocument document;
    TimesheetDocument::build(document, sheet, QString());
    // The expected strings have '\n' between the lines of a cell, so line separators are brought
    // to the same form first.
    const QString text = document.toPlainText().replace(QChar::LineSeparator, QLatin1Char('\n'));
    for (const QString& expected : shown)
        QVERIFY2(text.contains(expected), qPrintable(expected));
    for (const QString& unexpected : notShown)
        QVERIFY2(!text.contains(unexpected), qPrintable(unexpected));
    QVERIFY(TimesheetDocument::pdf(sheet, QString()).startsWith("%PDF"));
    // The page shortens, the log keeps every character.
    QFile file(dir.filePath(QStringLiteral("long.csv")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), log);
}

namespace {
// Gives -1 when pdfinfo reports no page count, which no caller takes for a valid number.
int pageCount(const QByteArray& pdf)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(pdfToolOutput(pdf, QStringLiteral("pdfinfo")));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Pages count from 1; the same number as first and last page limits the output to that one.
QString pageText(const QByteArray& pdf, int page)
{
    return pdfToolOutput(pdf, QStringLiteral("pdftotext"),
                         {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page)},
                         {QStringLiteral("-")});
}

// The fonts' names, without the subset prefix that differs from file to file.
QString fontNames(const QByteArray& pdf)
{
    QString names = pdfToolOutput(pdf, QStringLiteral("pdffonts"));
    names.replace(QRegularExpression(QStringLiteral("[A-Z]{6}\\+")), QString());
    // The last two columns of a pdffonts row are the font's object number and generation, which
    // depend on how the file was put together. The multiline option lets $ match at the end of
    // every row, and the columns left over are compared along with the names.
    names.replace(QRegularExpression(QStringLiteral("\\d+\\s+\\d+\\s*$"), QRegularExpression::MultilineOption),
                  QString());
    return names;
}
} // namespace

void TestTimesheet::onePageInOneLookWhateverTheProgramsFont()
{
    // The command line keeps Qt's font; the window sets its own before any page is made.
    const DayBook book(rows);
    const MonthSheet sheet(book, targets, 2005, 10, QDate(2005, 10, 20));
    const QFont programs = QGuiApplication::font();
    const QByteArray commandLine = TimesheetDocument::pdf(sheet, QStringLiteral("Erika Müller"));
    QGuiApplication::setFont(QFont(QStringLiteral("helvetica"), 10));
    const QByteArray window = TimesheetDocument::pdf(sheet, QStringLiteral("Erika Müller"));
    // The application font is global, and a failing QCOMPARE leaves the function at once. It is
    // therefore set back before the comparisons, or later tests would run with the changed font.
    QGuiApplication::setFont(programs);
    QCOMPARE(pageCount(commandLine), 1);
    QCOMPARE(pageCount(window), 1);
    QCOMPARE(fontNames(window), fontNames(commandLine));
}

void TestTimesheet::signaturesNeverAloneOnAPage_data()
{
    // One to ten stints a day make the table grow step by step, so that its end falls at different
    // heights of a page.
    QTest::addColumn<int>("stints");
    for (int stints = 1; stints <= 10; ++stints)
        QTest::newRow(qPrintable(QStringLiteral("%1 stints a day").arg(stints))) << stints;
}

void TestTimesheet::signaturesNeverAloneOnAPage()
{
    QFETCH(int, stints);
    // Every day of a month with that many stints, so that the days fill a page and more.
    QByteArray log;
    // Ends when the next day is 1 November, so all 31 days get records, weekends too; ten stints a
    // day make 310.
    for (QDate day(2005, 10, 1); day.month() == 10; day = day.addDays(1)) {
        // Each stint takes the first half of its own hour, so none overlap: the first is 08:00 to
        // 08:30, the tenth 17:00 to 17:30.
        for (int stint = 0; stint < stints; ++stint)
            log += day.toString(QStringLiteral("dd.MM.yyyy")).toLatin1() + ";" +
                   QByteArray::number(8 + stint).rightJustified(2, '0') + ":00:00;" +
                   QByteArray::number(8 + stint).rightJustified(2, '0') + ":30:00;+0:30;Teil\n";
    }
    LogRows read;
    QVERIFY(readLog(QStringLiteral("stints.csv"), log, read));
    const DayBook book(read);
    const MonthSheet sheet(book, targets, 2005, 10, QDate(2005, 11, 20));
    const QByteArray pdf = TimesheetDocument::pdf(sheet, QStringLiteral("Erika Müller"));
    const int pages = pageCount(pdf);
    // Rules out the -1 for an unreadable count before the number is used to ask for a page.
    QVERIFY(pages >= 1);
    // The signature line and the carried sum must stand on the same last page, so a break between
    // the sums and the signatures fails the test, however many pages there are.
    const QString last = pageText(pdf, pages);
    QVERIFY2(last.contains(QStringLiteral("Unterschrift Mitarbeiter")), qPrintable(last));
    QVERIFY2(last.contains(QStringLiteral("Übertrag in den Folgemonat")), qPrintable(last));
}

QTEST_MAIN(TestTimesheet)
#include "tst_timesheet.moc"
