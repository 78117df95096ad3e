/*
 * Drives the month window the way a user does and compares table, totals, chart, notes and exports
 * with the known October log. initTestCase() writes that log once into a temporary home shared by
 * all tests; init() and cleanup() give each test its own window, which is empty until open() reads
 * a log. File dialogs are answered by a handler and message boxes are recorded, so no test waits
 * for a person. Because the home is shared, tests that write work on other files, and the export
 * tests check at the end that the log is unchanged.
 */
#include "BalanceChart.h"
#include "CheckPanel.h"
#include "DayLog.h"
#include "FakeClock.h"
#include "FileDialog.h"
#include "MessageBoxRecorder.h"
#include "MonthFixture.h"
#include "MonthWindow.h"
#include "PdfText.h"
#include "TimesheetDocument.h"

#include <QBarSet>
#include <QChart>
#include <QComboBox>
#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QSpinBox>
#include <QStackedBarSeries>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {
// The texts of a list from top to bottom, so that a whole list can be compared at once.
QStringList rowTexts(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// Gives a marker instead of an empty array when the file cannot be opened, so a missing file does
// not pass for an empty one.
QByteArray readBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The values of one bar set in hours. The chart holds a single stacked series with two sets: 0 for
// balances above zero, 1 for those below. With no series or more than one the result is empty,
// which the size checks of the callers notice.
QList<qreal> barValues(QChart* chart, int set)
{
    const auto series = chart->series();
    if (series.size() != 1)
        return {};
    const QBarSet* bars = qobject_cast<QStackedBarSeries*>(series.first())->barSets().at(set);
    QList<qreal> values;
    for (int i = 0; i < bars->count(); ++i)
        values << bars->at(i);
    return values;
}
} // namespace

class TestMonthWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void creatingTheWindowBuildsNothing();
    void missingLogIsRefused();
    void showsTheDaysOfTheCurrentMonth();
    void chooserMovesBetweenMonths();
    void totalsUnderTheRows();
    void yearOutsideTheHolidayCalendarIsSaid();
    void chartSeriesCarryTheBalanceBySign();
    void savesThePdfAndTheCsv();
    void failedExportLeavesNoFileAndSaysSo();
    void printerGetsTheSamePage();
    void outputsReplaceNothingElse_data();
    void outputsReplaceNothingElse();
    void returnInTheTableOpensNoDialog();
    void checkListsTheMonthsFindingsAndMarksTheirDays();
    void journalMarksShowInTheNotes();

private:
    // One folder for the whole class, unlike the window. What a test creates here is still there
    // for the next one and for the next data row.
    QTemporaryDir home;
    QString log;
    // Noon on 20 October 2005, which decides the month shown first, the missing days and where the
    // chart ends.
    FakeClock clock{QDateTime(QDate(2005, 10, 20), QTime(12, 0))};
    // Declared after the clock it was given, so it would also be destroyed before it.
    std::unique_ptr<MonthWindow> window;
};

