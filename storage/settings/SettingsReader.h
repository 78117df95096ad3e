#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTime>

class SettingsStore;
struct Configuration;

// Reads the settings store's values, each held to its range: a value that cannot be read or lies
// outside gives the fallback, and is noted so that the user can be told once which value was wrong.
// A key that is not there is no fault; it simply takes its fallback.
class SettingsReader {
    Q_DECLARE_TR_FUNCTIONS(SettingsReader)

public:
    explicit SettingsReader(const SettingsStore& store);

    // Where the windows keep their places.
    static const QString windowsGroup;

    bool flag(const QString& key, bool fallback);
    // Decimal hours of a day, 0 to 24, as their text.
    QString dayHours(const QString& key, const QString& fallback);
    // Signed hours and minutes ("-12:30"), within the opening balance's range.
    qint64 balanceMinutes(const QString& key, qint64 fallback);
    // An ISO date within the holiday calendar's years; invalid when not there or wrong.
    QDate calendarDate(const QString& key);
    // An ISO date within the given years; invalid when not there or wrong.
    QDate date(const QString& key, int firstYear, int lastYear);
    // A Land's code in capitals, or none.
    QString land(const QString& key);
    // A time of day "HH:mm".
    QTime timeOfDay(const QString& key, const QTime& fallback);
    // A number of entries, 0 to most.
    int count(const QString& key, int most);
    // A window's place and size; invalid when not there or beyond any screen.
    QRect windowRect(const QString& key);
    // Every stored window place, checked as windowRect does.
    void checkWindowRects();
    static bool isWindowRect(const QRect& rect);

    // The nine-line file's hours, which are checked where they are used: noted here when a use
    // would not take them as they are.
    void checkConfiguration(const Configuration& config, const QString& fileName);

    // The value's text, and a value a reader of its own found wrong: noted like the others.
    QString text(const QString& key) const;
    void refuse(const QString& key, const QString& range, const QString& applies);

    // One line per wrong value, naming it.
    const QStringList& wrongValues() const { return wrong; }
    // The lines as one text for the user, empty when every value was right.
    QString report() const;

private:
    void note(const QString& name, const QString& found, const QString& range, const QString& applies);

    const SettingsStore& store;
    QStringList wrong;
};
