/*
 * Pins the German public holidays to known dates: Easter alone, single days by Land and year,
 * whole years in order, and the limits on Land codes and years. The movable feasts lie at fixed
 * distances from Easter Sunday, so the Easter table comes first. An empty Land asks for the days
 * that hold everywhere, and an empty expected name means that the date is no holiday. Only the
 * whole-year test sets the options itself; the others use the defaults.
 */
#include "PublicHolidays.h"

#include <QTest>

class TestPublicHolidays : public QObject {
    Q_OBJECT

private slots:
    void easter_data();
    void easter();
    void knownDates_data();
    void knownDates();
    void wholeYearInDateOrder_data();
    void wholeYearInDateOrder();
    void landCodes();
};

void TestPublicHolidays::easter_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QDate>("sunday");

    QTest::newRow("1995") << 1995 << QDate(1995, 4, 16);
    QTest::newRow("2004") << 2004 << QDate(2004, 4, 11);
    // One day after the earliest date Easter can have.
    QTest::newRow("2008 early") << 2008 << QDate(2008, 3, 23);
    QTest::newRow("2019") << 2019 << QDate(2019, 4, 21);
    QTest::newRow("2024") << 2024 << QDate(2024, 3, 31);
    QTest::newRow("2025") << 2025 << QDate(2025, 4, 20);
    // The latest date possible: the church's full moon falls on 18 April, itself a Sunday, and
    // Easter has to wait for the next one.
    QTest::newRow("2038 late") << 2038 << QDate(2038, 4, 25);
    // Past 2100 the century's leap-year rule shifts the full moons and the solar correction.
    QTest::newRow("2100") << 2100 << QDate(2100, 3, 28);
    QTest::newRow("2106") << 2106 << QDate(2106, 4, 18);
    QTest::newRow("2137") << 2137 << QDate(2137, 4, 7);
    QTest::newRow("2160") << 2160 << QDate(2160, 3, 23);
    QTest::newRow("2199") << 2199 << QDate(2199, 4, 14);
    // The earliest date possible: the church's full moon falls on Saturday 21 March, and Easter is
    // the day after.
    QTest::newRow("2285") << 2285 << QDate(2285, 3, 22);
}

void TestPublicHolidays::easter()
{
    QFETCH(int, year);
    QFETCH(QDate, sunday);
    QCOMPARE(PublicHolidays::easterSunday(year), sunday);
}

