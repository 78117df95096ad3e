/*
 * Carries values between the settings dialog and the configuration by way of SettingsExchange,
 * with the account adding its own settings to the fields. The dialog is created once and filled
 * again at each open(), so edits that were not saved do not come back.
 */
#include "SettingsDialogKeeper.h"

#include "AccountKeeper.h"
#include "Configuration.h"
#include "MessageBox.h"
#include "Settings.h"
#include "SettingsExchange.h"

#include <QLineEdit>

SettingsDialogKeeper::SettingsDialogKeeper(QWidget* window)
    : window(window)
    , settingsDialog(new Settings(window, QStringLiteral("mySettings"), true))
{
}

void SettingsDialogKeeper::open(const Configuration& config, const AccountKeeper& account)
{
    fill(config, account);
    settingsDialog->show();
}

void SettingsDialogKeeper::takeOver(Configuration& config, const AccountKeeper& account)
{
    // A dialog never opened has no fields yet; saving it keeps what is stored instead of empty values.
    if (!settingsDialog->isBuilt())
        fill(config, account);
    // Taken before the exchange and used only to word a refusal: an empty field gets the first
    // text, anything else refused the one about the quotation mark.
    const bool separatorEmpty = settingsDialog->LineEdit16->text().isEmpty();
    if (SettingsExchange::takeOver(*settingsDialog, config))
        return;
    const QString problem = separatorEmpty ? tr("Das Trennzeichen darf nicht leer sein.")
                                           : tr("Das Trennzeichen darf kein Anführungszeichen (\") enthalten.");
    MessageBox::information(window, tr("Einstellungen"),
                            problem + tr(" Das bisherige Trennzeichen \"%1\" bleibt.").arg(config.separator));
}

void SettingsDialogKeeper::fill(const Configuration& config, const AccountKeeper& account)
{
    SettingsExchange::fill(*settingsDialog, config);
    account.fillSettings(*settingsDialog);
}
