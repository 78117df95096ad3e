/*
 * Keeps the profiles as a list of periods that starts with one undated entry, set by the
 * constructor, followed by dated ones in ascending order without duplicates. The method add keeps
 * that order, and at relies on it to stop early.
 */
#include "ProtectionProfiles.h"

ProtectionProfiles::ProtectionProfiles(Profile always)
    : list{{QDate(), always}}
{
}

ProtectionProfiles::Profile ProtectionProfiles::at(const QDate& date) const
{
    // Periods are kept in date order; the last one begun by the date holds.
    Profile profile = list.constFirst().profile;
    // With adults first and maternity from 1 March, 28 February gives adults and 1 March itself
    // maternity.
    for (const Period& period : list) {
        if (period.from.isValid() && period.from > date)
            break;
        profile = period.profile;
    }
    return profile;
}

void ProtectionProfiles::add(const QDate& from, Profile profile)
{
    if (!from.isValid()) {
        list.first().profile = profile;
        return;
    }
    // Index 0 is the undated period, so a dated one goes in behind it.
    qsizetype at = 1;
    while (at < list.size() && list.at(at).from < from)
        ++at;
    if (at < list.size() && list.at(at).from == from)
        list[at].profile = profile;
    else
        list.insert(at, {from, profile});
}

QString ProtectionProfiles::name(Profile profile)
{
    switch (profile) {
    case Profile::Adults:
        return tr("Erwachsene");
    case Profile::Young:
        return tr("Jugendliche");
    case Profile::Maternity:
        return tr("Mutterschutz");
    }
    return {};
}

QString ProtectionProfiles::key(Profile profile)
{
    switch (profile) {
    case Profile::Adults:
        return QStringLiteral("adults");
    case Profile::Young:
        return QStringLiteral("young");
    case Profile::Maternity:
        return QStringLiteral("maternity");
    }
    return {};
}

std::optional<ProtectionProfiles::Profile> ProtectionProfiles::fromKey(const QString& key)
{
    // A profile left out of all() would have a key but not be found by it here.
    for (Profile profile : all()) {
        if (ProtectionProfiles::key(profile) == key)
            return profile;
    }
    return std::nullopt;
}
