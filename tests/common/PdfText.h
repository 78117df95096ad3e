#pragma once

#include <QByteArray>
#include <QProcess>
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
