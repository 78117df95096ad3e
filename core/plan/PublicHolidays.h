#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// German public holidays of one Bundesland, as the law stood in the year asked for (from 1990 on).
// Holidays that hold only in some communities of a Land are choices of the user.
class PublicHolidays {
    Q_DECLARE_TR_FUNCTIONS(PublicHolidays)

public:
    struct Holiday {
        QDate date;
        QString name;
    };

    struct Options {
        // Fronleichnam in the Catholic communities of Saxony and Thuringia.
        bool localCorpusChristi = false;
        // Mariä Himmelfahrt in Bavaria: most of its communities are predominantly Catholic.
        bool bavarianAssumption = true;
        // The Augsburger Friedensfest, in the city of Augsburg only.
        bool augsburgPeaceFestival = false;
    };

    static constexpr int firstYear = 1990;
    static constexpr int lastYear = 2999;

    // Whether the calendar knows the year's holidays. Outside it every reader says unknownYearText
    // instead of counting the year's holidays as working days without a word.
    static bool knowsYear(int year);
    static QString unknownYearText(int year);

    // The two-letter codes BW BY BE BB HB HH HE MV NI NW RP SL SN ST SH TH; an empty code means the
    // holidays of every Land only.
    static QStringList landCodes();
    static bool isLandCode(const QString& code);
    static QString landName(const QString& code);

    static QDate easterSunday(int year);
    // In date order.
    static QList<Holiday> ofYear(int year, const QString& land, const Options& options);
    static bool isHoliday(const QDate& date, const QString& land, const Options& options);
};