void TestMonthWindow::initTestCase()
{
    QVERIFY2(home.isValid(), qPrintable(home.errorString()));
    // Set before the first window exists, so that settings are looked for in the temporary home
    // and not in that of the user.
    qputenv("HOME", home.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    log = home.filePath(QStringLiteral("times.csv"));
    QFile file(log);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file is closed, and with that written out, when the function ends and before a test
    // reads it.
    file.write(octoberLog);
}

void TestMonthWindow::init()
{
    window = std::make_unique<MonthWindow>(clock);
}

void TestMonthWindow::cleanup()
{
    // The window goes first, then the handler. The handlers refer to local variables of the test
    // that has just ended, so none may stay installed for the next one.
    window.reset();
    FileDialog::setHandler({});
}

void TestMonthWindow::creatingTheWindowBuildsNothing()
{
    // Table and chart are made on opening, so a window that is only constructed has neither.
    QVERIFY(!window->dayTable());
    QVERIFY(!window->chart());
    QCOMPARE(window->windowTitle(), QStringLiteral("Monatsübersicht"));
}

void TestMonthWindow::missingLogIsRefused()
{
    QVERIFY(!window->open(home.filePath(QStringLiteral("none.csv")), QStringLiteral(";"), QStringLiteral("7.5")));
    // After a failed first open() there is no sheet at all, so callers have to check the result
    // before using it.
    QVERIFY(!window->sheet());
    QVERIFY(window->open(log, QStringLiteral(";"), QStringLiteral("7.5")));
    // A later failure keeps what was shown.
    QVERIFY(!window->open(home.filePath(QStringLiteral("none.csv")), QStringLiteral(";"), QStringLiteral("7.5")));
    QCOMPARE(window->sheet()->rows().size(), 31);
}

void TestMonthWindow::showsTheDaysOfTheCurrentMonth()
{
    QVERIFY(window->open(log, QStringLiteral(";"), QStringLiteral("7.5")));
    QCOMPARE(window->month(), QDate(2005, 10, 1));
    // Row n holds day n + 1. Of the columns, 0 is the date, 1 the arrival, 3 the presence, 4 the
    // target, 5 the overtime and 6 the note.
    const QTableWidget* table = window->dayTable();
    QCOMPARE(table->rowCount(), 31);
    QCOMPARE(table->item(3, 0)->text(), QStringLiteral("Di 04.10.2005"));
    QCOMPARE(table->item(3, 1)->text(), QStringLiteral("08:00:00\n13:00:00"));
    QCOMPARE(table->item(3, 3)->text(), QStringLiteral("8:00"));
    QCOMPARE(table->item(3, 5)->text(), QStringLiteral("+0:30"));
    // The hour between the two records is the day's break; a night shift has none.
    QCOMPARE(table->item(3, 6)->text(), QStringLiteral("Pause 12:00-13:00\nVormittag\nNachmittag"));
    QCOMPARE(table->item(4, 6)->text(), QStringLiteral("Nachtschicht"));
    QCOMPARE(table->item(4, 3)->text(), QStringLiteral("8:30"));
    // The Saturday worked shows the target the clock charges with the plan off.
    QCOMPARE(table->item(7, 4)->text(), QStringLiteral("7:30"));
    QCOMPARE(table->item(6, 6)->text(), QStringLiteral("Urlaub"));
    QCOMPARE(table->item(9, 6)->text(), QStringLiteral("fehlt"));
    QCOMPARE(table->item(2, 6)->text(), QStringLiteral("Tag der Deutschen Einheit"));

    // The 4th is an ordinary working day and serves as the background the others are compared
    // with. Just the differences are tested, not the colours, so a theme may choose its own.
    const QBrush plain = table->item(3, 0)->background();
    const QBrush holiday = table->item(2, 0)->background();
    const QBrush weekend = table->item(7, 0)->background();
    const QBrush missing = table->item(9, 0)->background();
    QVERIFY(weekend != plain);
    // Holidays share the shade of the weekend, while a missing day needs one that differs from
    // both.
    QCOMPARE(holiday, weekend);
    QVERIFY(missing != plain);
    QVERIFY(missing != weekend);
    // Row 19 is today: without a record yet, but not missing.
    QCOMPARE(table->item(19, 0)->background(), plain);
}

void TestMonthWindow::chooserMovesBetweenMonths()
{
    QVERIFY(window->open(log, QStringLiteral(";"), QStringLiteral("7.5")));
    // The arrows and boxes are found by their object names, so renaming a widget breaks these
    // tests.
    window->findChild<QToolButton*>(QStringLiteral("previousMonth"))->click();
    QCOMPARE(window->month(), QDate(2005, 9, 1));
    QCOMPARE(window->dayTable()->rowCount(), 30);
    QCOMPARE(window->findChild<QComboBox*>(QStringLiteral("monthBox"))->currentText(), QStringLiteral("September"));

    // Changing the year keeps the month: September 2005 becomes September 2003.
    window->findChild<QSpinBox*>(QStringLiteral("yearBox"))->setValue(2003);
    QCOMPARE(window->month(), QDate(2003, 9, 1));
    // The list counts from 0, so index 1 is February, with 28 days in 2003.
    window->findChild<QComboBox*>(QStringLiteral("monthBox"))->setCurrentIndex(1);
    QCOMPARE(window->month(), QDate(2003, 2, 1));
    QCOMPARE(window->dayTable()->rowCount(), 28);

    // Any day may be passed; month() gives the first of its month.
    window->showMonth(QDate(2004, 12, 5));
    window->findChild<QToolButton*>(QStringLiteral("nextMonth"))->click();
    // From December the next month is January of the following year, and both boxes have to move
    // along.
    QCOMPARE(window->month(), QDate(2005, 1, 1));
    QCOMPARE(window->findChild<QSpinBox*>(QStringLiteral("yearBox"))->value(), 2005);
    QCOMPARE(window->findChild<QComboBox*>(QStringLiteral("monthBox"))->currentIndex(), 0);
}

void TestMonthWindow::totalsUnderTheRows()
{
    QVERIFY(window->open(log, QStringLiteral(";"), QStringLiteral("7.5")));
    QStringList totals;
    // From top to bottom: days worked, presence, target, overtime, brought forward and carried
    // forward. In minutes the last five are 1110, 9450, 210, 165 and 375.
    for (int line = 0; line < 6; ++line)
        totals << window->totalsLabel(line)->text();
    // 20 working days and the Saturday worked, of 7.5 hours; the line without a date counts towards the account.
    QCOMPARE(totals, QStringList({QStringLiteral("3"), QStringLiteral("18:30"), QStringLiteral("157:30"),
                                  QStringLiteral("+3:30"), QStringLiteral("+2:45"), QStringLiteral("+6:15")}));
}

void TestMonthWindow::yearOutsideTheHolidayCalendarIsSaid()
{
    QVERIFY(window->open(log, QStringLiteral(";"), QStringLiteral("7.5")));
    // isVisible() is false for every child of a hidden window, so without this the next check
    // would prove nothing.
    window->show();
    auto* note = window->findChild<QLabel*>(QStringLiteral("calendarNote"));
    QVERIFY(!note->isVisible());
    // 1 May 1985, a Wednesday: Tag der Arbeit, which the calendar cannot know.
    window->showMonth(QDate(1985, 5, 1));
    const QString said = QStringLiteral("Für 1985 kennt Stempuhr keine Feiertage (nur für 1990 bis 2999).");
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), said);
    QTextDocument page;
    // The sentence must be on the printed page as well, since a reader of the paper cannot see the
    // window.
    TimesheetDocument::build(page, *window->sheet(), QString());
    QVERIFY(page.toPlainText().contains(said));

    // 1990 is the first year the calendar knows, so the note has to vanish exactly here.
    window->showMonth(QDate(1990, 1, 1));
    QVERIFY(!note->isVisible());
    TimesheetDocument::build(page, *window->sheet(), QString());
    QVERIFY(!page.toPlainText().contains(QStringLiteral("kennt Stempuhr keine Feiertage")));
}

