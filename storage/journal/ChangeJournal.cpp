/*
 * Keeps an append-only, hash-chained record of changes in two phases around the writing of the
 * log. begin opens the file, checks its tail, settles pending lines found there against the log,
 * starts a new chain if the old one cannot go on, and appends and flushes the change's lines. The
 * caller then writes the log, and finish overwrites the mark byte of each line. The descriptor and
 * the mark offsets carry over from begin to finish, so finish must run before begin is called
 * again on the same object.
 */
#include "ChangeJournal.h"

#include "AtomicFile.h"
#include "RegularFile.h"
#include "UserDirectories.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QSysInfo>
#include <QtEndian>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::function<void(const QString&)>& failureHandler()
{
    // One handler for all journals of the process, built at first use; while none is set, tell
    // does nothing.
    static std::function<void(const QString&)> handler;
    return handler;
}

// The journals this computer has written, so that a deleted one is told as missing, not as new.
QString knownJournalsFile()
{
    return UserDirectories::state() + QStringLiteral("/stempuhr/journals");
}

// Reads at a given place without moving the descriptor's file position. The result is shorter than
// length at the end of the file or after an error, so callers look at the bytes they got.
QByteArray readAt(int fd, qint64 offset, qint64 length)
{
    QByteArray bytes(length, Qt::Uninitialized);
    qint64 done = 0;
    while (done < length) {
        const ssize_t got = ::pread(fd, bytes.data() + done, size_t(length - done), off_t(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += got;
    }
    bytes.truncate(done);
    return bytes;
}

// logSummary writes this before the log's name and foreignLog looks for it to find the name again,
// so both depend on the same bytes.
const QByteArray logNameMark = QByteArrayLiteral(", Protokoll ");
} // namespace

ChangeJournal::ChangeJournal(const QString& logFileName, const QString& computer)
    : logFileName(logFileName)
    , computer(computer)
    , path(fileName(logFileName, computer))
{
}

ChangeJournal::~ChangeJournal()
{
    // Reached with an open descriptor when begin succeeded and finish never ran: the lines stay
    // pending for a later begin to settle.
    if (fd >= 0)
        ::close(fd);
}

QString ChangeJournal::safeName(const QString& name)
{
    QString safe = name;
    // No dot, space or bracket: the name can never take the form of a conflict copy of the log.
    for (QChar& c : safe) {
        // Each UTF-16 unit outside the set becomes one underscore, so "Büro.pc" gives "B_ro_pc". A
        // name already converted comes back unchanged, which storedComputer uses as its test.
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('-') && c != QLatin1Char('_'))
            c = QLatin1Char('_');
    }
    return safe;
}

namespace {
QString computerFile()
{
    return UserDirectories::state() + QStringLiteral("/stempuhr/computer");
}
} // namespace

QString ChangeJournal::storedComputer()
{
    QByteArray stored;
    RegularFile::read(computerFile(), 256, stored);
    const QString id = QString::fromLatin1(stored.trimmed());
    // An id that safeName would alter counts as none, since it goes into a file name as it stands;
    // localComputer then makes a new one.
    return safeName(id) == id ? id : QString();
}

QString ChangeJournal::localComputer()
{
    const QString id = storedComputer();
    if (!id.isEmpty())
        return id;
    const QString idFile = computerFile();
    // The host name and a part of its own, kept: two machines cloned from one image keep apart.
    QString host = safeName(QSysInfo::machineHostName());
    if (host.isEmpty())
        host = QStringLiteral("rechner");
    // The number runs from 0 to 65535 and is padded to four hex digits: 10 becomes "000a".
    const QString made = host + QLatin1Char('-') +
                         QString::number(QRandomGenerator::system()->bounded(0x10000), 16).rightJustified(4, '0');
    QDir().mkpath(QFileInfo(idFile).path());
    // An id that could not be kept would come out different at the next call and start another
    // journal, so the bare host name is used instead.
    if (AtomicFile::write(idFile, made.toLatin1() + '\n') != AtomicFile::Result::Written)
        return host;
    return made;
}

