/*
 * Decides what a start of the program is asked to do and hands it to the one command that answers
 * it. isQuery and writesPages look at the raw arguments, so they can be asked before any parsing;
 * run then drops Qt's own options, parses the rest, refuses combinations that do not belong
 * together and returns an exit status, or startWindow when nothing is left to answer. The
 * remaining methods serve the commands: they read configuration, settings and the running day, or
 * write files, and those that are given err put their messages there, leaving the exit status to
 * the caller.
 */
#include "CommandLine.h"

#include "AutoStop.h"
#include "ChangesCheckCommand.h"
#include "ChangesCommand.h"
#include "CheckCommand.h"
#include "Clock.h"
#include "ConfigFile.h"
#include "Configuration.h"
#include "DayStateFile.h"
#include "FlexAccount.h"
#include "FlexSettings.h"
#include "HolidaysCommand.h"
#include "LeaveCommand.h"
#include "LeaveSettings.h"
#include "MonthCommand.h"
#include "OutputFile.h"
#include "PublicHolidays.h"
#include "RecordedDay.h"
#include "SaldoCommand.h"
#include "SettingsCheck.h"
#include "SettingsReader.h"
#include "SettingsStore.h"
#include "WeekCommand.h"
#include "WorkClock.h"
#include "YearCommand.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>

#include <cstring>

namespace {
// A month's records alone (--monat with --csv) are text: that needs no fonts.
const char* const pageOptions[] = {"--jahr", "--pdf"};
// Qt's own options, which its application object takes out of the arguments, with one or two
// dashes; those of the first list take the next argument as their value.
const char* const qtValueOptions[] = {"platform",
                                      "platformpluginpath",
                                      "platformtheme",
                                      "plugin",
                                      "qwindowgeometry",
                                      "qwindowicon",
                                      "qwindowtitle",
                                      "session",
                                      "style",
                                      "stylesheet",
                                      "display",
                                      "geometry",
                                      "title",
                                      "icon",
                                      "name",
                                      "visual",
                                      "ncols",
                                      "im",
                                      "inputstyle"};
const char* const qtFlagOptions[] = {"reverse", "widgetcount", "nograb",      "dograb",
                                     "sync",    "cmap",        "testability", "qmljsdebugger"};
// Characters in a help line, indentation included. A single word longer than the space left stays
// whole and runs past it.
constexpr int helpWidth = 79;

// The array is taken by reference so that count is deduced from it; a list can grow without a
// length to keep in step.
template <size_t count> bool hasOption(int argc, char* argv[], const char* const (&options)[count])
{
    for (int i = 1; i < argc; ++i) {
        for (const char* option : options) {
            const size_t length = std::strlen(option);
            // The character after the name must end the argument or be "=": "--pdf" and
            // "--pdf=a.pdf" match, "--pdfx" does not.
            if (std::strncmp(argv[i], option, length) == 0 && (argv[i][length] == '\0' || argv[i][length] == '='))
                return true;
        }
    }
    return false;
}

// How many arguments from argument on belong to a Qt option: 0 for none of Qt's, 2 for an option
// and its value, 1 for a flag or an option with "=value".
int qtArguments(const QString& argument)
{
    // Values and positional arguments such as "2025" have no dash and are never Qt's by
    // themselves.
    if (!argument.startsWith(QLatin1Char('-')))
        return 0;
    // Drops one dash or two, so "-style" and "--style" are compared as the same name. A lone "--"
    // leaves an empty name, which is in neither list and gives 0.
    const QString option = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    const QString name = option.section(QLatin1Char('='), 0, 0);
    const bool withValue = option.contains(QLatin1Char('='));
    for (const char* qtOption : qtValueOptions) {
        if (name == QLatin1String(qtOption))
            return withValue ? 1 : 2;
    }
    // A flag is one argument with or without "=value", so withValue plays no part here.
    for (const char* qtOption : qtFlagOptions) {
        if (name == QLatin1String(qtOption))
            return 1;
    }
    return 0;
}

// Returns the arguments that are the program's own, in their order. run needs this because its
// parser does not know Qt's options and would refuse them as unknown.
QStringList withoutQtOptions(const QStringList& arguments)
{
    // The program's name stays in front, as the parser expects, so a list of size 1 means that
    // nothing was asked.
    QStringList own = arguments.mid(0, 1);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const int taken = qtArguments(arguments.at(i));
        if (taken == 0)
            own << arguments.at(i);
        // Steps over an option's value: 2 taken moves i by one here and by one more in the loop.
        // Without qMax a 0 would move i back by one, and the loop would stay on the same argument
        // for ever.
        i += qMax(taken - 1, 0);
    }
    return own;
}

