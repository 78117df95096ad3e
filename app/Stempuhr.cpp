#include "Stempuhr.h"

#include "AbsenceDays.h"
#include "AbsenceDialog.h"
#include "AbsenceEntry.h"
#include "Clock.h"
#include "DayLog.h"
#include "FlexAccount.h"
#include "FlexStatus.h"
#include "LogRecord.h"
#include "LogRows.h"
#include "MessageBox.h"
#include "MiniButton.h"
#include "MonthWindow.h"
#include "Settings.h"
#include "SettingsExchange.h"
#include "StatTable.h"
#include "TimesheetName.h"
#include "WorkClock.h"
#include "WorkTimePage.h"

#include "comeIcon.xpm"
#include "exitIcon.xpm"
#include "goIcon.xpm"
#include "miniIcon.xpm"
#include "settingsIcon.xpm"
#include "tableIcon.xpm"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QColor belowTarget(255, 0, 0);
const QColor targetReached(0, 224, 56);
} // namespace

Stempuhr::Stempuhr(const Clock& clock, QWidget* parent, const QString& name, Qt::WindowFlags f)
    : QWidget(parent, f)
    , clock(clock)
    , comeIcon(comeIcon_xpm)
    , goIcon(goIcon_xpm)
    , settingsIcon(settingsIcon_xpm)
    , exitIcon(exitIcon_xpm)
    , miniIcon(miniIcon_xpm)
    , tableIcon(tableIcon_xpm)
{
    setObjectName(name.isEmpty() ? QStringLiteral("Stempuhr") : name);
    resize(310, 130);
    setWindowTitle(tr("Stempuhr 0.7"));
    configDir = QDir::homePath() + QDir::separator();
    createSecondaryWindows();

    gridLayout = new QGridLayout(this);
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(2, 2, 2, 2);

    createActions();
    createMenus();
    loadConfigFile();
    miniButton->setPosition(20, config.corner());
    createWidgets();
    loadFlexAccount();

    tickTimer = new QTimer(this);
    tickTimer->setObjectName(QStringLiteral("my Timer"));
    connect(tickTimer, &QTimer::timeout, this, &Stempuhr::timer_signal);
    tickTimer->start(timerInterval);

    decideAtStartUp();
}

Stempuhr::~Stempuhr() = default;

void Stempuhr::createSecondaryWindows()
{
    settingsDialog = new Settings(this, QStringLiteral("mySettings"), true);
    statTable = new StatTable(this, QStringLiteral("table"), false);
    monthWindow = new MonthWindow(clock, this);
    miniButton =
        new MiniButton(this, QStringLiteral("mini"), true, 17, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint, 0);
}

void Stempuhr::createActions()
{
    exitAction = createAction(exitIcon, tr("B&eenden"), tr("Beenden"), tr("Ctrl+Q"));
    settingsAction = createAction(settingsIcon, tr("Ein&stellungen..."), tr("Einstellungen"), tr("Ctrl+S"));
    miniAction = createAction(miniIcon, tr("A&n"), tr("Minimize"), tr("Ctrl+M"));
    tableAction = createAction(tableIcon, tr("&Tabellarisch"), tr("ShowStats"), tr("Ctrl+T"));
    absenceAction = createAction(QPixmap(), tr("&Abwesenheit eintragen..."), tr("Abwesenheit"), tr("Ctrl+B"));
    aboutAction = createAction(QPixmap(), tr("&Über..."), tr("About"), tr("Ctrl+A"));
    monthAction = new QAction(tr("&Monatsübersicht..."), this);
    monthAction->setIconText(tr("Monatsübersicht"));
    connect(exitAction, &QAction::triggered, this, &Stempuhr::exitProgram);
    connect(settingsAction, &QAction::triggered, this, &Stempuhr::openSettings);
    connect(miniAction, &QAction::triggered, this, &Stempuhr::minimizeMe);
    connect(tableAction, &QAction::triggered, this, &Stempuhr::showTable);
    connect(monthAction, &QAction::triggered, this, &Stempuhr::showMonthView);
    connect(absenceAction, &QAction::triggered, this, &Stempuhr::enterAbsence);
    connect(aboutAction, &QAction::triggered, this, &Stempuhr::showAbout);
}

