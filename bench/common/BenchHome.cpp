/*
 * Points a benchmark's home at a temporary directory and writes the configuration into it.
 */
#include "BenchHome.h"

#include <QDir>
#include <QFile>

BenchHome::BenchHome()
{
    qputenv("HOME", QFile::encodeName(dir.path()));
    // With these unset, the XDG defaults below HOME apply.
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_STATE_HOME");
    qunsetenv("XDG_DATA_HOME");
    QDir::setCurrent(dir.path());
}

bool BenchHome::isValid() const
{
    return dir.isValid();
}

QString BenchHome::filePath(const QString& name) const
{
    return dir.filePath(name);
}

bool BenchHome::writeConfiguration(QByteArrayView autoStopHours, QByteArrayView flags) const
{
    const QByteArray lines = "7.5\nclosed\n08:00:00\n" + autoStopHours.toByteArray() + "\nBench\ntimes.csv\n;\n" +
                             flags.toByteArray() + "\n0\n";
    QFile config(filePath(QStringLiteral(".stempuhr.conf")));
    // A short write or failed flush also returns false, so the caller can stop before measuring.
    return config.open(QIODevice::WriteOnly) && config.write(lines) == lines.size() && config.flush();
}
