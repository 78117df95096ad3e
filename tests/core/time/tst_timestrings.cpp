/*
 * Checks the adding of signed hour-and-minute texts and the writing of a minute count as such a
 * text. The first table holds signs and odd spellings, the second sums that pass 32 bits, the
 * third the way from minutes to text up to both ends of qint64. Many rows add 0:00, so their
 * result shows how the first text alone was read.
 */
#include "TimeStrings.h"

#include <QTest>

#include <limits>

class TestTimeStrings : public QObject {
    Q_OBJECT

private slots:
    void addTimeStrings_data();
    void addTimeStrings();
    void sumsBeyondThirtyTwoBits_data();
    void sumsBeyondThirtyTwoBits();
    void minutesToTimeText_data();
    void minutesToTimeText();
};

void TestTimeStrings::addTimeStrings_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("sum");

    QTest::newRow("empty text is zero") << "0:00"
                                        << ""
                                        << "0:00";
    QTest::newRow("positive") << "0:00"
                              << "+1:05"
                              << "1:05";
    QTest::newRow("negative zero") << "0:00"
                                   << "-0:00"
                                   << "0:00";
    // 65 - 30 = 35 minutes. The sign has to come from the text, since the hours of -0:30 are a
    // plain 0.
    QTest::newRow("mixed signs") << "1:05"
                                 << "-0:30"
                                 << "0:35";
    QTest::newRow("two negatives") << "-0:20"
                                   << "-0:20"
                                   << "-0:40";
    QTest::newRow("stays negative") << "-0:40"
                                    << "+0:10"
                                    << "-0:30";
    // The minus covers the minutes too: -90 + 45 = -45. Applied to the hours alone, -60 + 30 + 45
    // would give 0:15.
    QTest::newRow("negative hours") << "-1:30"
                                    << "0:45"
                                    << "-0:45";
    QTest::newRow("carry into hours") << "+7:59"
                                      << "+0:01"
                                      << "8:00";
    // 60 + 75 = 135 minutes: the surplus is carried into the hours, not refused.
    QTest::newRow("minutes over 59") << "1:75"
                                     << "0:00"
                                     << "2:15";
    QTest::newRow("one minute digit") << "1:5"
                                      << "0:00"
                                      << "1:05";
    // Without a colon the text counts as hours and again as minutes.
    QTest::newRow("no colon") << "12"
                              << "0:00"
                              << "12:12";
    QTest::newRow("spaces removed") << "+ 1 : 30"
                                    << "0:00"
                                    << "1:30";
    // Only the first two characters after the colon count, here 34.
    QTest::newRow("two minute characters") << "2:345"
                                           << "0:00"
                                           << "2:34";
    // Minutes that are no number count as 0, while the hours stay.
    QTest::newRow("minutes no number") << "1:3x"
                                       << "0:00"
                                       << "1:00";
    QTest::newRow("no number") << "abc"
                               << "1:00"
                               << "1:00";
    QTest::newRow("sign alone") << "-"
                                << "1:00"
                                << "1:00";
    // A minus after the colon does not subtract: the result is 65 minutes, not 55.
    QTest::newRow("negative minutes part") << "1:-5"
                                           << "0:00"
                                           << "1:05";
    QTest::newRow("tab around minutes") << "1:\t5"
                                        << "0:00"
                                        << "1:05";
    // U+0661 is the Arabic-Indic digit one; it is not read as a number, so the hours are 0.
    QTest::newRow("non-ascii digits") << QString::fromUtf8("\u0661:00") << "0:00"
                                      << "0:00";
}

void TestTimeStrings::addTimeStrings()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, sum);
    // The leading :: is needed, because the slot of the same name hides the free function inside
    // the class.
    QCOMPARE(::addTimeStrings(first, second), sum);
}

void TestTimeStrings::sumsBeyondThirtyTwoBits_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("sum");

    // Both hours are the largest signed 32-bit value, so the sum fits only a wider type.
    QTest::newRow("largest hours twice") << "2147483647:00"
                                         << "2147483647:59"
                                         << "4294967294:59";
    // Without its sign the hour count is 2147483648, one more than a signed 32-bit value can hold.
    QTest::newRow("smallest hours") << "-2147483648:00"
                                    << "-0:30"
                                    << "-2147483648:30";
    // 35791394 * 60 + 7 = 2147483647, the largest signed 32-bit value, and the added minute goes
    // past it.
    QTest::newRow("minutes past 32 bits") << "35791394:07"
                                          << "0:01"
                                          << "35791394:08";
    // One hour above the 32-bit maximum: the hours count as 0 and the ten minutes stay.
    QTest::newRow("hours out of range read as zero") << "2147483648:10"
                                                     << "0:00"
                                                     << "0:10";
}

void TestTimeStrings::sumsBeyondThirtyTwoBits()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, sum);
    QCOMPARE(::addTimeStrings(first, second), sum);
}

void TestTimeStrings::minutesToTimeText_data()
{
    QTest::addColumn<qint64>("minutes");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << qint64(0) << "0:00";
    QTest::newRow("under an hour negative") << qint64(-30) << "-0:30";
    QTest::newRow("hours") << qint64(720) << "12:00";
    // 225 = 3 * 60 + 45. A division that rounds down would give -4 hours and 15 minutes instead.
    QTest::newRow("negative hours") << qint64(-225) << "-3:45";
    // This value has no positive counterpart in qint64, so simply negating it would overflow.
    QTest::newRow("64-bit minimum") << std::numeric_limits<qint64>::min() << "-153722867280912930:08";
    QTest::newRow("64-bit maximum") << std::numeric_limits<qint64>::max() << "153722867280912930:07";
}

void TestTimeStrings::minutesToTimeText()
{
    QFETCH(qint64, minutes);
    QFETCH(QString, text);
    QCOMPARE(::minutesToTimeText(minutes), text);
}

QTEST_GUILESS_MAIN(TestTimeStrings)
#include "tst_timestrings.moc"