QString ChangeJournal::namePrefix(const QString& logFileName)
{
    return QFileInfo(logFileName).fileName() + QStringLiteral(".aenderungen-");
}

QString ChangeJournal::fileName(const QString& logFileName, const QString& computer)
{
    // For a log given without a directory the path part is ".", so "times.csv" leads to
    // "./times.csv.aenderungen-" and the computer's name.
    return QFileInfo(logFileName).path() + QLatin1Char('/') + namePrefix(logFileName) + computer;
}

void ChangeJournal::setFailureHandler(std::function<void(const QString&)> handler)
{
    failureHandler() = std::move(handler);
}

QByteArray ChangeJournal::recordSum(const QList<QByteArray>& records)
{
    // Adds the first eight bytes of each record's hash, wrapping at 64 bits. Addition makes the
    // order irrelevant and still counts equal records twice, where an XOR would cancel them. No
    // records give sixteen zeros.
    quint64 sum = 0;
    for (const QByteArray& record : records)
        sum += qFromBigEndian<quint64>(QCryptographicHash::hash(record, QCryptographicHash::Sha256).constData());
    return QByteArray::number(sum, 16).rightJustified(16, '0');
}

QByteArray ChangeJournal::logSummary(const QString& logName, const QByteArray& log)
{
    const QList<QByteArray> records = RecordDiff::records(log);
    // The text is Latin-1, with \xe4 for the umlaut. JournalCheck decodes it the same way and
    // matches count and sum by pattern, so a change of wording here must be made there too.
    return QByteArray::number(records.size()) + QByteArrayLiteral(" Eintr\xe4ge, SHA-256 ") +
           QCryptographicHash::hash(log, QCryptographicHash::Sha256).toHex() + QByteArrayLiteral(", Summe ") +
           recordSum(records) + logNameMark + logName.toLatin1();
}

bool ChangeJournal::landed(const QList<JournalLine>& group, const QByteArray& log)
{
    // begin gives all lines of a change the same log size, so the last one speaks for the group.
    // If it says 120 bytes and the log has 150, the change did not land, whatever records the log
    // holds.
    if (group.isEmpty() || log.size() != group.last().logSize)
        return false;
    const QList<QByteArray> records = RecordDiff::records(log);
    const QSet<QByteArray> present(records.cbegin(), records.cend());
    for (const JournalLine& line : group) {
        // A removal has no after record to look for and rests on the size alone.
        if (!line.after.isEmpty() && !present.contains(line.after))
            return false;
    }
    return true;
}

ChangeJournal::Tail ChangeJournal::readTail(qint64 size)
{
    Tail tail;
    if (size == 0) {
        tail.finding = QStringLiteral("Änderungsprotokoll leer");
        return tail;
    }
    // Two whole lines at most: the last one and the one its hash names.
    const qint64 start = qMax<qint64>(0, size - 2 * (JournalLine::maxLength + 1));
    const QByteArray bytes = readAt(fd, start, size - start);
    // Each return with a finding leaves pending empty, so begin settles nothing and opens a new
    // chain instead.
    if (!bytes.endsWith('\n')) {
        tail.finding = QStringLiteral("letzte Zeile abgeschnitten");
        return tail;
    }
    QList<qsizetype> starts;
    qsizetype from = bytes.size() - 1;
    for (;;) {
        const qsizetype lineEnd = bytes.lastIndexOf('\n', from - 1);
        // With no newline further back, the bytes in front may lack their beginning; they count as
        // a line only if the window starts at the file's first byte.
        if (lineEnd < 0 && start > 0)
            break;
        starts.prepend(lineEnd + 1);
        if (lineEnd < 0)
            break;
        from = lineEnd;
    }
    const auto lineAt = [&](int i) {
        const qsizetype end = i + 1 < starts.size() ? starts[i + 1] : bytes.size();
        return bytes.mid(starts[i], end - starts[i]);
    };
    if (starts.isEmpty() || lineAt(starts.size() - 1).size() > JournalLine::maxLength + 1) {
        tail.finding = QStringLiteral("Zeile zu lang");
        return tail;
    }
    JournalLine last;
    if (!JournalLine::parse(lineAt(starts.size() - 1), last)) {
        tail.finding = QStringLiteral("unlesbare Zeile");
        return tail;
    }
    // Only the newest link is checked here; JournalBook checks the whole chain. Marks are
    // rewritten after the next line's hash was taken, so the chain relies on hashOf giving the
    // same value for any mark.
    if (starts.size() > 1 && last.previousHash != JournalLine::hashOf(lineAt(starts.size() - 2))) {
        tail.finding = QStringLiteral("Zeile geändert");
        return tail;
    }
    tail.lastHash = JournalLine::hashOf(lineAt(starts.size() - 1));
    // Walks back from the newest line to the first one not pending. Prepending keeps file order,
    // and each offset is the line's first byte in the whole file, where its mark stands.
    for (int i = starts.size() - 1; i >= 0; --i) {
        JournalLine line;
        if (!JournalLine::parse(lineAt(i), line) || line.mark != JournalLine::Mark::Pending)
            break;
        tail.pending.prepend(line);
        tail.pendingOffsets.prepend(start + starts[i]);
    }
    return tail;
}

