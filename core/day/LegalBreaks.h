#pragma once

#include <QtGlobal>

// The breaks the working-time law requires (Arbeitszeitgesetz section 4): more than six hours of
// work need 30 minutes, more than nine hours 45 minutes, in parts of at least 15 minutes. A day
// counts the most working time that leaves those breaks: what was taken between stints counts, and
// what is missing is taken from the work. All figures are seconds.
class LegalBreaks {
public:
    static constexpr qint64 shortestBreak = 15 * 60;
    // What more than nine hours require, the most the law takes off a day.
    static constexpr qint64 longestRequired = 45 * 60;

    // The breaks required for this much counted work.
    static qint64 required(qint64 counted);
    // The working time that counts of `worked`, with `taken` seconds of breaks between the stints.
    static qint64 counted(qint64 worked, qint64 taken);
    // The least work that counts `wanted` seconds with `taken` breaks: when a target is reached.
    static qint64 workFor(qint64 wanted, qint64 taken);

private:
    static constexpr qint64 sixHours = 6 * 3600;
    static constexpr qint64 nineHours = 9 * 3600;
};
