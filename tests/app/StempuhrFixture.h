#pragma once

#include "FakeClock.h"
#include "MessageBoxRecorder.h"
#include "ReasonRecorder.h"
#include "RecoveryRecorder.h"
#include "Stempuhr.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Records instead of leaving the event loop, so that a test sees whether the program would end.
class TestableStempuhr : public Stempuhr {
public:
    using Stempuhr::Stempuhr;
    int quits = 0;

protected:
    void quitApplication() override { ++quits; }
};

// A main window in an empty home directory (also the working directory), on a clock that stands
// at 14 October 2004, 08:00, with every message box and recovery question answered and recorded.
class StempuhrFixture {
public:
    // Nine lines, each ended by a line break, so configLines() gives ten entries, the last one
    // empty. Entry 1 is the state, entry 2 the come time.
    static inline const QByteArray defaultConfig =
        "7.5\nclosed\n08:00:00\n10.0\nSchwer gearbeitet...\ntimes.csv\n;\n01\n0\n";

    static QByteArray configWith(const QByteArray& state, const QByteArray& comeTime, const QByteArray& flags)
    {
        return "7.5\n" + state + "\n" + comeTime + "\n10.0\nSchwer gearbeitet...\ntimes.csv\n;\n" + flags + "\n0\n";
    }

    void setUp()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        home = std::make_unique<QTemporaryDir>();
        QVERIFY2(home->isValid(), qPrintable(home->errorString()));
        qputenv("HOME", QFile::encodeName(home->path()));
        // The settings and state files would follow these out of the temporary home.
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME"})
            qunsetenv(name);
        QVERIFY(QDir::setCurrent(home->path()));
        clock = std::make_unique<FakeClock>(QDateTime(QDate(2004, 10, 14), QTime(8, 0)));
        boxes = std::make_unique<MessageBoxRecorder>();
        reasons = std::make_unique<ReasonRecorder>();
        recoveries = std::make_unique<RecoveryRecorder>();
    }

    void tearDown()
    {
        window.reset();
        boxes.reset();
        reasons.reset();
        recoveries.reset();
        QDir::setCurrent(QDir::rootPath());
    }

    // As the program does: the start-up's last step once the first frame is up.
    void start()
    {
        window = std::make_unique<TestableStempuhr>(*clock);
        window->finishStartUp();
    }

    void startWith(const QByteArray& config)
    {
        writeFile(QStringLiteral(".stempuhr.conf"), config);
        start();
    }

    QString homePath(const QString& name) const { return QDir(home->path()).filePath(name); }

    void writeFile(const QString& name, const QByteArray& content) const
    {
        QFile file(homePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QByteArray readFile(const QString& name) const
    {
        QFile file(homePath(name));
        // A missing file reads as empty, so a test can expect an empty log where nothing was
        // recorded.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QList<QByteArray> configLines() const { return readFile(QStringLiteral(".stempuhr.conf")).split('\n'); }

    void tick() const { QVERIFY(QMetaObject::invokeMethod(window.get(), "timer_signal")); }
    void clickComeGo() const { child<QPushButton>("PushButton1")->click(); }
    // The account shows from its first balance on.
    QString balanceText() const
    {
        const auto* label = window->findChild<QLabel*>(QStringLiteral("BalanceLabel"));
        return label ? label->text() : QString();
    }

    template <typename T> T* child(const char* name) const
    {
        T* widget = window->findChild<T*>(QString::fromLatin1(name));
        Q_ASSERT(widget);
        return widget;
    }

    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<FakeClock> clock;
    std::unique_ptr<MessageBoxRecorder> boxes;
    std::unique_ptr<ReasonRecorder> reasons;
    std::unique_ptr<RecoveryRecorder> recoveries;
    std::unique_ptr<TestableStempuhr> window;
};