void TestPublicHolidays::knownDates_data()
{
    QTest::addColumn<QString>("land");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("name");

    // Movable feasts, everywhere.
    QTest::newRow("Karfreitag 2025") << "HH" << QDate(2025, 4, 18) << "Karfreitag";
    // Easter Sunday is 31 March in 2024, so its Monday crosses into the next month.
    QTest::newRow("Ostermontag 2024") << "" << QDate(2024, 4, 1) << "Ostermontag";
    // Easter plus 39 days: 20 April 2025 leads to 29 May.
    QTest::newRow("Himmelfahrt 2025") << "SN" << QDate(2025, 5, 29) << "Christi Himmelfahrt";
    // Easter plus 50 days, counted from the same 20 April.
    QTest::newRow("Pfingstmontag 2025") << "BE" << QDate(2025, 6, 9) << "Pfingstmontag";
    QTest::newRow("Ostersonntag BB") << "BB" << QDate(2025, 4, 20) << "Ostersonntag";
    // Same date as the row above with another Land: Easter Sunday must not enter the list where it
    // is no holiday, although the feasts around it are counted from it.
    QTest::newRow("no Ostersonntag BE") << "BE" << QDate(2025, 4, 20) << "";
    // Reformationstag: the eastern Länder always, everyone in 2017, the north from 2018.
    QTest::newRow("Reformation BY 2016") << "BY" << QDate(2016, 10, 31) << "";
    // The one year in which BY has the day; the rows for 2016 and 2018 hold the edges on both
    // sides.
    QTest::newRow("Reformation BY 2017") << "BY" << QDate(2017, 10, 31) << "Reformationstag";
    QTest::newRow("Reformation NW 2017") << "NW" << QDate(2017, 10, 31) << "Reformationstag";
    QTest::newRow("Reformation BY 2018") << "BY" << QDate(2018, 10, 31) << "";
    QTest::newRow("Reformation NI 2017") << "NI" << QDate(2017, 10, 31) << "Reformationstag";
    QTest::newRow("Reformation HH 2016") << "HH" << QDate(2016, 10, 31) << "";
    QTest::newRow("Reformation HB 2018") << "HB" << QDate(2018, 10, 31) << "Reformationstag";
    QTest::newRow("Reformation SH 2024") << "SH" << QDate(2024, 10, 31) << "Reformationstag";
    QTest::newRow("Reformation ST 2004") << "ST" << QDate(2004, 10, 31) << "Reformationstag";
    // New holidays from their first year.
    QTest::newRow("Frauentag BE 2018") << "BE" << QDate(2018, 3, 8) << "";
    // Each new holiday is tested in its first year and in the year before, so a limit that is off
    // by one fails in one of the two rows. The BB and SN rows further down show that a
    // neighbouring Land gains nothing.
    QTest::newRow("Frauentag BE 2019") << "BE" << QDate(2019, 3, 8) << "Internationaler Frauentag";
    QTest::newRow("Frauentag MV 2022") << "MV" << QDate(2022, 3, 8) << "";
    QTest::newRow("Frauentag MV 2023") << "MV" << QDate(2023, 3, 8) << "Internationaler Frauentag";
    QTest::newRow("Frauentag BB 2024") << "BB" << QDate(2024, 3, 8) << "";
    QTest::newRow("Weltkindertag TH 2018") << "TH" << QDate(2018, 9, 20) << "";
    QTest::newRow("Weltkindertag TH 2019") << "TH" << QDate(2019, 9, 20) << "Weltkindertag";
    QTest::newRow("Weltkindertag SN 2019") << "SN" << QDate(2019, 9, 20) << "";
    // The one-off 8 May in Berlin.
    QTest::newRow("Befreiung BE 2020") << "BE" << QDate(2020, 5, 8) << "Tag der Befreiung";
    QTest::newRow("Befreiung BE 2025") << "BE" << QDate(2025, 5, 8) << "Tag der Befreiung";
    QTest::newRow("Befreiung BE 2021") << "BE" << QDate(2021, 5, 8) << "";
    QTest::newRow("Befreiung BB 2020") << "BB" << QDate(2020, 5, 8) << "";
    // Buß- und Bettag: everywhere until 1994, then Saxony alone.
    QTest::newRow("Bettag NW 1994") << "NW" << QDate(1994, 11, 16) << "Buß- und Bettag";
    // The day is the Wednesday before 23 November and so lies between the 16th and the 22nd. 1994
    // has the earliest date, because the 23rd was itself a Wednesday; this year and 2023 have the
    // latest.
    QTest::newRow("Bettag NW 1995") << "NW" << QDate(1995, 11, 22) << "";
    QTest::newRow("Bettag SN 2023") << "SN" << QDate(2023, 11, 22) << "Buß- und Bettag";
    QTest::newRow("Bettag SN 2024") << "SN" << QDate(2024, 11, 20) << "Buß- und Bettag";
    QTest::newRow("Bettag SN 2025") << "SN" << QDate(2025, 11, 19) << "Buß- und Bettag";
    // Fixed holidays of some Länder.
    QTest::newRow("Drei Könige BW") << "BW" << QDate(2025, 1, 6) << "Heilige Drei Könige";
    QTest::newRow("Drei Könige ST") << "ST" << QDate(2025, 1, 6) << "Heilige Drei Könige";
    QTest::newRow("Drei Könige NW") << "NW" << QDate(2025, 1, 6) << "";
    // Easter plus 60 days: 31 March 2024 leads to 30 May.
    QTest::newRow("Fronleichnam BW") << "BW" << QDate(2024, 5, 30) << "Fronleichnam";
    QTest::newRow("Fronleichnam BE") << "BE" << QDate(2024, 5, 30) << "";
    QTest::newRow("Allerheiligen RP") << "RP" << QDate(2025, 11, 1) << "Allerheiligen";
    QTest::newRow("Allerheiligen HE") << "HE" << QDate(2025, 11, 1) << "";
    QTest::newRow("Mariä Himmelfahrt SL") << "SL" << QDate(2024, 8, 15) << "Mariä Himmelfahrt";
    QTest::newRow("Mariä Himmelfahrt NW") << "NW" << QDate(2024, 8, 15) << "";
    QTest::newRow("Einheit before") << "" << QDate(2025, 10, 3) << "Tag der Deutschen Einheit";
    QTest::newRow("2. Weihnachtstag") << "" << QDate(2025, 12, 26) << "2. Weihnachtstag";
    QTest::newRow("Heiligabend is none") << "" << QDate(2025, 12, 24) << "";
}

void TestPublicHolidays::knownDates()
{
    QFETCH(QString, land);
    QFETCH(QDate, date);
    QFETCH(QString, name);

    const PublicHolidays::Options defaults;
    // Stays empty if no entry has the date, which is what the rows without a name expect. If two
    // entries shared the date, the later one in the list would be kept.
    QString found;
    for (const PublicHolidays::Holiday& day : PublicHolidays::ofYear(date.year(), land, defaults)) {
        if (day.date == date)
            found = day.name;
    }
    QCOMPARE(found, name);
    // The yes-or-no answer has to match the list for the same Land and options, on ordinary days
    // as well.
    QCOMPARE(PublicHolidays::isHoliday(date, land, defaults), !name.isEmpty());
}

