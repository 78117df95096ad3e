/*
 * Builds the holiday list of one year and Land from fixed dates, days counted from Easter Sunday,
 * and rules that depend on the Land, the year or the options. ofYear() does this work, and
 * isHoliday() searches its result for a date. Nothing is cached, so each isHoliday() call builds
 * the list of the date's year anew. Land codes are compared exactly, and an empty or unknown one
 * gets just the holidays that hold everywhere.
 */
#include "PublicHolidays.h"

#include <algorithm>

namespace {
bool in(const QString& land, std::initializer_list<const char*> codes)
{
    return std::any_of(codes.begin(), codes.end(), [&](const char* code) { return land == QLatin1String(code); });
}

// The Wednesday before 23 November.
QDate repentanceDay(int year)
{
    const QDate day(year, 11, 22);
    // Steps back 0 to 6 days from 22 November to a Wednesday, day 3. In 2024 the 22nd is a Friday,
    // so (5 - 3 + 7) % 7 = 2 leads to 20 November. The added 7 keeps the remainder from going
    // negative on a Monday or Tuesday.
    return day.addDays(-((day.dayOfWeek() - 3 + 7) % 7));
}
} // namespace

QStringList PublicHolidays::landCodes()
{
    // The order must match the names in landName(), which uses a code's position here as its index
    // there.
    return {QStringLiteral("BW"), QStringLiteral("BY"), QStringLiteral("BE"), QStringLiteral("BB"),
            QStringLiteral("HB"), QStringLiteral("HH"), QStringLiteral("HE"), QStringLiteral("MV"),
            QStringLiteral("NI"), QStringLiteral("NW"), QStringLiteral("RP"), QStringLiteral("SL"),
            QStringLiteral("SN"), QStringLiteral("ST"), QStringLiteral("SH"), QStringLiteral("TH")};
}

bool PublicHolidays::isLandCode(const QString& code)
{
    return landCodes().contains(code);
}

QString PublicHolidays::landName(const QString& code)
{
    static const char* const names[] = {QT_TR_NOOP("Baden-Württemberg"),
                                        QT_TR_NOOP("Bayern"),
                                        QT_TR_NOOP("Berlin"),
                                        QT_TR_NOOP("Brandenburg"),
                                        QT_TR_NOOP("Bremen"),
                                        QT_TR_NOOP("Hamburg"),
                                        QT_TR_NOOP("Hessen"),
                                        QT_TR_NOOP("Mecklenburg-Vorpommern"),
                                        QT_TR_NOOP("Niedersachsen"),
                                        QT_TR_NOOP("Nordrhein-Westfalen"),
                                        QT_TR_NOOP("Rheinland-Pfalz"),
                                        QT_TR_NOOP("Saarland"),
                                        QT_TR_NOOP("Sachsen"),
                                        QT_TR_NOOP("Sachsen-Anhalt"),
                                        QT_TR_NOOP("Schleswig-Holstein"),
                                        QT_TR_NOOP("Thüringen")};
    const qsizetype index = landCodes().indexOf(code);
    // The empty code lands here as well as an unknown one, since neither is in the list.
    return index < 0 ? tr("nur bundesweite Feiertage") : tr(names[index]);
}

// For 2024: a = 10, b = 20, c = 24, d = 5, e = 0, f = 1, g = 6, h = 4, i = 6, k = 0, l = 5 and m =
// 0. The sum 4 + 5 + 114 = 123 gives month 123 / 31 = 3 and day 123 % 31 + 1 = 31, so 31 March.
QDate PublicHolidays::easterSunday(int year)
{
    // The anonymous Gregorian algorithm (Meeus/Jones/Butcher).
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    // h is at most 29 and k at most 3, so the 32 keeps the dividend from going below zero.
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    // Comes to 0 or 1; a 1 moves the date a week earlier.
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(year, month, day);
}

bool PublicHolidays::knowsYear(int year)
{
    return year >= firstYear && year <= lastYear;
}

QString PublicHolidays::unknownYearText(int year)
{
    return tr("Für %1 kennt Stempuhr keine Feiertage (nur für %2 bis %3).").arg(year).arg(firstYear).arg(lastYear);
}