// text broken into lines of the help's width, each but the first indented by indent.
QString wrapped(const QString& text, int indent)
{
    QString lines;
    // Counting starts at indent because the caller has already filled the first line that far;
    // column equal to indent therefore means that the line has no word yet.
    int column = indent;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The 1 is the space before the word. At column 75 a word of three letters ends at 79 and
        // stays, one of four would reach 80 and goes to the next line. The first test keeps a word
        // that is too long from leaving an empty line before it.
        if (column > indent && column + 1 + word.size() > helpWidth) {
            lines += QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
            column = indent;
        } else if (column > indent) {
            lines += QLatin1Char(' ');
            ++column;
        }
        lines += word;
        column += int(word.size());
    }
    return lines + QLatin1Char('\n');
}

// "  -h, --help   Zeigt ..." for each entry, the descriptions in one column.
QString helpSection(const QString& title, const QList<std::pair<QString, QString>>& entries, int width)
{
    // Two spaces before the names and two after the widest of them. It must agree with the padding
    // below, or the wrapped lines would not stand under the first one.
    const int indent = 2 + width + 2;
    QString text = title + QLatin1Char('\n');
    for (const auto& [names, description] : entries)
        text += QStringLiteral("  ") + names.leftJustified(width + 2) + wrapped(description, indent);
    return text;
}

// The names as the help shows them, one dash for a single letter and two for a word: "-h, --help",
// or "--jahr <JJJJ>" for an option that takes a value.
QString optionNames(const QCommandLineOption& option)
{
    QStringList names;
    for (const QString& name : option.names())
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString text = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        text += QStringLiteral(" <") + option.valueName() + QLatin1Char('>');
    return text;
}

// Writes the message and returns the status in one, so that a refusal in run is a single return
// statement.
int usage(QTextStream& err, const QString& message)
{
    err << QStringLiteral("stempuhr: ") << message << Qt::endl;
    return CommandLine::usageError;
}
} // namespace

// True as soon as one argument is not Qt's. "-style fusion" alone still gives false, and so does a
// start without arguments; run comes to startWindow in the same cases because both count with
// qtArguments.
bool CommandLine::isQuery(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const int taken = qtArguments(QString::fromLocal8Bit(argv[i]));
        if (taken == 0)
            return true;
        // taken is 1 or 2 here, so this skips the value of an option that has one and nothing
        // after a flag.
        i += taken - 1;
    }
    return false;
}

// Looks only for the names in pageOptions and checks no combination; run still may refuse the
// call. "--monat 03.2025 --csv a.csv" gives false, the same with --pdf true.
bool CommandLine::writesPages(int argc, char* argv[])
{
    return hasOption(argc, argv, pageOptions);
}

