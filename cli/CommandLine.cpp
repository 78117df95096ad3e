#include "CommandLine.h"

#include "ConfigFile.h"
#include "Configuration.h"
#include "FlexSettings.h"
#include "HolidaysCommand.h"
#include "LeaveCommand.h"
#include "LeaveSettings.h"
#include "MonthCommand.h"
#include "PublicHolidays.h"
#include "SaldoCommand.h"
#include "SettingsReader.h"
#include "SettingsStore.h"

#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>

#include <cstring>

namespace {
const char* const queryOptions[] = {"--saldo", "--urlaub", "--feiertage", "--monat",    "--pdf",
                                    "--csv",   "-h",       "--help",      "--help-all", "-v",   "--version"};
const char* const pageOptions[] = {"--monat", "--pdf"};

template <size_t count> bool hasOption(int argc, char* argv[], const char* const (&options)[count])
{
    for (int i = 1; i < argc; ++i) {
        for (const char* option : options) {
            const size_t length = std::strlen(option);
            if (std::strncmp(argv[i], option, length) == 0 && (argv[i][length] == '\0' || argv[i][length] == '='))
                return true;
        }
    }
    return false;
}

int usage(QTextStream& err, const QString& message)
{
    err << QStringLiteral("stempuhr: ") << message << Qt::endl;
    return CommandLine::usageError;
}
} // namespace

bool CommandLine::isQuery(int argc, char* argv[])
{
    return hasOption(argc, argv, queryOptions);
}

bool CommandLine::writesPages(int argc, char* argv[])
{
    return hasOption(argc, argv, pageOptions);
}

int CommandLine::run(const QStringList& arguments, const Clock& clock, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(tr("Stempuhr: eine Stempeluhr für den Arbeitstag."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption saldoOption(QStringLiteral("saldo"),
                                         tr("Gibt das Gleitzeitkonto aus, mit dem laufenden Tag, falls einer läuft."));
    const QCommandLineOption holidaysOption(QStringLiteral("feiertage"),
                                            tr("Gibt die Feiertage des Jahres aus (im eingestellten oder im "
                                               "angegebenen Bundesland)."),
                                            tr("JAHR"));
    const QCommandLineOption monthOption(QStringLiteral("monat"),
                                         tr("Schreibt den Stundenzettel des Monats (mit --pdf) oder seine "
                                            "Einträge (mit --csv)."),
                                         tr("MM.JJJJ"));
    const QCommandLineOption pdfOption(QStringLiteral("pdf"), tr("Zu --monat: der Stundenzettel als PDF."),
                                       tr("DATEI"));
    const QCommandLineOption csvOption(
        QStringLiteral("csv"), tr("Zu --monat: die Einträge des Monats im Format des Protokolls."), tr("DATEI"));
    const QCommandLineOption leaveOption(
        QStringLiteral("urlaub"), tr("Gibt das Urlaubskonto und die Krankheitstage des Jahres aus (JAHR nach der "
                                     "Option, ohne Jahr das laufende)."));
    parser.addOption(saldoOption);
    parser.addOption(leaveOption);
    parser.addOption(holidaysOption);
    parser.addOption(monthOption);
    parser.addOption(pdfOption);
    parser.addOption(csvOption);
    parser.addPositionalArgument(tr("LAND"),
                                 tr("Bundesland zu --feiertage: BW BY BE BB HB HH HE MV NI NW RP SL SN "
                                    "ST SH TH."),
                                 tr("[LAND]"));

    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty())
            return usage(err, tr("Unbekannte Option: %1").arg(parser.unknownOptionNames().constFirst()));
        const QString missing = parser.errorText();
        if (missing.contains(QLatin1String("monat")) || missing.contains(QLatin1String("pdf")) ||
            missing.contains(QLatin1String("csv")))
            return usage(err, tr("--monat braucht einen Monat, --pdf und --csv eine Datei, zum Beispiel "
                                 "--monat 03.2025 --pdf maerz.pdf."));
        return usage(err, tr("--feiertage braucht ein Jahr, zum Beispiel --feiertage 2025."));
    }
    if (parser.isSet(helpOption) || parser.isSet(QStringLiteral("help-all"))) {
        out << parser.helpText();
        return 0;
    }
    if (parser.isSet(versionOption)) {
        out << QCoreApplication::applicationName() << QLatin1Char(' ') << QCoreApplication::applicationVersion()
            << Qt::endl;
        return 0;
    }
    const QStringList positional = parser.positionalArguments();
    if (int(parser.isSet(saldoOption)) + int(parser.isSet(holidaysOption)) + int(parser.isSet(leaveOption)) > 1)
        return usage(err, tr("Bitte nur eine Abfrage auf einmal: --saldo, --urlaub oder --feiertage."));
    const bool pageFile = parser.isSet(pdfOption) || parser.isSet(csvOption);
    if (parser.isSet(monthOption) || pageFile) {
        if (parser.isSet(saldoOption) || parser.isSet(holidaysOption) || parser.isSet(leaveOption))
            return usage(err, tr("--monat lässt sich nicht mit --saldo, --urlaub oder --feiertage verbinden."));
        if (!parser.isSet(monthOption) || !pageFile)
            return usage(err, tr("--monat braucht --pdf DATEI oder --csv DATEI, zum Beispiel --monat 03.2025 --pdf "
                                 "maerz.pdf."));
        if (!positional.isEmpty())
            return usage(err, tr("Unerwartetes Argument: %1").arg(positional.constFirst()));
        return MonthCommand::run(parser.value(monthOption), parser.value(pdfOption), parser.value(csvOption), clock,
                                 err);
    }
    if (parser.isSet(holidaysOption)) {
        if (positional.size() > 1)
            return usage(err, tr("Unerwartetes Argument: %1").arg(positional.at(1)));
        return HolidaysCommand::run(parser.value(holidaysOption), positional.value(0), out, err);
    }
    if (parser.isSet(leaveOption)) {
        if (positional.size() > 1)
            return usage(err, tr("Unerwartetes Argument: %1").arg(positional.at(1)));
        return LeaveCommand::run(positional.value(0), clock, out, err);
    }
    if (!positional.isEmpty())
        return usage(err, tr("Unerwartetes Argument: %1").arg(positional.constFirst()));
    if (parser.isSet(saldoOption))
        return SaldoCommand::run(clock, out, err);
    return startWindow;
}

