#pragma once

#include "FlexBalance.h"
#include "FlexSettings.h"
#include "LeaveAccount.h"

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

    // The leave account is filled from the same read; it comes with its settings and without records.
    void start(const QString& logFileName, const QString& separator, const FlexSettings& settings,
               const LeaveAccount& leave);
    // Between start() and loaded(): a day recorded meanwhile may or may not be in the result.
    bool isPending() const { return pending; }

signals:
    void loaded(const FlexBalance& balance, const LeaveAccount& leave);

private:
    void deliver(int generation, const FlexBalance& balance, const LeaveAccount& leave);

    std::vector<QThread*> threads;
    int latest = 0;
    bool pending = false;
};