// Checks go from the general to the particular: parse errors, repeated options and empty file
// names, then help and version, then each query with the options it cannot stand beside. Later
// branches rely on what earlier ones have ruled out, so their order matters. pages may be null as
// long as --pdf is not given.
int CommandLine::run(const QStringList& arguments, const Clock& clock, QTextStream& out, QTextStream& err,
                     const ReportPages* pages)
{
    // The window's every start: nothing to parse, and its first frame waits for nothing.
    const QStringList ownArguments = withoutQtOptions(arguments);
    if (ownArguments.size() <= 1)
        return startWindow;
    QCommandLineParser parser;
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                        tr("Zeigt diese Hilfe."));
    const QCommandLineOption versionOption(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                           tr("Zeigt die Version."));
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
    const QCommandLineOption yearOption(QStringLiteral("jahr"),
                                        tr("Schreibt die Jahresübersicht auf eine Seite (mit --pdf)."), tr("JJJJ"));
    const QCommandLineOption pdfOption(
        QStringLiteral("pdf"), tr("Zu --monat und --jahr: der Stundenzettel oder das Jahr als PDF."), tr("DATEI"));
    const QCommandLineOption csvOption(
        QStringLiteral("csv"), tr("Zu --monat: die Einträge des Monats im Format des Protokolls."), tr("DATEI"));
    // Declared without a value name, as --aenderungen and --aenderungen-pruefen are, because the
    // parser would otherwise insist on a value. The optional year or month arrives as a positional
    // argument instead.
    const QCommandLineOption leaveOption(
        QStringLiteral("urlaub"), tr("Gibt das Urlaubskonto und die Krankheitstage des Jahres aus (JAHR nach der "
                                     "Option, ohne Jahr das laufende)."));
    const QCommandLineOption weekOption(QStringLiteral("woche"),
                                        tr("Gibt die Woche nach dem Plan und den heutigen Tag mit seinen Pausen aus."));
    const QCommandLineOption checkOption(QStringLiteral("pruefen"),
                                         tr("Prüft den Monat oder das Jahr auf Verstöße gegen die Arbeitszeit- und "
                                            "Schutzgesetze und gibt jeden Fund auf einer Zeile aus."),
                                         tr("MM.JJJJ|JJJJ"));
    const QCommandLineOption changesOption(QStringLiteral("aenderungen"),
                                           tr("Gibt die Änderungen der Protokolldatei aus, eine je Zeile (des "
                                              "Monats MM.JJJJ nach der Option, ohne Monat alle)."));
    const QCommandLineOption journalCheckOption(
        QStringLiteral("aenderungen-pruefen"),
        tr("Prüft die Änderungsprotokolle und die Protokolldatei gegen sie, mit MM.JJJJ auch den Prüfwert des "
           "Monats; Status 0, wenn alles stimmt."));
    // The parser, the check for repeated options and the help all work from this list. An option
    // left out of it would be refused as unknown.
    const QList<QCommandLineOption> options{helpOption,     versionOption, saldoOption,       weekOption, leaveOption,
                                            holidaysOption, monthOption,   yearOption,        pdfOption,  csvOption,
                                            checkOption,    changesOption, journalCheckOption};
    parser.addOptions(options);
    const QString landHelp = tr("Bundesland zu --feiertage: BW BY BE BB HB HH HE MV NI NW RP SL SN ST SH TH.");

    // parse reports failure by its result, where process would print and end the program itself;
    // that way the message goes to err and the status to the caller.
    if (!parser.parse(ownArguments)) {
        if (!parser.unknownOptionNames().isEmpty())
            return usage(err, tr("Unbekannte Option: %1").arg(parser.unknownOptionNames().constFirst()));
        // The parser's text names the option concerned, and that name picks the example to show:
        // "--jahr" without its value leads to the line about --jahr.
        const QString missing = parser.errorText();
        if (missing.contains(QLatin1String("pruefen")))
            return usage(err, tr("--pruefen braucht einen Monat oder ein Jahr, zum Beispiel --pruefen 03.2025."));
        if (missing.contains(QLatin1String("jahr")))
            return usage(err, tr("--jahr braucht ein Jahr, zum Beispiel --jahr 2025 --pdf jahr.pdf."));
        if (missing.contains(QLatin1String("monat")) || missing.contains(QLatin1String("pdf")) ||
            missing.contains(QLatin1String("csv")))
            return usage(err, tr("--monat braucht einen Monat, --pdf und --csv eine Datei, zum Beispiel "
                                 "--monat 03.2025 --pdf maerz.pdf."));
        return usage(err, tr("--feiertage braucht ein Jahr, zum Beispiel --feiertage 2025."));
    }
    for (const QCommandLineOption& option : options) {
        const QStringList given = parser.optionNames();
        qsizetype times = 0;
        // Sums over all names of an option, so "-h --help" counts as 2 just like "--help --help".
        for (const QString& name : option.names())
            times += given.count(name);
        // The last one would win without a word, and the first was perhaps the one meant.
        if (times > 1)
            return usage(err, tr("--%1 ist mehrfach angegeben.").arg(option.names().constLast()));
    }
    // "--pdf=" parses without error and yields an empty value. Each %1 in the text is filled with
    // the same name, giving "--csv maerz.csv" for --csv.
    for (const QCommandLineOption* option : {&pdfOption, &csvOption}) {
        if (parser.isSet(*option) && parser.value(*option).isEmpty())
            return usage(err, tr("--%1 braucht einen Dateinamen, zum Beispiel --monat 03.2025 --%1 maerz.%1.")
                                  .arg(option->names().constFirst()));
    }
    // Help and version are answered before the queries are compared, so "--help --saldo --woche"
    // shows the help and not a complaint.
    if (parser.isSet(helpOption)) {
        out << helpText(options, landHelp);
        return 0;
    }
    if (parser.isSet(versionOption)) {
        out << QCoreApplication::applicationName() << QLatin1Char(' ') << QCoreApplication::applicationVersion()
            << Qt::endl;
        return 0;
    }
    const QStringList positional = parser.positionalArguments();
    if (parser.isSet(changesOption) || parser.isSet(journalCheckOption)) {
        // This branch returns without looking at other options again. One missing from this list,
        // or from the tests for --pruefen below, would be ignored silently beside these queries.
        for (const QCommandLineOption& other : {saldoOption, weekOption, holidaysOption, leaveOption, monthOption,
                                                yearOption, pdfOption, csvOption, checkOption}) {
            if (parser.isSet(other))
                return usage(err, tr("--aenderungen und --aenderungen-pruefen lassen sich mit keiner anderen "
                                     "Abfrage verbinden."));
        }
        if (parser.isSet(changesOption) && parser.isSet(journalCheckOption))
            return usage(err, tr("Bitte nur eine Abfrage auf einmal: --aenderungen oder --aenderungen-pruefen."));
        // One positional argument is allowed, the month; the second is the first one too many.
        if (positional.size() > 1)
            return usage(err, tr("Unerwartetes Argument: %1").arg(positional.at(1)));
        // value(0) gives an empty string when no month was given, where at(0) would need one to be
        // there.
        return parser.isSet(changesOption) ? ChangesCommand::run(positional.value(0), out, err)
                                           : ChangesCheckCommand::run(positional.value(0), out, err);
    }
    if (parser.isSet(checkOption)) {
        if (parser.isSet(saldoOption) || parser.isSet(weekOption) || parser.isSet(holidaysOption) ||
            parser.isSet(leaveOption) || parser.isSet(monthOption) || parser.isSet(yearOption) ||
            parser.isSet(pdfOption) || parser.isSet(csvOption))
            return usage(err, tr("--pruefen lässt sich mit keiner anderen Abfrage verbinden."));
        // The period is the option's own value, so any positional argument is one too many.
        if (!positional.isEmpty())
            return usage(err, tr("Unerwartetes Argument: %1").arg(positional.constFirst()));
        return CheckCommand::run(parser.value(checkOption), clock, out, err);
    }
    // Adds up the four switches as 0 or 1: --saldo with --woche makes 2 and is refused. From here
    // on at most one of them is set.
    if (int(parser.isSet(saldoOption)) + int(parser.isSet(weekOption)) + int(parser.isSet(holidaysOption)) +
            int(parser.isSet(leaveOption)) >
        1)
        return usage(err, tr("Bitte nur eine Abfrage auf einmal: --saldo, --woche, --urlaub oder --feiertage."));
    // Only a caller that lays out no pages gives none, and it asks for none.
    if (parser.isSet(pdfOption) && !pages) {
        err << tr("stempuhr: --pdf ist hier nicht möglich: keine Seiten geladen.") << Qt::endl;
        return 1;
    }
    if (parser.isSet(yearOption)) {
        if (parser.isSet(monthOption) || parser.isSet(saldoOption) || parser.isSet(weekOption) ||
            parser.isSet(holidaysOption) || parser.isSet(leaveOption))
            return usage(err, tr("--jahr lässt sich nicht mit --monat, --saldo, --woche, --urlaub oder --feiertage "
                                 "verbinden."));
        if (!parser.isSet(pdfOption) || parser.isSet(csvOption))
            return usage(err, tr("--jahr braucht --pdf DATEI, zum Beispiel --jahr 2025 --pdf jahr.pdf."));
        if (!positional.isEmpty())
            return usage(err, tr("Unerwartetes Argument: %1").arg(positional.constFirst()));
        // pages cannot be null here: --pdf is required just above, and --pdf without pages has
        // returned before.
        return YearCommand::run(parser.value(yearOption), parser.value(pdfOption), clock, *pages, err);
    }
    const bool pageFile = parser.isSet(pdfOption) || parser.isSet(csvOption);
    // Also entered with --pdf or --csv alone, so that a file option without --monat is refused
    // below and not passed over.
    if (parser.isSet(monthOption) || pageFile) {
        if (parser.isSet(saldoOption) || parser.isSet(weekOption) || parser.isSet(holidaysOption) ||
            parser.isSet(leaveOption))
            return usage(err,
                         tr("--monat lässt sich nicht mit --saldo, --woche, --urlaub oder --feiertage verbinden."));
        if (!parser.isSet(monthOption) || !pageFile)
            return usage(err, tr("--monat braucht --pdf DATEI oder --csv DATEI, zum Beispiel --monat 03.2025 --pdf "
                                 "maerz.pdf."));
        if (!positional.isEmpty())
            return usage(err, tr("Unerwartetes Argument: %1").arg(positional.constFirst()));
        // An option that was not given has an empty value, and one of the two file names may be
        // empty. pages may be null when only --csv is given.
        return MonthCommand::run(parser.value(monthOption), parser.value(pdfOption), parser.value(csvOption), clock,
                                 pages, err);
    }
    if (parser.isSet(holidaysOption)) {
        // The year is the option's value, so the one positional argument allowed is the state, as
        // in "--feiertage 2025 BY".
        if (positional.size() > 1)
            return usage(err, tr("Unerwartetes Argument: %1").arg(positional.at(1)));
        return HolidaysCommand::run(parser.value(holidaysOption), positional.value(0), out, err);
    }
    if (parser.isSet(leaveOption)) {
        // Here the positional argument is the year, as in "--urlaub 2025"; without it the command
        // gets an empty string.
        if (positional.size() > 1)
            return usage(err, tr("Unerwartetes Argument: %1").arg(positional.at(1)));
        return LeaveCommand::run(positional.value(0), clock, out, err);
    }
    // What is left, --saldo and --woche, takes no argument.
    if (!positional.isEmpty())
        return usage(err, tr("Unerwartetes Argument: %1").arg(positional.constFirst()));
    if (parser.isSet(saldoOption))
        return SaldoCommand::run(clock, out, err);
    if (parser.isSet(weekOption))
        return WeekCommand::run(clock, out, err);
    // Only "--": no option to answer, and the window is not what a command line asks for.
    return usage(err, tr("Keine Option angegeben; stempuhr --help nennt alle."));
}