QAction* Stempuhr::createAction(const QPixmap& icon, const QString& menuText, const QString& text, const QString& accel)
{
    auto* action = new QAction(icon, menuText, this);
    action->setIconText(text);
    action->setShortcut(QKeySequence(accel));
    // Shortcuts of actions that live only in closed menus would never fire; the window carries them.
    addAction(action);
    return action;
}

void Stempuhr::createMenus()
{
    menuFrame = new QFrame(this);
    menuFrame->setMinimumSize(50, 28);
    menuBar = new QMenuBar(menuFrame);
    menuBar->setObjectName(QStringLiteral("My menu bar"));
    auto* frameLayout = new QVBoxLayout(menuFrame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(menuBar);

    programMenu = std::make_unique<QMenu>();
    miniMenu = std::make_unique<QMenu>();
    logMenu = std::make_unique<QMenu>();
    helpMenu = std::make_unique<QMenu>();
    programMenu->addAction(settingsAction);
    programMenu->addAction(exitAction);
    miniMenu->addAction(miniAction);
    logMenu->addAction(tableAction);
    logMenu->addAction(monthAction);
    logMenu->addAction(absenceAction);
    helpMenu->addAction(aboutAction);
    programMenu->setTitle(tr("&Programm"));
    miniMenu->setTitle(tr("&Mini-Mode"));
    logMenu->setTitle(tr("P&rotokoll"));
    helpMenu->setTitle(tr("&?"));
    for (QMenu* menu : {programMenu.get(), miniMenu.get(), logMenu.get(), helpMenu.get()})
        menuBar->addMenu(menu);
    // The free end of the menu bar shows the account without taking room from the day's widgets.
    balanceLabel = new QLabel(menuBar);
    balanceLabel->setObjectName(QStringLiteral("BalanceLabel"));
    // Small and without margins, so that all four menus keep their room in the narrow window.
    QFont small = balanceLabel->font();
    small.setPointSize(small.pointSize() - 2);
    balanceLabel->setFont(small);
    balanceLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    menuBar->setCornerWidget(balanceLabel, Qt::TopRightCorner);

    gridLayout->addWidget(menuFrame, 0, 0, 1, 4);
}

void Stempuhr::createWidgets()
{
    hoursEdit = new QLineEdit(this);
    hoursEdit->setObjectName(QStringLiteral("LineEdit2"));
    hoursEdit->setMinimumSize(45, 20);
    gridLayout->addWidget(hoursEdit, 1, 1);
    hoursEdit->setText(config.hoursPerDay);
    workClock = std::make_unique<WorkClock>(clock, hoursEdit->text());

    hoursLabel = new QLabel(tr("Std./Tag:"), this);
    hoursLabel->setObjectName(QStringLiteral("TextLabel2"));
    gridLayout->addWidget(hoursLabel, 1, 0);

    comeGoButton = new QPushButton(this);
    comeGoButton->setObjectName(QStringLiteral("PushButton1"));
    comeGoButton->setMinimumSize(85, 30);
    gridLayout->addWidget(comeGoButton, 1, 2);
    connect(comeGoButton, &QPushButton::clicked, this, &Stempuhr::button_clicked);
    showComeGoButton(false);

    clockEdit = new QLineEdit(this);
    clockEdit->setObjectName(QStringLiteral("LineEdit1"));
    clockEdit->setMinimumSize(80, 20);
    clockEdit->setFrame(false);
    clockEdit->setReadOnly(true);
    clockEdit->setAlignment(Qt::AlignCenter);
    clockEdit->setText(workClock->nowText());
    gridLayout->addWidget(clockEdit, 1, 3);

    statusLabel = new QLabel(tr("Willkommen!"), this);
    statusLabel->setObjectName(QStringLiteral("TextLabel1"));
    statusLabel->setMaximumSize(32767, 26);
    statusLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusLabel->setAlignment(Qt::AlignCenter);
    // Without a filled background the status colour would not show.
    statusLabel->setAutoFillBackground(true);
    gridLayout->addWidget(statusLabel, 3, 0, 1, 4);

    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("ProgressBar1"));
    QSizePolicy policy = progressBar->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Expanding);
    policy.setVerticalPolicy(QSizePolicy::Expanding);
    progressBar->setSizePolicy(policy);
    progressBar->setRange(0, 100);
    progressBar->setAlignment(Qt::AlignCenter);
    progressBar->setValue(workClock->percentDone());
    gridLayout->addWidget(progressBar, 2, 0, 1, 4);
}

