#include "AbsenceDialog.h"
#include "AbsenceEntry.h"
#include "MessageBoxRecorder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

class TestAbsence : public QObject {
    Q_OBJECT

private slots:
    void dialogKeepsTheRangeInOrder();
    void nothingToWriteIsSaid();
    void unwritableLogIsReported();
};

void TestAbsence::dialogKeepsTheRangeInOrder()
{
    AbsenceDialog dialog(QDate(2025, 3, 5));
    QCOMPARE(dialog.from(), QDate(2025, 3, 5));
    QCOMPARE(dialog.to(), QDate(2025, 3, 5));
    QCOMPARE(dialog.kindBox->count(), 6);
    QCOMPARE(dialog.kind(), QStringLiteral("Urlaub"));

    // Half a day is offered for leave and a Gleittag only.
    QVERIFY(dialog.halfDayBox->isEnabled());
    dialog.halfDayBox->setChecked(true);
    QVERIFY(dialog.isHalfDay());
    dialog.kindBox->setCurrentText(QStringLiteral("Krank"));
    QVERIFY(!dialog.halfDayBox->isEnabled());
    QVERIFY(!dialog.isHalfDay());
    dialog.kindBox->setCurrentText(QStringLiteral("Gleittag"));
    QVERIFY(dialog.isHalfDay());

    dialog.fromEdit->setDate(QDate(2025, 3, 10));
    QCOMPARE(dialog.to(), QDate(2025, 3, 10));
    dialog.toEdit->setDate(QDate(2025, 3, 14));
    dialog.toEdit->setDate(QDate(2025, 3, 1));
    QCOMPARE(dialog.from(), QDate(2025, 3, 1));
}

void TestAbsence::nothingToWriteIsSaid()
{
    MessageBoxRecorder boxes;
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("times.csv"));
    QVERIFY(AbsenceEntry::write(nullptr, {}, log, QStringLiteral(";"), {}).isEmpty());
    QCOMPARE(boxes.captions(), QStringList({"Abwesenheit eintragen"}));
    QVERIFY(!QFile::exists(log));
}

void TestAbsence::unwritableLogIsReported()
{
    MessageBoxRecorder boxes;
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("missing/times.csv"));
    // The weekday comes from the system locale, as in every record.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QList<DayRecord> records{{QDate(2025, 3, 3), "", "", "+0:00", "Urlaub"},
                                   {QDate(2025, 3, 4), "", "", "+0:00", "Urlaub"}};
    QVERIFY(AbsenceEntry::write(nullptr, records, log, QStringLiteral(";"), {}).isEmpty());
    QCOMPARE(boxes.captions(), QStringList({"Protokolldatei nicht beschreibbar!"}));
    // The user gets every record that is missing, to enter it by hand.
    QVERIFY(boxes.requests.first().text.contains(QStringLiteral("03.03.2025 (Mo);;;+0:00;Urlaub\n"
                                                                "04.03.2025 (Di);;;+0:00;Urlaub")));
}

QTEST_MAIN(TestAbsence)
#include "tst_absence.moc"
