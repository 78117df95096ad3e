// What the change journal costs: a Geht with and without it, a table save of 100,000 records with
// one change against the same save unjournaled, and --aenderungen-pruefen over a log of 100,000
// records and a journal of 200,000 lines, and a month's export beside that journal and without it.
// Prints medians in milliseconds.

#include "Bench.h"
#include "BenchHome.h"
#include "ChangeJournal.h"
#include "CommandLine.h"
#include "DayLog.h"
#include "FakeClock.h"
#include "JournalLine.h"
#include "LogFile.h"
#include "LogRows.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <vector>

namespace {
// The fixed offset of 3600 seconds, UTC+1, makes the journal's times independent of the machine's
// zone.
const QDateTime moment(QDate(2026, 3, 12), QTime(17, 0), QTimeZone(3600));

QByteArray record(int i, const char* job = "Bench")
{
    return QDate(1800, 1, 1).addDays(i).toString(QStringLiteral("dd.MM.yyyy")).toLatin1() +
           " (x);08:00:00;16:00:00;+0:30;" + job + ' ' + QByteArray::number(i);
}

QByteArray logOf(int records)
{
    QByteArray content;
    for (int i = 0; i < records; ++i)
        content += record(i) + '\n';
    return content;
}

bool write(const QString& fileName, const QByteArray& content)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Hands the run's number to the work, so that it can alternate between two states from run to run.
double milliseconds(int runs, const std::function<void(int)>& work)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work(run);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return Bench::median(times);
}