QList<PublicHolidays::Holiday> PublicHolidays::ofYear(int year, const QString& land, const Options& options)
{
    QList<Holiday> days;
    // An unknown year gives an empty list, so isHoliday() says false for all its dates. Callers
    // tell the two cases apart with knowsYear().
    if (!knowsYear(year))
        return days;
    const QDate easter = easterSunday(year);
    // The names are marked with QT_TR_NOOP where they are passed in, because the translation tools
    // collect literals and cannot see through the variable given to tr().
    const auto add = [&](const QDate& date, const char* name) { days.append({date, tr(name)}); };

    add(QDate(year, 1, 1), QT_TR_NOOP("Neujahr"));
    if (in(land, {"BW", "BY", "ST"}))
        add(QDate(year, 1, 6), QT_TR_NOOP("Heilige Drei Könige"));
    if ((land == QLatin1String("BE") && year >= 2019) || (land == QLatin1String("MV") && year >= 2023))
        add(QDate(year, 3, 8), QT_TR_NOOP("Internationaler Frauentag"));
    add(easter.addDays(-2), QT_TR_NOOP("Karfreitag"));
    if (in(land, {"BB", "HE"}))
        add(easter, QT_TR_NOOP("Ostersonntag"));
    add(easter.addDays(1), QT_TR_NOOP("Ostermontag"));
    add(QDate(year, 5, 1), QT_TR_NOOP("Tag der Arbeit"));
    if (land == QLatin1String("BE") && (year == 2020 || year == 2025))
        add(QDate(year, 5, 8), QT_TR_NOOP("Tag der Befreiung"));
    // The offsets from Easter fix the weekday: 39 and 60 give a Thursday, 49 a Sunday and 50 a
    // Monday. From 31 March 2024 they lead to 9 May, 30 May, 19 May and 20 May.
    add(easter.addDays(39), QT_TR_NOOP("Christi Himmelfahrt"));
    if (in(land, {"BB", "HE"}))
        add(easter.addDays(49), QT_TR_NOOP("Pfingstsonntag"));
    add(easter.addDays(50), QT_TR_NOOP("Pfingstmontag"));
    if (in(land, {"BW", "BY", "HE", "NW", "RP", "SL"}) || (in(land, {"SN", "TH"}) && options.localCorpusChristi))
        add(easter.addDays(60), QT_TR_NOOP("Fronleichnam"));
    if (land == QLatin1String("BY") && options.augsburgPeaceFestival)
        add(QDate(year, 8, 8), QT_TR_NOOP("Augsburger Friedensfest"));
    if (land == QLatin1String("SL") || (land == QLatin1String("BY") && options.bavarianAssumption))
        add(QDate(year, 8, 15), QT_TR_NOOP("Mariä Himmelfahrt"));
    if (land == QLatin1String("TH") && year >= 2019)
        add(QDate(year, 9, 20), QT_TR_NOOP("Weltkindertag"));
    add(QDate(year, 10, 3), QT_TR_NOOP("Tag der Deutschen Einheit"));
    // Three separate grounds: five Länder in every year, all of Germany in 2017 alone, and four
    // more Länder from 2018 on.
    if (in(land, {"BB", "MV", "SN", "ST", "TH"}) || year == 2017 ||
        (in(land, {"HB", "HH", "NI", "SH"}) && year >= 2018))
        add(QDate(year, 10, 31), QT_TR_NOOP("Reformationstag"));
    if (in(land, {"BW", "BY", "NW", "RP", "SL"}))
        add(QDate(year, 11, 1), QT_TR_NOOP("Allerheiligen"));
    // A holiday everywhere until 1994, then kept by Saxony alone.
    if (year <= 1994 || land == QLatin1String("SN"))
        add(repentanceDay(year), QT_TR_NOOP("Buß- und Bettag"));
    add(QDate(year, 12, 25), QT_TR_NOOP("1. Weihnachtstag"));
    add(QDate(year, 12, 26), QT_TR_NOOP("2. Weihnachtstag"));

    // Ascension Day can fall before 1 May although it is added later. When both share a date, as
    // on 1 May 2008, the stable sort keeps them in the order added, and the date stands in the
    // list twice.
    std::stable_sort(days.begin(), days.end(), [](const Holiday& a, const Holiday& b) { return a.date < b.date; });
    return days;
}

bool PublicHolidays::isHoliday(const QDate& date, const QString& land, const Options& options)
{
    const QList<Holiday> days = ofYear(date.year(), land, options);
    return std::any_of(days.begin(), days.end(), [&](const Holiday& day) { return day.date == date; });
}
