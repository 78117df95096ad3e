/*
 * Runs each log read in its own thread and hands the result back to the loader's thread through a
 * queued call. A generation number taken at the start decides on arrival whether the result still
 * counts.
 */
#include "BalanceLoader.h"

#include "BalanceReader.h"

#include <QThread>

#include <algorithm>

BalanceLoader::BalanceLoader(QObject* parent)
    : QObject(parent)
{
}

BalanceLoader::~BalanceLoader()
{
    for (QThread* thread : threads) {
        thread->wait();
        delete thread;
    }
}

void BalanceLoader::start(const QString& logFileName, const QString& separator, const FlexSettings& settings,
                          const LeaveAccount& leave)
{
    const int generation = ++latest;
    pending = true;
    // Everything is captured by value, so the thread shares no data with the caller.
    QThread* thread = QThread::create([this, generation, logFileName, separator, settings, leave] {
        LeaveAccount filled = leave;
        const FlexBalance balance = BalanceReader::read(logFileName, separator, settings, nullptr, &filled);
        QMetaObject::invokeMethod(
            this, [this, generation, balance, filled] { deliver(generation, balance, filled); }, Qt::QueuedConnection);
    });
    threads.push_back(thread);
    // Deleted here rather than later, so that no thread outlives the loader.
    connect(thread, &QThread::finished, this, [this, thread] {
        // Taken off the list before it is deleted, or the destructor would wait on and delete it
        // again.
        threads.erase(std::remove(threads.begin(), threads.end(), thread), threads.end());
        thread->wait();
        delete thread;
    });
    thread->start();
}

void BalanceLoader::deliver(int generation, const FlexBalance& balance, const LeaveAccount& leave)
{
    // After two starts, result 1 meets latest 2 and is discarded, and pending stays true until
    // result 2 arrives.
    if (generation != latest)
        return;
    pending = false;
    emit loaded(balance, leave);
}