void geht(const BenchHome& home)
{
    const QString log = home.filePath(QStringLiteral("geht.csv"));
    if (!write(log, logOf(100000)))
        return;
    const int runs = 400;
    // Alternating, so that both see the same disk and a log of the same size.
    std::vector<double> plain, journaled;
    for (int run = 0; run < runs; ++run) {
        // Numbers go on from the log's last record, 99999, so each append adds a new day.
        const QString line = QString::fromLatin1(record(100000 + run) + '\n');
        QElapsedTimer timer;
        timer.start();
        // Even runs are journaled and odd ones plain, 200 of each; an empty LogChange stands for a
        // save without the journal.
        DayLog::append(log, line, run % 2 ? LogChange{} : LogChange{QStringLiteral("Geht"), {}, moment});
        (run % 2 ? plain : journaled).push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    const double without = Bench::median(plain);
    const double with = Bench::median(journaled);
    std::printf("Geht on a log of 100,000 records:  %7.3f ms without the journal, %7.3f ms with it (+%.3f ms)\n",
                without, with, with - without);
}

void tableSave(const BenchHome& home)
{
    const QString log = home.filePath(QStringLiteral("table.csv"));
    const QByteArray content = logOf(100000);
    // The record's text starts with its unique date, so exactly one record is replaced.
    const QByteArray changed = QByteArray(content).replace(record(50000), record(50000, "Geaendert"));
    // As the table saves: loaded first, so that the save can tell what others appended meanwhile.
    LogFile table;
    const auto save = [&](bool journaled) {
        return milliseconds(7, [&](int run) {
            const LogChange change = journaled ? LogChange{QStringLiteral("Tabelle"), {}, moment} : LogChange{};
            // Even runs write the changed content and odd ones the original, so each save differs
            // from the file before it by one record.
            table.saveKeepingAppended(log, run % 2 ? content : changed, false, change);
        });
    };
    LogRows rows;
    write(log, content);
    table.load(log, QStringLiteral(";"), rows);
    const double without = save(false);
    // The seventh save left the changed content behind. Without this reset and the reload the
    // first journaled save would find nothing to change.
    write(log, content);
    table.load(log, QStringLiteral(";"), rows);
    const double with = save(true);
    std::printf("Table save, 100,000 records, one change:  %7.1f ms today, %7.1f ms journaled (%.2f x)\n", without,
                with, with / without);
}

void check(const BenchHome& home)
{
    // 100,000 days added, 50,000 changed, 25,000 added and removed again: 200,000 lines.
    const QString log = home.filePath(QStringLiteral("times.csv"));
    QByteArray journal;
    QByteArray previous = JournalLine::noHash();
    // Chains the lines: each one carries the hash of the line before it, the first one noHash. The
    // hash is taken over the encoded text just as it is appended, so a line altered or moved later
    // would break the chain.
    const auto add = [&](const QByteArray& before, const QByteArray& after, const QString& what) {
        JournalLine line;
        line.mark = JournalLine::Mark::Done;
        line.previousHash = previous;
        line.moment = moment;
        line.computer = QStringLiteral("bench");
        line.what = what;
        line.before = before;
        line.after = after;
        if (line.isOpening())
            line.reason = ChangeJournal::firstOpening();
        const QByteArray text = line.encode();
        previous = JournalLine::hashOf(text);
        journal += text;
    };
    // The opening comes first and describes an empty log, because all the records are added by the
    // lines after it. It is not in the count of lines.
    add({}, ChangeJournal::logSummary(QStringLiteral("times.csv"), {}), JournalLine::openingWhat());
    int lines = 0;
    for (int i = 0; i < 100000; ++i, ++lines)
        add({}, record(i), QStringLiteral("Geht"));
    for (int i = 0; i < 100000; i += 2, ++lines)
        add(record(i), record(i, "Geaendert"), QStringLiteral("Tabelle"));
    for (int i = 0; i < 25000; ++i, lines += 2) {
        // Numbers from 200,000 up don't collide with the 100,000 days that stay, and each is
        // removed at once, so none of them belongs in the log.
        add({}, record(200000 + i), QStringLiteral("Abwesenheit"));
        add(record(200000 + i), {}, QStringLiteral("Tabelle"));
    }
    QByteArray content;
    // The log must be what the journal's lines add up to: even days changed, odd days as first
    // recorded.
    for (int i = 0; i < 100000; ++i)
        content += (i % 2 ? record(i) : record(i, "Geaendert")) + '\n';
    // The journal's file is named for the computer "bench", the same name the lines carry.
    if (!write(log, content) || !write(ChangeJournal::fileName(log, QStringLiteral("bench")), journal) ||
        !home.writeConfiguration("10", "0"))
        return;
    int status = -1;
    QString out, err;
    const double all = milliseconds(5, [&](int) {
        // Emptied for each run, so that the text printed on a failure is the last run's alone.
        out.clear();
        err.clear();
        QTextStream outStream(&out), errStream(&err);
        status = CommandLine::run({QStringLiteral("stempuhr"), QStringLiteral("--aenderungen-pruefen")},
                                  FakeClock(moment), outStream, errStream, nullptr);
    });
    std::printf("--aenderungen-pruefen, %d records, %d journal lines (%lld MB):  %7.1f ms (exit %d)\n", 100000, lines,
                static_cast<long long>(journal.size() >> 20), all, status);
    // On a failed check the start of its output is shown, since the time alone would not tell that
    // the generated log and journal disagree.
    if (status != 0)
        std::printf("%s%s", qPrintable(out.left(500)), qPrintable(err.left(500)));

    // A month's export beside that journal and without it: the marks read the whole journal.
    const QString csv = home.filePath(QStringLiteral("month.csv"));
    // The days run from 1800 into 2073, so June 1900 is full: 30 records, half of them changed in
    // the journal.
    const auto month = [&](int) {
        QTextStream outStream(&out), errStream(&err);
        status = CommandLine::run({QStringLiteral("stempuhr"), QStringLiteral("--monat"), QStringLiteral("06.1900"),
                                   QStringLiteral("--csv"), csv},
                                  FakeClock(moment), outStream, errStream, nullptr);
    };
    const double marked = milliseconds(5, month);
    // The same export then runs without the journal, so this must follow the marked series. The
    // exit code printed below is from the last run without it.
    QFile::remove(ChangeJournal::fileName(log, QStringLiteral("bench")));
    const double unmarked = milliseconds(5, month);
    std::printf("--monat --csv, %d records:  %7.1f ms with that journal, %7.1f ms without (exit %d)\n", 100000, marked,
                unmarked, status);
}
} // namespace

// The three parts use log files of their own. Only check needs the configuration, which it writes
// itself before it runs the command line.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const BenchHome home;
    if (!home.isValid())
        return 1;
    geht(home);
    tableSave(home);
    check(home);
    return 0;
}
