/*
 * Lets the user choose a protection profile and the date it holds from, with the past periods as
 * text beside them. fill() keeps its own copy of the profiles and shows the one in force today.
 * values() works on a second copy, so asking twice never adds a period twice, and the stored
 * profiles change only with the next fill().
 */
#include "ProtectionChooser.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>

ProtectionChooser::ProtectionChooser(QWidget* parent)
    : QGroupBox(tr("Schutzvorschriften"), parent)
    , profile(new QComboBox(this))
    , from(new QDateEdit(this))
    , history(new QLabel(this))
{
    setObjectName(QStringLiteral("protection"));
    profile->setObjectName(QStringLiteral("protectionProfile"));
    profile->setAccessibleName(tr("Schutzvorschriften"));
    profile->setToolTip(tr("Welche Grenzen die Prüfung und die Hinweise anlegen: Arbeitszeitgesetz, "
                           "Jugendarbeitsschutzgesetz oder Mutterschutzgesetz"));
    // The enum value travels as item data, so fill() finds an entry and values() reads it back
    // without relying on the order of the list.
    for (ProtectionProfiles::Profile each : ProtectionProfiles::all())
        profile->addItem(ProtectionProfiles::name(each), int(each));
    from->setObjectName(QStringLiteral("protectionFrom"));
    from->setAccessibleName(tr("Schutzvorschriften gelten ab"));
    from->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    from->setCalendarPopup(true);
    from->setToolTip(tr("Ab diesem Datum gilt die gewählte Vorschrift; die Tage davor behalten ihre"));
    history->setObjectName(QStringLiteral("protectionHistory"));
    auto* fromLabel = new QLabel(tr("ab"), this);
    fromLabel->setBuddy(from);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(profile);
    layout->addWidget(fromLabel);
    layout->addWidget(from);
    layout->addWidget(history, 1);
}

void ProtectionChooser::fill(const ProtectionProfiles& profiles)
{
    this->profiles = profiles;
    const QDate today = QDate::currentDate();
    // Box and date show the same day, so values() finds no difference while both stay untouched.
    profile->setCurrentIndex(profile->findData(int(profiles.at(today))));
    from->setDate(today);
    QStringList periods;
    for (const ProtectionProfiles::Period& period : profiles.periods()) {
        // A period without a valid start date is listed by its name alone.
        periods << (period.from.isValid() ? tr("ab %1 %2")
                                                .arg(period.from.toString(QStringLiteral("dd.MM.yyyy")),
                                                     ProtectionProfiles::name(period.profile))
                                          : ProtectionProfiles::name(period.profile));
    }
    // Only a history worth telling: one profile throughout says nothing the box does not.
    history->setText(periods.size() > 1 ? periods.join(QStringLiteral(", ")) : QString());
}

ProtectionProfiles ProtectionChooser::values() const
{
    ProtectionProfiles result = profiles;
    const auto chosen = ProtectionProfiles::Profile(profile->currentData().toInt());
    // Compared with the profile on the chosen date, not today's: moving only the date to a day
    // that had another profile also adds a period.
    if (chosen != result.at(from->date()))
        result.add(from->date(), chosen);
    return result;
}
