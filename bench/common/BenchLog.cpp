/*
 * Builds log text by fixed rules without random draws, so the same count and first day give the
 * same bytes, and runs a measurement once per log size in forked children.
 */
#include "BenchLog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {
const char* const weekdays[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
const char* const notes[] = {"", "Projekt Nord", "Review; Doku", "Besprechung, Planung", "Kunde vor Ort", ""};

QByteArray dateField(const QDate& day)
{
    return day.toString(QStringLiteral("dd.MM.yyyy")).toLatin1() + " (" + weekdays[day.dayOfWeek() - 1] + ')';
}
} // namespace

BenchLog BenchLog::generate(int records, const QDate& first)
{
    if (!first.isValid()) {
        const QDate earliest(1000, 1, 1);
        // A trial log from the year 1000 shows how many days the records span; the real one starts
        // that many days before 2027. The trial's start is valid, so the recursion ends after one
        // step.
        const qint64 span = earliest.daysTo(generate(records, earliest).nextDay);
        return generate(records, std::max(earliest, QDate(2027, 1, 1).addDays(-span)));
    }
    BenchLog log;
    log.text.reserve(qsizetype(records) * 56);
    QDate day = first;
    // i counts calendar days, weekends included, and picks the kind of day; count counts records.
    // Days of two or three records need that much room left, so the total is met exactly.
    for (int count = 0, i = 0; count < records; day = day.addDays(1), ++i) {
        if (day.dayOfWeek() > 5)
            continue;
        const QByteArray date = dateField(day);
        const QByteArray note = notes[i % 6];
        if (i % 47 == 0) {
            log.text += date + ";;;+0:00;Urlaub\n";
            ++count;
        } else if (i % 101 == 0) {
            log.text += date + ";;;+0:00;Krank\n";
            ++count;
        } else if (i % 3 == 0 && records - count >= 2) {
            // A day split by a break: the first record carries the target, the second its share.
            log.text += date + ";07:58:00;12:01:00;-3:27;" + note + '\n';
            log.text += date + ";12:46:00;16:52:00;+0:36;" + note + '\n';
            count += 2;
        } else if (i % 17 == 0 && records - count >= 3) {
            // The balance runs on through the day: 3:20 worked less 7:30 is -4:10, three more
            // hours make -1:10, and the last 2:15 make +1:05.
            log.text += date + ";08:10:00;11:30:00;-4:10;" + note + '\n';
            log.text += date + ";12:00:00;15:00:00;-1:10;\n";
            log.text += date + ";19:00:00;21:15:00;+1:05;Nacharbeit\n";
            count += 3;
        } else {
            log.text += date + ";08:0" + QByteArray::number(i % 10) + ":00;16:4" + QByteArray::number(i % 7) +
                        ":00;+0:" + QByteArray::number(10 + i % 40) + ';' + note + '\n';
            ++count;
        }
    }
    // The loop has already stepped past the last record's day, so this may be a Saturday.
    log.nextDay = day;
    return log;
}

int BenchLog::forEachSize(int argc, char* argv[], const std::function<int(int records)>& measure)
{
    std::vector<int> sizes = {10000, 100000};
    if (argc > 1 && std::strcmp(argv[1], "--large") == 0)
        sizes.push_back(1000000);
    for (int records : sizes) {
        // Output still buffered at the fork would be copied into the child and printed twice.
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            const int result = measure(records);
            std::fflush(stdout);
            // _exit skips the parent's exit handlers and does not flush stdio, hence the flush
            // before it.
            _exit(result);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return 1;
    }
    return 0;
}
