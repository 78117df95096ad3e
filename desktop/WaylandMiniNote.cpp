/*
 * Shows the note about mini mode at most once per run, and only on platform names that start with
 * "wayland", so "wayland-egl" counts too.
 */
#include "WaylandMiniNote.h"

#include "MessageBox.h"

void WaylandMiniNote::tellOnce(QWidget* parent, const QString& platform)
{
    static bool told = false;
    if (told || !platform.startsWith(QLatin1String("wayland")))
        return;
    // Set before the box opens, so that a call arriving meanwhile shows no second one.
    told = true;
    MessageBox::information(parent, tr("Mini-Mode unter Wayland"),
                            tr("Unter Wayland setzt die Arbeitsumgebung das Mini-Fenster selbst, meist in die Mitte "
                               "des Bildschirms, und hält es nicht im Vordergrund; gespeicherte Fensterpositionen "
                               "gelten dort nicht.\nÜber X11 (ohne QT_QPA_PLATFORM=wayland) bleibt es in seiner "
                               "Ecke."));
}
