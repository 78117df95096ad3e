/*
 * Drives the stempuhr command line from outside and compares its exit status, standard output and
 * standard error with exact German texts. Before each data row a fresh temporary home directory is
 * set up. The test then writes the configuration, log, settings and day state that the row
 * describes, and calls CommandLine::run with a fixed clock and string streams. One test starts the
 * built program itself instead, to see how it answers without a display. The files must be written
 * before the call, since the environment variables set in init() are what leads the code under
 * test to them.
 */
#include "CommandLine.h"
#include "FakeClock.h"
#include "HeadlessRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimeZone>

#include <sys/stat.h>

namespace {
// QVERIFY2 returns only from the function it stands in. If the file can't be opened, the failure
// is recorded and nothing is written, but the calling test goes on and may report further
// mismatches. WriteOnly truncates, so existing content is replaced. Missing folders are not
// created, so callers make them first.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    // The file is closed when it leaves scope, which flushes the buffered bytes. A query started
    // right after writeFile() therefore reads the full content.
    file.write(content);
}

QByteArray configuration(const char* state, const QString& logFile)
{
    return QByteArray("7.5\n") + state + "\n08:00:00\n10.0\nArbeit\n" + logFile.toLatin1() + "\n;\n01\n0\n";
}

struct Answer {
    // The rows expect 0 for an answered query, even if a missing log or broken settings were
    // reported beside it, 1 when the log or the configuration exists but can't be read, and 2 for
    // wrong arguments.
    int status;
    QString out;
    QString err;
};

// The options run on Wednesday 5 March 2025 at 16:45:10.
Answer query(const QStringList& arguments)
{
    // No zone is given, so this is local time on whatever machine runs the tests. The seconds are
    // deliberate input: from 08:00:00 to 16:45:10 the expected texts count 8:45, so the ten
    // seconds must be dropped and not rounded up.
    const FakeClock clock(QDateTime(QDate(2025, 3, 5), QTime(16, 45, 10)));
    Answer answer;
    QTextStream outStream(&answer.out);
    QTextStream errStream(&answer.err);
    // The program name goes first, as in a real argument list. Both streams write straight into
    // the strings of the answer, which keeps standard output and standard error apart.
    answer.status = CommandLine::run(QStringList{"stempuhr"} + arguments, clock, outStream, errStream, nullptr);
    return answer;
}
} // namespace

// Qt Test runs each private slot as a test, takes its rows from the slot of the same name ending
// in _data, and calls init() before every row. Rows therefore can't see each other's files. The
// members under "private:" are not slots and so are not run.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void init();
    void queries_data();
    void queries();
    void wrongSettingsAreSaidAndReplaced();
    void saldoMeasuresTheRunningDayAsTheWindow_data();
    void saldoMeasuresTheRunningDayAsTheWindow();
    void weekCountsAbsencesHolidaysAndTheRunningDay_data();
    void weekCountsAbsencesHolidaysAndTheRunningDay();
    void queriesCountConflictCopiesAndWriteNothing_data();
    void queriesCountConflictCopiesAndWriteNothing();
    void unreadableConfigurationIsSaid_data();
    void unreadableConfigurationIsSaid();
    void onlyQueriesSkipTheWindow_data();
    void onlyQueriesSkipTheWindow();
    void programAnswersWithoutDisplay_data();
    void programAnswersWithoutDisplay();

private:
    // Owns the home directory of the current row. Assigning a new one in init() destroys the old
    // object, which deletes its folder and everything the previous row left there.
    std::unique_ptr<QTemporaryDir> home;
    // The log lies directly in the home directory. This is also where the started program looks
    // when there is no configuration, as the rows of programAnswersWithoutDisplay_data() expect.
    QString logPath() const { return home->filePath(QStringLiteral("times.csv")); }
};

void TestCommandLine::init()
{
    home = std::make_unique<QTemporaryDir>();
    QVERIFY2(home->isValid(), qPrintable(home->errorString()));
    // The variables belong to the whole process and are set again for each row. Without this the
    // queries would look into the home directory of whoever runs the tests.
    qputenv("HOME", QFile::encodeName(home->path()));
    // With both XDG variables unset, settings are looked for below HOME in .config and the day
    // state in .local/state. A value inherited from the desktop session would lead away from the
    // files written here.
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_STATE_HOME");
    // writeFile() doesn't create folders, so the one for stempuhr.ini has to exist before a row
    // writes settings.
    QVERIFY(QDir(home->path()).mkpath(QStringLiteral(".config/stempuhr")));
}

