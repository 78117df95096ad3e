/*
 * Drives the year window through its public methods, real clicks and key presses, with the clock
 * held still and one log of April 2026, and compares what it shows, prints and signals with fixed
 * German texts. initTestCase writes the log once into a temporary home; init builds a new window
 * for each test function and each data row, and cleanup destroys it. A test has to open the log
 * before it reads cells, because a refused open leaves no table. The log outlives the single test,
 * so its content must stay as written. Day cells, month sum, counts and PDF describe the same
 * days, so a changed record moves several expectations at once.
 */
#include "CheckPanel.h"
#include "FakeClock.h"
#include "FileDialog.h"
#include "LogReading.h"
#include "MessageBoxRecorder.h"
#include "MonthWindow.h"
#include "PdfText.h"
#include "YearColours.h"
#include "YearFixture.h"
#include "YearWindow.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>

namespace {
// Returns a marker text when the file cannot be opened, so a failed comparison tells a missing
// file from an empty one.
QByteArray readBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The table's rows are months counted from 0, so April is row 3.
const int april = 3;
} // namespace

class TestYearWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void missingLogIsRefused();
    void cellsShowEachKindOfDay_data();
    void cellsShowEachKindOfDay();
    void bookedLeaveLooksDifferent();
    void monthSumsAndCounts();
    void dayChosenByClickOrKeyOpensItsMonth();
    void yearsBackAndForth();
    void fitsTheSmallestScreen();
    void savesTheYearOnOneLandscapePage();
    void refusesToOverwriteTheLog();
    void viewsShareOneReadingUntilTheLastCloses();
    void daysWithAFindingAreColouredAndListed();

private:
    // Holds the log and the saved PDF and removes them when the test object is destroyed. It also
    // serves as HOME, which keeps the user's own configuration out of the run.
    QTemporaryDir home;
    QString log;
    // Noon on a Wednesday in the middle of the recorded month: the 14th is past and can lack its
    // record, the 15th is today, and the 20th and 21st can only be planned.
    FakeClock clock{QDateTime(QDate(2026, 4, 15), QTime(12, 0))};
    // Held by pointer so that init and cleanup can replace the window between tests; settings such
    // as the year on show do not carry over within it.
    std::unique_ptr<YearWindow> window;
    // Columns are days counted from 0, so the 9th is column 8. The row is April in whichever year
    // the window shows, so after a change of year the same call reads that year's April.
    QTableWidgetItem* cell(int day) const { return window->dayTable()->item(april, day - 1); }
};

