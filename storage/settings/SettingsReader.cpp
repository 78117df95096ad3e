/*
 * Turns the store's values into checked ones. A typed method fetches its value, mostly through
 * text(), tests it and returns it, or passes the fault to note() and returns a fallback. The notes
 * gather in one list behind wrongValues() and report(), so these are complete only once the reads
 * are done. The reader holds a reference to the store, which must outlive it.
 */
#include "SettingsReader.h"

#include "Configuration.h"
#include "PublicHolidays.h"
#include "SettingsCheck.h"
#include "SettingsStore.h"
#include "TimeStrings.h"

#include <QRegularExpression>

const QString SettingsReader::windowsGroup = QStringLiteral("windows/");

SettingsReader::SettingsReader(const SettingsStore& store)
    : store(store)
{
}

// A missing key gives an empty text, as an invalid QVariant converts to one; methods that treat
// missing and empty differently ask the store first.
QString SettingsReader::text(const QString& key) const
{
    const QVariant value = store.value(key);
    // An unquoted "7,5" written by hand is a list to QSettings; it means the decimal comma.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(',')).trimmed();
    return value.toString().trimmed();
}

bool SettingsReader::flag(const QString& key, bool fallback)
{
    // A missing key takes the fallback silently; a key that is there with an empty text gets past
    // this test, fits neither word below and is noted.
    if (!store.value(key).isValid())
        return fallback;
    const QString value = text(key).toLower();
    if (value == QLatin1String("true") || value == QLatin1String("1"))
        return true;
    if (value == QLatin1String("false") || value == QLatin1String("0"))
        return false;
    note(key, text(key), tr("true oder false"), fallback ? QStringLiteral("true") : QStringLiteral("false"));
    return fallback;
}

QString SettingsReader::dayHours(const QString& key, const QString& fallback)
{
    if (!store.value(key).isValid())
        return fallback;
    const QString value = text(key);
    if (SettingsCheck::dayHours(value))
        return value;
    note(key, value, SettingsCheck::hoursRange(), fallback);
    return fallback;
}

qint64 SettingsReader::balanceMinutes(const QString& key, qint64 fallback)
{
    if (!store.value(key).isValid())
        return fallback;
    const QString value = text(key);
    // Nine digits keep the minutes well within qint64: 999999999 * 60 = 59999999940. Spaces are
    // dropped for this test alone, so "- 12:30" fits the form.
    static const QRegularExpression form(QStringLiteral("^[+-]?\\d{1,9}(:[0-5]\\d)?$"));
    if (form.match(QString(value).remove(QLatin1Char(' '))).hasMatch()) {
        const qint64 minutes = SettingsCheck::balanceMinutes(value);
        if (SettingsCheck::isOpeningMinutes(minutes))
            return minutes;
    }
    const qint64 hours = SettingsCheck::largestOpeningMinutes / 60;
    note(key, value, tr("-%1:00 bis +%1:00").arg(hours), minutesToTimeText(fallback));
    return fallback;
}

QDate SettingsReader::calendarDate(const QString& key)
{
    return date(key, PublicHolidays::firstYear, PublicHolidays::lastYear);
}

QDate SettingsReader::date(const QString& key, int firstYear, int lastYear)
{
    const QString value = text(key);
    // Here an empty value counts as missing and is not noted, unlike in flag().
    if (value.isEmpty())
        return QDate();
    const QDate date = QDate::fromString(value, Qt::ISODate);
    if (date.isValid() && date.year() >= firstYear && date.year() <= lastYear)
        return date;
    note(key, value, tr("ein Datum JJJJ-MM-TT von %1 bis %2").arg(firstYear).arg(lastYear), tr("kein Datum"));
    return QDate();
}

