/*
 * Merges conflict copies into the log and turns the outcome into one notice. A change seen by the
 * watcher is merged first and announced by logChanged() afterwards, so the account and the table
 * read the merged log. merge() does the file work at once and queues tell(), which strips what the
 * user already knows before notice() builds the text. The flags and the set of told copies live
 * across merges; merge() only clears the flags and tell() only sets them.
 */
#include "ConflictKeeper.h"

#include "AccountKeeper.h"
#include "Clock.h"
#include "Configuration.h"
#include "ConflictCopies.h"
#include "FlexSettings.h"
#include "LogWatcher.h"
#include "MergeMemory.h"
#include "MessageBox.h"
#include "SettingsStore.h"
#include "StatTable.h"

#include <QDate>
#include <QStringList>
#include <QWidget>

namespace {
QString dayList(const QList<QDate>& days)
{
    QStringList texts;
    for (const QDate& day : days)
        texts << day.toString(QStringLiteral("dd.MM.yyyy"));
    return texts.join(QStringLiteral(", "));
}
} // namespace

ConflictKeeper::ConflictKeeper(const Clock& clock, const Configuration& config, QWidget* window)
    : QObject(window)
    , clock(clock)
    , config(config)
    , window(window)
    , watcher(new LogWatcher(this))
{
    // The order matters: readers connected to logChanged() would otherwise load the log without
    // the records of a copy that is about to be merged.
    connect(watcher, &LogWatcher::changed, this, [this] {
        merge();
        emit logChanged();
    });
}

void ConflictKeeper::follow(AccountKeeper* account, StatTable* table)
{
    connect(this, &ConflictKeeper::logChanged, account, &AccountKeeper::readLog);
    connect(this, &ConflictKeeper::logChanged, table, &StatTable::followFile);
    // The slot runs inside the account's emit, so the copies are merged before the account goes on
    // to write. No logChanged() is emitted on this path; a change to the file reaches the readers
    // through the watcher.
    connect(account, &AccountKeeper::aboutToRecord, this, &ConflictKeeper::merge);
}

void ConflictKeeper::watch()
{
    watcher->watch(config.logFileName);
}

void ConflictKeeper::merge()
{
    // Most changes of the log bring no copy; the settings are read only for one.
    if (config.logFileName.isEmpty() || ConflictCopies::of(config.logFileName).isEmpty())
        return;
    // Loaded anew for each merge, so the flex settings are those stored now and not those of the
    // program's start.
    SettingsStore store(SettingsStore::defaultPath());
    store.load();
    const ConflictMerge::Report report = ConflictMerge::run(config.logFileName, config.separator,
                                                            FlexSettings::fromStore(store), clock.currentDateTime());
    // A failure is told again only after a merge went well in between.
    if (!report.failed)
        failureTold = false;
    if (!report.memoryUnreadable)
        memoryTold = false;
    // Told once the current action is done: a record waits for no box, and at logout none shows.
    QMetaObject::invokeMethod(
        this, [this, report] { tell(report); }, Qt::QueuedConnection);
}

// Works on a copy of the report: the lists and flags of the copy are cut down to what is new,
// while the original still says what really happened and feeds the told flags.
void ConflictKeeper::tell(const ConflictMerge::Report& report)
{
    ConflictMerge::Report untold = report;
    // Filters one list in place and remembers its entries. The set is shared by the four lists, so
    // a copy told as unreadable is not told again as a link, and nothing is ever taken out of it.
    const auto onlyUntold = [this](QStringList& copies) {
        QStringList fresh;
        for (const QString& copy : std::as_const(copies)) {
            if (!told.contains(copy))
                fresh << copy;
            told.insert(copy);
        }
        copies = fresh;
    };
    onlyUntold(untold.unreadable);
    onlyUntold(untold.links);
    onlyUntold(untold.foreign);
    onlyUntold(untold.notPutAside);
    // The flag is raised only after this line has read it. If two failing merges queue their
    // reports before either is told, the first shows the failure and the second finds it told.
    untold.failed = report.failed && !failureTold;
    failureTold = failureTold || report.failed;
    untold.memoryUnreadable = report.memoryUnreadable && !memoryTold;
    memoryTold = memoryTold || report.memoryUnreadable;
    if (untold.isEmpty())
        return;
    // One copy left lying is enough for the title that says so, even if other copies of the same
    // report were merged; the text then lists both.
    const bool leftLying = untold.failed || untold.memoryUnreadable || !untold.unreadable.isEmpty() ||
                           !untold.links.isEmpty() || !untold.foreign.isEmpty() || !untold.notPutAside.isEmpty();
    const QString title = leftLying ? tr("Konfliktkopie nicht übernommen") : tr("Konfliktkopie übernommen");
    MessageBox::information(window, title, notice(untold), {tr("OK")});
}

