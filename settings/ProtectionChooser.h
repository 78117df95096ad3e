#pragma once

#include "ProtectionProfiles.h"

#include <QGroupBox>

class QComboBox;
class QDateEdit;
class QLabel;

// "Schutzvorschriften" on the page Arbeitszeit: the protective law the check and the hints apply.
// A profile chosen holds from its date on, as a new weekly plan does; the days before keep theirs.
class ProtectionChooser : public QGroupBox {
    Q_OBJECT

public:
    explicit ProtectionChooser(QWidget* parent = nullptr);

    void fill(const ProtectionProfiles& profiles);
    // The profiles filled in, with the chosen one from its date when it differs from the one then.
    ProtectionProfiles values() const;

    QComboBox* profile;
    QDateEdit* from;
    QLabel* history;

private:
    ProtectionProfiles profiles;
};
