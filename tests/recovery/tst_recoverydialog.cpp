/*
 * Checks the question put to the user when a day was left running: when did you leave, and what
 * should become of the day? RecoveryQuestion::requestFor turns the running day, a suggested time
 * and the current time into a bounded request, RecoveryDialog shows it and holds the answer, and
 * RecoveryQuestion::ask wraps both and has a discard confirmed. The early tests look at the
 * request and at a dialog built from it; others press keys and buttons on a shown dialog. Two
 * tests go through ask(), one with a handler in place of the dialog and one with the real modal
 * dialog driven by timers.
 */
#include "MessageBoxRecorder.h"
#include "RecoveryDialog.h"
#include "RunningDay.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

namespace {
using Choice = RecoveryQuestion::Choice;

// Names the zone outright, so the expected times hold on a machine set to another zone and the
// clock changes in the data take effect.
QDateTime berlin(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone("Europe/Berlin"));
}

// Returns the texts in the order the button box reports them, so comparing the list checks the
// order as well as the wording.
QStringList buttonTexts(const RecoveryDialog& dialog)
{
    QStringList texts;
    for (QAbstractButton* button : dialog.findChild<QDialogButtonBox*>()->buttons())
        texts << button->text();
    return texts;
}

// The text must match in full, including the ampersand that marks the shortcut key. Callers use
// the result at once, so they have to name a button that the dialog really has.
QPushButton* buttonNamed(const RecoveryDialog& dialog, const QString& text)
{
    for (QAbstractButton* button : dialog.findChild<QDialogButtonBox*>()->buttons())
        if (button->text() == text)
            return qobject_cast<QPushButton*>(button);
    return nullptr;
}
} // namespace

class TestRecoveryDialog : public QObject {
    Q_OBJECT

private slots:
    void requestBoundsTheOffer_data();
    void requestBoundsTheOffer();
    void dialogAfterStartUp();
    void dialogAfterSleep_data();
    void dialogAfterSleep();
    void spanAcrossMidnightShowsTheDate();
    void discardIsConfirmedOnce();
    void typedTimeIsTaken_data();
    void typedTimeIsTaken();
    void typedDateAndTimeAcrossMidnight();
    void typedTimeOutlivesZurueck();
};

void TestRecoveryDialog::requestBoundsTheOffer_data()
{
    QTest::addColumn<QDateTime>("suggested");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDateTime>("offered");
    QTest::addColumn<QDateTime>("latest");
    // The tests pass 600 minutes as the longest day, which puts the limit ten hours after the
    // arrival at 08:00, at 18:00.
    const QDateTime limit = berlin(2004, 10, 13, 18, 0);
    QTest::newRow("last seen") << berlin(2004, 10, 13, 16, 45, 10) << berlin(2004, 10, 14, 8, 30)
                               << berlin(2004, 10, 13, 16, 45, 10) << limit;
    QTest::newRow("after the limit") << berlin(2004, 10, 13, 19, 0) << berlin(2004, 10, 14, 8, 30) << limit << limit;
    QTest::newRow("before the arrival") << berlin(2004, 10, 13, 7, 0) << berlin(2004, 10, 14, 8, 30)
                                        << berlin(2004, 10, 13, 8, 0) << limit;
    // The current time bounds the offer too: at 11:00 the limit of 18:00 is still ahead, so both
    // the latest time and the suggestion of 12:00 come down to 11:00.
    QTest::newRow("not after now") << berlin(2004, 10, 13, 12, 0) << berlin(2004, 10, 13, 11, 0)
                                   << berlin(2004, 10, 13, 11, 0) << berlin(2004, 10, 13, 11, 0);
}

void TestRecoveryDialog::requestBoundsTheOffer()
{
    QFETCH(QDateTime, suggested);
    QFETCH(QDateTime, now);
    QFETCH(QDateTime, offered);
    QFETCH(QDateTime, latest);
    // The arrival carries a bare offset of two hours instead of a time zone. It is the same
    // instant as 08:00 in Berlin on that summer-time day.
    const RunningDay day(berlin(2004, 10, 13, 8, 0).toOffsetFromUtc(7200), suggested);
    const auto request = RecoveryQuestion::requestFor(nullptr, day, suggested, 600, now, false);
    QCOMPARE(request.earliest, berlin(2004, 10, 13, 8, 0));
    QCOMPARE(request.latest, latest);
    QCOMPARE(request.suggested, offered);
    // Comparing two QDateTime values compares instants and would not notice a lost zone, hence
    // this check of its own. It matters most where the offer falls back to the arrival, which came
    // in with the bare offset.
    QCOMPARE(request.suggested.timeZone(), QTimeZone("Europe/Berlin"));
}