// Each row gives the arguments, then the files to write, then the expected answer. An empty log or
// ini means that the file is not created at all. The log contents "DIRECTORY" and "FIFO" are marks
// that make queries() put something else than a regular file in place of the log. "HOME" in the
// expected standard error stands for the temporary directory, whose name isn't known until the row
// runs.
void TestCommandLine::queries_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    // The balances are +2:30 and +1:15, and leave changes nothing, so the whole log makes +3:45.
    // The first record lies in February so that an opening balance from 1 March has something to
    // leave out.
    const QByteArray log("28.02.2025 (Fr);08:00:00;18:00:00;+2:30;vorher\n"
                         "03.03.2025 (Mo);08:00:00;16:45:10;+1:15;Arbeit\n"
                         "04.03.2025 (Di);;;+0:00;Urlaub\n");
    // The opening balance replaces everything before its date: 0:45 plus the +1:15 of 3 March
    // makes +2:00, and the +2:30 of 28 February is not counted.
    const QByteArray opening("[balance]\nopening=+0:45\nfrom=2025-03-01\n");
    QTest::newRow("saldo") << QStringList{"--saldo"} << QByteArray("closed") << log << opening << 0
                           << "Gleitzeitkonto: +2:00\n"
                           << "";
    // Qt's option and its value are no arguments of the query.
    QTest::newRow("saldo with a Qt option that takes a value")
        << QStringList{"--saldo", "-style", "fusion"} << QByteArray("closed") << log << opening << 0
        << "Gleitzeitkonto: +2:00\n"
        << "";
    // The configuration says the day began at 08:00:00. At 16:45:10 that is 8:45 of work against
    // 7:30, so +1:15 on top of +2:00 gives +3:15. The account itself stays at +2:00 until the day
    // is closed.
    QTest::newRow("saldo while a day runs") << QStringList{"--saldo"} << QByteArray("running") << log << opening << 0
                                            << "Gleitzeitkonto: +2:00 (mit heute +3:15)\n"
                                            << "";
    // A log that doesn't exist is not an error, as on the first day of use. The opening balance is
    // still answered with status 0, and the missing path is told on standard error.
    QTest::newRow("saldo without a log") << QStringList{"--saldo"} << QByteArray("closed") << QByteArray() << opening
                                         << 0 << "Gleitzeitkonto: +0:45\n"
                                         << "stempuhr: Protokolldatei nicht gefunden: HOME/times.csv\n";
    // A log that exists but can't be read must fail with status 1 and print no balance. Otherwise
    // a wrong sum would look like a real answer.
    QTest::newRow("saldo with a directory as the log")
        << QStringList{"--saldo"} << QByteArray("closed") << QByteArray("DIRECTORY") << opening << 1 << ""
        << "stempuhr: Protokolldatei nicht lesbar: HOME/times.csv\n";
    // Opening a fifo for reading normally blocks until someone writes to it. Nobody does here, so
    // a query that simply opened the path would hang instead of failing.
    QTest::newRow("saldo with a fifo as the log")
        << QStringList{"--saldo"} << QByteArray("closed") << QByteArray("FIFO") << opening << 1 << ""
        << "stempuhr: Protokolldatei nicht lesbar: HOME/times.csv\n";
    // The section header lacks its closing bracket. Neither the opening balance nor its date may
    // be taken from such a file, so the whole log counts: 2:30 + 1:15 = 3:45.
    QTest::newRow("saldo with a broken settings file")
        << QStringList{"--saldo"} << QByteArray("closed") << log << QByteArray("[balance\nopening=+0:45\n") << 0
        << "Gleitzeitkonto: +3:45\n"
        << "stempuhr: Einstellungen nicht lesbar (HOME/.config/stempuhr/stempuhr.ini): Wochenplan aus, Übertrag 0.\n";
    // No Land is configured, so HH can only come from the argument. Easter Sunday 2025 is 20
    // April, which puts Karfreitag two days before it, Himmelfahrt 39 days after it and
    // Pfingstmontag 50 days after it.
    QTest::newRow("holidays of a Land") << QStringList{"--feiertage", "2025", "HH"} << QByteArray("closed") << log
                                        << QByteArray() << 0
                                        << "01.01.2025 Neujahr\n18.04.2025 Karfreitag\n21.04.2025 Ostermontag\n"
                                           "01.05.2025 Tag der Arbeit\n29.05.2025 Christi Himmelfahrt\n"
                                           "09.06.2025 Pfingstmontag\n03.10.2025 Tag der Deutschen Einheit\n"
                                           "31.10.2025 Reformationstag\n25.12.2025 1. Weihnachtstag\n"
                                           "26.12.2025 2. Weihnachtstag\n"
                                        << "";
    // The Land comes from the settings here, and the year is attached with "=". 2020 is a useful
    // year for Berlin because 8 May was a holiday then, so the list has to depend on the year as
    // well as on the Land.
    QTest::newRow("holidays of the configured Land")
        << QStringList{"--feiertage=2020"} << QByteArray("closed") << log << QByteArray("[holidays]\nland=BE\n") << 0
        << "01.01.2020 Neujahr\n08.03.2020 Internationaler Frauentag\n10.04.2020 Karfreitag\n"
           "13.04.2020 Ostermontag\n01.05.2020 Tag der Arbeit\n08.05.2020 Tag der Befreiung\n"
           "21.05.2020 Christi Himmelfahrt\n01.06.2020 Pfingstmontag\n03.10.2020 Tag der Deutschen Einheit\n"
           "25.12.2020 1. Weihnachtstag\n26.12.2020 2. Weihnachtstag\n"
        << "";
    QTest::newRow("wrong Land") << QStringList{"--feiertage", "2025", "XY"} << QByteArray("closed") << log
                                << QByteArray() << 2 << ""
                                << "stempuhr: Unbekanntes Bundesland: XY (erlaubt sind BW BY BE BB HB HH HE MV NI "
                                   "NW RP SL SN ST SH TH)\n";
    // A year that is no number and a number outside the calendar get different messages. This row
    // covers the first, the next one the second, with 1989 as the last year before the permitted
    // range.
    QTest::newRow("year no number") << QStringList{"--feiertage", "zwanzig"} << QByteArray("closed") << log
                                    << QByteArray() << 2 << ""
                                    << "stempuhr: Ungültiges Jahr: zwanzig (erlaubt sind 1990 bis 2999)\n";
    QTest::newRow("year too early") << QStringList{"--feiertage", "1989"} << QByteArray("closed") << log << QByteArray()
                                    << 2 << ""
                                    << "stempuhr: Für 1989 kennt Stempuhr keine Feiertage (nur für 1990 bis 2999).\n";
    QTest::newRow("year missing") << QStringList{"--feiertage"} << QByteArray("closed") << log << QByteArray() << 2
                                  << ""
                                  << "stempuhr: --feiertage braucht ein Jahr, zum Beispiel --feiertage 2025.\n";
    QTest::newRow("unknown option") << QStringList{"--salto"} << QByteArray("closed") << log << QByteArray() << 2 << ""
                                    << "stempuhr: Unbekannte Option: salto\n";
    QTest::newRow("extra argument") << QStringList{"--saldo", "BY"} << QByteArray("closed") << log << QByteArray() << 2
                                    << ""
                                    << "stempuhr: Unerwartetes Argument: BY\n";
    QTest::newRow("one option twice") << QStringList{"--saldo", "--saldo"} << QByteArray("closed") << log
                                      << QByteArray() << 2 << ""
                                      << "stempuhr: --saldo ist mehrfach angegeben.\n";
    // The option is given once with a separate value and once with "=". Both forms have to count
    // as the same option, or one of the years would silently win.
    QTest::newRow("a value twice") << QStringList{"--feiertage", "2025", "--feiertage=2026"} << QByteArray("closed")
                                   << log << QByteArray() << 2 << ""
                                   << "stempuhr: --feiertage ist mehrfach angegeben.\n";
    // "--" only ends the options. Something was typed but nothing asked for, so the answer is an
    // error that points to --help.
    QTest::newRow("only the end of options")
        << QStringList{"--"} << QByteArray("closed") << log << QByteArray() << 2 << ""
        << "stempuhr: Keine Option angegeben; stempuhr --help nennt alle.\n";
    QTest::newRow("two queries")
        << QStringList{"--saldo", "--feiertage", "2025"} << QByteArray("closed") << log << QByteArray() << 2 << ""
        << "stempuhr: Bitte nur eine Abfrage auf einmal: --saldo, --woche, --urlaub oder --feiertage.\n";

    // The record can't be assigned to a day, but its +2:00 still belongs to the account: 2:30 +
    // 1:15 + 2:00 = 5:45. The note on standard error tells how many such records the sum contains.
    QTest::newRow("a record without a date is counted and said")
        << QStringList{"--saldo"} << QByteArray("closed") << log + QByteArray("Nachtrag;;;+2:00;Korrektur\n")
        << QByteArray() << 0 << "Gleitzeitkonto: +5:45\n"
        << "stempuhr: darin 1 Eintrag ohne lesbares Datum\n";

    // 30 days from 2024 on; one day taken in 2024 is carried. Today is Wednesday 5 March 2025.
    const QByteArray leaveLog("02.12.2024 (Mo);;;+0:00;Urlaub\n"
                              "03.03.2025 (Mo);;;+0:00;Krank\n"
                              "04.03.2025 (Di);;;+0:00;Urlaub\n"
                              "10.03.2025 (Mo);;;-3:45;Urlaub (halber Tag)\n");
    const QByteArray thirtyDays("[leave]\nentitlement=2024:30\n");
    // From 2024, 30 - 1 = 29 days are left. In 2025 the 4 March lies before today and is taken,
    // while the half day on 10 March is still planned. That leaves 30 + 29 - 1 - 0.5 = 57.5 days.
    // The sick day is listed on its own and uses up no leave.
    QTest::newRow("leave this year") << QStringList{"--urlaub"} << QByteArray("closed") << leaveLog << thirtyDays << 0
                                     << "Urlaub 2025: Anspruch 30, Rest aus 2024 29 (verfällt 31.03.2025), genommen 1, "
                                        "geplant 0,5, übrig 57,5\nKrank 2025: 1 Tag\n"
                                     << "";
    // For a past year only its own records count: 30 - 1 = 29. The leave entered in 2025 must
    // appear neither as taken nor as planned.
    QTest::newRow("leave of a year")
        << QStringList{"--urlaub", "2024"} << QByteArray("closed") << leaveLog << thirtyDays << 0
        << "Urlaub 2024: Anspruch 30, genommen 1, geplant 0, übrig 29\nKrank 2024: 0 Tage\n"
        << "";
    QTest::newRow("leave without a log or settings")
        << QStringList{"--urlaub"} << QByteArray("closed") << QByteArray() << QByteArray() << 0
        << "Urlaub 2025: Anspruch 20, genommen 0, geplant 0, übrig 20\nKrank 2025: 0 Tage\n"
        << "stempuhr: Protokolldatei nicht gefunden: HOME/times.csv\n";
    // Without readable settings the entitlement falls back to 20 days in both years. The carried
    // rest is then 20 - 1 = 19, and 20 + 19 - 1 - 0.5 = 37.5 days are left.
    QTest::newRow("leave with a broken settings file")
        << QStringList{"--urlaub"} << QByteArray("closed") << leaveLog << QByteArray("[leave\nentitlement=2024:30\n")
        << 0
        << "Urlaub 2025: Anspruch 20, Rest aus 2024 19 (verfällt 31.03.2025), genommen 1, geplant 0,5, übrig 37,5\n"
           "Krank 2025: 1 Tag\n"
        << "stempuhr: Einstellungen nicht lesbar (HOME/.config/stempuhr/stempuhr.ini): es gilt der gesetzliche "
           "Mindesturlaub.\n";
    QTest::newRow("leave with a directory as the log")
        << QStringList{"--urlaub"} << QByteArray("closed") << QByteArray("DIRECTORY") << thirtyDays << 1 << ""
        << "stempuhr: Protokolldatei nicht lesbar: HOME/times.csv\n";
    // 25 can be read as a number, so the message is the one for a year outside the calendar. It is
    // not completed to 2025.
    QTest::newRow("leave of a wrong year")
        << QStringList{"--urlaub", "25"} << QByteArray("closed") << leaveLog << thirtyDays << 2 << ""
        << "stempuhr: Für 25 kennt Stempuhr keine Feiertage (nur für 1990 bis 2999).\n";
    QTest::newRow("leave with two years")
        << QStringList{"--urlaub", "2024", "2025"} << QByteArray("closed") << leaveLog << thirtyDays << 2 << ""
        << "stempuhr: Unerwartetes Argument: 2025\n";
    // The day lasted from 08:00:00 to 16:45:10, shown as 8:45, with no break recorded. It yields
    // two findings, one for the total length of the breaks and one for working so long without
    // any. The rows for the month and for the year share this text.
    const QString march = "03.03.2025 (Mo) § 4 ArbZG: Pausen 0:00 statt 0:30 bei 8:45 Arbeit\n"
                          "03.03.2025 (Mo) § 4 ArbZG: 8:45 ohne Pause\n";
    QTest::newRow("check a month") << QStringList{"--pruefen", "03.2025"} << QByteArray("closed") << log << QByteArray()
                                   << 0 << march << "";
    // The year adds the Friday in February. Its ten hours exceed nine, so 0:45 of break is
    // demanded instead of 0:30. The findings come in the order of the days.
    QTest::newRow("check a year") << QStringList{"--pruefen", "2025"} << QByteArray("closed") << log << QByteArray()
                                  << 0
                                  << "28.02.2025 (Fr) § 4 ArbZG: Pausen 0:00 statt 0:45 bei 10:00 Arbeit\n"
                                     "28.02.2025 (Fr) § 4 ArbZG: 10:00 ohne Pause\n" +
                                         march
                                  << "";
    // The same 8:45 is measured by other limits once the profile is "young": it now breaks the
    // daily maximum of 8:00 as well, and the break demanded rises from 0:30 to 1:00.
    QTest::newRow("check a young worker's month")
        << QStringList{"--pruefen", "03.2025"} << QByteArray("closed") << log
        << QByteArray("[protection]\nprofile=young\n") << 0
        << "03.03.2025 (Mo) § 8 JArbSchG: 8:45 Arbeit statt höchstens 8:00\n"
           "03.03.2025 (Mo) § 11 JArbSchG: Pausen 0:00 statt 1:00 bei 8:45 Arbeit\n"
           "03.03.2025 (Mo) § 11 JArbSchG: 8:45 ohne Pause\n"
        << "";
    // No findings means no output and status 0. Silence on both streams is the answer.
    QTest::newRow("check a month without findings")
        << QStringList{"--pruefen", "02.2024"} << QByteArray("closed") << log << QByteArray() << 0 << ""
        << "";
    QTest::newRow("check without a log") << QStringList{"--pruefen", "03.2025"} << QByteArray("closed") << QByteArray()
                                         << QByteArray() << 0 << ""
                                         << "stempuhr: Protokolldatei nicht gefunden: HOME/times.csv\n";
    QTest::newRow("check an unreadable log") << QStringList{"--pruefen", "03.2025"} << QByteArray("closed")
                                             << QByteArray("DIRECTORY") << QByteArray() << 1 << ""
                                             << "stempuhr: Protokolldatei nicht lesbar: HOME/times.csv\n";
    // The form MM.JJJJ fits but there is no month 13, so the period itself is refused. A
    // well-formed year such as 3000 in the next row gets the calendar's message instead.
    QTest::newRow("check no month") << QStringList{"--pruefen", "13.2025"} << QByteArray("closed") << log
                                    << QByteArray() << 2 << ""
                                    << "stempuhr: Ungültiger Zeitraum: 13.2025 (erwartet MM.JJJJ oder JJJJ, zum "
                                       "Beispiel 03.2025 oder 2025)\n";
    QTest::newRow("check a year the calendar does not know")
        << QStringList{"--pruefen", "3000"} << QByteArray("closed") << log << QByteArray() << 2 << ""
        << "stempuhr: Für 3000 kennt Stempuhr keine Feiertage (nur für 1990 bis 2999).\n";
    QTest::newRow("check no period") << QStringList{"--pruefen", "2025x"} << QByteArray("closed") << log << QByteArray()
                                     << 2 << ""
                                     << "stempuhr: Ungültiger Zeitraum: 2025x (erwartet MM.JJJJ oder JJJJ, zum "
                                        "Beispiel 03.2025 oder 2025)\n";
    QTest::newRow("check nothing") << QStringList{"--pruefen"} << QByteArray("closed") << log << QByteArray() << 2 << ""
                                   << "stempuhr: --pruefen braucht einen Monat oder ein Jahr, zum Beispiel --pruefen "
                                      "03.2025.\n";
    // --pruefen has a message of its own when it is combined, unlike the other queries, which
    // share the "only one query" text.
    QTest::newRow("check and saldo") << QStringList{"--pruefen", "2025", "--saldo"} << QByteArray("closed") << log
                                     << QByteArray() << 2 << ""
                                     << "stempuhr: --pruefen lässt sich mit keiner anderen Abfrage verbinden.\n";
    QTest::newRow("leave and saldo") << QStringList{"--urlaub", "--saldo"} << QByteArray("closed") << leaveLog
                                     << thirtyDays << 2 << ""
                                     << "stempuhr: Bitte nur eine Abfrage auf einmal: --saldo, --woche, --urlaub "
                                        "oder --feiertage.\n";
    // 3 to 9 March 2025 is week 10 and contains no holiday, so five days of 7:30 make 37:30. The
    // whole week is owed although Wednesday isn't over yet. The opening balance in the settings
    // plays no part in a week.
    QTest::newRow("week without a log") << QStringList{"--woche"} << QByteArray("closed") << QByteArray() << opening
                                        << 0 << "Woche 10/2025: 0:00 von 37:30 (-37:30)\nHeute: 0:00 (Pause 0:00)\n"
                                        << "stempuhr: Protokolldatei nicht gefunden: HOME/times.csv\n";
    QTest::newRow("week with a directory as the log")
        << QStringList{"--woche"} << QByteArray("closed") << QByteArray("DIRECTORY") << opening << 1 << ""
        << "stempuhr: Protokolldatei nicht lesbar: HOME/times.csv\n";
    QTest::newRow("week and saldo") << QStringList{"--woche", "--saldo"} << QByteArray("closed") << log << opening << 2
                                    << ""
                                    << "stempuhr: Bitte nur eine Abfrage auf einmal: --saldo, --woche, --urlaub oder "
                                       "--feiertage.\n";
}

