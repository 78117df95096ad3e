/*
 * Collects the stints dated from a given day on by parsing ever larger tails of the log, each from
 * scratch, until a record older than that day shows that the tail reaches back far enough.
 */
#include "RecentStints.h"

#include "LogFile.h"
#include "LogRows.h"
#include "RegularFile.h"

#include <QTimeZone>

namespace {
// A piece that starts within the file may start within a line: that line is left to the next piece.
QByteArray wholeLines(const QByteArray& piece, bool fromStart)
{
    if (fromStart)
        return piece;
    const qsizetype end = piece.indexOf('\n');
    const qsizetype cr = piece.indexOf('\r');
    // With CR LF the cut falls after the CR; the LF left in front reads as an empty line, which
    // parse skips.
    const qsizetype cut = end < 0 ? cr : (cr < 0 ? end : std::min(end, cr));
    return cut < 0 ? QByteArray() : piece.sliced(cut + 1);
}

bool reachesBefore(const LogRows& rows, const QDate& from)
{
    LogRows::FieldBuffer buffer;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const QDate date = DayRule::recordDate(rows.fieldView(row, 0, buffer));
        if (date.isValid() && date < from)
            return true;
    }
    return false;
}
} // namespace

std::vector<WorkdayNotices::Stint> RecentStints::read(const QString& logFileName, const QString& separator,
                                                      const DayRule& rule, const QDate& from, const QTimeZone& zone)
{
    for (qint64 pieceBytes = firstPieceBytes;; pieceBytes *= 4) {
        QByteArray piece;
        if (RegularFile::readTail(logFileName, pieceBytes, piece) != RegularFile::Status::Read)
            return {};
        // A file of exactly pieceBytes counts as cut, which costs at most another round: 64 KiB,
        // then 256 KiB.
        const bool whole = piece.size() < pieceBytes;
        LogRows rows;
        LogFile::parse(wholeLines(piece, whole), separator, rows);
        if (whole || reachesBefore(rows, from))
            return WorkdayNotices::stints(rows, zone, rule, from);
    }
}