void TestMonthWindow::chartSeriesCarryTheBalanceBySign()
{
    const QString minus = home.filePath(QStringLiteral("minus.csv"));
    QFile file(minus);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("30.09.2005 (Fr);08:00:00;15:00:00;-0:30;\n"
               "04.10.2005 (Di);08:00:00;17:00:00;+1:30;\n");
    // Closed before the window reads it, since the bytes may still be in the buffer of QFile.
    file.close();
    QVERIFY(window->open(minus, QStringLiteral(";"), QStringLiteral("7.5")));

    // Two sets share the days: one holds the balance where it is positive, the other where it is
    // negative, and the set not concerned holds 0.
    const QList<qreal> above = barValues(window->chart()->monthChart(), 0);
    const QList<qreal> below = barValues(window->chart()->monthChart(), 1);
    QCOMPARE(above.size(), 31);
    QCOMPARE(below.size(), 31);
    QCOMPARE(above.at(2), 0.0);
    // The 3rd shows what September left, -0:30 as -0.5 hours. The +1:30 of the 4th lifts it to
    // 1.0, and the bar changes over to the upper set.
    QCOMPARE(below.at(2), -0.5);
    QCOMPARE(above.at(3), 1.0);
    QCOMPARE(below.at(3), 0.0);
    // Today still has its bar, with the balance carried on from the 4th.
    QCOMPARE(above.at(19), 1.0);
    // After today (the 20th) no bar: the balance of a day not yet lived is unknown.
    QCOMPARE(above.at(20), 0.0);
    QCOMPARE(below.at(30), 0.0);
    QCOMPARE(above.at(30), 0.0);

    const QList<qreal> yearAbove = barValues(window->chart()->yearChart(), 0);
    const QList<qreal> yearBelow = barValues(window->chart()->yearChart(), 1);
    QCOMPARE(yearAbove.size(), 12);
    // The year chart ends with the month shown, so index 10 is September, 11 is October and 0 is
    // November 2004, before the first record.
    QCOMPARE(yearBelow.at(10), -0.5);
    QCOMPARE(yearAbove.at(10), 0.0);
    QCOMPARE(yearAbove.at(11), 1.0);
    QCOMPARE(yearBelow.at(0), 0.0);

    // From -0.5 to 1 hour the axis counts in halves, with German decimal commas.
    window->show();
    // The labels of the axis exist once the chart has been laid out, which needs a window on the
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Collects the visible texts of the chart's scene. It runs anew on each call, because the
    // labels may be replaced when the chart is laid out again.
    const auto shownTexts = [this] {
        QStringList texts;
        const auto items = window->chart()->monthChart()->scene()->items();
        for (QGraphicsItem* item : items) {
            if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && item->isVisible())
                texts << text->toPlainText();
        }
        return texts;
    };
    // Tries again until the label is there or the time runs out, as the layout can come later than
    // the exposure.
    QTRY_VERIFY2(shownTexts().contains(QStringLiteral("0,5")), qPrintable(shownTexts().join(QLatin1Char(' '))));
    QVERIFY(!shownTexts().contains(QStringLiteral("0.5")));
}