void Stempuhr::worktime_changed()
{
    qWarning("Stempuhr::worktime_changed(): Not implemented yet!");
}

void Stempuhr::showAbout()
{
    MessageBox::information(this, tr("Über Stempuhr"), tr("Stempuhr 0.7"));
}

void Stempuhr::decideAtStartUp()
{
    if (config.isRunning())
        resumeDay();
    else if (config.autoStart())
        startClock();
}

void Stempuhr::resumeDay()
{
    MessageBox::information(this, tr("Stempuhr wurde unterbrochen"), tr("Die Zeitmessung wird fortgesetzt"));
    clockRunning = true;
    workClock->restore(hoursEdit->text(), config.comeTime);
    hoursEdit->setEnabled(false);
    tickTimer->start(timerInterval);
    showComeGoButton(true);
}

void Stempuhr::button_clicked()
{
    if (clockRunning)
        go();
    else
        startClock();
}

void Stempuhr::startClock()
{
    if (flexAccount->settings().plan.enabled)
        hoursEdit->setText(flexAccount->settings().targets().hours(clock.currentDate(), hoursEdit->text()));
    clockRunning = true;
    workClock->restart(hoursEdit->text());
    hoursEdit->setEnabled(false);
    progressBar->setValue(0);
    config.comeTime = workClock->nowText();
    config.hoursPerDay = hoursEdit->text();
    updateConfig(1);
    tickTimer->start(timerInterval);
    showComeGoButton(true);
}

void Stempuhr::stopClock()
{
    clockRunning = false;
    tickTimer->stop();
    hoursEdit->setEnabled(true);
    updateConfig(0);
    goTime = workClock->nowText();
    writeDayToFile();
}

void Stempuhr::go()
{
    stopClock();
    showComeGoButton(false);
}

void Stempuhr::showComeGoButton(bool running)
{
    comeGoButton->setText(running ? tr("Geht") : tr("Kommt"));
    comeGoButton->setIcon(running ? goIcon : comeIcon);
}

void Stempuhr::timer_signal()
{
    if (!clockRunning) {
        statusLabel->setText(tr("Drücke \"Kommt\" um die Zeit zu starten!"));
        return;
    }
    showDayProgress();
    showBalance();
    if (autoStopDue()) {
        go();
        MessageBox::information(this, tr("Auto-Stop wurde ausgelöst!"),
                                tr("Auf Grund der Zeitüberschreitung wurde der Tag gespeichert."));
    }
}

void Stempuhr::showDayProgress()
{
    clockEdit->setText(workClock->nowText());
    // The bar ignores values outside its range; past the target it stays full instead of falling back.
    progressBar->setValue(qBound(0, workClock->percentDone(), 100));
    statusLabel->setText(WorkClock::formatMinutes(workClock->overtimeMinutes()) + QStringLiteral(" [seit ") +
                         config.comeTime + QLatin1Char(']'));
    const bool reached = workClock->percentDone() >= 100;
    showStatusColour(reached ? targetReached : belowTarget);
    setWindowTitle(reached ? tr("Stempuhr - GEH' HEIM!") : tr("Stempuhr"));
}

void Stempuhr::showStatusColour(const QColor& colour)
{
    // A new palette makes every child repolish; it changes only twice a day.
    if (statusLabel->palette().color(QPalette::Window) != colour)
        statusLabel->setPalette(QPalette(colour));
    if (miniButton->palette().color(QPalette::Window) != colour)
        miniButton->setPalette(QPalette(colour));
}

bool Stempuhr::autoStopDue() const
{
    const int limit = WorkClock::truncated(WorkClock::minutesFromHours(config.autoStopHours));
    return WorkClock::truncated(workClock->elapsedMinutes()) > limit;
}

void Stempuhr::openSettings()
{
    SettingsExchange::fill(*settingsDialog, config);
    settingsDialog->workTimePage->fill(flexAccount->settings());
    settingsDialog->LineEditName->setText(TimesheetName::load());
    settingsDialog->show();
}