// Sets up the files of the row, asks once and compares status, output and errors in that order.
// QCOMPARE leaves the function at the first mismatch. No day state is written here, so a running
// day is known only by the 08:00:00 in the configuration.
void TestCommandLine::queries()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, state);
    QFETCH(QByteArray, log);
    QFETCH(QByteArray, ini);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    writeFile(home->filePath(QStringLiteral(".stempuhr.conf")), configuration(state.constData(), logPath()));
    // The marks are compared with the whole content, so a real log can't be mistaken for one. An
    // empty log creates nothing, which is the "not found" case.
    if (log == "DIRECTORY")
        QVERIFY(QDir(home->path()).mkdir(QStringLiteral("times.csv")));
    else if (log == "FIFO")
        QCOMPARE(::mkfifo(QFile::encodeName(logPath()).constData(), 0600), 0);
    else if (!log.isEmpty())
        writeFile(logPath(), log);
    if (!ini.isEmpty())
        writeFile(home->filePath(QStringLiteral(".config/stempuhr/stempuhr.ini")), ini);

    const Answer answer = query(arguments);
    QCOMPARE(answer.status, status);
    QCOMPARE(answer.out, out);
    // err is this row's own copy, so replacing the placeholder in it doesn't alter the test data.
    QCOMPARE(answer.err, err.replace(QStringLiteral("HOME"), home->path()));
}

