#pragma once

#include <QByteArray>
#include <QDate>

#include <functional>

// A log as years of use leave it, generated for the benchmarks: working days of one record or split
// by a break into two or three, holidays and sick days as absences, notes in the job field, and no
// records on weekends.
struct BenchLog {
    QByteArray text;
    // The day after the last record's.
    QDate nextDay;

    // From first on; without it the log ends in 2026, or begins in the year 1000 when that is too late.
    static BenchLog generate(int records, const QDate& first = {});
    // Runs measure for 10^4 and 10^5 records, and 10^6 with --large, each in a process of its own so
    // that one size's memory figures start clean; 1 when a run fails.
    static int forEachSize(int argc, char* argv[], const std::function<int(int records)>& measure);
};
