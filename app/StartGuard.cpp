/*
 * Turns the state of the instance lock into a yes or no for starting, asking or telling the user
 * where needed. A lock held here refuses, one held elsewhere is put to the user, and one that
 * cannot be created gives a warning but lets the program start.
 */
#include "StartGuard.h"

#include "InstanceLock.h"
#include "MessageBox.h"

#include <QCoreApplication>

namespace {
QString text(const char* source)
{
    return QCoreApplication::translate("main", source);
}

bool refuseSecondInstance()
{
    MessageBox::information(nullptr, text("Stempuhr"), text("Stempuhr läuft bereits."));
    return false;
}
} // namespace

bool StartGuard::startAllowed(InstanceLock& lock)
{
    switch (lock.acquire()) {
    case InstanceLock::Status::Acquired:
        return true;
    case InstanceLock::Status::HeldHere:
        return refuseSecondInstance();
    case InstanceLock::Status::HeldElsewhere:
        if (MessageBox::warning(nullptr, text("Stempuhr"),
                                text("Stempuhr läuft möglicherweise auf dem Rechner %1, der dieses "
                                     "Home-Verzeichnis teilt.\nTrotzdem hier starten?")
                                    .arg(lock.ownerHost()),
                                {text("&Starten"), text("&Beenden")}, 1, 1) != 0)
            return false;
        // The question may have stood open for a while. An instance started here meanwhile can
        // hold the lock by now, so the result of takeOver() is checked again.
        if (lock.takeOver() == InstanceLock::Status::HeldHere)
            return refuseSecondInstance();
        return true;
    case InstanceLock::Status::Unavailable:
        MessageBox::warning(nullptr, text("Stempuhr"),
                            text("Die Sperrdatei %1 kann nicht angelegt werden.\nStempuhr startet trotzdem; "
                                 "starte es nicht ein zweites Mal.")
                                .arg(lock.path()));
        return true;
    }
    return true;
}