void TestMonthWindow::savesThePdfAndTheCsv()
{
    QVERIFY(window->open(log, QStringLiteral(";"), QStringLiteral("7.5")));
    const QString pdf = home.filePath(QStringLiteral("oktober.pdf"));
    // Stands in for the file dialog: the path returned is the one the user would have picked.
    FileDialog::setHandler([&](FileDialog::Kind) { return pdf; });
    window->savePdf();
    const QString text = pdfText(readBytes(pdf));
    QVERIFY2(text.contains(QStringLiteral("Oktober 2005")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Übertrag in den Folgemonat")));
    QVERIFY(text.contains(QStringLiteral("Vorgesetzter")));

    const QString csv = home.filePath(QStringLiteral("oktober.csv"));
    FileDialog::setHandler([&](FileDialog::Kind) { return csv; });
    window->saveCsv();
    // The same bytes as in the log, from the first record of October up to the line without a
    // date.
    QCOMPARE(readBytes(csv),
             octoberLog.mid(octoberLog.indexOf("04.10."), octoberLog.indexOf("kein") - octoberLog.indexOf("04.10.")));
    // An export reads the log and must not write to it.
    QCOMPARE(readBytes(log), octoberLog);
}

void TestMonthWindow::failedExportLeavesNoFileAndSaysSo()
{
    QVERIFY(window->open(log, QStringLiteral(";"), QStringLiteral("7.5")));
    const QString missingDir = home.filePath(QStringLiteral("nowhere/oktober.pdf"));
    FileDialog::setHandler([&](FileDialog::Kind) { return missingDir; });
    MessageBoxRecorder boxes;
    window->savePdf();
    // One warning for one failure, and no file or folder at the place that could not be written.
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests.first().icon, MessageBox::Icon::Warning);
    QVERIFY(!QFile::exists(missingDir));

    // An empty name is what a cancelled dialog gives. The count stays at 1: cancelling is no error
    // and needs no message.
    FileDialog::setHandler([](FileDialog::Kind) { return QString(); });
    window->saveCsv();
    QCOMPARE(boxes.requests.size(), 1);

    // The log itself, under another spelling, is never the target of an export.
    const QString sameLog = home.filePath(QStringLiteral("sub/../times.csv"));
    // The folder has to exist for "sub/../times.csv" to lead to the log; with it the path differs
    // from that of the log as text but names the same file.
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("sub")));
    FileDialog::setHandler([&](FileDialog::Kind) { return sameLog; });
    window->saveCsv();
    window->savePdf();
    // Both exports have to refuse the log, so one box from each joins the first.
    QCOMPARE(boxes.requests.size(), 3);
    QCOMPARE(boxes.requests.last().text,
             sameLog + QStringLiteral(" ist die Protokolldatei und wird nicht überschrieben."));
    QCOMPARE(readBytes(log), octoberLog);
}