// The come time goes into the configuration, arrival and seen into the day state. The rows expect
// the account first and then the account with today's part. Past the automatic stop, 601 minutes
// are 10:01, less 7:30 gives +2:31. After a break the target is already charged to the morning, so
// 12:30 to 16:45 adds its full 4:15: -3:30 + 4:15 = +0:45.
void TestCommandLine::saldoMeasuresTheRunningDayAsTheWindow_data()
{
    QTest::addColumn<QByteArray>("comeTime");
    QTest::addColumn<QByteArray>("arrival");
    QTest::addColumn<QByteArray>("seen");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QByteArray>("ini");

    // The zone is fixed so that the offsets in the day state and the two clock changes hold on any
    // machine, whatever its local zone is.
    const QTimeZone zone("Europe/Berlin");
    // Kommt 21:30 at 7.5 hours: at 01:30 four hours are done, not minus twenty.
    QTest::newRow("a night") << QByteArray("21:30:00") << QByteArray("2025-03-04T21:30:00+01:00")
                             << QByteArray("2025-03-04T21:30:00+01:00")
                             << QDateTime(QDate(2025, 3, 5), QTime(1, 30), zone) << QByteArray()
                             << "Gleitzeitkonto: +0:00 (mit heute -3:30)\n"
                             << QByteArray();
    // After a lunch break the account holds the morning; today adds what the afternoon changes.
    QTest::newRow("after a break") << QByteArray("12:30:00") << QByteArray("2025-03-05T12:30:00+01:00")
                                   << QByteArray("2025-03-05T12:30:00+01:00")
                                   << QDateTime(QDate(2025, 3, 5), QTime(16, 45), zone)
                                   << QByteArray("05.03.2025 (Mi);08:00:00;12:00:00;-3:30;Arbeit\n")
                                   << "Gleitzeitkonto: -3:30 (mit heute +0:45)\n"
                                   << QByteArray();
    // The window would have stopped the day at its 601st minute.
    QTest::newRow("past the automatic stop")
        << QByteArray("01:00:00") << QByteArray("2025-03-05T01:00:00+01:00") << QByteArray("2025-03-05T16:00:00+01:00")
        << QDateTime(QDate(2025, 3, 5), QTime(16, 47), zone) << QByteArray()
        << "Gleitzeitkonto: +0:00 (mit heute +2:31)\n"
        << QByteArray();
    // Forgotten a year ago: counted up to the last moment the program saw it, as its question offers.
    QTest::newRow("forgotten a year ago")
        << QByteArray("08:00:00") << QByteArray("2024-03-05T08:00:00+01:00") << QByteArray("2024-03-05T12:00:00+01:00")
        << QDateTime(QDate(2025, 3, 5), QTime(16, 47), zone) << QByteArray()
        << "Gleitzeitkonto: +0:00 (mit heute -3:30)\n"
        << QByteArray();
    // Last seen at 23:00, fifteen hours after arrival, but the automatic stop is at ten. The day
    // counts 10:00 less 7:30, so +2:30 and not +7:30.
    QTest::newRow("forgotten, seen past the limit")
        << QByteArray("08:00:00") << QByteArray("2025-03-04T08:00:00+01:00") << QByteArray("2025-03-04T23:00:00+01:00")
        << QDateTime(QDate(2025, 3, 5), QTime(9, 0), zone) << QByteArray()
        << "Gleitzeitkonto: +0:00 (mit heute +2:30)\n"
        << QByteArray();
    // With the day changing at 05:00 a Kommt at 04:00 continues the night, which was 4:30 of time
    // that passed in spring and 6:30 in autumn, whatever the wall clock says.
    QTest::newRow("spring night, change at 05:00")
        << QByteArray("04:00:00") << QByteArray("2026-03-29T04:00:00+02:00") << QByteArray("2026-03-29T04:00:00+02:00")
        << QDateTime(QDate(2026, 3, 29), QTime(4, 30), zone)
        << QByteArray("29.03.2026 (So);22:00:00;03:30:00;-3:00;Arbeit\n") << "Gleitzeitkonto: -3:00 (mit heute -2:30)\n"
        << QByteArray("[day]\nchange=05:00\n");
    // From 22:00 to 03:30 the wall clock shows 5:30, and the repeated hour makes it 6:30, which is
    // -1:00 against 7:30. The half hour since 04:00 is added without charging the target again,
    // giving -0:30. In the spring row the skipped hour leaves 4:30, hence -3:00 and -2:30.
    QTest::newRow("autumn night, change at 05:00")
        << QByteArray("04:00:00") << QByteArray("2026-10-25T04:00:00+01:00") << QByteArray("2026-10-25T04:00:00+01:00")
        << QDateTime(QDate(2026, 10, 25), QTime(4, 30), zone)
        << QByteArray("25.10.2026 (So);22:00:00;03:30:00;-1:00;Arbeit\n") << "Gleitzeitkonto: -1:00 (mit heute -0:30)\n"
        << QByteArray("[day]\nchange=05:00\n");
}

