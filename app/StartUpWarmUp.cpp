#include "StartUpWarmUp.h"

#include <QApplication>
#include <QDBusConnection>
#include <QFontMetrics>
#include <QThread>

#include <memory>

void StartUpWarmUp::run()
{
    // The connection is shared: whoever asks next gets it made, or the answer that there is none.
    const std::unique_ptr<QThread> bus(QThread::create([] { QDBusConnection::sessionBus(); }));
    bus->start();
    QFontMetrics(QApplication::font()).height();
    bus->wait();
}
