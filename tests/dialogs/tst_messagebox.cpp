#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Drives the real boxes once, so that what the seam builds is what the user sees.
class TestMessageBox : public QObject {
    Q_OBJECT

private slots:
    void customButtonsWithDefaultAndEscape_data();
    void customButtonsWithDefaultAndEscape();
    void singleOkButton();

private:
    static void whenBoxOpens(const std::function<void(QMessageBox*)>& check);
};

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
        QTest::keyClick(box, Qt::Key_Escape);
    });
    QCOMPARE(MessageBox::warning(nullptr, QStringLiteral("Fehler"), QStringLiteral("Kaputt")), 0);
}

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