// Builds its own clock and streams because query() is tied to one moment, while each row here has
// its own.
void TestCommandLine::saldoMeasuresTheRunningDayAsTheWindow()
{
    QFETCH(QByteArray, comeTime);
    QFETCH(QByteArray, arrival);
    QFETCH(QByteArray, seen);
    QFETCH(QDateTime, now);
    QFETCH(QByteArray, log);
    QFETCH(QString, out);
    QFETCH(QByteArray, ini);
    if (!ini.isEmpty()) {
        QVERIFY(QDir(home->path()).mkpath(QStringLiteral(".config/stempuhr")));
        writeFile(home->filePath(QStringLiteral(".config/stempuhr/stempuhr.ini")), ini);
    }
    writeFile(home->filePath(QStringLiteral(".stempuhr.conf")),
              "7.5\nrunning\n" + comeTime + "\n10.0\nArbeit\n" + logPath().toLatin1() + "\n;\n01\n0\n");
    QVERIFY(QDir(home->path()).mkpath(QStringLiteral(".local/state/stempuhr")));
    // The configuration holds a time without a date. The arrival written here carries date and
    // offset, which is what tells 21:30 yesterday from 21:30 today. "seen" is the last moment the
    // program is known to have run.
    writeFile(home->filePath(QStringLiteral(".local/state/stempuhr/day.state")),
              "arrival=" + arrival + "\nseen=" + seen + "\n");
    if (!log.isEmpty())
        writeFile(logPath(), log);
    const FakeClock clock(now);
    Answer answer;
    QTextStream outStream(&answer.out);
    QTextStream errStream(&answer.err);
    QCOMPARE(CommandLine::run({"stempuhr", "--saldo"}, clock, outStream, errStream, nullptr), 0);
    QCOMPARE(answer.out, out);
}

