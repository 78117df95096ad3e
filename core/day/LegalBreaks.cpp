/*
 * Turns seconds of work and breaks into the time that counts, and a wanted figure back into the
 * work it takes.
 */
#include "LegalBreaks.h"

#include <algorithm>

qint64 LegalBreaks::required(qint64 counted)
{
    if (counted > nineHours)
        return longestRequired;
    if (counted > sixHours)
        return 30 * 60;
    return 0;
}

qint64 LegalBreaks::counted(qint64 worked, qint64 taken)
{
    // Each band of the law gives the most it allows; the day counts the best of them.
    const qint64 upToSix = std::min(worked, sixHours);
    // With 6:10 worked and no break this gives 5:40, short of six hours, so the first band wins
    // and 6:00 counts.
    const qint64 upToNine = std::min(nineHours, worked - std::max<qint64>(0, 30 * 60 - taken));
    const qint64 beyondNine = worked - std::max<qint64>(0, longestRequired - taken);
    qint64 best = upToSix;
    if (upToNine > sixHours)
        best = std::max(best, upToNine);
    if (beyondNine > nineHours)
        best = std::max(best, beyondNine);
    return std::max<qint64>(0, best);
}

qint64 LegalBreaks::workFor(qint64 wanted, qint64 taken)
{
    if (wanted <= 0)
        return 0;
    return wanted + std::max<qint64>(0, required(wanted) - taken);
}
