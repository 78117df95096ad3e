#pragma once

#include "DayRule.h"
#include "LogMerge.h"
#include "LogText.h"

#include <QByteArray>
#include <QString>

class LogRows;
class MergeMemory;

// The log's text with one conflict copy merged into it (LogMerge, LogText). Log and copy usually
// begin with the same bytes, the records both computers had before they parted. That beginning is
// kept as it stands and only what follows it is read and merged, when merging the rest is merging
// the whole: every record after the beginning, in log and copy, lies on a later day than every
// record in it. Otherwise, and on Way::Whole, both are merged whole.
class MergedText {
public:
    enum class Way { AfterCommonStart, Whole };

    MergedText(const QByteArray& log, const QByteArray& copy, const QString& separator, const DayRule& rule,
               Way way = Way::AfterCommonStart);

    // Whether the copy is a version of the log (LogText::isVersionOf); only then may it be merged.
    bool isVersion() const { return version; }
    // The bytes of the common beginning left out of the merge.
    qsizetype commonLength() const { return common; }

    // Merges the copy's records into the log's text; the result's rows are those after the common
    // beginning.
    LogMerge::Result merge(const MergeMemory& memory);
    const LogRows& copyRows() const { return copyText.rows(); }
    // The merged rows after the common beginning, and the same after their overtime was given anew.
    const LogRows& rows() const { return logText.rows(); }
    void setOvertimes(const LogRows& rows) { logText.setOvertimes(rows); }

    // Puts the merged text in the place of what log held after the common beginning.
    void replaceRest(QByteArray& log) const;

private:
    DayRule rule;
    qsizetype common = 0;
    LogText logText;
    LogText copyText;
    bool version = false;
};
