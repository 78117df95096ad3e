/*
 * Shows the desktop options as check boxes and stores them again. load() fills the boxes from the
 * settings store and the autostart entry, and apply() writes both back, but only after a load().
 * The two targets are handled separately: a failure in one is reported and doesn't keep the other
 * from being written.
 */
#include "DesktopSettingsBox.h"

#include "Autostart.h"
#include "DesktopNotifier.h"
#include "DesktopOptions.h"
#include "MessageBox.h"
#include "SettingsStore.h"

#include <QCheckBox>
#include <QLabel>
#include <QSystemTrayIcon>
#include <QVBoxLayout>

DesktopSettingsBox::DesktopSettingsBox(QWidget* parent)
    : QGroupBox(tr("Arbeitsumgebung"), parent)
    , trayIconBox(new QCheckBox(tr("Symbol im Systembereich anzeigen"), this))
    , hideToTrayBox(new QCheckBox(tr("Schließen des Fensters legt es in den Systembereich"), this))
    , lawHintsBox(new QCheckBox(tr("Hinweise zum Arbeitszeitgesetz (Pausen, Ruhezeit, Höchstarbeitszeit)"), this))
    , autostartBox(new QCheckBox(tr("Beim Anmelden starten"), this))
    , noNoticesNote(new QLabel(tr("Diese Arbeitsumgebung hat weder einen Systembereich noch einen "
                                  "Benachrichtigungsdienst: Hinweise wie \"Ziel erreicht\" erscheinen nicht."),
                               this))
{
    setObjectName(QStringLiteral("DesktopSettingsBox"));
    trayIconBox->setObjectName(QStringLiteral("trayIconBox"));
    hideToTrayBox->setObjectName(QStringLiteral("hideToTrayBox"));
    lawHintsBox->setObjectName(QStringLiteral("lawHintsBox"));
    autostartBox->setObjectName(QStringLiteral("autostartBox"));
    auto* layout = new QVBoxLayout(this);
    for (QCheckBox* box : {trayIconBox, hideToTrayBox, lawHintsBox, autostartBox})
        layout->addWidget(box);
    noNoticesNote->setObjectName(QStringLiteral("noNoticesNote"));
    noNoticesNote->setWordWrap(true);
    // Its room is kept, so that the page keeps its size whether the note shows or not.
    QSizePolicy keptRoom = noNoticesNote->sizePolicy();
    keptRoom.setRetainSizeWhenHidden(true);
    noNoticesNote->setSizePolicy(keptRoom);
    noNoticesNote->hide();
    layout->addWidget(noNoticesNote);
    connect(trayIconBox, &QCheckBox::toggled, hideToTrayBox, &QWidget::setEnabled);
}

void DesktopSettingsBox::load()
{
    SettingsStore store;
    store.load();
    const DesktopOptions options = DesktopOptions::load(store);
    trayIconBox->setChecked(options.trayIcon);
    hideToTrayBox->setChecked(options.hideToTray);
    // Set explicitly because toggled is emitted only on a change: with the tray icon off in a box
    // that is still unchecked, setChecked(false) emits nothing, and this box would stay enabled.
    hideToTrayBox->setEnabled(options.trayIcon);
    lawHintsBox->setChecked(options.lawHints);
    autostartBox->setChecked(Autostart::isEnabled());
    loaded = true;
    const bool trayAvailable = QSystemTrayIcon::isSystemTrayAvailable();
    if (!trayAvailable)
        trayIconBox->setToolTip(tr("Die Arbeitsumgebung zeigt zurzeit keinen Systembereich."));
    // A tray or a notification service is enough to keep the note hidden; the service is asked for
    // only when there is no tray.
    noNoticesNote->setVisible(!trayAvailable && !DesktopNotifier::hasService());
}

void DesktopSettingsBox::apply()
{
    // Never filled, the boxes say nothing about the user's choice.
    if (!loaded)
        return;
    SettingsStore store;
    // A broken file is not read, so its other values would be lost: it is then left as it is.
    const bool readable = store.load() != SettingsStore::Status::Broken;
    DesktopOptions options;
    options.trayIcon = trayIconBox->isChecked();
    // Stored even while the box is disabled, so the choice survives switching the tray icon off
    // and on again.
    options.hideToTray = hideToTrayBox->isChecked();
    options.lawHints = lawHintsBox->isChecked();
    options.storeIn(store);
    QString error;
    // For a broken file save() is never reached, so error is still empty and the message gives its
    // own reason instead.
    if (!readable || !store.save(&error)) {
        MessageBox::warning(this, tr("Einstellungen"),
                            tr("Die Einstellungen konnten nicht gespeichert werden:\n%1\n%2")
                                .arg(store.path(), readable ? error : tr("Die Datei ist nicht lesbar.")));
    }
    // Compared with the entry as it is now, not as load() found it, so the file is touched only
    // when it differs from the box.
    if (autostartBox->isChecked() != Autostart::isEnabled() &&
        !Autostart::setEnabled(autostartBox->isChecked(), &error)) {
        MessageBox::warning(
            this, tr("Beim Anmelden starten"),
            tr("Der Autostart-Eintrag konnte nicht geändert werden:\n%1\n%2").arg(Autostart::entryPath(), error));
    }
    // Emitted after a failure too, once the warnings have been closed.
    emit applied();
}