void TestCommandLine::weekCountsAbsencesHolidaysAndTheRunningDay_data()
{
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QString>("out");

    // The week of Thursday 17 April 2025: Karfreitag owes nothing, Tuesday's leave is credited, the
    // Sunday before and the leave entered for the Monday after belong to other weeks.
    const QByteArray week("13.04.2025 (So);09:00:00;11:00:00;+2:00;Arbeit\n"
                          "14.04.2025 (Mo);08:00:00;12:00:00;-3:30;Arbeit\n"
                          "14.04.2025 (Mo);12:30:00;16:30:00;+4:00;Arbeit\n"
                          "15.04.2025 (Di);;;+0:00;Urlaub\n"
                          "16.04.2025 (Mi);08:00:00;17:00:00;+1:30;Arbeit\n"
                          "17.04.2025 (Do);08:00:00;12:00:00;-3:30;Arbeit\n"
                          "21.04.2025 (Mo);;;+0:00;Urlaub\n");
    // Monday has 4:00 + 4:00, Tuesday's leave is credited with 7:30, Wednesday has 9:00 and
    // Thursday 4:00, together 28:30. With Karfreitag off, four days of 7:30 are owed, so 30:00 and
    // a difference of -1:30. The running row adds 12:45 to 16:45 for 32:30, and the gap from 12:00
    // to 12:45 is the break. With two hours of work on Karfreitag the sum is 30:30, but its 7:30
    // is now owed too: 37:30 and -7:00.
    QTest::newRow("stopped after the morning")
        << QByteArray("closed") << week << "Woche 16/2025: 28:30 von 30:00 (-1:30)\nHeute: 4:00 (Pause 0:00)\n";
    // Back at 12:45, asked at 16:45:10: the afternoon counts, and the gap is today's break.
    QTest::newRow("running after a break")
        << QByteArray("running") << week << "Woche 16/2025: 32:30 von 30:00 (+2:30)\nHeute: 8:00 (Pause 0:45)\n";
    // Worked on Karfreitag, the day is charged what the clock charged it, as in the account and the month.
    QTest::newRow("work on the holiday") << QByteArray("closed")
                                         << week + "18.04.2025 (Fr);08:00:00;10:00:00;-5:30;Arbeit\n"
                                         << "Woche 16/2025: 30:30 von 37:30 (-7:00)\nHeute: 4:00 (Pause 0:00)\n";
    // With no log at all the running 4:00 is the only work of the week: 4:00 - 30:00 = -26:00. The
    // holiday is left out of the target here too.
    QTest::newRow("running on an empty week") << QByteArray("running") << QByteArray()
                                              << "Woche 16/2025: 4:00 von 30:00 (-26:00)\nHeute: 4:00 (Pause 0:00)\n";
}

void TestCommandLine::weekCountsAbsencesHolidaysAndTheRunningDay()
{
    QFETCH(QByteArray, state);
    QFETCH(QByteArray, log);
    QFETCH(QString, out);
    writeFile(home->filePath(QStringLiteral(".stempuhr.conf")),
              "7.5\n" + state + "\n12:45:00\n10.0\nArbeit\n" + logPath().toLatin1() + "\n;\n01\n0\n");
    QVERIFY(QDir(home->path()).mkpath(QStringLiteral(".local/state/stempuhr")));
    // This is written for the closed rows as well. They expect only the 4:00 from the log for
    // today, so an arrival left in the day state must not count unless the configuration says the
    // day is running.
    writeFile(home->filePath(QStringLiteral(".local/state/stempuhr/day.state")),
              "arrival=2025-04-17T12:45:00+02:00\nseen=2025-04-17T12:45:00+02:00\n");
    if (!log.isEmpty())
        writeFile(logPath(), log);
    const FakeClock clock(QDateTime(QDate(2025, 4, 17), QTime(16, 45, 10), QTimeZone("Europe/Berlin")));
    Answer answer;
    QTextStream outStream(&answer.out);
    QTextStream errStream(&answer.err);
    QCOMPARE(CommandLine::run({"stempuhr", "--woche"}, clock, outStream, errStream, nullptr), 0);
    QCOMPARE(answer.out, out);
}

// Puts a bad value into five settings and expects one message for each, with the value that is
// used instead. The query still succeeds, because a wrong setting must not keep the account from
// being shown.
void TestCommandLine::wrongSettingsAreSaidAndReplaced()
{
    // 1e308 is still a valid double and "nan" is a text that parsers commonly accept, so checking
    // for a number is not enough. NaN also compares false with both limits, so a test for "too
    // small or too large" alone would let it pass.
    writeFile(home->filePath(QStringLiteral(".stempuhr.conf")),
              "1e308\nrunning\n08:00:00\nnan\nArbeit\n" + logPath().toLatin1() + "\n;\n01\n0\n");
    writeFile(logPath(), "03.03.2025 (Mo);08:00:00;16:45:10;+1:15;Arbeit\n");
    // The query runs on a Wednesday, so the wrong "mi" would be the target of the running day.
    // With 7.5 in its place the day gives 8:45 - 7:30 = +1:15, and together with the logged +1:15
    // the answer is +2:30.
    writeFile(home->filePath(QStringLiteral(".config/stempuhr/stempuhr.ini")),
              "[plan]\nenabled=true\nmi=25\n[balance]\nopening=1e308\n[holidays]\nland=Bayern\n");
    const Answer answer = query({"--saldo"});
    QCOMPARE(answer.status, 0);
    // The running day counts against 7.5 hours, the balance starts at 0.
    QCOMPARE(answer.out, QStringLiteral("Gleitzeitkonto: +1:15 (mit heute +2:30)\n"));
    const QString config = home->filePath(QStringLiteral(".stempuhr.conf"));
    // Compares the whole list, so the order is fixed as well: first the lines of the
    // configuration, then the keys of the settings. The empty string at the end comes from the
    // line break after the last message.
    QCOMPARE(answer.err.split(QLatin1Char('\n')),
             QStringList({QStringLiteral("stempuhr: Std./Tag (Zeile 1 von %1): \"1e308\" ist ungültig (erlaubt: 0 bis "
                                         "24 Stunden); es gilt 7.5.")
                              .arg(config),
                          QStringLiteral("stempuhr: Auto-Stop (Zeile 4 von %1): \"nan\" ist ungültig (erlaubt: 0 bis "
                                         "24 Stunden); es gilt 10.0.")
                              .arg(config),
                          "stempuhr: plan/mi: \"25\" ist ungültig (erlaubt: 0 bis 24 Stunden); es gilt 7.5.",
                          "stempuhr: balance/opening: \"1e308\" ist ungültig (erlaubt: -10000:00 bis +10000:00); es "
                          "gilt 0:00.",
                          "stempuhr: holidays/land: \"Bayern\" ist ungültig (erlaubt: BW BY BE BB HB HH HE MV NI NW RP "
                          "SL SN ST SH TH oder leer); es gilt kein Bundesland.",
                          ""}));
}

