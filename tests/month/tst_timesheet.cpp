#include "DayBook.h"
#include "FixedTargets.h"
#include "LogFile.h"
#include "LogRows.h"
#include "MonthFixture.h"
#include "MonthSheet.h"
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
    FixedTargets targets;
    LogRows rows;
};

void TestTimesheet::initTestCase()
{
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString log = dir.filePath(QStringLiteral("times.csv"));
    QFile file(log);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(octoberLog);
    file.close();
    LogFile reader;
    QVERIFY(reader.load(log, QStringLiteral(";"), rows));
    targets.holidays.insert(QDate(2004, 10, 4), QStringLiteral("Testfeiertag"));
}

void TestTimesheet::pdfHoldsTheMonthAsSearchableText()
{
    const DayBook book(rows, targets);
    const MonthSheet sheet(book, targets, 2004, 10, QDate(2004, 10, 20));
    const QByteArray pdf = TimesheetDocument::pdf(sheet, QStringLiteral("Erika Müller"));
    QVERIFY(pdf.startsWith("%PDF"));

    const QString text = pdfText(pdf);
    for (const QString& expected :
         {QStringLiteral("Stundenzettel Oktober 2004"), QStringLiteral("Name: Erika Müller"),
          QStringLiteral("Fr 01.10.2004"), QStringLiteral("So 31.10.2004"), QStringLiteral("Nachtschicht"),
          QStringLiteral("Testfeiertag"), QStringLiteral("Arbeitstage"), QStringLiteral("Übertrag aus dem Vormonat"),
          QStringLiteral("+2:30"), QStringLiteral("Übertrag in den Folgemonat"), QStringLiteral("+6:00"),
          QStringLiteral("Überstunden im Monat"), QStringLiteral("+3:30"), QStringLiteral("Unterschrift Mitarbeiter"),
          QStringLiteral("Unterschrift Vorgesetzter")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + text));
}

void TestTimesheet::documentShowsEveryDayAndRecord()
{
    const DayBook book(rows, targets);
    const MonthSheet sheet(book, targets, 2004, 10, QDate(2004, 10, 20));
    QTextDocument document;
    TimesheetDocument::build(document, sheet, QString());
    const QString text = document.toPlainText();
    QVERIFY(text.contains(QStringLiteral("Name: ")));
    QVERIFY(text.contains(QStringLiteral("Vormittag")));
    QVERIFY(text.contains(QStringLiteral("13:00:00")));
    QVERIFY(text.contains(QStringLiteral("fehlt")));
    QVERIFY(!text.contains(QStringLiteral("September")));
}

QTEST_MAIN(TestTimesheet)
#include "tst_timesheet.moc"
