/*
 * Checks message boxes in two ways. Most tests let MessageBox open a real QMessageBox, which
 * blocks the caller, so whenBoxOpens must be called first to queue a check that inspects the box
 * and closes it with a key. The test of huge texts installs a handler instead and examines the
 * text that reaches it. The width test also covers an ordinary dialog, since titles can be cut
 * there too.
 */
#include "AbsenceDialog.h"
#include "MessageBox.h"
#include "TitleRoom.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

// Drives the real boxes once, so that what the seam builds is what the user sees.
class TestMessageBox : public QObject {
    Q_OBJECT

private slots:
    void customButtonsWithDefaultAndEscape_data();
    void customButtonsWithDefaultAndEscape();
    void singleOkButton();
    void boxesAreWideEnoughForTheirTitles();
    void hugeTextsAreShortened_data();
    void hugeTextsAreShortened();

private:
    static void whenBoxOpens(const std::function<void(QMessageBox*)>& check);
};

// The timer fires only when the box's own event loop runs, by which time the box is the active
// modal widget. check is copied into the timer's lambda because the caller's temporary is gone by
// then. It has to close the box, or the blocked call would not return.
void TestMessageBox::whenBoxOpens(const std::function<void(QMessageBox*)>& check)
{
    QTimer::singleShot(0, [check] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        check(box);
    });
}

void TestMessageBox::customButtonsWithDefaultAndEscape_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("answer");
    QTest::newRow("Enter takes the default") << int(Qt::Key_Return) << 0;
    QTest::newRow("Escape takes the escape button") << int(Qt::Key_Escape) << 2;
}

void TestMessageBox::customButtonsWithDefaultAndEscape()
{
    QFETCH(int, key);
    QFETCH(int, answer);
    QWidget parent;
    whenBoxOpens([key](QMessageBox* box) {
        QCOMPARE(box->windowTitle(), QStringLiteral("Frage"));
        QCOMPARE(box->text(), QStringLiteral("Wirklich?"));
        QCOMPARE(box->icon(), QMessageBox::Information);
        QStringList texts;
        for (QAbstractButton* button : box->buttons())
            texts << button->text();
        QCOMPARE(texts.size(), 3);
        QCOMPARE(box->defaultButton()->text(), QStringLiteral("&Ja"));
        QCOMPARE(box->escapeButton()->text(), QStringLiteral("&Abbrechen"));
        QTest::keyClick(box, Qt::Key(key));
    });
    // The trailing 0 and 2 are indexes into the button list, for the default and the escape
    // button. The answer is such an index too, so Enter gives 0 and Escape gives 2.
    const int pressed =
        MessageBox::information(&parent, QStringLiteral("Frage"), QStringLiteral("Wirklich?"),
                                {QStringLiteral("&Ja"), QStringLiteral("&Nein"), QStringLiteral("&Abbrechen")}, 0, 2);
    QCOMPARE(pressed, answer);
}

void TestMessageBox::singleOkButton()
{
    whenBoxOpens([](QMessageBox* box) {
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QCOMPARE(box->buttons().size(), 1);
        // A box with a single button treats Escape as that button, so the answer is its index, 0.
        QTest::keyClick(box, Qt::Key_Escape);
    });
    QCOMPARE(MessageBox::warning(nullptr, QStringLiteral("Fehler"), QStringLiteral("Kaputt")), 0);
}

void TestMessageBox::boxesAreWideEnoughForTheirTitles()
{
    // A short text under a long title: the about box was cut to "Üb...hr".
    const QString title = QStringLiteral("Über Stempuhr, mit einem langen Titel");
    int width = 0;
    whenBoxOpens([&width](QMessageBox* box) {
        width = box->width();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    MessageBox::information(nullptr, title, QStringLiteral("0.7"));
    QVERIFY2(width >= TitleRoom::widthFor(title), qPrintable(QString::number(width)));
    // Rules out a widthFor that gives the same width for every title, which would make the other
    // comparisons say little.
    QVERIFY(TitleRoom::widthFor(title) > TitleRoom::widthFor(QStringLiteral("Über")));

    AbsenceDialog absence(QDate(2004, 10, 14));
    absence.show();
    QVERIFY(QTest::qWaitForWindowExposed(&absence));
    QVERIFY(absence.width() >= TitleRoom::widthFor(absence.windowTitle()));
}

void TestMessageBox::hugeTextsAreShortened_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("kept");
    // From "(Do)" on, the record runs 281 characters without a blank, so it needs at least three
    // break points to stay within 80 per piece, and still no character may be lost.
    const QString record = QStringLiteral("14.10.2004 (Do);08:00:00;16:45:10;+1:15;") + QString(252, QLatin1Char('j'));
    QTest::newRow("day record to enter by hand") << QStringLiteral("Bitte trage ihn von Hand nach:\n") + record << true;
    QTest::newRow("ten megabyte file name") << QStringLiteral("Datei\n") + QString(10 * 1024 * 1024, 'x') << false;
    QTest::newRow("long path") << QStringLiteral("Datei\n/") + QString(300, QLatin1Char('p')) << true;
    // No word is too long here; the number of lines alone has to cause the shortening.
    QTest::newRow("a million lines") << QString(1000000, QLatin1Char('\n')) << false;
}

void TestMessageBox::hugeTextsAreShortened()
{
    QFETCH(QString, text);
    QFETCH(bool, kept);
    QString shown;
    MessageBox::setHandler([&shown](const MessageBox::Request& request) {
        shown = request.text;
        return 0;
    });
    // Announced before the call, and the test fails if the warning does not come, so this also
    // demands that the shortening is reported.
    if (!kept)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Message shortened for display")));
    MessageBox::warning(nullptr, QStringLiteral("Problem"), text);
    // The handler refers to the local variable shown, so it is removed before a failing check can
    // leave the function.
    MessageBox::setHandler({});
    // The box can wrap every line within its width.
    for (const QString& word : QString(shown).replace(QChar(0x200B), QLatin1Char(' ')).split(QRegularExpression("\\s")))
        QVERIFY2(word.size() <= 80, qPrintable(word.left(100)));
    if (kept) {
        // Only invisible break points may have been added.
        QCOMPARE(shown.remove(QChar(0x200B)), text);
        return;
    }
    QVERIFY(shown.size() < 50000);
    // The beginning survives the cut: "Datei" in one row, five line breaks in the other.
    QVERIFY(shown.startsWith(text.left(5)));
}

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
