#pragma once

#include <QCoreApplication>

class Clock;
class QTextStream;

// "stempuhr --saldo": one line for status bars, "Gleitzeitkonto: +12:34", with the running day
// added as " (mit heute +13:01)".
class SaldoCommand {
    Q_DECLARE_TR_FUNCTIONS(SaldoCommand)

public:
    static int run(const Clock& clock, QTextStream& out, QTextStream& err);
};