void TestYearWindow::initTestCase()
{
    QVERIFY2(home.isValid(), qPrintable(home.errorString()));
    // Has to happen before the first window is built in init. With XDG_CONFIG_HOME unset, the
    // configuration directory falls back to .config below this HOME.
    qputenv("HOME", home.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    log = home.filePath(QStringLiteral("times.csv"));
    QFile file(log);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The bytes reach the disk when file goes out of scope and closes at the end of this function,
    // before a test opens the log.
    file.write(aprilLog);
}

void TestYearWindow::init()
{
    window = std::make_unique<YearWindow>(clock);
}

void TestYearWindow::cleanup()
{
    window.reset();
    // Handlers set by the tests capture local variables by reference, so one left in place would
    // refer to variables that are gone once the test has returned.
    FileDialog::setHandler({});
}

void TestYearWindow::missingLogIsRefused()
{
    // A log that does not exist makes open return false instead of showing an empty year.
    QVERIFY(!window->open(home.filePath(QStringLiteral("none.csv")), QStringLiteral(";"), QStringLiteral("7.5")));
    QVERIFY(!window->dayTable());
}

void TestYearWindow::cellsShowEachKindOfDay_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("description");

    // Nine hours in one go: the law check's findings follow the description.
    QTest::newRow("worked") << 1 << "+"
                            << "Mi 01.04.2026: gearbeitet, +1:00\n"
                               "01.04.2026 (Mi) §\u00A04 ArbZG: Pausen 0:00 statt 0:30 bei 9:00 Arbeit\n"
                               "01.04.2026 (Mi) §\u00A04 ArbZG: 9:00 ohne Pause";
    // The third argument of open, 7.5 hours, is the day's plan. A full day of leave meets it,
    // hence +0:00, while the full Gleittag on the 9th costs the whole plan, -7:30.
    QTest::newRow("leave") << 2 << "U"
                           << "Do 02.04.2026: Urlaub, +0:00";
    QTest::newRow("Good Friday") << 3 << "F"
                                 << "Fr 03.04.2026: Karfreitag";
    // A free Saturday has no letter but still a description, so the empty cell is explained to a
    // pointer or a screen reader.
    QTest::newRow("Saturday") << 4 << ""
                              << "Sa 04.04.2026: Wochenende, frei";
    QTest::newRow("half a day of leave beside an afternoon") << 7 << "½U"
                                                             << "Di 07.04.2026: Urlaub (halber Tag), 0,5 Tage, +0:15";
    // Sickness wins over leave on the same day. The day then counts as sick and not as leave
    // taken, which is why monthSumsAndCounts expects 1,5 days taken and not 2,5.
    QTest::newRow("sick on a day of leave") << 8 << "K"
                                            << "Mi 08.04.2026: Krank, +0:00";
    QTest::newRow("Gleittag") << 9 << "G"
                              << "Do 09.04.2026: Gleittag, -7:30";
    QTest::newRow("half a Gleittag") << 10 << "½G"
                                     << "Fr 10.04.2026: Gleittag (halber Tag), 0,5 Tage, -3:30";
    // A Saturday has no planned hours, so the two hours worked count in full as +2:00.
    QTest::newRow("Saturday worked") << 11 << "+"
                                     << "Sa 11.04.2026: gearbeitet, +2:00";
    QTest::newRow("business trip") << 13 << "A"
                                   << "Mo 13.04.2026: Dienstreise, +0:00";
    // The day before the clock's today: a working day that has passed without a record is marked
    // as missing.
    QTest::newRow("no record") << 14 << "?"
                               << "Di 14.04.2026: Eintrag fehlt";
    // The current day is not reported as missing while it can still be filled in, so its cell
    // stays empty.
    QTest::newRow("today, nothing yet") << 15 << ""
                                        << "Mi 15.04.2026: ohne Eintrag";
    // Lies after the clock's today, so the same letter as for leave taken comes with the word
    // geplant in the description.
    QTest::newRow("booked leave") << 20 << "U"
                                  << "Mo 20.04.2026: Urlaub, geplant, +0:00";
    QTest::newRow("booked Gleittag") << 21 << "G"
                                     << "Di 21.04.2026: Gleittag, geplant, -7:30";
}

void TestYearWindow::cellsShowEachKindOfDay()
{
    QFETCH(int, day);
    QFETCH(QString, text);
    QFETCH(QString, description);

    QVERIFY(window->open(log, QStringLiteral(";"), QStringLiteral("7.5")));
    QTableWidgetItem* item = cell(day);
    QVERIFY(item);
    QCOMPARE(item->text(), text);
    QCOMPARE(item->toolTip(), description);
    // Assistive technology reads this role and not the tool tip, so both have to carry the same
    // text, findings included.
    QCOMPARE(item->data(Qt::AccessibleTextRole).toString(), description);
}

void TestYearWindow::bookedLeaveLooksDifferent()
{
    QVERIFY(window->open(log, QStringLiteral(";"), QStringLiteral("7.5")));
    // Both days are leave with the letter U; only colour and slant tell the planned one from the
    // one taken.
    QVERIFY(cell(20)->background().color() != cell(2)->background().color());
    QVERIFY(cell(20)->font().italic());
    QVERIFY(!cell(2)->font().italic());
    // Bold marks today, the 15th by the test's clock, and not the day before it.
    QVERIFY(cell(15)->font().bold());
    QVERIFY(!cell(14)->font().bold());
    QCOMPARE(cell(2)->background().color(), YearColours::of(YearSheet::Kind::Leave));
    // The days a month does not have take no focus and no click.
    QCOMPARE(window->dayTable()->item(1, 29)->flags(), Qt::NoItemFlags);
    // Column 27 is 28 February, the last real day of that month in 2026, while column 29 above
    // would be the 30th.
    QVERIFY(window->dayTable()->item(1, 27)->flags() & Qt::ItemIsEnabled);
}

void TestYearWindow::monthSumsAndCounts()
{
    QVERIFY(window->open(log, QStringLiteral(";"), QStringLiteral("7.5")));
    // The sum of the day rows: +1:00 and +0:15, less 7:30 and 3:30, plus 2:00 give -7:45 up to the
    // 11th, and the Gleittag booked for the 21st takes it to -15:15. Planned days therefore count
    // in the sum.
    QCOMPARE(window->dayTable()->item(april, YearWindow::sumColumn)->text(), QStringLiteral("-15:15"));
    // January has no records, and its past working days do not pull the sum below zero.
    QCOMPARE(window->dayTable()->item(0, YearWindow::sumColumn)->text(), QStringLiteral("+0:00"));
    // Leave taken is the 2nd with 1 and the 7th with 0,5; with the booked 20th that leaves 20 -
    // 1,5 - 1 = 17,5. Gleittage are the 9th, half of the 10th and the booked 21st, so 2,5.
    QCOMPARE(window->countsLabel()->text(),
             QStringLiteral("Urlaub 2026: Anspruch 20, genommen 1,5, geplant 1, übrig 17,5\n"
                            "Krank 2026: 1 Tag\nGleittage 2026: 2,5 Tage\nGleitzeitkonto am 31.12.2026: -15:15"));
}

