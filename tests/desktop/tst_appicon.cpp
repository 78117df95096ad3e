/*
 * Compares the icon built into the program with the packaged PNG files, pixel by pixel and size by
 * size, and checks the two kinds of tray picture: the grey icon while stopped and the coloured
 * square while running. The images are converted to ARGB32 first, so that their alpha and colour
 * values can be compared directly.
 */
#include "AppIcon.h"
#include "TrayIcon.h"

#include <QDir>
#include <QImage>
#include <QTest>

// The window icon's raw pixels are rendered from the packaged PNGs by packaging/icons/render.sh.
class TestAppIcon : public QObject {
    Q_OBJECT

private slots:
    void everySizeShowsThePackagedPicture_data();
    void everySizeShowsThePackagedPicture();
    void stoppedTrayShowsTheIconInGrey();
};

void TestAppIcon::everySizeShowsThePackagedPicture_data()
{
    QTest::addColumn<int>("size");
    // The rows come from the program's own list, so a size added there is tested at once and needs
    // a packaged PNG.
    for (int size : AppIcon::sizes)
        QTest::addRow("%dx%d", size, size) << size;
}

void TestAppIcon::everySizeShowsThePackagedPicture()
{
    QFETCH(int, size);
    const QIcon icon = AppIcon::load();
    // Checked first, because QIcon would otherwise scale a larger picture down and hide the
    // missing size.
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    const QImage shown = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
    // Both %1 are replaced by the same number, so 32 leads to the folder 32x32.
    const QString png = QStringLiteral(STEMPUHR_ICONS "/%1x%1/io.github.stempuhr.stempuhr.png").arg(size);
    const QImage packaged = QImage(png).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!packaged.isNull(), qPrintable(png));
    // A failure ends the test here, which keeps the pixel reads below inside both images.
    QCOMPARE(shown.size(), packaged.size());
    // Fully transparent pixels may differ in colour; what shows must not.
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb a = shown.pixel(x, y), b = packaged.pixel(x, y);
            if (qAlpha(a) == 0 && qAlpha(b) == 0)
                continue;
            // Each colour value may be off by one, 200 against 201 for instance; the alpha has to
            // match exactly.
            QVERIFY2(qAbs(qRed(a) - qRed(b)) <= 1 && qAbs(qGreen(a) - qGreen(b)) <= 1 &&
                         qAbs(qBlue(a) - qBlue(b)) <= 1 && qAlpha(a) == qAlpha(b),
                     qPrintable(QStringLiteral("pixel %1,%2 differs; run packaging/icons/render.sh").arg(x).arg(y)));
        }
    }
}

void TestAppIcon::stoppedTrayShowsTheIconInGrey()
{
    const QImage icon = AppIcon::load().pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage stopped =
        TrayIcon::picture(TrayIcon::stoppedColour, 0).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(stopped.size(), icon.size());
    // The icon's shape (its transparency) in shades of grey, not a plain square.
    QSet<int> shades;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb pixel = stopped.pixel(x, y);
            QCOMPARE(qAlpha(pixel), qAlpha(icon.pixel(x, y)));
            if (qAlpha(pixel) == 0)
                continue;
            QVERIFY(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel));
            shades.insert(qRed(pixel));
        }
    }
    // A flat square would have one shade, so at least three prove that the drawing is still
    // visible.
    QVERIFY(shades.size() > 2);
    // Running, the percentage keeps its coloured square.
    const QImage running = TrayIcon::picture(TrayIcon::belowTargetColour, 40).toImage();
    // The point (8, 3) lies on the square but beside the percent figure.
    QCOMPARE(running.pixelColor(8, 3), TrayIcon::belowTargetColour);
}

// Pixmaps need a GUI application, so the variant without one will not do here.
QTEST_MAIN(TestAppIcon)
#include "tst_appicon.moc"
