#include "Clock.h"

QTime Clock::currentTime() const
{
    return currentDateTime().time();
}

QDate Clock::currentDate() const
{
    return currentDateTime().date();
}
