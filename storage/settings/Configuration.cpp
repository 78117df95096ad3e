#include "Configuration.h"

#include <QList>

#include <array>

namespace {
constexpr int valueCount = 9;
// Values that claim to be a number or a time cannot be longer than the file's limit per value; the
// texts may be. A time with more than its eight characters ("07:30:00 ") is kept: the running day
// reads its arrival from it.
constexpr int longestNumber = 253;
constexpr int anyLength = -1;
constexpr std::array<int, valueCount> longest = {longestNumber, anyLength, longestNumber, longestNumber, anyLength,
                                                 anyLength,     anyLength, longestNumber, longestNumber};

std::array<QString*, valueCount> valuesOf(Configuration& c)
{
    return {&c.hoursPerDay, &c.clockState, &c.comeTime,    &c.autoStopHours, &c.jobDescription,
            &c.logFileName, &c.separator,  &c.optionFlags, &c.miniCorner};
}
} // namespace

Configuration Configuration::defaults()
{
    return {QStringLiteral("7.5"),
            QStringLiteral("closed"),
            QStringLiteral("08:00:00"),
            QStringLiteral("10.0"),
            QStringLiteral("Schwer gearbeitet..."),
            QStringLiteral("times.csv"),
            QStringLiteral(";"),
            QStringLiteral("01"),
            QStringLiteral("0")};
}

Configuration Configuration::fromFileContent(const QByteArray& content)
{
    Configuration config = defaults();
    QList<QByteArray> lines = content.split('\n');
    // The line end of the last line leaves an empty piece behind; it is no value.
    if (content.isEmpty() || content.endsWith('\n'))
        lines.removeLast();
    const auto values = valuesOf(config);
    for (int i = 0; i < valueCount && i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        // A file edited on another system: the carriage return belongs to the line end, not the value.
        if (line.endsWith('\r'))
            line.chop(1);
        // A value that cannot be what it claims keeps its default instead of flooding the window.
        if (longest[i] == anyLength || line.size() <= longest[i])
            *values[i] = QString::fromLatin1(line);
    }
    return config;
}

QByteArray Configuration::toFileContent(bool running) const
{
    Configuration copy = *this;
    copy.clockState = running ? QStringLiteral("running") : QStringLiteral("closed");
    QString text;
    for (const QString* value : valuesOf(copy))
        text += *value + QLatin1Char('\n');
    return text.toLatin1();
}

bool Configuration::autoStart() const
{
    return optionFlags.left(1).toInt() == 1;
}

int Configuration::exitMode() const
{
    return optionFlags.mid(1, 2).toInt();
}

int Configuration::corner() const
{
    return miniCorner.toInt();
}

bool Configuration::isRunning() const
{
    return clockState == QLatin1String("running");
}