// Catches a journal that now lies beside another log than the one it was begun for, for instance
// after both were renamed. An empty result lets the chain go on; otherwise begin opens a new one
// with the result as its reason. The tab in the search ends the name, so "times.csv" is not found
// in "times.csv.old".
QString ChangeJournal::foreignLog(qint64 size)
{
    const QByteArray head = readAt(fd, 0, JournalLine::maxLength + 1);
    JournalLine first;
    const bool readable = JournalLine::parse(head.left(head.indexOf('\n') + 1), first) && first.isOpening();
    const qsizetype mark = first.after.lastIndexOf(logNameMark);
    const QString name = QString::fromLatin1(first.after.mid(mark + logNameMark.size()));
    const QString ownName = QFileInfo(logFileName).fileName();
    if (readable && mark >= 0 && name == ownName)
        return {};
    // Begun anew for this log once already: only a journal that began otherwise is read whole.
    if (readAt(fd, 0, size).contains(logNameMark + ownName.toLatin1() + '\t'))
        return {};
    return readable ? QStringLiteral("Änderungsprotokoll der Protokolldatei %1").arg(name)
                    : QStringLiteral("Anfang unlesbar");
}

// Looks the absolute path up in a list with one path per line. A listed path means the journal
// once existed; an unlisted one is added. If the list cannot be written the journal goes on, but a
// later deletion would again pass for a first opening.
QString ChangeJournal::missingFinding() const
{
    QByteArray known;
    RegularFile::read(knownJournalsFile(), JournalLine::maxLength * 16, known);
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (known.split('\n').contains(QFile::encodeName(absolute)))
        return QStringLiteral("Änderungsprotokoll fehlte");
    QDir().mkpath(QFileInfo(knownJournalsFile()).path());
    if (AtomicFile::write(knownJournalsFile(), known + QFile::encodeName(absolute) + '\n') !=
        AtomicFile::Result::Written)
        qWarning("Could not remember the journal %s", qPrintable(absolute));
    return firstOpening();
}

void ChangeJournal::settle(const Tail& tail, const QByteArray& log)
{
    // The group gets one verdict, as its lines describe a single change of the log.
    const char mark = char(landed(tail.pending, log) ? JournalLine::Mark::Done : JournalLine::Mark::NotDone);
    for (const qint64 offset : tail.pendingOffsets)
        writeAt(offset, QByteArray(1, mark));
}

bool ChangeJournal::writeAt(qint64 offset, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), off_t(offset + done));
        if (written < 0 && errno == EINTR)
            continue;
        // Zero bytes written counts as failure too, or the loop could run forever; a short write
        // just goes on from where it stopped.
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// Leaves fd at -1 and unwritten set, by which finish knows that begin failed. It does not call the
// handler itself, because in begin nobody knows yet whether the log will be written.
void ChangeJournal::fail()
{
    qWarning("Could not write the change journal %s", qPrintable(path));
    if (fd >= 0)
        ::close(fd);
    fd = -1;
    markOffsets.clear();
    unwritten = true;
}

void ChangeJournal::tell() const
{
    if (failureHandler())
        failureHandler()(QFileInfo(path).absoluteFilePath());
}