QString SettingsReader::land(const QString& key)
{
    const QString value = text(key);
    const QString code = value.toUpper();
    // A missing key has no test of its own: it arrives as an empty code, which isLand() has to
    // accept if it is to go unnoted.
    if (SettingsCheck::isLand(code))
        return code;
    note(key, value, PublicHolidays::landCodes().join(QLatin1Char(' ')) + tr(" oder leer"), tr("kein Bundesland"));
    return QString();
}

QTime SettingsReader::timeOfDay(const QString& key, const QTime& fallback)
{
    if (!store.value(key).isValid())
        return fallback;
    const QString value = text(key);
    const QTime time = QTime::fromString(value, QStringLiteral("HH:mm"));
    if (time.isValid())
        return time;
    note(key, value, tr("eine Uhrzeit HH:MM"), fallback.toString(QStringLiteral("HH:mm")));
    return fallback;
}

int SettingsReader::count(const QString& key, int most)
{
    if (!store.value(key).isValid())
        return 0;
    const QString value = text(key);
    bool ok = false;
    const int number = value.toInt(&ok);
    // Too large a number is not cut to the limit: with most at 20, "25" gives 0 and a note.
    // toInt() also clears ok on overflow.
    if (ok && number >= 0 && number <= most)
        return number;
    note(key, value, tr("0 bis %1").arg(most), QStringLiteral("0"));
    return 0;
}

QRect SettingsReader::windowRect(const QString& key)
{
    const QVariant value = store.value(key);
    if (!value.isValid())
        return QRect();
    const QRect rect = value.toRect();
    if (value.typeId() == QMetaType::QRect && isWindowRect(rect))
        return rect;
    // QVariant does not convert a QRect to text, so its four numbers are spelled out for the note.
    const QString found =
        value.typeId() == QMetaType::QRect
            ? QStringLiteral("%1 %2 %3 %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height())
            : value.toString();
    note(key, found, tr("ein Fenster auf dem Bildschirm"), tr("die Voreinstellung"));
    return QRect();
}

void SettingsReader::checkWindowRects()
{
    // The rectangles returned are dropped; the calls are made for the notes they leave.
    for (const QString& key : store.keys(windowsGroup))
        windowRect(key);
}

bool SettingsReader::isWindowRect(const QRect& rect)
{
    // Far beyond any desktop of screens side by side.
    constexpr int farthest = 100000;
    // Positions may be negative, as on a screen left of the main one: x -1920 with width 1920
    // passes, a width of 100001 does not.
    return rect.isValid() && rect.width() <= farthest && rect.height() <= farthest && qAbs(rect.x()) <= farthest &&
           qAbs(rect.y()) <= farthest;
}

void SettingsReader::checkConfiguration(const Configuration& config, const QString& fileName)
{
    const Configuration defaults = Configuration::defaults();
    // The configuration keeps its values; the defaults are merely named in the note as what
    // applies.
    if (!SettingsCheck::isUsableHours(config.hoursPerDay))
        note(tr("Std./Tag (Zeile 1 von %1)").arg(fileName), config.hoursPerDay, SettingsCheck::hoursRange(),
             defaults.hoursPerDay);
    if (!SettingsCheck::isUsableHours(config.autoStopHours))
        note(tr("Auto-Stop (Zeile 4 von %1)").arg(fileName), config.autoStopHours, SettingsCheck::hoursRange(),
             defaults.autoStopHours);
}

void SettingsReader::refuse(const QString& key, const QString& range, const QString& applies)
{
    note(key, text(key), range, applies);
}

void SettingsReader::note(const QString& name, const QString& found, const QString& range, const QString& applies)
{
    // Comparing whole lines keeps a wrong value to one entry when it is read twice, as by
    // windowRect() and again through checkWindowRects().
    const QString line = SettingsCheck::wrongValueLine(name, found, range, applies);
    if (!wrong.contains(line))
        wrong << line;
}

QString SettingsReader::report() const
{
    if (wrong.isEmpty())
        return QString();
    return tr("Diese Einstellungen sind ungültig; es gelten ihre Voreinstellungen:\n") + wrong.join(QLatin1Char('\n'));
}
