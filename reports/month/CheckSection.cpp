/*
 * Writes the heading and then one block per finding at the cursor, which ends up behind the last
 * line.
 */
#include "CheckSection.h"

#include "LawCheck.h"

#include <QTextCursor>

void CheckSection::add(QTextCursor& cursor, const QList<LawFinding>& findings)
{
    QTextCharFormat heading;
    heading.setFontWeight(QFont::Bold);
    QTextBlockFormat spaced;
    spaced.setTopMargin(8);
    cursor.insertBlock(spaced);
    cursor.insertText(LawCheck::title(), heading);
    if (findings.isEmpty()) {
        // Plain formats are passed explicitly; otherwise the line would take over the heading's
        // margin and bold type.
        cursor.insertBlock(QTextBlockFormat());
        cursor.insertText(LawCheck::noneText(), QTextCharFormat());
    }
    for (const LawFinding& finding : findings) {
        cursor.insertBlock(QTextBlockFormat());
        cursor.insertText(finding.line(), QTextCharFormat());
    }
}