void TestRecoveryDialog::dialogAfterStartUp()
{
    const RunningDay day(berlin(2004, 10, 13, 8, 0), berlin(2004, 10, 13, 16, 45, 10));
    RecoveryDialog dialog(
        RecoveryQuestion::requestFor(nullptr, day, day.lastSeen(), 600, berlin(2004, 10, 14, 8, 30), false));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Vergessen zu gehen?"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("recoveryText"))->text(),
             QStringLiteral("Der Tag vom Mittwoch, 13.10.2004 läuft seit 08:00:00 und wurde nicht beendet.\n"
                            "Wann bist Du gegangen?"));
    QCOMPARE(buttonTexts(dialog), QStringList({"&Eintragen", "&Verwerfen"}));
    QVERIFY(buttonNamed(dialog, "&Eintragen")->isDefault());

    auto* edit = dialog.findChild<QDateTimeEdit*>(QStringLiteral("goTimeEdit"));
    QCOMPARE(edit->displayFormat(), QStringLiteral("HH:mm:ss"));
    QCOMPARE(edit->text(), QStringLiteral("16:45:10"));
    QCOMPARE(edit->minimumTime(), QTime(8, 0));
    QCOMPARE(edit->maximumTime(), QTime(18, 0));
    // 19:00 lies past the limit, so the field settles on 18:00 instead of taking it. The 17:30 set
    // next is within bounds and is the time the answer must carry.
    edit->setTime(QTime(19, 0));
    QCOMPARE(edit->time(), QTime(18, 0));
    edit->setTime(QTime(17, 30));

    // Return presses the default button.
    dialog.show();
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.answer().choice, Choice::Record);
    QCOMPARE(dialog.answer().go, berlin(2004, 10, 13, 17, 30));
}

void TestRecoveryDialog::dialogAfterSleep_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("choice");
    QTest::newRow("Eintragen") << "&Eintragen" << int(Choice::Record);
    QTest::newRow("Verwerfen") << "&Verwerfen" << int(Choice::Discard);
    QTest::newRow("Weiterlaufen") << "&Weiterlaufen" << int(Choice::KeepRunning);
    QTest::newRow("Als Pause zählen") << "Als &Pause zählen" << int(Choice::Break);
    // An empty text stands for the Escape key and "Return" for the Return key; neither is the text
    // of a button. Both must lead to a choice that does not end the day.
    QTest::newRow("Escape keeps the day running") << QString() << int(Choice::KeepRunning);
    QTest::newRow("Return counts the sleep as a break") << "Return" << int(Choice::Break);
}

void TestRecoveryDialog::dialogAfterSleep()
{
    QFETCH(QString, button);
    QFETCH(int, choice);
    const RunningDay day(berlin(2004, 10, 14, 8, 0), berlin(2004, 10, 14, 12, 0));
    RecoveryDialog dialog(
        RecoveryQuestion::requestFor(nullptr, day, day.lastSeen(), 600, berlin(2004, 10, 14, 13, 0), true));
    // The last argument of requestFor is true here, which adds the two choices that let the day go
    // on; the dialog after start-up has just the first two buttons.
    QCOMPARE(buttonTexts(dialog), QStringList({"&Eintragen", "&Verwerfen", "&Weiterlaufen", "Als &Pause zählen"}));
    dialog.show();
    if (button.isEmpty())
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else if (button == QLatin1String("Return"))
        QTest::keyClick(dialog.findChild<QDateTimeEdit*>(QStringLiteral("goTimeEdit")), Qt::Key_Return);
    else
        buttonNamed(dialog, button)->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.answer().choice, Choice(choice));
    // The time offered comes back with each of the choices, including those that do not record a
    // departure.
    QCOMPARE(dialog.answer().go, berlin(2004, 10, 14, 12, 0));
}

