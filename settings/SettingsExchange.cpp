/*
 * Copies the configuration's texts into the dialog's widgets and reads them back, through two
 * static functions that hold no state. Both call ensureBuilt() before they touch a widget. The
 * start option and the exit mode share optionFlags: fill() reads them through Configuration's
 * accessors, and takeOver() composes the string anew.
 */
#include "SettingsExchange.h"

#include "Configuration.h"
#include "DesktopSettingsBox.h"
#include "Settings.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

void SettingsExchange::fill(Settings& dialog, const Configuration& config)
{
    dialog.ensureBuilt();
    dialog.LineEdit1->setText(config.hoursPerDay);
    dialog.LineEdit2->setText(config.comeTime);
    dialog.LineEdit3->setText(config.jobDescription);
    dialog.LineEdit16->setText(config.separator);
    dialog.LineEdit17->setText(config.logFileName);
    dialog.LineEdit52->setText(config.autoStopHours);
    dialog.CheckBox1->setChecked(config.autoStart());
    // Gets nothing from config, and takeOver() does not read this box back.
    dialog.desktopBox->load();
    // Another exit mode leaves the buttons as they were.
    switch (config.exitMode()) {
    case 0:
        dialog.RadioButton13->setChecked(true);
        break;
    case 1:
        dialog.RadioButton14->setChecked(true);
        break;
    case 2:
        dialog.RadioButton15->setChecked(true);
        break;
    default:
        break;
    }
}

bool SettingsExchange::takeOver(Settings& dialog, Configuration& config)
{
    dialog.ensureBuilt();
    config.hoursPerDay = dialog.LineEdit1->text();
    config.comeTime = dialog.LineEdit2->text();
    config.jobDescription = dialog.LineEdit3->text();
    // A double quote would clash with the quotes that keep a field holding the separator whole.
    const QString separator = dialog.LineEdit16->text();
    const bool separatorGiven = !separator.isEmpty() && !separator.contains(QLatin1Char('"'));
    if (separatorGiven)
        config.separator = separator;
    else
        dialog.LineEdit16->setText(config.separator);
    config.logFileName = dialog.LineEdit17->text();
    config.autoStopHours = dialog.LineEdit52->text();

    // The first character is the start option, the second the exit mode: a ticked box with
    // RadioButton15 gives "12", read back as autoStart() true and exitMode() 2. With no button
    // checked only one character remains, and exitMode() turns the empty rest into 0.
    config.optionFlags = dialog.CheckBox1->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (dialog.RadioButton13->isChecked())
        config.optionFlags += QLatin1Char('0');
    else if (dialog.RadioButton14->isChecked())
        config.optionFlags += QLatin1Char('1');
    else if (dialog.RadioButton15->isChecked())
        config.optionFlags += QLatin1Char('2');
    return separatorGiven;
}
