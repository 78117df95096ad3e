/*
 * Checks the printable timesheet twice: as a finished PDF, whose text is extracted again, and as
 * the QTextDocument it is laid out in. Both tests build their sheet for October 2005 from the same
 * rows, which are loaded from a real file once at the start.
 */
#include "DayBook.h"
#include "FlexSettings.h"
#include "LogFile.h"
#include "LogRows.h"
#include "MonthFixture.h"
#include "MonthSheet.h"
#include "MonthTargets.h"
#include "PdfText.h"
#include "TimesheetDocument.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

class TestTimesheet : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pdfHoldsTheMonthAsSearchableText();
    void documentShowsEveryDayAndRecord();

private:
    QTemporaryDir dir;
    // Kept as a member because both tests pass it to their sheets; 7.5 hours is the daily target.
    const MonthTargets targets{FlexSettings().targets(), QStringLiteral("7.5")};
    // Filled by initTestCase() and only read afterwards. Each DayBook is built on it, so a test
    // that changed it would affect the next one.
    LogRows rows;
};

void TestTimesheet::initTestCase()
{
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString log = dir.filePath(QStringLiteral("times.csv"));
    QFile file(log);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(octoberLog);
    // Needed before load(): until then the written bytes may still sit in the buffer of file.
    file.close();
    LogFile reader;
    QVERIFY(reader.load(log, QStringLiteral(";"), rows));
}

void TestTimesheet::pdfHoldsTheMonthAsSearchableText()
{
    const DayBook book(rows);
    const MonthSheet sheet(book, targets, 2005, 10, QDate(2005, 10, 20));
    const QByteArray pdf = TimesheetDocument::pdf(sheet, QStringLiteral("Erika Müller"));
    QVERIFY(pdf.startsWith("%PDF"));

    const QString text = pdfText(pdf);
    // The three amounts are 165, 375 and 210 minutes. On a failure the message carries the whole
    // extracted text, which shows whether a string is absent or merely broken up.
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

void TestTimesheet::documentShowsEveryDayAndRecord()
{
    const DayBook book(rows);
    const MonthSheet sheet(book, targets, 2005, 10, QDate(2005, 10, 20));
    QTextDocument document;
    // Without a name the label must still be printed, so the line is there to be filled in by
    // hand.
    TimesheetDocument::build(document, sheet, QString());
    const QString text = document.toPlainText();
    QVERIFY(text.contains(QStringLiteral("Name: ")));
    QVERIFY(text.contains(QStringLiteral("Vormittag")));
    QVERIFY(text.contains(QStringLiteral("13:00:00")));
    QVERIFY(text.contains(QStringLiteral("fehlt")));
    // September enters the sheet only through the balance brought forward; its records must not be
    // listed.
    QVERIFY(!text.contains(QStringLiteral("September")));
}

QTEST_MAIN(TestTimesheet)
#include "tst_timesheet.moc"