void TestRecoveryDialog::spanAcrossMidnightShowsTheDate()
{
    // Arrival and departure fall on different dates, so a time alone would be ambiguous and the
    // field shows the date as well.
    const RunningDay day(berlin(2004, 10, 30, 22, 0), berlin(2004, 10, 31, 2, 30));
    RecoveryDialog dialog(
        RecoveryQuestion::requestFor(nullptr, day, day.lastSeen(), 600, berlin(2004, 10, 31, 12, 0), false));
    auto* edit = dialog.findChild<QDateTimeEdit*>(QStringLiteral("goTimeEdit"));
    QCOMPARE(edit->text(), QStringLiteral("31.10.2004 02:30:00"));
    // Ten real hours after 22:00 across the change to winter time is 07:00 on the wall clock.
    QCOMPARE(edit->maximumDateTime().time(), QTime(7, 0));
    // 02:30 occurs twice in this night. berlin() resolves it the same way here as for the day
    // above, so the comparison asks for the very same instant back, not just the same wall-clock
    // time.
    QCOMPARE(dialog.answer().go, berlin(2004, 10, 31, 2, 30));
}

void TestRecoveryDialog::discardIsConfirmedOnce()
{
    MessageBoxRecorder boxes;
    // The answers are button positions in the order of the confirmation's buttons: first 1 for
    // "Zurück", then 0 for "Verwerfen".
    boxes.answers = {1, 0};
    QList<Choice> choices = {Choice::Discard, Choice::Discard};
    int asked = 0;
    // Stands in for the dialog and answers at once, taking the next choice from the list on each
    // call. The list holds two, one for each time the question is expected.
    RecoveryQuestion::setHandler([&](const RecoveryQuestion::Request& request) {
        ++asked;
        return RecoveryQuestion::Answer{choices.takeFirst(), request.suggested};
    });
    const RunningDay day(berlin(2004, 10, 13, 8, 0), berlin(2004, 10, 13, 16, 45, 10));
    const auto answer = RecoveryQuestion::ask(nullptr, day, day.lastSeen(), 600, berlin(2004, 10, 14, 8, 30), false);
    // The handler refers to local variables, so it has to go before the first comparison: a
    // failing QCOMPARE leaves the function at once, and the handler would outlive what it refers
    // to.
    RecoveryQuestion::setHandler({});
    QCOMPARE(answer.choice, Choice::Discard);
    // "Zurück" on the first confirmation brings the question back.
    QCOMPARE(asked, 2);
    QCOMPARE(boxes.captions(), QStringList({"Tag verwerfen?", "Tag verwerfen?"}));
    const MessageBox::Request confirm = boxes.requests.first();
    QCOMPARE(confirm.buttons, QStringList({"&Verwerfen", "&Zurück"}));
    // Position 1 is "Zurück", so neither Return nor Escape pressed in haste throws the day away.
    QCOMPARE(confirm.defaultButton, 1);
    QCOMPARE(confirm.escapeButton, 1);
}

void TestRecoveryDialog::typedTimeIsTaken_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QTime>("go");
    const int start = QDateTimeEdit::NoSection;
    QTest::newRow("as written") << start << "16:45:00" << QTime(16, 45);
    QTest::newRow("hour the field moves on from") << start << "15:30:00" << QTime(15, 30);
    QTest::newRow("digits only") << start << "164510" << QTime(16, 45, 10);
    QTest::newRow("leading zero") << start << "09:05:00" << QTime(9, 5);
    // The field starts at 17:30:03, and parts that are not typed keep their value. "9:05"
    // therefore gives 09:05:03, and "11" in the hour section gives 11:30:03. The odd 3 seconds
    // show whether the old value survived.
    QTest::newRow("hour and minutes") << start << "9:05" << QTime(9, 5, 3);
    QTest::newRow("hour alone") << int(QDateTimeEdit::HourSection) << "11" << QTime(11, 30, 3);
    QTest::newRow("minutes alone") << int(QDateTimeEdit::MinuteSection) << "05" << QTime(17, 5, 3);
    QTest::newRow("minutes and seconds") << int(QDateTimeEdit::MinuteSection) << "05:30" << QTime(17, 5, 30);
    QTest::newRow("seconds alone") << int(QDateTimeEdit::SecondSection) << "59" << QTime(17, 30, 59);
}