// Adds lines only for what the report holds, the successes first and then what stays lying, each
// as a line of its own.
QString ConflictKeeper::notice(const ConflictMerge::Report& report)
{
    QStringList lines;
    // Copies that were merged but could not be put aside are counted apart from report.copies, so
    // both are added: 1 put aside, 1 not and 3 records give "3 Einträge aus 2 Konfliktkopien
    // übernommen."
    const int merged = report.copies + int(report.notPutAside.size());
    // A copy that stayed in place can come up again with nothing new in it. With copies 0, added 0
    // and one entry in notPutAside, this line is left out and only the one about the copy remains.
    if (merged > 0 && (report.added > 0 || report.copies > 0)) {
        const QString records = report.added == 1 ? tr("1 Eintrag") : tr("%1 Einträge").arg(report.added);
        const QString copies = merged == 1 ? tr("einer Konfliktkopie") : tr("%1 Konfliktkopien").arg(merged);
        lines << tr("%1 aus %2 übernommen.").arg(records, copies);
    }
    if (report.copies > 0) {
        lines << tr("Die Kopien liegen %1 Tage lang in %2.")
                     .arg(ConflictMerge::keptCopyDays)
                     .arg(ConflictMerge::keptCopiesDirectory());
    }
    if (!report.recomputedDays.isEmpty())
        lines << tr("Tage mit Einträgen beider Computer, neu aufgeteilt: %1.").arg(dayList(report.recomputedDays));
    if (!report.overlapDays.isEmpty())
        lines << tr("Einträge beider Computer überschneiden sich am %1; sie sind in der Tabelle markiert.")
                     .arg(dayList(report.overlapDays));
    for (const QString& record : report.leftOut)
        lines << tr("Nicht übernommen, weil hier entfernt: %1").arg(record);
    for (const QString& copy : report.unreadable)
        lines << tr("Die Konfliktkopie %1 kann nicht gelesen werden und bleibt liegen.").arg(copy);
    for (const QString& copy : report.links)
        lines << tr("Die Konfliktkopie %1 ist eine Verknüpfung; sie wird nicht gelesen und bleibt liegen.").arg(copy);
    for (const QString& copy : report.foreign) {
        lines << tr("Die Konfliktkopie %1 enthält Zeilen, die keine Einträge des Protokolls sind; nichts davon "
                    "wird übernommen, und sie bleibt liegen.")
                     .arg(copy);
    }
    for (const QString& copy : report.notPutAside) {
        lines << tr("Die Konfliktkopie %1 ist übernommen, kann aber nicht nach %2 gelegt werden und bleibt liegen.")
                     .arg(copy, ConflictMerge::keptCopiesDirectory());
    }
    if (report.failed)
        lines << tr("Die Protokolldatei konnte nicht zusammengeführt werden; die Konfliktkopien bleiben liegen.");
    if (report.memoryUnreadable) {
        lines << tr("Die Liste der hier entfernten Einträge %1 kann nicht gelesen werden; damit keiner von ihnen "
                    "zurückkommt, bleiben die Konfliktkopien liegen.")
                     .arg(MergeMemory::defaultPath());
    }
    return lines.join(QLatin1Char('\n'));
}
