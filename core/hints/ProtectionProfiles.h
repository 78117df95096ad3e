#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// Which protective law a person's working time falls under, and since when: adults under the
// working-time law, young workers under the youth employment law, expectant and nursing mothers
// under the maternity protection law. Like the weekly plan, a choice holds from its date until the
// next one, so that a profile that ended still judges the days it covered.
class ProtectionProfiles {
    Q_DECLARE_TR_FUNCTIONS(ProtectionProfiles)

public:
    enum class Profile { Adults, Young, Maternity };

    struct Period {
        // Invalid for the first period, which has no beginning.
        QDate from;
        Profile profile = Profile::Adults;
    };

    // One profile for every date. Not explicit: wherever one profile is given, it holds always.
    ProtectionProfiles(Profile always = Profile::Adults);

    Profile at(const QDate& date) const;
    const QList<Period>& periods() const { return list; }
    // A period from the date on, or the new profile of the one that starts then; an invalid date
    // sets the first period's profile.
    void add(const QDate& from, Profile profile);

    static QList<Profile> all() { return {Profile::Adults, Profile::Young, Profile::Maternity}; }
    // "Erwachsene", "Jugendliche", "Mutterschutz".
    static QString name(Profile profile);
    // The stored word: "adults", "young", "maternity".
    static QString key(Profile profile);
    static std::optional<Profile> fromKey(const QString& key);

private:
    QList<Period> list;
};
