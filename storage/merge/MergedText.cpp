#include "MergedText.h"

#include "DayRule.h"
#include "LogRecord.h"

#include <QDate>

#include <algorithm>
#include <cstring>

namespace {
// The common beginning's end and the latest date of its records, as yyyymmdd.
struct Start {
    qsizetype end = 0;
    int latest = 0;
};

// The date "dd.MM.yyyy" that a record's line begins with, as yyyymmdd; 0 for any other beginning.
int plainDate(const char* line, qsizetype size)
{
    static constexpr int digitAt[] = {0, 1, 3, 4, 6, 7, 8, 9};
    if (size < 10 || line[2] != '.' || line[5] != '.')
        return 0;
    for (int i : digitAt) {
        if (line[i] < '0' || line[i] > '9')
            return 0;
    }
    const auto number = [line](int at, int digits) {
        int value = 0;
        for (int i = at; i < at + digits; ++i)
            value = value * 10 + (line[i] - '0');
        return value;
    };
    return number(6, 4) * 10000 + number(3, 2) * 100 + number(0, 2);
}

// The end of the last record line, its line feed included, that log and copy share byte for byte.
// Lines are found as LogText finds them; a record whose line begins with anything but a plain date
// ends the search, as the account may read another date from it.
Start commonStart(const QByteArray& log, const QByteArray& copy, const QByteArray& separator)
{
    // Whole blocks by memcmp first, which compares far faster than byte by byte.
    constexpr qsizetype block = 4096;
    const qsizetype size = std::min(log.size(), copy.size());
    qsizetype equal = 0;
    while (equal + block <= size && std::memcmp(log.constData() + equal, copy.constData() + equal, block) == 0)
        equal += block;
    const qsizetype shared =
        std::mismatch(log.cbegin() + equal, log.cbegin() + size, copy.cbegin() + equal).first - log.cbegin();
    const char* const begin = log.constData();
    Start found;
    int latest = 0;
    qsizetype pos = 0;
    while (pos < shared) {
        const char* line = begin + pos;
        const auto* feed = static_cast<const char*>(std::memchr(line, '\n', size_t(shared - pos)));
        if (!feed)
            break;
        const auto* cr = static_cast<const char*>(std::memchr(line, '\r', size_t(feed - line)));
        // A lone carriage return ends a line too; no beginning ends after one.
        const char* textEnd = cr ? cr : feed;
        const char* lineEnd = cr && cr + 1 < feed ? cr + 1 : feed + 1;
        const QByteArrayView text(line, textEnd - line);
        if (LogRecord::holdsRecord(text, separator)) {
            const int date = plainDate(line, text.size());
            if (date == 0)
                break;
            latest = std::max(latest, date);
            if (lineEnd == feed + 1)
                found = {lineEnd - begin, latest};
        }
        pos = lineEnd - begin;
    }
    return found;
}

int dateNumber(const QDate& date)
{
    return date.year() * 10000 + date.month() * 100 + date.day();
}

// Every record lies on a day after the beginning's latest date.
bool allAfter(const LogRows& rows, const DayRule& rule, int latest)
{
    for (int row = 0; row < rows.rowCount(); ++row) {
        const QDate day = rule.entry(rows, row).day;
        if (!day.isValid() || dateNumber(day) <= latest)
            return false;
    }
    return true;
}

// The first line end of the text, as LogText takes it for the lines it adds.
QByteArray firstLineEnd(const QByteArray& text)
{
    const qsizetype at = text.indexOf('\n');
    const qsizetype cr = QByteArrayView(text).first(at < 0 ? text.size() : at).indexOf('\r');
    if (cr >= 0)
        return cr + 1 == at ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\r");
    return QByteArrayLiteral("\n");
}
} // namespace

MergedText::MergedText(const QByteArray& log, const QByteArray& copy, const QString& separator, const DayRule& rule,
                       Way way)
    : rule(rule)
    , logText(QByteArray(), separator)
    , copyText(QByteArray(), separator)
{
    if (way == Way::AfterCommonStart) {
        const Start start = commonStart(log, copy, separator.toLatin1());
        if (start.end > 0) {
            LogText logRest(log.sliced(start.end), separator);
            LogText copyRest(copy.sliced(start.end), separator);
            if (allAfter(logRest.rows(), rule, start.latest) && allAfter(copyRest.rows(), rule, start.latest) &&
                copyRest.isVersionOf(logRest, rule)) {
                logRest.setLineEnd(firstLineEnd(log));
                common = start.end;
                logText = std::move(logRest);
                copyText = std::move(copyRest);
                version = true;
                return;
            }
        }
    }
    logText = LogText(log, separator);
    copyText = LogText(copy, separator);
    version = copyText.isVersionOf(logText, rule);
}

LogMerge::Result MergedText::merge(const MergeMemory& memory)
{
    LogMerge::Result result = LogMerge::merge(logText.rows(), copyText.rows(), memory, rule);
    logText.takeMerge(result, copyText);
    return result;
}

void MergedText::replaceRest(QByteArray& log) const
{
    const QByteArray rest = logText.bytes();
    log.truncate(common);
    // Grown in place where it can be: appending alone copies the whole log into a new buffer.
    log.reserve(common + rest.size());
    log += rest;
}