// Returns the year, or 0 after writing the reason to err, so callers only have to test for 0.
// Spaces around the number are accepted. A number outside the holiday calendar and a text that is
// no number get different messages.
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

// The column is as wide as the longest option names and serves both sections, so their
// descriptions line up. With the German texts as written, "--pruefen <MM.JJJJ|JJJJ>" is the
// longest with 24 characters; descriptions then start after 28 columns and have 51 left.
QString CommandLine::helpText(const QList<QCommandLineOption>& options, const QString& landHelp)
{
    QList<std::pair<QString, QString>> optionEntries;
    int width = 0;
    for (const QCommandLineOption& option : options) {
        optionEntries.append({optionNames(option), option.description()});
        width = qMax(width, int(optionEntries.constLast().first.size()));
    }
    return tr("Aufruf: %1 [Optionen] [LAND | JAHR | MM.JJJJ]").arg(QCoreApplication::applicationName()) +
           QLatin1Char('\n') + tr("Stempuhr: eine Stempeluhr für den Arbeitstag.") + QStringLiteral("\n\n") +
           helpSection(tr("Optionen:"), optionEntries, width) + QLatin1Char('\n') +
           helpSection(tr("Argumente:"),
                       {{tr("LAND"), landHelp},
                        {tr("JAHR"), tr("Jahr zu --urlaub, ohne Angabe das laufende.")},
                        {tr("MM.JJJJ"), tr("Monat zu --aenderungen und --aenderungen-pruefen, ohne Angabe alle.")}},
                       width) +
           QLatin1Char('\n') +
           wrapped(tr("Ohne diese Optionen startet Stempuhr mit seinem Fenster. Dabei gelten auch die Optionen "
                      "von Qt, etwa -style NAME oder -platform NAME."),
                   0);
}

