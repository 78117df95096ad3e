#pragma once

class Settings;
struct Configuration;

// Carries the configuration values into the settings dialog's fields and back. The values travel
// as texts; only the two options packed into optionFlags are converted.
class SettingsExchange {
public:
    static void fill(Settings& dialog, const Configuration& config);
    // Returns false when the separator field was empty or held a double quote: the previous
    // separator is then kept and put back into the field, since without one every later record's
    // fields would run together, and a quote would not survive reading the log back.
    static bool takeOver(Settings& dialog, Configuration& config);
};
