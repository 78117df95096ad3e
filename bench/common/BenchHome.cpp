/*
 * Redirects the whole process into a temporary directory through its environment and working
 * directory, so it must be built before anything looks up a path.
 */
#include "BenchHome.h"

#include <QDir>
#include <QFile>

BenchHome::BenchHome()
{
    qputenv("HOME", QFile::encodeName(dir.path()));
    // Unset, these fall back to directories below HOME.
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
    // The configuration is read by position: one value a line, in this order.
    return writeFile(QStringLiteral(".stempuhr.conf"), "7.5\nclosed\n08:00:00\n" + autoStopHours.toByteArray() +
                                                           "\nBench\ntimes.csv\n;\n" + flags.toByteArray() + "\n0\n");
}

bool BenchHome::writeFile(const QString& name, QByteArrayView bytes) const
{
    QFile file(filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes.data(), bytes.size()) == bytes.size() && file.flush();
}