void TestRecoveryDialog::typedTimeIsTaken()
{
    QFETCH(int, section);
    QFETCH(QString, typed);
    QFETCH(QTime, go);
    const RunningDay day(berlin(2004, 10, 13, 8, 0), berlin(2004, 10, 13, 17, 30, 3));
    RecoveryDialog dialog(
        RecoveryQuestion::requestFor(nullptr, day, day.lastSeen(), 600, berlin(2004, 10, 14, 8, 30), false));
    dialog.show();
    // Typing starts in the section the field chose when it got the focus, so the window has to be
    // active before the first key is sent.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* edit = dialog.findChild<QDateTimeEdit*>(QStringLiteral("goTimeEdit"));
    QVERIFY(edit->hasFocus());
    if (section != QDateTimeEdit::NoSection)
        edit->setCurrentSection(QDateTimeEdit::Section(section));
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(dialog.answer().choice, Choice::Record);
    QCOMPARE(dialog.answer().go, berlin(2004, 10, 13, go.hour(), go.minute(), go.second()));
}

void TestRecoveryDialog::typedDateAndTimeAcrossMidnight()
{
    const RunningDay day(berlin(2004, 10, 13, 22, 0), berlin(2004, 10, 14, 2, 30));
    RecoveryDialog dialog(
        RecoveryQuestion::requestFor(nullptr, day, day.lastSeen(), 600, berlin(2004, 10, 14, 12, 0), false));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* edit = dialog.findChild<QDateTimeEdit*>(QStringLiteral("goTimeEdit"));
    // Halfway through, 13.10. together with the old 02:30 lies before the arrival at 22:00 and
    // thus out of bounds. The finished text must come out as typed all the same.
    QTest::keyClicks(edit, "13.10.2004 23:15:00");
    QCOMPARE(edit->text(), QStringLiteral("13.10.2004 23:15:00"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(dialog.answer().go, berlin(2004, 10, 13, 23, 15));
}

void TestRecoveryDialog::typedTimeOutlivesZurueck()
{
    MessageBoxRecorder boxes;
    boxes.answers = {1};
    int shown = 0;
    QString shownAgain;
    // The real dialog, answered as a user does once it is up.
    const std::function<void()> answer = [&] {
        auto* dialog = qobject_cast<RecoveryDialog*>(QApplication::activeModalWidget());
        // The dialog may not be up yet, so the step tries again after 10 ms without counting this
        // as a showing.
        if (!dialog) {
            QTimer::singleShot(10, answer);
            return;
        }
        auto* edit = dialog->findChild<QDateTimeEdit*>(QStringLiteral("goTimeEdit"));
        if (++shown == 1) {
            QTest::keyClicks(edit, "16:45:00");
            buttonNamed(*dialog, "&Verwerfen")->click();
            // Has to be set up before returning: the next dialog opens inside the same ask() call,
            // and nothing else would answer it. The second round starts no further timer.
            QTimer::singleShot(10, answer);
        } else {
            shownAgain = edit->text();
            buttonNamed(*dialog, "&Eintragen")->click();
        }
    };
    QTimer::singleShot(0, answer);
    const RunningDay day(berlin(2004, 10, 13, 8, 0), berlin(2004, 10, 13, 17, 30, 3));
    const auto result = RecoveryQuestion::ask(nullptr, day, day.lastSeen(), 600, berlin(2004, 10, 14, 8, 30), false);
    QCOMPARE(shown, 2);
    // The second dialog opens with the typed time, not with the 17:30:03 first suggested.
    QCOMPARE(shownAgain, QStringLiteral("16:45:00"));
    QCOMPARE(boxes.captions(), QStringList({"Tag verwerfen?"}));
    QCOMPARE(result.choice, Choice::Record);
    QCOMPARE(result.go, berlin(2004, 10, 13, 16, 45));
}

// The dialog is made of widgets, which need a QApplication; QTEST_GUILESS_MAIN would not create
// one.
QTEST_MAIN(TestRecoveryDialog)
#include "tst_recoverydialog.moc"