bool Stempuhr::saveSettings()
{
    if (!SettingsExchange::takeOver(*settingsDialog, config)) {
        MessageBox::information(this, tr("Einstellungen"),
                                tr("Das Trennzeichen darf nicht leer sein. Das bisherige Trennzeichen \"%1\" bleibt.")
                                    .arg(config.separator));
    }
    hoursEdit->setText(config.hoursPerDay);
    workClock->restore(hoursEdit->text(), config.comeTime);
    QString errorText;
    if (!flexAccount->saveSettings(settingsDialog->workTimePage->values(), &errorText)) {
        MessageBox::information(this, tr("Einstellungen"),
                                tr("Die Arbeitszeit-Einstellungen konnten nicht gespeichert werden:\n%1\n%2")
                                    .arg(flexAccount->settingsPath(), errorText));
    }
    if (!TimesheetName::save(settingsDialog->LineEditName->text(), &errorText)) {
        MessageBox::information(
            this, tr("Einstellungen"),
            tr("Der Name für den Stundenzettel konnte nicht gespeichert werden:\n%1").arg(errorText));
    }
    readBalance();
    return updateConfig(clockRunning ? 1 : 0);
}

void Stempuhr::loadFlexAccount()
{
    flexAccount = new FlexAccount(SettingsStore::defaultPath(), this);
    if (flexAccount->loadSettings() == SettingsStore::Status::Broken) {
        MessageBox::information(this, tr("Einstellungen nicht lesbar"),
                                tr("Die Datei %1 kann nicht gelesen werden.\n"
                                   "Es gelten: Wochenplan aus, Übertrag 0.")
                                    .arg(flexAccount->settingsPath()));
    }
    // Filled at once, so that "OK" never saves the page's empty fields over the stored values.
    settingsDialog->workTimePage->fill(flexAccount->settings());
    statTable->installEventFilter(this);
    connect(flexAccount, &FlexAccount::balanceChanged, this, &Stempuhr::showBalance);
    readBalance();
}

void Stempuhr::readBalance()
{
    flexAccount->startReadingLog(config.logFileName, config.separator);
}

void Stempuhr::showBalance()
{
    if (!flexAccount->isBalanceKnown())
        return;
    const qint64 balance = flexAccount->balance().total();
    const QString text = FlexBalance::signedText(balance);
    if (balanceLabel->text() != text) {
        balanceLabel->setText(text);
        // The menu bar sizes its corner only when it is set; a longer text would be cut off.
        menuBar->setCornerWidget(balanceLabel, Qt::TopRightCorner);
    }
    const double autoStop = WorkClock::minutesFromHours(config.autoStopHours);
    const QString tip = FlexStatus::toolTip(balance, clockRunning ? workClock.get() : nullptr, autoStop);
    // Compared first: a tooltip that is set anew every second would flicker while it is shown.
    if (statusLabel->toolTip() == tip)
        return;
    for (QWidget* widget :
         {static_cast<QWidget*>(balanceLabel), static_cast<QWidget*>(statusLabel), static_cast<QWidget*>(progressBar)})
        widget->setToolTip(tip);
    miniButton->setStatusToolTip(tip);
}

void Stempuhr::enterAbsence()
{
    auto* dialog = new AbsenceDialog(clock.currentDate(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const QList<QStringList> records =
            AbsenceDays::records(dialog->from(), dialog->to(), dialog->kind(), flexAccount->settings().targets(),
                                 config.hoursPerDay, QLocale());
        for (const QStringList& record : AbsenceEntry::write(this, records, config.logFileName, config.separator))
            flexAccount->addRecord(record.at(0), record.at(LogRows::overtimeColumn));
    });
    dialog->open();
}

bool Stempuhr::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == statTable && event->type() == QEvent::Hide)
        readBalance();
    return QWidget::eventFilter(watched, event);
}

void Stempuhr::minimizeMe()
{
    hide();
    qDebug("Switch to miniMode...");
    miniButton->show();
}

void Stempuhr::showTable()
{
    statTable->setFileName(config.logFileName);
    statTable->setSeparator(config.separator);
    if (statTable->loadFromFile()) {
        statTable->show();
        return;
    }
    MessageBox::information(this, tr("Protokolldatei nicht gefunden!"),
                            tr("Du musst zuerst eine 'Kommt/Geht'-Sequenz aufzeichnen."), {tr("OK")});
}

