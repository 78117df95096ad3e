#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

// The settings that go beyond the nine-line configuration file, in an INI file of their own in the
// user's configuration directory. It is read whole, and written whole through the checked writer, so
// that a full disk or a crash never leaves half a file.
class SettingsStore {
public:
    enum class Status { Read, Missing, Broken };

    explicit SettingsStore(const QString& path = defaultPath());

    // $XDG_CONFIG_HOME/stempuhr/stempuhr.ini, or ~/.config/stempuhr/stempuhr.ini.
    static QString defaultPath();

    QString path() const { return filePath; }
    // A missing or broken file leaves no values, so that every reader gets its default.
    Status load();
    QVariant value(const QString& key, const QVariant& fallback = {}) const;
    // The keys that begin with prefix, such as "windows/".
    QStringList keys(const QString& prefix) const;
    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key);
    bool save(QString* errorText = nullptr) const;

private:
    QString filePath;
    QVariantMap values;
};
