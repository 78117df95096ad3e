#include "FileBytes.h"
#include "PdfText.h"
#include "SettingsStore.h"
#include "YearDocument.h"
#include "YearFixture.h"
#include "YearLog.h"

#include <QDir>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

namespace {
const qreal pointsPerMillimetre = 72 / 25.4;
// The text's distance from the page's margins on every side.
const qreal innerMargin = 20 * pointsPerMillimetre;
const QSizeF a4Landscape(841.89, 595.28);

enum class Device { Writer, Printer, ScreenPrinter, PrinterWithoutMargins };
} // namespace
Q_DECLARE_METATYPE(Device)

// The year's page as the PDF writer and a printer lay it out.
class TestYearDocument : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pageOnEachDevice_data();
    void pageOnEachDevice();

private:
    QByteArray page(Device device);

    QTemporaryDir home;
    std::unique_ptr<YearSheet> sheet;
};

void TestYearDocument::initTestCase()
{
    QVERIFY2(home.isValid(), qPrintable(home.errorString()));
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_CONFIG_HOME");
    const QString log = home.filePath(QStringLiteral("times.csv"));
    QVERIFY(writeBytes(log, aprilLog));
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".config/stempuhr")));
    QVERIFY(writeBytes(home.filePath(QStringLiteral(".config/stempuhr/stempuhr.ini")),
                       "[leave]\nentitlement=2026:30\nemployedSince=2026-01-01\n"));
    SettingsStore store;
    store.load();
    const auto year =
        YearLog::read(log, QStringLiteral(";"), QStringLiteral("7.5"), store, QTimeZone::systemTimeZone());
    QVERIFY(year);
    sheet = std::make_unique<YearSheet>(year->sheet(2026, QDate(2026, 4, 15)));
}

QByteArray TestYearDocument::page(Device device)
{
    const QString name = QStringLiteral("Erika Mustermann");
    if (device == Device::Writer)
        return YearDocument::pdf(*sheet, name);
    // What the print dialog hands over when it prints to a file.
    QPrinter printer(device == Device::ScreenPrinter ? QPrinter::ScreenResolution : QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString fileName = home.filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(fileName);
    QPageLayout layout = YearDocument::pageLayout();
    if (device == Device::PrinterWithoutMargins)
        layout.setMargins(QMarginsF());
    printer.setPageLayout(layout);
    YearDocument::print(*sheet, name, printer);
    return readBytes(fileName);
}

void TestYearDocument::pageOnEachDevice_data()
{
    QTest::addColumn<Device>("device");
    QTest::addColumn<qreal>("marginMillimetres");
    QTest::newRow("PDF writer") << Device::Writer << 10.0;
    QTest::newRow("printer at 1200 dpi") << Device::Printer << 10.0;
    QTest::newRow("printer at the screen's resolution") << Device::ScreenPrinter << 10.0;
    // No printer reaches the paper's edge: a page set up without margins keeps a little.
    QTest::newRow("printer without margins") << Device::PrinterWithoutMargins << 2.0;
}

void TestYearDocument::pageOnEachDevice()
{
    QFETCH(Device, device);
    QFETCH(qreal, marginMillimetres);
    const QByteArray pdf = page(device);
    const QString info = pdfToolOutput(pdf, QStringLiteral("pdfinfo"));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("842 x 595 pts (A4)")), qPrintable(info));

    // Every month a row of its own, ending in its overtime; the legend whole; the counts below.
    const QString text = pdfText(pdf);
    const QStringList months = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    for (const QString& month : months) {
        const QString sum = month == QStringLiteral("April") ? QStringLiteral("-15:15") : QStringLiteral("\\+0:00");
        const QRegularExpression row(QStringLiteral("\\n\\s*%1\\s.*\\s%2\\n").arg(month, sum));
        QVERIFY2(text.contains(row), qPrintable(month + '\n' + text));
    }
    const QRegularExpression legend(QString::fromUtf8(
        "\\+ gearbeitet\\s+U Urlaub\\s+½U Urlaub \\(halber Tag\\)\\s+K Krank\\s+G Gleittag\\s+½G Gleittag \\(halber "
        "Tag\\)\\s+A andere Abwesenheit\\s+F Feiertag\\s+Wochenende, frei\\s+\\? Eintrag fehlt\\s+U geplant\\n"));
    QVERIFY2(text.contains(legend), qPrintable(text));
    for (const char* line : {"Urlaub 2026: Anspruch 30, genommen 1,5, geplant 1, übrig 27,5", "Krank 2026: 1 Tag",
                             "Gleittage 2026: 2,5 Tage", "Gleitzeitkonto am 31.12.2026: -15:15"})
        QVERIFY2(text.contains(QString::fromUtf8(line)), line);

    // The title at the top left and the page's number at the bottom right, each two centimetres
    // inside the page's margins, the number below the text.
    const QList<PdfWord> words = pdfWords(pdf);
    QVERIFY(words.size() > 2);
    const qreal margin = marginMillimetres * pointsPerMillimetre;
    const PdfWord& title = words.first();
    QCOMPARE(title.text, QString::fromUtf8("Jahresübersicht"));
    QVERIFY2(qAbs(title.box.left() - (margin + innerMargin)) < 1.5, qPrintable(QString::number(title.box.left())));
    QVERIFY2(qAbs(title.box.top() - (margin + innerMargin)) < 1.5, qPrintable(QString::number(title.box.top())));
    const PdfWord& number = words.last();
    QCOMPARE(number.text, QStringLiteral("1"));
    const qreal right = a4Landscape.width() - margin - innerMargin;
    QVERIFY2(qAbs(number.box.right() - right) < 1.5, qPrintable(QString::number(number.box.right())));
    const qreal textBottom = a4Landscape.height() - margin - innerMargin;
    QVERIFY2(number.box.top() > textBottom && number.box.bottom() < a4Landscape.height() - margin,
             qPrintable(QString::number(number.box.top())));

    // Whatever the device, the same words in the same order; at a lower resolution the columns
    // fall a space apart here and there.
    if (device != Device::Writer)
        QCOMPARE(text.simplified(), pdfText(page(Device::Writer)).simplified());
}

QTEST_MAIN(TestYearDocument)
#include "tst_yeardocument.moc"
