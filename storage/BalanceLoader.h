#pragma once

#include "FlexBalance.h"
#include "FlexSettings.h"

#include <QObject>
#include <QString>

#include <vector>

class QThread;

// Reads the account of a log beside the event loop, so that a log of many years does not hold up
// the window's start. Only the result of the latest start() is delivered.
class BalanceLoader : public QObject {
    Q_OBJECT

public:
    explicit BalanceLoader(QObject* parent = nullptr);
    // Waits for reads still running: their results would have nowhere to go.
    ~BalanceLoader() override;

    void start(const QString& logFileName, const QString& separator, const FlexSettings& settings);
    // Between start() and loaded(): a day recorded meanwhile may or may not be in the result.
    bool isPending() const { return pending; }

signals:
    void loaded(const FlexBalance& balance);

private:
    void deliver(int generation, const FlexBalance& balance);

    std::vector<QThread*> threads;
    int latest = 0;
    bool pending = false;
};