// The records are spread over the log and a conflict copy beside it, as a file synchroniser leaves
// one when two computers write. The balance shows the merging: 2:30 is in both files and counts
// once, then +1:00 from the copy and -0:15 from the log make +3:15. Counting it twice would give
// +5:45.
void TestCommandLine::queriesCountConflictCopiesAndWriteNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QByteArray>("csv");

    QTest::newRow("saldo") << QStringList{"--saldo"} << "Gleitzeitkonto: +3:15\n" << QByteArray();
    // The export holds only March, ordered by day although the records come from two files. With
    // --csv the records go to the file and standard output stays empty.
    QTest::newRow("month's records")
        << QStringList{"--monat", "03.2025", "--csv", "HOME/maerz.csv"} << ""
        << QByteArray("03.03.2025 (Mo);08:00:00;16:30:00;+1:00;Laptop\n04.03.2025 (Di);08:00:00;15:15:00;-0:15;Büro\n"
                      "05.03.2025 (Mi);;;+0:00;Urlaub\n");
    // The day of leave was entered on the other computer.
    QTest::newRow("check") << QStringList{"--pruefen", "03.2025"}
                           << "03.03.2025 (Mo) § 4 ArbZG: Pausen 0:00 statt 0:30 bei 8:30 Arbeit\n"
                              "03.03.2025 (Mo) § 4 ArbZG: 8:30 ohne Pause\n"
                              "04.03.2025 (Di) § 4 ArbZG: Pausen 0:00 statt 0:30 bei 7:15 Arbeit\n"
                              "04.03.2025 (Di) § 4 ArbZG: 7:15 ohne Pause\n"
                           << QByteArray();
    // The leave is entered for 5 March, which is today for query(), and counts as taken and not as
    // planned: 20 - 1 = 19.
    QTest::newRow("leave") << QStringList{"--urlaub", "2025"}
                           << "Urlaub 2025: Anspruch 20, genommen 1, geplant 0, übrig 19\nKrank 2025: 0 Tage\n"
                           << QByteArray();
}

void TestCommandLine::queriesCountConflictCopiesAndWriteNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    QFETCH(QByteArray, csv);

    // The log gets a folder of its own. The export goes to the home directory outside it, so the
    // comparison of the folder before and after isn't disturbed by the file the query is meant to
    // write.
    const QString folder = home->filePath(QStringLiteral("Sync"));
    QVERIFY(QDir(home->path()).mkdir(QStringLiteral("Sync")));
    const QString log = folder + QStringLiteral("/times.csv");
    writeFile(home->filePath(QStringLiteral(".stempuhr.conf")), configuration("closed", log));
    // This record stands in both files, as everything written before the conflict would. Merging
    // has to recognise it as the same record.
    const QByteArray both = "28.02.2025 (Fr);08:00:00;18:00:00;+2:30;vorher\n";
    // The byte \xfc is the ü in Latin-1, the encoding of the log. Written as UTF-8 it would be two
    // bytes and would test something else.
    writeFile(log, both + QByteArray("04.03.2025 (Di);08:00:00;15:15:00;-0:15;B\xfcro\n"));
    writeFile(folder + QStringLiteral("/times.sync-conflict-20250304-170000-ABCDEFG.csv"),
              both + QByteArray("03.03.2025 (Mo);08:00:00;16:30:00;+1:00;Laptop\n05.03.2025 (Mi);;;+0:00;Urlaub\n"));
    // Hidden entries are included, so a lock or temporary file starting with a dot would be
    // noticed too. The listing compares names only.
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    const Answer answer = query(arguments.replaceInStrings(QStringLiteral("HOME"), home->path()));
    QCOMPARE(answer.err, QString());
    QCOMPARE(answer.out, out);
    if (!csv.isEmpty()) {
        QFile written(home->filePath(QStringLiteral("maerz.csv")));
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The export is decoded as Latin-1 and the expected text as UTF-8, because this source
        // file is UTF-8. Comparing the raw bytes would fail at the ü of "Büro".
        QCOMPARE(QString::fromLatin1(written.readAll()), QString::fromUtf8(csv));
    }
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    // A query must not leave a day state behind, not even an empty folder for it.
    QVERIFY(!QFile::exists(home->filePath(QStringLiteral(".local/state/stempuhr"))));
}

void TestCommandLine::unreadableConfigurationIsSaid_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("saldo") << QStringList{"--saldo"};
    QTest::newRow("month") << QStringList{"--monat", "03.2025", "--csv", "maerz.csv"};
}

// A configuration that is there but cannot be read must not pass for the defaults' empty account.
void TestCommandLine::unreadableConfigurationIsSaid()
{
    QFETCH(QStringList, arguments);

    // A directory in place of the configuration exists but can't be read as a file. Unlike a file
    // with its permissions removed, this also holds when the tests run as root.
    QVERIFY(QDir(home->path()).mkdir(QStringLiteral(".stempuhr.conf")));
    writeFile(logPath(), "03.03.2025 (Mo);08:00:00;16:45:10;+1:15;Arbeit\n");
    // The month row names its export by a relative path. Changing into the home directory makes
    // the last check look where the file would have been created.
    QVERIFY(QDir::setCurrent(home->path()));
    const Answer answer = query(arguments);
    QCOMPARE(answer.status, 1);
    QCOMPARE(answer.out, QString());
    QCOMPARE(answer.err,
             QStringLiteral("stempuhr: Konfigurationsdatei nicht lesbar: %1/.stempuhr.conf\n").arg(home->path()));
    // The export must fail before its target is opened, or an empty or wrong month would be left
    // behind as a file.
    QVERIFY(!QFile::exists(home->filePath(QStringLiteral("maerz.csv"))));
}

