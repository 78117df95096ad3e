#include "SystemClock.h"

QDateTime SystemClock::currentDateTime() const
{
    return QDateTime::currentDateTime();
}