int CommandLine::year(const QString& text, QTextStream& err)
{
    bool isNumber = false;
    const int year = text.trimmed().toInt(&isNumber);
    if (isNumber && PublicHolidays::knowsYear(year))
        return year;
    if (isNumber) {
        err << QStringLiteral("stempuhr: ") << PublicHolidays::unknownYearText(year) << Qt::endl;
        return 0;
    }
    err << tr("stempuhr: Ungültiges Jahr: %1 (erlaubt sind %2 bis %3)")
               .arg(text)
               .arg(PublicHolidays::firstYear)
               .arg(PublicHolidays::lastYear)
        << Qt::endl;
    return 0;
}

bool CommandLine::readConfiguration(Configuration& config, QTextStream& err)
{
    config = Configuration::defaults();
    const ConfigFile file(QDir::homePath() + QStringLiteral("/.stempuhr.conf"));
    if (file.read(&config) == ConfigFile::ReadResult::Unreadable) {
        err << tr("stempuhr: Konfigurationsdatei nicht lesbar: %1").arg(file.path()) << Qt::endl;
        return false;
    }
    tellWrongSettings(config, file.path(), err);
    return true;
}

void CommandLine::tellWrongSettings(const Configuration& config, const QString& configPath, QTextStream& err)
{
    SettingsStore store;
    store.load();
    SettingsReader reader(store);
    reader.checkConfiguration(config, configPath);
    FlexSettings::read(reader);
    LeaveSettings::read(reader);
    for (const QString& line : reader.wrongValues())
        err << QStringLiteral("stempuhr: ") << line << Qt::endl;
}
