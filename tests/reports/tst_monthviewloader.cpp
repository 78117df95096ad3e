#include "FakeClock.h"
#include "MonthView.h"
#include "MonthViewLoader.h"

#include <QTest>
#include <QWidget>

// Without the month view linked in and without its module beside the program or where the package
// puts it, the loader makes nothing and says which file it looked for (the end-to-end test opens
// the month view from the module of the real program).
class TestMonthViewLoader : public QObject {
    Q_OBJECT

private slots:
    void missingModuleIsNamed()
    {
        FakeClock clock;
        QWidget parent;
        QString error;
        QCOMPARE(MonthViewLoader::create(clock, &parent, &error), nullptr);
        QVERIFY2(error.endsWith(QStringLiteral("/stempuhr/stempuhr-month.so nicht gefunden")), qPrintable(error));
        QVERIFY(parent.findChildren<QDialog*>().isEmpty());
    }
};

QTEST_MAIN(TestMonthViewLoader)
#include "tst_monthviewloader.moc"