void TestYearWindow::dayChosenByClickOrKeyOpensItsMonth()
{
    QVERIFY(window->open(log, QStringLiteral(";"), QStringLiteral("7.5")));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QSignalSpy chosen(window.get(), &YearView::monthChosen);
    QTableWidget* table = window->dayTable();
    // The item rectangle is in viewport coordinates, so the click has to go to the viewport and
    // not to the table itself.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(cell(9)).center());
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.takeFirst().at(0).toDate(), QDate(2026, 4, 9));

    table->setFocus();
    // Row 10, column 24 is 25 November. The Right key moves to column 25, so Return has to report
    // the 26th.
    table->setCurrentCell(10, 24);
    QTest::keyClick(table, Qt::Key_Right);
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.takeFirst().at(0).toDate(), QDate(2026, 11, 26));
    // The month's sum is no day.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualItemRect(table->item(april, YearWindow::sumColumn)).center());
    // takeFirst has emptied the spy above, so an entry here could only come from the click on the
    // sum.
    QVERIFY(chosen.isEmpty());
}

void TestYearWindow::yearsBackAndForth()
{
    QVERIFY(window->open(log, QStringLiteral(";"), QStringLiteral("7.5")));
    auto* yearBox = window->findChild<QSpinBox*>(QStringLiteral("yearBox"));
    QCOMPARE(yearBox->value(), 2026);
    window->findChild<QToolButton*>(QStringLiteral("previousYear"))->click();
    QCOMPARE(window->sheet()->year(), 2025);
    QCOMPARE(yearBox->value(), 2025);
    // 2025 was not a leap year; nothing was recorded in it.
    QCOMPARE(window->dayTable()->item(1, 28)->flags(), Qt::NoItemFlags);
    // 2 April 2025 was a past Wednesday without a record, yet it is not marked with a question
    // mark as the 14th is in 2026.
    QCOMPARE(cell(2)->text(), QString());
    yearBox->setValue(2027);
    QCOMPARE(window->sheet()->year(), 2027);
    window->findChild<QToolButton*>(QStringLiteral("nextYear"))->click();
    QCOMPARE(window->sheet()->year(), 2028);
    // Column 28 is 29 February, which exists in 2028, so the same cell that was dead for 2025 has
    // to be usable again.
    QVERIFY(window->dayTable()->item(1, 28)->flags() & Qt::ItemIsEnabled);
    // Opened again, the year on show stays.
    QVERIFY(window->open(log, QStringLiteral(";"), QStringLiteral("7.5")));
    QCOMPARE(window->sheet()->year(), 2028);
}

void TestYearWindow::fitsTheSmallestScreen()
{
    QVERIFY(window->open(log, QStringLiteral(";"), QStringLiteral("7.5")));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY2(window->width() <= 1000 && window->height() <= 700,
             qPrintable(QStringLiteral("%1x%2").arg(window->width()).arg(window->height())));
    // Every day and the month's sum are in view, without scrolling.
    QTableWidget* table = window->dayTable();
    // December's sum is the bottom right corner of the table, so when it fits inside the viewport
    // the cells above and left of it have room as well.
    const QRect lastCell = table->visualItemRect(table->item(11, YearWindow::sumColumn));
    QVERIFY(table->viewport()->rect().contains(lastCell));
}