void TestPublicHolidays::wholeYearInDateOrder_data()
{
    QTest::addColumn<QString>("land");
    QTest::addColumn<bool>("corpusChristi");
    QTest::addColumn<bool>("assumption");
    QTest::addColumn<bool>("peaceFestival");
    QTest::addColumn<QStringList>("dates");

    // The nine days of 2025 that hold in every Land. The other rows spell out their lists in full,
    // so that the place of each extra day is checked too.
    const QStringList everywhere2025{"01.01", "18.04", "21.04", "01.05", "29.05", "09.06", "03.10", "25.12", "26.12"};
    QTest::newRow("every Land") << "" << false << true << false << everywhere2025;
    QTest::newRow("HH") << "HH" << false << true << false << QStringList{"01.01", "18.04", "21.04", "01.05", "29.05",
                                                                         "09.06", "03.10", "31.10", "25.12", "26.12"};
    // Four days more than everywhere: 6 January, 19 June (Easter plus 60), 15 August and 1
    // November.
    QTest::newRow("BY by default") << "BY" << false << true << false
                                   << QStringList{"01.01", "06.01", "18.04", "21.04", "01.05", "29.05", "09.06",
                                                  "19.06", "15.08", "03.10", "01.11", "25.12", "26.12"};
    // One option takes 15.08 out and the other puts 08.08 in, so the list still has thirteen days;
    // a test of its length alone would miss both.
    QTest::newRow("BY Augsburg, no Assumption")
        << "BY" << false << false << true << QStringList{"01.01", "06.01", "18.04", "21.04", "01.05", "29.05", "09.06",
                                                         "19.06", "08.08", "03.10", "01.11", "25.12", "26.12"};
    QTest::newRow("SN by default") << "SN" << false << true << false
                                   << QStringList{"01.01", "18.04", "21.04", "01.05", "29.05", "09.06",
                                                  "03.10", "31.10", "19.11", "25.12", "26.12"};
    // Only the Corpus Christi option differs from the row above, and it adds 19.06 in its place by
    // date, not at the end.
    QTest::newRow("SN Catholic community")
        << "SN" << true << true << false << QStringList{"01.01", "18.04", "21.04", "01.05", "29.05", "09.06",
                                                        "19.06", "03.10", "31.10", "19.11", "25.12", "26.12"};
    // All three options are on, yet NI gets just the nine common days and 31.10: none of them may
    // leak into a Land it was not made for.
    QTest::newRow("options elsewhere change nothing")
        << "NI" << true << true << true
        << QStringList{"01.01", "18.04", "21.04", "01.05", "29.05", "09.06", "03.10", "31.10", "25.12", "26.12"};
    // 08.05 is here because 2025 is one of the two years in which Berlin has it; the table of
    // known dates has none for 2021.
    QTest::newRow("BE") << "BE" << false << true << false
                        << QStringList{"01.01", "08.03", "18.04", "21.04", "01.05", "08.05",
                                       "29.05", "09.06", "03.10", "25.12", "26.12"};
}

void TestPublicHolidays::wholeYearInDateOrder()
{
    QFETCH(QString, land);
    QFETCH(bool, corpusChristi);
    QFETCH(bool, assumption);
    QFETCH(bool, peaceFestival);
    QFETCH(QStringList, dates);

    PublicHolidays::Options options;
    // All three fields are set from the row, so the outcome does not hang on the defaults.
    options.localCorpusChristi = corpusChristi;
    options.bavarianAssumption = assumption;
    options.augsburgPeaceFestival = peaceFestival;
    QStringList found;
    for (const PublicHolidays::Holiday& day : PublicHolidays::ofYear(2025, land, options))
        found << day.date.toString(QStringLiteral("dd.MM"));
    // Comparing whole lists catches a missing day, an extra one, a duplicate and a wrong order
    // alike.
    QCOMPARE(found, dates);
}

void TestPublicHolidays::landCodes()
{
    QCOMPARE(PublicHolidays::landCodes().size(), 16);
    QVERIFY(PublicHolidays::isLandCode(QStringLiteral("TH")));
    // Codes are matched with their case, so a stored code must be in capitals.
    QVERIFY(!PublicHolidays::isLandCode(QStringLiteral("th")));
    QVERIFY(!PublicHolidays::isLandCode(QStringLiteral("XX")));
    // An empty text is no Land code, although ofYear() takes it for the days that hold everywhere;
    // code that checks with isLandCode() has to handle that choice separately.
    QVERIFY(!PublicHolidays::isLandCode(QString()));
    // Before firstYear the list is empty even for a valid Land.
    QVERIFY(PublicHolidays::ofYear(PublicHolidays::firstYear - 1, QStringLiteral("BY"), {}).isEmpty());
}

QTEST_GUILESS_MAIN(TestPublicHolidays)
#include "tst_publicholidays.moc"