void TestMonthWindow::printerGetsTheSamePage()
{
    QVERIFY(window->open(log, QStringLiteral(";"), QStringLiteral("7.5")));
    // What "Drucken..." does once the print dialog is accepted, with a printer that writes a file.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString printed = home.filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(printed);
    // Draws straight onto the printer, without the window and its checks on the target.
    TimesheetDocument::print(*window->sheet(), QStringLiteral("Erika"), printer);
    const QString text = pdfText(readBytes(printed));
    QVERIFY2(text.contains(QStringLiteral("Stundenzettel Oktober 2005")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Name: Erika")));
    QVERIFY(text.contains(QStringLiteral("Unterschrift Mitarbeiter")));

    // The window's own print to a file goes through the checked writer and gives the same page.
    const QString fromWindow = home.filePath(QStringLiteral("window.pdf"));
    printer.setOutputFileName(fromWindow);
    // print() returns true when the file was written; outputsReplaceNothingElse() covers the
    // targets for which it returns false.
    QVERIFY(window->print(printer));
    const QString windowText = pdfText(readBytes(fromWindow));
    QVERIFY2(windowText.contains(QStringLiteral("Stundenzettel Oktober 2005")), qPrintable(windowText));
    QVERIFY(windowText.contains(QStringLiteral("Unterschrift Mitarbeiter")));
}

void TestMonthWindow::outputsReplaceNothingElse_data()
{
    // Chooses the way out of the window: "pdf" and "csv" go through the file dialog, "print"
    // through a printer that writes a file.
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("target");
    // Follows directly after the full file name in the message, hence the space at the start.
    QTest::addColumn<QString>("refusal");

    QTest::newRow("pdf into a fifo") << "pdf"
                                     << "pipe"
                                     << " ist eine benannte Pipe und wird nicht überschrieben.";
    QTest::newRow("csv onto a hard link of the log") << "csv"
                                                     << "hard.csv"
                                                     << " ist die Protokolldatei und wird nicht überschrieben.";
    QTest::newRow("print into the configuration") << "print"
                                                  << ".stempuhr.conf"
                                                  << " ist die Konfigurationsdatei und wird nicht überschrieben.";
    QTest::newRow("print into a device") << "print"
                                         << "null"
                                         << " ist ein Gerät und wird nicht überschrieben.";
}

void TestMonthWindow::outputsReplaceNothingElse()
{
    QFETCH(QString, output);
    QFETCH(QString, target);
    QFETCH(QString, refusal);

    const QString pipe = home.filePath(QStringLiteral("pipe"));
    const QString hard = home.filePath(QStringLiteral("hard.csv"));
    const QString config = home.filePath(QStringLiteral(".stempuhr.conf"));
    // The rows share one home, so the nodes of the row before have to go first: mkfifo(), mknod()
    // and link() fail when the name exists.
    QFile::remove(pipe);
    QFile::remove(hard);
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    // The test's own node with the numbers of /dev/null: a regression must not reach the machine's /dev.
    const QByteArray node = QFile::encodeName(home.filePath(QStringLiteral("null")));
    QFile::remove(QFile::decodeName(node));
    QCOMPARE(::mknod(node.constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
    // A second name for the log itself. Written in place, it would change the log, so the refusal
    // cannot depend on the name.
    QVERIFY(::link(QFile::encodeName(log).constData(), QFile::encodeName(hard).constData()) == 0);
    {
        // The inner block closes the file, so its content is on the disk before the window opens.
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("7.5\n");
    }
    const QString fileName = target.startsWith(QLatin1Char('/')) ? target : home.filePath(target);

    QVERIFY(window->open(log, QStringLiteral(";"), QStringLiteral("7.5")));
    MessageBoxRecorder boxes;
    FileDialog::setHandler([&](FileDialog::Kind) { return fileName; });
    if (output == QLatin1String("pdf")) {
        window->savePdf();
    } else if (output == QLatin1String("csv")) {
        window->saveCsv();
    } else {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fileName);
        // A refused print has to say so by its result too, besides the message box.
        QVERIFY(!window->print(printer));
    }
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests.first().text, fileName + refusal);
    // The pipe must still be a pipe in every row; a file renamed onto it would show up here.
    struct stat status {};
    QVERIFY(::stat(QFile::encodeName(pipe).constData(), &status) == 0 && S_ISFIFO(status.st_mode));
    QCOMPARE(readBytes(log), octoberLog);
    // The configuration keeps the bytes written above, also in the row that tries to print into
    // it.
    QCOMPARE(readBytes(config), QByteArray("7.5\n"));
}

void TestMonthWindow::returnInTheTableOpensNoDialog()
{
    QVERIFY(window->open(log, QStringLiteral(";"), QStringLiteral("7.5")));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // A dialog that opens is closed again at once, and counted.
    bool opened = false;
    // A modal dialog would block keyClick() in an event loop of its own. The timer also runs in
    // that loop, so it can close the dialog and let the test go on to fail properly.
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&opened] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = true;
            modal->close();
        }
    });
    // An interval of 0 fires on each pass of the event loop, so a dialog is found as soon as it is
    // active.
    closer.start(0);
    // dayTable() hands out a const pointer, but sending a key needs a table that may be changed.
    QTest::keyClick(const_cast<QTableWidget*>(window->dayTable()), Qt::Key_Return);
    QVERIFY(!opened);
}

