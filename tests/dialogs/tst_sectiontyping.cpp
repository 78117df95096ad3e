/*
 * Types into the date and time fields of the work time page, the leave page and the absence
 * dialog, and compares what each shows once it is left. A row names the field by its object name,
 * the section to start in, the keys and the resulting text. All three widgets are put into one
 * window, so one lookup and one active window serve every row.
 */
#include "AbsenceDialog.h"
#include "LeavePage.h"
#include "WorkTimePage.h"

#include <QDateTimeEdit>
#include <QTest>
#include <QVBoxLayout>

// Every time and date field of the program takes a time or date typed as it is written, from the
// field's start or into one of its sections.
class TestSectionTyping : public QObject {
    Q_OBJECT

private slots:
    void typedAsWritten_data();
    void typedAsWritten();
};

void TestSectionTyping::typedAsWritten_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    const int start = QDateTimeEdit::NoSection;
    QTest::newRow("day change") << "dayChange" << start << "04:30"
                                << "04:30";
    // Only the minutes are typed, so the hour keeps its 00.
    QTest::newRow("day change, minutes") << "dayChange" << int(QDateTimeEdit::MinuteSection) << "15"
                                         << "00:15";
    QTest::newRow("plan period") << "periodStart" << start << "01.03.2025"
                                 << "01.03.2025";
    // Typing runs on from the month into the year, while the day stays at the 14 set beforehand.
    QTest::newRow("plan period, month") << "periodStart" << int(QDateTimeEdit::MonthSection) << "07.2025"
                                        << "14.07.2025";
    QTest::newRow("opening date") << "openingDate" << start << "15.07.2024"
                                  << "15.07.2024";
    QTest::newRow("first working day") << "employedSince" << start << "01.04.2020"
                                       << "01.04.2020";
    QTest::newRow("leave expires") << "expiry" << start << "30.06."
                                   << "30.06.";
    QTest::newRow("absence from") << "fromEdit" << start << "03.11.2025"
                                  << "03.11.2025";
    QTest::newRow("absence to, year") << "toEdit" << int(QDateTimeEdit::YearSection) << "2026"
                                      << "14.10.2026";
}

void TestSectionTyping::typedAsWritten()
{
    QFETCH(QString, field);
    QFETCH(int, section);
    QFETCH(QString, typed);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new WorkTimePage(&window));
    layout->addWidget(new LeavePage(&window));
    auto* absence = new AbsenceDialog(QDate(2025, 10, 14), &window);
    // As a plain widget the dialog sits in the layout instead of opening a window of its own,
    // which would compete for the focus.
    absence->setWindowFlags(Qt::Widget);
    layout->addWidget(absence);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* edit = window.findChild<QDateTimeEdit*>(field);
    QVERIFY(edit);
    // Dates that are not today's, so that a field left as it was shows.
    if (edit->displayFormat() == QStringLiteral("dd.MM.yyyy"))
        edit->setDate(QDate(2025, 10, 14));
    // A disabled field would take neither focus nor keys.
    edit->setEnabled(true);
    edit->setFocus(Qt::TabFocusReason);
    // Comes after setFocus, because gaining focus by Tab selects a section itself.
    if (section != QDateTimeEdit::NoSection)
        edit->setCurrentSection(QDateTimeEdit::Section(section));
    QTest::keyClicks(edit, typed);
    // Leaving the field ends the entry, so the text compared is the settled one.
    QTest::keyClick(edit, Qt::Key_Tab);
    QTEST(edit->text(), "shown");
}

QTEST_MAIN(TestSectionTyping)
#include "tst_sectiontyping.moc"
