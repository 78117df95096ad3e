/*
 * Converts a LeavePolicy to and from four settings in the store. read() takes each value through a
 * SettingsReader and has it note what does not fit, so one bad entry leaves the others in force;
 * toStore() writes the forms that read() understands. fromStore() runs the same read with a reader
 * of its own, whose notes are dropped with it.
 */
#include "LeaveSettings.h"

#include "SettingsReader.h"
#include "SettingsStore.h"

#include <QRegularExpression>

#include <cmath>

namespace {
const QString entitlementKey = QStringLiteral("leave/entitlement");
const QString employedKey = QStringLiteral("leave/employedSince");
const QString expiryKey = QStringLiteral("leave/expiry");
const QString keptKey = QStringLiteral("leave/carryKept");

bool inRange(int year)
{
    return year >= LeaveSettings::firstYear && year <= LeaveSettings::lastYear;
}

// Whole or half days only, as the absence entry writes them.
bool isDayCount(double days)
{
    // Doubling turns halves into whole numbers: 27.5 * 2 = 55 equals its floor, while 27.3 * 2 =
    // 54.6 does not.
    return days >= 0 && days <= LeaveSettings::maxDays && std::floor(days * 2) == days * 2;
}

QString expiryText(const LeavePolicy& policy)
{
    return QDate(2000, policy.expiryMonth, policy.expiryDay).toString(QStringLiteral("MM-dd"));
}
} // namespace

LeavePolicy LeaveSettings::fromStore(const SettingsStore& store)
{
    SettingsReader reader(store);
    return read(reader);
}

LeavePolicy LeaveSettings::read(SettingsReader& reader)
{
    LeavePolicy policy;
    // The reader joins a hand-typed "27,5", which the INI format reads as a list, to the text typed.
    const QString entitlement = reader.text(entitlementKey);
    policy.entitlement = periods(entitlement);
    // periods() skips what it cannot use without a word, so the loss shows in the counts: "2025:30
    // 2026:abc" has two items, but the second adds no period.
    if (entitlement.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() != policy.entitlement.size())
        reader.refuse(entitlementKey, tr("Jahr:Tage wie 2025:30, durch Leerzeichen getrennt"),
                      policy.entitlement.isEmpty()
                          ? tr("der gesetzliche Mindesturlaub (4 Tage je Arbeitstag der Woche)")
                          : periodsText(policy.entitlement));
    policy.employedSince = reader.date(employedKey, firstYear, lastYear);
    // Read in a leap year, so that 29 February is a day one can choose.
    const QString expiryDay = reader.text(expiryKey);
    const QDate expiry = QDate::fromString(QStringLiteral("2000-") + expiryDay, Qt::ISODate);
    // An unreadable day is noted and an empty one is not; either way month and day stay as
    // LeavePolicy set them.
    if (expiry.isValid()) {
        policy.expiryMonth = expiry.month();
        policy.expiryDay = expiry.day();
    } else if (!expiryDay.isEmpty()) {
        reader.refuse(expiryKey, tr("ein Tag MM-TT"), expiryText(LeavePolicy()));
    }
    policy.carryKept = reader.flag(keptKey, false);
    return policy;
}

void LeaveSettings::toStore(const LeavePolicy& policy, SettingsStore& store)
{
    store.setValue(entitlementKey, periodsText(policy.entitlement));
    // An invalid date has no ISO text, so the key is removed; the next read finds nothing and
    // gives an invalid date without a note.
    if (policy.employedSince.isValid())
        store.setValue(employedKey, policy.employedSince.toString(Qt::ISODate));
    else
        store.remove(employedKey);
    store.setValue(expiryKey, expiryText(policy));
    store.setValue(keptKey, policy.carryKept);
}

QList<LeavePolicy::Period> LeaveSettings::periods(const QString& text)
{
    // The item must fit as a whole, with 5 as its one possible decimal: "2027:27,5" becomes 27.5
    // days, "2027:27,25" is skipped.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4}):(\\d{1,3}(?:[.,]5)?)$"));
    LeavePolicy policy;
    for (const QString& item : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = pattern.match(item);
        if (!match.hasMatch())
            continue;
        const int year = match.captured(1).toInt();
        const double days = match.captured(2).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        // Three digits let "2025:400" through the pattern; the limit of 366 days stops it here.
        if (inRange(year) && isDayCount(days))
            policy.setPeriod({year, days});
    }
    return policy.entitlement;
}

QString LeaveSettings::periodsText(const QList<LeavePolicy::Period>& periods)
{
    QStringList items;
    // arg() writes half days with a point whatever the locale, "2027:27.5", so the INI format has
    // no comma to split at.
    for (const LeavePolicy::Period& period : periods)
        items << QStringLiteral("%1:%2").arg(period.fromYear).arg(period.days);
    return items.join(QLatin1Char(' '));
}