void TestMonthWindow::checkListsTheMonthsFindingsAndMarksTheirDays()
{
    QVERIFY(window->open(log, QStringLiteral(";"), QStringLiteral("7.5")));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The same list is used for all three months below: changing the month refills it and must not
    // replace the widget.
    const QListWidget* findings = window->checkPanel()->list();
    QVERIFY(findings->isVisible());
    QCOMPARE(window->checkPanel()->title(), QStringLiteral("Prüfung"));
    const QStringList october{"05.10.2005 (Mi) §\u00A04 ArbZG: Pausen 0:00 statt 0:30 bei 8:30 Arbeit",
                              "05.10.2005 (Mi) §\u00A04 ArbZG: 8:30 ohne Pause"};
    QCOMPARE(rowTexts(findings), october);
    const QTableWidget* table = window->dayTable();
    QVERIFY(!table->item(4, 0)->icon().isNull());
    // The tooltip of the day's first cell repeats the findings of that day, one per line; here
    // both findings of the month belong to the 5th.
    QCOMPARE(table->item(4, 0)->toolTip(), october.join(QLatin1Char('\n')));
    // The 4th has an hour between its two records, so there is nothing to mark.
    QVERIFY(table->item(3, 0)->icon().isNull());

    window->previousMonth();
    // At 10:00 of work the break owed is 0:45 instead of 0:30.
    QCOMPARE(rowTexts(findings), (QStringList{"30.09.2005 (Fr) §\u00A04 ArbZG: Pausen 0:00 statt 0:45 bei 10:00 Arbeit",
                                              "30.09.2005 (Fr) §\u00A04 ArbZG: 10:00 ohne Pause"}));
    window->showMonth(QDate(2005, 11, 1));
    // A month without findings gets a line that says so, so an empty list cannot be mistaken for a
    // check that did not run.
    QCOMPARE(rowTexts(findings), QStringList{"Keine Verstöße gegen das Arbeitszeitgesetz gefunden"});
}

void TestMonthWindow::journalMarksShowInTheNotes()
{
    const QString marked = home.filePath(QStringLiteral("marked.csv"));
    QFile file(marked);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Written past the journal, so this record has no entry there and must be marked for that.
    file.write("04.10.2005 (Di);08:00:00;16:00:00;+0:30;vorher\n");
    file.close();
    // Logged through the journal five days after the day itself, which gives the plain mark for a
    // late entry with its date.
    QVERIFY(DayLog::append(marked, QStringLiteral("05.10.2005 (Mi);08:00:00;16:00:00;+0:30;Doku\n"),
                           {QStringLiteral("Nachtrag"), {}, QDateTime(QDate(2005, 10, 10), QTime(9, 0))}));
    QVERIFY(window->open(marked, QStringLiteral(";"), QStringLiteral("7.5")));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QTableWidget* table = window->dayTable();
    QVERIFY(table->isVisible());
    // The window puts the mark in brackets behind the note, in the same column that shows breaks
    // and holidays.
    QCOMPARE(table->item(3, 6)->text(), QStringLiteral("vorher (ohne \u00c4nderungsprotokoll)"));
    QCOMPARE(table->item(4, 6)->text(), QStringLiteral("Doku (nachgetragen am 10.10.2005)"));
}

QTEST_MAIN(TestMonthWindow)
#include "tst_monthwindow.moc"
