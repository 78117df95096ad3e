/*
 * Fills a work-time page from a settings object, operates its widgets as a user would, and
 * compares the settings it hands back. Each page is filled before its controls are touched, and
 * values() is asked again after further changes, because the copy taken earlier does not follow
 * the widgets. One test builds the whole settings dialog instead, since there a checkbox on the
 * page rewords texts that belong to the dialog.
 */
#include "ProtectionChooser.h"
#include "Settings.h"
#include "WorkTimePage.h"

#include <QGroupBox>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTimeEdit>
#include <QToolButton>
#include <QtTest>

// The page "Arbeitszeit" shows what the settings hold and gives back what it shows: the plan's
// periods, the day change, legal breaks and the holidays' choices.
class TestWorkTimePage : public QObject {
    Q_OBJECT

private slots:
    void showsAndGivesBack_data();
    void showsAndGivesBack();
    void periodsAreAddedEditedAndRemoved();
    void hoursSayWhetherBreaksAreIn();
    void protectionHoldsFromItsDate();
};

void TestWorkTimePage::hoursSayWhetherBreaksAreIn()
{
    Settings dialog;
    dialog.ensureBuilt();
    QCOMPARE(dialog.GroupBox1->title(), QStringLiteral("Tägl. Arbeitszeit (+Pausen)"));
    // Toggling the checkbox must reword title and tooltip at once; nothing is saved or refilled in
    // between.
    dialog.workTimePage->legalBreaks->setChecked(true);
    QCOMPARE(dialog.GroupBox1->title(), QStringLiteral("Tägl. Arbeitszeit (ohne Pausen)"));
    QVERIFY(dialog.LineEdit1->toolTip().contains(QStringLiteral("ohne Pausen")));
    dialog.workTimePage->legalBreaks->setChecked(false);
    QCOMPARE(dialog.LineEdit1->toolTip(), QStringLiteral("Trage hier die Arbeitszeit als komma-Zahl ein!"));
}

void TestWorkTimePage::showsAndGivesBack_data()
{
    QTest::addColumn<bool>("assumption");
    QTest::addColumn<bool>("legalBreaks");
    QTest::addColumn<QTime>("dayChange");

    // The two rows differ in every column, so a control that ignores fill() and keeps its default
    // fails in at least one of them.
    QTest::newRow("Mariä Himmelfahrt off") << false << false << QTime(0, 0);
    QTest::newRow("Mariä Himmelfahrt on, breaks off") << true << true << QTime(4, 0);
}

void TestWorkTimePage::showsAndGivesBack()
{
    QFETCH(bool, assumption);
    QFETCH(bool, legalBreaks);
    QFETCH(QTime, dayChange);
    FlexSettings settings;
    settings.land = QStringLiteral("BY");
    settings.holidayOptions.bavarianAssumption = assumption;
    settings.legalBreaks = legalBreaks;
    settings.dayChange = dayChange;
    WorkTimePage page;
    page.fill(settings);
    QCOMPARE(page.bavarianAssumption->isChecked(), assumption);
    QCOMPARE(page.legalBreaks->isChecked(), legalBreaks);
    QCOMPARE(page.dayChange->time(), dayChange);
    const FlexSettings shown = page.values();
    QCOMPARE(shown.holidayOptions.bavarianAssumption, assumption);
    QCOMPARE(shown.legalBreaks, legalBreaks);
    QCOMPARE(shown.dayChange, dayChange);
}

void TestWorkTimePage::periodsAreAddedEditedAndRemoved()
{
    FlexSettings settings;
    settings.plans.first().enabled = true;
    WorkTimePage page;
    page.fill(settings);
    QCOMPARE(page.planPeriod->count(), 1);
    QVERIFY(!page.removePeriod->isEnabled());

    // The start date has to be set before the click, since the new period takes it from this
    // field. The new period also becomes the selected one, so the hours typed next belong to it.
    page.periodStart->setDate(QDate(2027, 4, 1));
    page.addPeriod->click();
    QCOMPARE(page.planPeriod->count(), 2);
    QCOMPARE(page.planPeriod->currentText(), QStringLiteral("ab 01.04.2027"));
    page.planHours[4]->setText(QStringLiteral("0"));
    // Back to the first period: its Friday kept its hours.
    page.planPeriod->setCurrentIndex(0);
    QCOMPARE(page.planHours[4]->text(), QStringLiteral("7.5"));
    FlexSettings shown = page.values();
    // Both dates are Fridays, one on each side of the 1 April start. The weekday is 5 here but
    // index 4 in planHours, which counts from zero. values() must return both periods, although
    // only the first is on display.
    QCOMPARE(shown.plans.at(QDate(2027, 4, 2)).hours(5), QStringLiteral("0"));
    QCOMPARE(shown.plans.at(QDate(2027, 3, 26)).hours(5), QStringLiteral("7.5"));

    page.planPeriod->setCurrentIndex(1);
    page.removePeriod->click();
    QCOMPARE(page.planPeriod->count(), 1);
    shown = page.values();
    QCOMPARE(shown.plans.periods().size(), 1);
}

void TestWorkTimePage::protectionHoldsFromItsDate()
{
    WorkTimePage page;
    page.fill(FlexSettings());
    ProtectionChooser* chooser = page.protection;
    QCOMPARE(chooser->profile->currentText(), QStringLiteral("Erwachsene"));
    QCOMPARE(chooser->history->text(), QString());
    // Left alone, it gives back one profile throughout.
    QCOMPARE(page.values().protection.periods().size(), 1);

    // Counted from today because the chooser shows the profile that holds today; a fixed date
    // would change the outcome once it had passed.
    const QDate from = QDate::currentDate().addDays(30);
    chooser->profile->setCurrentText(QStringLiteral("Jugendliche"));
    chooser->from->setDate(from);
    FlexSettings shown = page.values();
    // The start day itself already belongs to the new profile, and the day before is the last one
    // under the old.
    QCOMPARE(shown.protection.at(from.addDays(-1)), ProtectionProfiles::Profile::Adults);
    QCOMPARE(shown.protection.at(from), ProtectionProfiles::Profile::Young);

    page.fill(shown);
    // The change is still 30 days off, so the selection returns to the present profile and the
    // coming one appears only in the history text. Reading the page untouched must keep that
    // future period.
    QCOMPARE(chooser->profile->currentText(), QStringLiteral("Erwachsene"));
    QCOMPARE(chooser->history->text(),
             QStringLiteral("Erwachsene, ab %1 Jugendliche").arg(from.toString(QStringLiteral("dd.MM.yyyy"))));
    QCOMPARE(page.values().protection.periods().size(), 2);
}

QTEST_MAIN(TestWorkTimePage)
#include "tst_worktimepage.moc"