bool CommandLine::writeFiles(const OutputTarget& guard, const QList<std::pair<QString, QByteArray>>& outputs,
                             QTextStream& err)
{
    // An empty text means success; anything else is the message for the user.
    const QString failure = OutputFile::writeAll(guard, outputs);
    if (failure.isEmpty())
        return true;
    err << QStringLiteral("stempuhr: ") << failure << Qt::endl;
    return false;
}

bool CommandLine::readConfiguration(Configuration& config, QTextStream& err)
{
    // Starting from the defaults gives a value to each setting that reading the file leaves alone.
    config = Configuration::defaults();
    const ConfigFile file(ConfigFile::defaultPath());
    if (file.read(&config) == ConfigFile::ReadResult::Unreadable) {
        err << tr("stempuhr: Konfigurationsdatei nicht lesbar: %1").arg(file.path()) << Qt::endl;
        return false;
    }
    // Wrong values are reported but do not fail the call; only an unreadable file does.
    tellWrongSettings(config, file.path(), err);
    return true;
}

// Broken settings cost a line on err, not the query: nothing is returned, and the caller goes on
// with the account as loadSettings left it.
void CommandLine::loadAccountSettings(FlexAccount& account, QTextStream& err)
{
    if (account.loadSettings() == SettingsStore::Status::Broken) {
        err << tr("stempuhr: Einstellungen nicht lesbar (%1): Wochenplan aus, Übertrag 0.").arg(account.settingsPath())
            << Qt::endl;
    }
}