// The first column is the full argument list including the program name, unlike in the other
// tests. The second tells whether the call is answered on the command line. It is false only for
// no arguments or for Qt's own options, because those belong to the window.
void TestCommandLine::onlyQueriesSkipTheWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("query");

    QTest::newRow("none") << QStringList{"stempuhr"} << false;
    QTest::newRow("Qt's own") << QStringList{"stempuhr", "-style", "fusion"} << false;
    QTest::newRow("saldo") << QStringList{"stempuhr", "--saldo"} << true;
    QTest::newRow("saldo with a Qt option that takes a value")
        << QStringList{"stempuhr", "--saldo", "-style", "fusion"} << true;
    QTest::newRow("leave") << QStringList{"stempuhr", "--urlaub"} << true;
    QTest::newRow("holidays with =") << QStringList{"stempuhr", "--feiertage=2025"} << true;
    QTest::newRow("help") << QStringList{"stempuhr", "-h"} << true;
    QTest::newRow("version") << QStringList{"stempuhr", "--version"} << true;
    QTest::newRow("Qt's own with two dashes and a flag")
        << QStringList{"stempuhr", "--platform", "xcb", "-reverse", "-qwindowtitle=Uhr"} << false;
    // Anything else is told on the command line, with no display tried first.
    QTest::newRow("mistyped") << QStringList{"stempuhr", "--salod"} << true;
    QTest::newRow("prefix only") << QStringList{"stempuhr", "--saldox"} << true;
    QTest::newRow("stray argument") << QStringList{"stempuhr", "BY"} << true;
}

// Checks the decision twice, since isQuery() and run() must agree: isQuery() decides from the raw
// arguments, and run() returns startWindow for exactly the calls that isQuery() refuses. In this
// function "query" is the fetched bool and hides the helper of that name.
void TestCommandLine::onlyQueriesSkipTheWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, query);

    // bytes owns the characters that argv points to. It is filled completely before the first
    // pointer is taken and must stay unchanged until isQuery() has returned.
    std::vector<QByteArray> bytes;
    std::vector<char*> argv;
    for (const QString& argument : arguments)
        bytes.push_back(argument.toLocal8Bit());
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    // Ends the array the way main() receives it. The null pointer is not part of the count, which
    // is why the size of arguments is passed and not that of argv.
    argv.push_back(nullptr);
    QCOMPARE(CommandLine::isQuery(int(arguments.size()), argv.data()), query);

    FakeClock clock;
    QString text;
    QTextStream stream(&text);
    // Both streams share one string because only the status matters here; the texts are compared
    // in queries().
    QCOMPARE(CommandLine::run(arguments, clock, stream, stream, nullptr) == CommandLine::startWindow, !query);
}

// Rows with a status other than 0 leave "said" empty, as their message is checked only by its
// form. "variables" holds additions to the environment, such as a display number with nothing
// behind it. No row writes a configuration, so the answers come from the defaults.
void TestCommandLine::programAnswersWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QByteArray>("firstLine");
    // Standard error of a query that succeeds: the log it looked for, when that is missing.
    QTest::addColumn<QByteArray>("said");

    const QStringList none;
    QTest::newRow("saldo, no log yet") << QStringList{"--saldo"} << 0 << none << QByteArray("Gleitzeitkonto: +0:00")
                                       << QByteArray("stempuhr: Protokolldatei nicht gefunden: HOME/times.csv\n");
    QTest::newRow("holidays") << QStringList{"--feiertage", "2024", "SN"} << 0 << none
                              << QByteArray("01.01.2024 Neujahr") << QByteArray();
    QTest::newRow("wrong Land") << QStringList{"--feiertage", "2024", "ZZ"} << 2 << none << QByteArray()
                                << QByteArray();
    QTest::newRow("leave, no log yet") << QStringList{"--urlaub", "2024"} << 0 << none
                                       << QByteArray("Urlaub 2024: Anspruch 20, genommen 0, geplant 0, übrig 20")
                                       << QByteArray("stempuhr: Protokolldatei nicht gefunden: HOME/times.csv\n");
    QTest::newRow("leave of a wrong year")
        << QStringList{"--urlaub", "zwei"} << 2 << none << QByteArray() << QByteArray();
    QTest::newRow("version") << QStringList{"--version"} << 0 << none << QByteArray("stempuhr 0.7") << QByteArray();
    QTest::newRow("help") << QStringList{"--help"} << 0 << none
                          << QByteArray("Aufruf: stempuhr [Optionen] [LAND | JAHR | MM.JJJJ]") << QByteArray();
    QTest::newRow("mistyped option") << QStringList{"--salod"} << 2 << none << QByteArray() << QByteArray();
    // Opening the window needs a display. Without one the program has to end with status 1 and a
    // message, not crash or hang.
    QTest::newRow("window without a display") << QStringList() << 1 << none << QByteArray() << QByteArray();
    QTest::newRow("window with a display not there")
        << QStringList() << 1 << QStringList{"DISPLAY=:97"} << QByteArray() << QByteArray();
}

// Starts the built program as a process of its own, so main() and the order in which it handles
// queries and the display are tested as well. STEMPUHR_BINARY has to be defined by the build as
// the path of the program.
void TestCommandLine::programAnswersWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QStringList, variables);
    QFETCH(QByteArray, firstLine);
    QFETCH(QByteArray, said);

    const HeadlessRun run = HeadlessRun::of(QStringLiteral(STEMPUHR_BINARY), home->path(), arguments, variables);
    // These come before the status, which means nothing if the process was still running or ended
    // by a signal.
    QVERIFY(run.finished);
    QVERIFY(!run.crashed);
    QCOMPARE(run.status, status);
    const QByteArray& out = run.out;
    const QByteArray& err = run.err;
    // split() returns at least one element, even for empty output, so constFirst() is valid. An
    // empty firstLine is what the failing rows expect.
    QCOMPARE(out.split('\n').constFirst(), firstLine);
    if (status == 0) {
        QCOMPARE(err, said.replace("HOME", QFile::encodeName(home->path())));
    } else {
        // A failure is told in exactly one line with the program's own prefix. Additional lines
        // from Qt, for instance about platform plugins, would make the count wrong.
        QCOMPARE(err.count('\n'), 1);
        QVERIFY2(err.startsWith("stempuhr: "), err.constData());
    }
    // Qt's parser would add English lines of its own.
    for (const char* english : {"Usage", "Options", "Displays", "help-all"})
        QVERIFY2(!out.contains(english), out.constData());
    // The window's lock must not be taken by a query, nor remain after a window that couldn't
    // open.
    QVERIFY(!QFile::exists(home->filePath(QStringLiteral(".stempuhr.lock"))));
}

// Creates a QCoreApplication without a GUI, so these tests run without a display themselves. The
// moc file is included below because the class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