void TestYearWindow::savesTheYearOnOneLandscapePage()
{
    QVERIFY(window->open(log, QStringLiteral(";"), QStringLiteral("7.5")));
    const QString pdf = home.filePath(QStringLiteral("jahr.pdf"));
    FileDialog::setHandler([&](FileDialog::Kind) { return pdf; });
    window->savePdf();
    const QByteArray bytes = readBytes(pdf);
    const QString info = pdfToolOutput(bytes, QStringLiteral("pdfinfo"));
    // pdfinfo pads its labels with blanks, hence the pattern. 842 x 595 points is A4 with the long
    // side across.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("842 x 595 pts (A4)")), qPrintable(info));
    const QString fonts = pdfToolOutput(bytes, QStringLiteral("pdffonts"));
    // The first two lines of pdffonts are the column titles and a row of dashes; the fonts follow.
    // An empty rest would let the loop below pass without checking anything, so it is ruled out
    // first.
    const QStringList fontLines = fonts.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    QVERIFY2(!fontLines.isEmpty(), qPrintable(fonts));
    for (const QString& font : fontLines)
        QVERIFY2(font.contains(QStringLiteral(" yes ")), qPrintable(font));
    const QString text = pdfText(bytes);
    for (const char* expected :
         {"Jahresübersicht 2026", "Dezember", "Überstunden", "-15:15", "Urlaub (halber Tag)", "Eintrag fehlt",
          "geplant", "Urlaub 2026: Anspruch 20, genommen 1,5, geplant 1, übrig 17,5", "Krank 2026: 1 Tag",
          "Gleitzeitkonto am 31.12.2026: -15:15"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(QString::fromUtf8(expected) + '\n' + text));
    // The April row: the month, its days by kind, its sum.
    QVERIFY2(
        text.contains(QRegularExpression(QStringLiteral("April\\s+\\+\\s+U\\s+F\\s+F\\s+½U\\s+K\\s+G\\s+½G\\s+\\+\\s+"
                                                        "A\\s+\\?\\s+U\\s+G\\s+-15:15"))),
        qPrintable(text));
}

void TestYearWindow::refusesToOverwriteTheLog()
{
    MessageBoxRecorder boxes;
    QVERIFY(window->open(log, QStringLiteral(";"), QStringLiteral("7.5")));
    // The user picks the log itself as the target. The log must keep its bytes, and the only box
    // may be the one that names the file.
    FileDialog::setHandler([&](FileDialog::Kind) { return log; });
    window->savePdf();
    QCOMPARE(readBytes(log), aprilLog);
    QCOMPARE(boxes.captions(), QStringList({QStringLiteral("Dateisystem Fehler! ") + log}));
}

void TestYearWindow::viewsShareOneReadingUntilTheLastCloses()
{
    // Written a minute ago: a log changed this moment is read by each view itself.
    const timespec minuteAgo{::time(nullptr) - 60, 0};
    // utimensat takes the access time first and the modification time second; both are set to the
    // same moment.
    const timespec times[2] = {minuteAgo, minuteAgo};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(log).constData(), times, 0), 0);
    MonthWindow month(clock);
    QVERIFY(window->open(log, QStringLiteral(";"), QStringLiteral("7.5")));
    window->show();
    QVERIFY(month.open(log, QStringLiteral(";"), QStringLiteral("7.5")));
    month.show();
    QCOMPARE(LogReading::useCount(log), 2);

    // Closing is enough to release the reading: the window object lives on and is opened again
    // below.
    window->close();
    QCOMPARE(LogReading::useCount(log), 1);
    month.close();
    QCOMPARE(LogReading::useCount(log), 0);

    // Opened again, a view reads the log again.
    QVERIFY(window->open(log, QStringLiteral(";"), QStringLiteral("7.5")));
    window->show();
    QCOMPARE(LogReading::useCount(log), 1);
    QVERIFY(window->sheet());
}

void TestYearWindow::daysWithAFindingAreColouredAndListed()
{
    QVERIFY(window->open(log, QStringLiteral(";"), QStringLiteral("7.5")));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Nine hours in one go on the 1st; the Saturday's two hours break no rule.
    QCOMPARE(cell(1)->background().color(), YearColours::finding());
    QCOMPARE(cell(11)->background().color(), YearColours::of(YearSheet::Kind::Worked));
    QListWidget* findings = window->checkPanel()->list();
    QVERIFY(findings->isVisible());
    // The same two findings that follow the description in the tool tip of the 1st.
    QCOMPARE(findings->count(), 2);
    QCOMPARE(findings->item(1)->text(), QStringLiteral("01.04.2026 (Mi) §\u00A04 ArbZG: 9:00 ohne Pause"));

    QSignalSpy chosen(window.get(), &YearWindow::monthChosen);
    // Emitting the list's own signal stands in for a double click or Return on the entry, which
    // differ between desktop styles.
    emit findings->itemActivated(findings->item(1));
    // value gives an empty variant when no signal came, so the comparison fails with a message
    // instead of reading past the end.
    QCOMPARE(chosen.value(0).value(0).toDate(), QDate(2026, 4, 1));
}

QTEST_MAIN(TestYearWindow)
#include "tst_yearwindow.moc"