void CommandLine::tellWrongSettings(const Configuration& config, const QString& configPath, QTextStream& err)
{
    SettingsStore store;
    store.load();
    SettingsReader reader(store);
    reader.checkConfiguration(config, configPath);
    // The results of both reads are dropped. They run so that the reader comes across the values,
    // which is why wrongValues is asked only after them.
    FlexSettings::read(reader);
    LeaveSettings::read(reader);
    for (const QString& line : reader.wrongValues())
        err << QStringLiteral("stempuhr: ") << line << Qt::endl;
}

// Fills day and end for a day that is still running. When it returns false neither has been
// touched, so callers must not use them then.
bool CommandLine::measureRunningDay(WorkClock& day, QDateTime& end, const Configuration& config,
                                    const FlexSettings& settings, const Clock& clock)
{
    if (!config.isRunning())
        return false;
    const RunningDay state = DayStateFile().read();
    // The saved state counts only if it belongs to the day begun at comeTime. Otherwise it is left
    // aside, and the day is restored from the configured time alone.
    if (state.isDayOf(config.comeTime))
        day.resume(config.hoursPerDay, state.arrival());
    else
        day.restoreTimeOfDay(config.hoursPerDay, config.comeTime);
    // Read once, so that the continued day and its end are measured at the same moment.
    const QDateTime now = clock.currentDateTime();
    RecordedDay::continueOn(day, config.logFileName, config.separator, settings, now);
    const int limit = WorkClock::truncated(SettingsCheck::autoStopMinutes(config.autoStopHours));
    // A day found forgotten ends by when it was last seen, within the limit, and not by now. The
    // test for isDayOf comes first because a state of another day says nothing about this one.
    // recordEnd reads day, so it has to follow continueOn.
    end = state.isDayOf(config.comeTime) && state.isForgottenAt(now, limit) ? state.boundedGo(state.lastSeen(), limit)
                                                                            : AutoStop::recordEnd(day, limit, now);
    return true;
}

// True means that the query can go on, which covers a missing log as well as one that was read.
// Any other status writes a line and returns false, on which CheckCommand ends with 1.
bool CommandLine::logUsable(RegularFile::Status status, const QString& fileName, QTextStream& err)
{
    if (status == RegularFile::Status::Read)
        return true;
    // The answer stays that of an empty log; the line tells a query run from another folder where it looked.
    if (status == RegularFile::Status::Missing) {
        err << tr("stempuhr: Protokolldatei nicht gefunden: %1").arg(QFileInfo(fileName).absoluteFilePath())
            << Qt::endl;
        return true;
    }
    err << tr("stempuhr: Protokolldatei nicht lesbar: %1").arg(fileName) << Qt::endl;
    return false;
}
