#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

// Under native Wayland the compositor places windows itself: the mini button lands mid-screen, does
// not stay on top, and stored window places do not hold. Said once a run, where mini mode is switched on.
class WaylandMiniNote {
    Q_DECLARE_TR_FUNCTIONS(WaylandMiniNote)

public:
    // On the platform named (Qt's platform name), the first time in this run.
    static void tellOnce(QWidget* parent, const QString& platform);
};
