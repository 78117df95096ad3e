#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <optional>

// The range of every setting, in one place for every reader: the settings store's values and the
// hours of the nine-line file. A value outside its range is never used; its default takes its place.
class SettingsCheck {
    Q_DECLARE_TR_FUNCTIONS(SettingsCheck)

public:
    static constexpr double longestDayHours = 24;
    // The opening balance of the account, either way: more than anyone carries over.
    static constexpr qint64 largestOpeningMinutes = 10000LL * 60;
    static constexpr double defaultTargetHours = 7.5;
    static constexpr double defaultAutoStopHours = 10;

    // Decimal hours as the hours field takes them ("7.5" or "7,5"), through single precision as the
    // float parser gives it; nothing when the text is no number or lies outside 0 to 24 hours.
    static std::optional<double> dayHours(const QString& text);
    // A day's target or the automatic stop, in minutes. A text that is no number counts 0, as the
    // hours field always has; a number outside 0 to 24 hours (1e308, nan, -5, 25) takes the default.
    static double targetMinutes(const QString& hours);
    static double autoStopMinutes(const QString& hours);
    // Whether a nine-line file's hours text is one that targetMinutes and autoStopMinutes take as it is.
    static bool isUsableHours(const QString& hours);

    static bool isOpeningMinutes(qint64 minutes);
    // A balance as typed: signed hours and minutes ("-12:30"), or whole hours without a colon ("12"),
    // where an overtime text would read "12" as 12:12.
    static qint64 balanceMinutes(const QString& text);
    // One of the sixteen codes, or none.
    static bool isLand(const QString& code);

    // How a wrong value is told: its name, the text found, its range and what applies instead.
    static QString wrongValueLine(const QString& name, const QString& text, const QString& range,
                                  const QString& applies);
    static QString hoursRange();
};