bool ChangeJournal::begin(const LogChange& change, const QList<RecordDiff::Change>& changes, qint64 logSizeAfter,
                          const std::function<QByteArray()>& logBefore)
{
    // Must come before open, which creates the file. exists() follows links, so a dangling link
    // needs the second test to count as there.
    const bool existed = QFileInfo(path).exists() || QFileInfo(path).isSymLink();
    fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    struct stat info {};
    // O_NONBLOCK keeps open from waiting on a special file, which is then refused here because
    // only a regular file can be appended to and cut back.
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        fail();
        return false;
    }
    const qint64 size = info.st_size;
    // One moment serves all lines of the call, so a stable sort by moment leaves them in file
    // order.
    const QDateTime moment = change.moment.isValid() ? change.moment : QDateTime::currentDateTime();
    // missingFinding never returns an empty text, so a newly created journal always gets an
    // opening line.
    Tail tail = existed ? readTail(size) : Tail{{}, {}, {}, missingFinding()};
    if (tail.finding.isEmpty())
        tail.finding = foreignLog(size);
    QByteArray log;
    bool logRead = false;
    // Reads the log once at most, so that settling and the opening line judge the same bytes.
    const auto logNow = [&]() -> const QByteArray& {
        if (!logRead)
            log = logBefore();
        logRead = true;
        return log;
    };
    if (!tail.pending.isEmpty())
        settle(tail, logNow());

    QByteArray bytes;
    QByteArray previous = tail.lastHash;
    if (!tail.finding.isEmpty()) {
        // Ends a cut last line, so that the opening line starts on its own and the fragment stays
        // as it was found.
        if (size > 0 && !readAt(fd, size - 1, 1).endsWith('\n'))
            bytes += '\n';
        JournalLine opening;
        // Done from the start: an opening line describes the log as it is and has no change to
        // wait for.
        opening.mark = JournalLine::Mark::Done;
        opening.previousHash = JournalLine::noHash();
        opening.moment = moment;
        opening.computer = computer;
        opening.what = JournalLine::openingWhat();
        opening.after = logSummary(QFileInfo(logFileName).fileName(), logNow());
        opening.reason = tail.finding;
        opening.logSize = logNow().size();
        const QByteArray text = opening.encode();
        bytes += text;
        previous = JournalLine::hashOf(text);
    }
    markOffsets.clear();
    for (const RecordDiff::Change& record : changes) {
        JournalLine line;
        line.previousHash = previous;
        line.moment = moment;
        line.computer = computer;
        line.what = change.what;
        line.before = record.before;
        line.after = record.after;
        line.reason = change.reason;
        line.logSize = logSizeAfter;
        const QByteArray text = line.encode();
        // Taken before the line is added, so it points at its mark. With 200 bytes in the file and
        // an opening line of 150, the first change line stands at 350.
        markOffsets << size + bytes.size();
        bytes += text;
        previous = JournalLine::hashOf(text);
    }
    // Durable before the log is touched: a change in the log always has its line.
    if (!writeAt(size, bytes) || ::fsync(fd) != 0) {
        // Removes lines written in part or not surely on disk, so that the journal ends where it
        // did before.
        if (::ftruncate(fd, size) != 0)
            qWarning("Could not cut the journal back to %lld bytes", static_cast<long long>(size));
        fail();
        return false;
    }
    return true;
}

void ChangeJournal::finish(bool landed)
{
    // Told only for a change that reached the log: one that did not is told as the log's failure.
    if (fd < 0) {
        if (unwritten && landed)
            tell();
        return;
    }
    const char mark = char(landed ? JournalLine::Mark::Done : JournalLine::Mark::NotDone);
    // Unflushed on purpose: a mark lost in a crash is settled from the log by the next writer.
    for (const qint64 offset : std::as_const(markOffsets)) {
        // Marks not yet rewritten stay pending in the file, where the next begin can settle them.
        if (!writeAt(offset, QByteArray(1, mark))) {
            fail();
            tell();
            return;
        }
    }
    markOffsets.clear();
    ::close(fd);
    fd = -1;
}