void Stempuhr::showMonthView()
{
    if (monthWindow->open(config.logFileName, config.separator, config.hoursPerDay)) {
        monthWindow->show();
        monthWindow->raise();
        return;
    }
    MessageBox::information(this, tr("Protokolldatei nicht gefunden!"),
                            tr("Du musst zuerst eine 'Kommt/Geht'-Sequenz aufzeichnen."), {tr("OK")});
}

void Stempuhr::exitProgram()
{
    qDebug("Exit Stempuhr...");
    switch (config.exitMode()) {
    case 0:
        if (clockRunning)
            stopClock();
        break;
    case 2:
        if (clockRunning) {
            const int answer = MessageBox::information(
                this, tr("Stempuhr beendet sich"), tr("Soll die Zeit angehalten und der Tag gespeichert werden?\n"),
                {tr("&Ja"), tr("&Nein, Zeit weiterlaufen lassen"), tr("&Abbrechen")}, 0, 2);
            if (answer == 2)
                return;
            // A tick may have stopped the clock automatically while the question was open.
            if (answer == 0 && clockRunning)
                stopClock();
        }
        break;
    default:
        break;
    }
    quitApplication();
}

void Stempuhr::quitApplication()
{
    QCoreApplication::exit(0);
}

void Stempuhr::closeEvent(QCloseEvent* event)
{
    event->ignore();
    exitProgram();
}

ConfigFile Stempuhr::configFile() const
{
    return ConfigFile(configDir + QStringLiteral(".stempuhr.conf"));
}

bool Stempuhr::loadConfigFile()
{
    const ConfigFile file = configFile();
    switch (file.read(&config)) {
    case ConfigFile::ReadResult::Read:
        return true;
    case ConfigFile::ReadResult::Missing:
        if (!file.write(Configuration::defaults(), false))
            return false;
        MessageBox::information(this, tr("stempuhr.conf - nicht gefunden! "),
                                tr("Config-File nicht gefunden - es wird eins angelegt.\n") + file.path());
        config = Configuration::defaults();
        return true;
    case ConfigFile::ReadResult::Unreadable:
        configFileProtected = true;
        config = Configuration::defaults();
        MessageBox::information(this, tr("stempuhr.conf - nicht lesbar! "),
                                tr("Config-File kann nicht gelesen werden:\n%1\n"
                                   "Es gelten die Voreinstellungen; die Datei wird nicht verändert.")
                                    .arg(file.path()));
        return false;
    }
    return false;
}

bool Stempuhr::updateConfig(int _type)
{
    qDebug("Save Settings...");
    const ConfigFile file = configFile();
    if (configFileProtected) {
        qWarning("ERROR: Config file could not be read, not overwriting it: %s", qPrintable(file.path()));
        return false;
    }
    if (file.write(config, _type != 0))
        return true;
    MessageBox::information(this, tr("stempuhr.conf - nicht gefunden! ") + file.path(),
                            tr("Config-File nicht gefunden! Big problem!"));
    qDebug("ERROR: Can't find config file: %s", qPrintable(file.path()));
    return false;
}

bool Stempuhr::writeDayToFile()
{
    const QDate today = clock.currentDate();
    const QString overtime = WorkClock::formatMinutes(workClock->overtimeMinutes());
    const QString record = LogRecord::join({LogRecord::dateText(today, QLocale()), config.comeTime, goTime, overtime,
                                            config.jobDescription},
                                           config.separator) +
                           QLatin1Char('\n');
    qDebug().noquote() << QStringLiteral("-->") + record;
    if (DayLog::append(config.logFileName, record)) {
        flexAccount->addRecord(LogRecord::dateText(today, QLocale()), overtime);
        return true;
    }
    // The clock has stopped already: the user must get the day's text to recover it by hand.
    MessageBox::information(this, tr("Protokolldatei nicht beschreibbar!"),
                            tr("Der Tag konnte nicht in die Protokolldatei\n%1\ngeschrieben werden. "
                               "Bitte trage ihn von Hand nach:\n%2")
                                .arg(config.logFileName, record.trimmed()));
    return false;
}
