/*
 * Drives the main window without its timer: each tick advances the clock, then calls the window's
 * tick slot directly.
 */
#include "TickingWindow.h"

#include "MessageBox.h"

#include <QPushButton>

TickingWindow::TickingWindow(const QDateTime& start)
{
    if (start.isValid())
        steppingClock.setNow(start);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Set before the window is built, so that no box raised from then on waits for a click.
    MessageBox::setHandler([](const MessageBox::Request&) { return 0; });
    stempuhr = std::make_unique<Stempuhr>(steppingClock);
    const QMetaObject* meta = stempuhr->metaObject();
    // Looked up once, so that the ticks don't pay for the search by name.
    tickSlot = meta->method(meta->indexOfSlot("timer_signal()"));
}

void TickingWindow::startDay()
{
    stempuhr->show();
    stempuhr->findChild<QPushButton*>(QStringLiteral("PushButton1"))->click();
}

void TickingWindow::tick()
{
    steppingClock.advanceSecond();
    tickSlot.invoke(stempuhr.get());
}
