#pragma once

#include <QByteArray>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// What one of poppler's tools (pdftotext, pdfinfo, pdffonts) says about a PDF.
inline QString pdfToolOutput(const QByteArray& pdf, const QString& tool, const QStringList& options = {},
                             const QStringList& afterFile = {})
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return QStringLiteral("<not written>");
    file.close();
    QProcess process;
    process.start(tool, options + QStringList{path} + afterFile);
    if (!process.waitForFinished(20000))
        return QStringLiteral("<%1 did not run>").arg(tool);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text pdftotext finds in a PDF, so that a test sees what a reader could search for.
inline QString pdfText(const QByteArray& pdf)
{
    return pdfToolOutput(pdf, QStringLiteral("pdftotext"), {QStringLiteral("-layout")}, {QStringLiteral("-")});
}

// A word of a PDF and where it stands, in points from its page's top left corner.
struct PdfWord {
    QString text;
    QRectF box;
};

// The words pdftotext finds, in reading order, so that a test sees where a reader finds them.
inline QList<PdfWord> pdfWords(const QByteArray& pdf)
{
    const QString boxes =
        pdfToolOutput(pdf, QStringLiteral("pdftotext"), {QStringLiteral("-bbox")}, {QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<PdfWord> words;
    for (auto match = word.globalMatch(boxes); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        const QPointF topLeft(found.captured(1).toDouble(), found.captured(2).toDouble());
        const QPointF bottomRight(found.captured(3).toDouble(), found.captured(4).toDouble());
        words.append({found.captured(5), QRectF(topLeft, bottomRight)});
    }
    return words;
}
