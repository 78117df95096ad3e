/*
 * Checks the embedded XPM images twice over: first as text, from header through colour table to
 * pixel rows, then as the pixmap Qt decodes from them. A second test compares icons made by
 * XpmIconEngine with ordinary icons made from the same pixmap. Both take their images through the
 * small Xpm struct, which keeps the length of an array that would otherwise shrink to a bare
 * pointer. A new or redrawn image needs its size, colour count and key width entered in
 * image_data.
 */
#include "comeIcon.xpm"
#include "deleteRowsIcon.xpm"
#include "exitIcon.xpm"
#include "goIcon.xpm"
#include "insertRowIcon.xpm"
#include "listAktuelles.xpm"
#include "listArbeitszeit.xpm"
#include "listUrlaub.xpm"
#include "listProgramm.xpm"
#include "listProtokoll.xpm"
#include "miniIcon.xpm"
#include "openFileIcon.xpm"
#include "overtimeNegativeIcon.xpm"
#include "overtimePositiveIcon.xpm"
#include "recalcIcon.xpm"
#include "saveFileIcon.xpm"
#include "settingsIcon.xpm"
#include "tableIcon.xpm"

#include "XpmIconEngine.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QtTest>

namespace {

// An embedded image together with the number of strings in its array.
struct Xpm {
    // Points into the included array and does not own it.
    const char* const* data = nullptr;
    int lines = 0;
};

// Takes the array by reference so that the compiler deduces N, its number of strings. A parameter
// of pointer type would lose that number, and image could not check the data for missing or
// surplus rows.
template <int N> Xpm xpm(const char* const (&data)[N])
{
    return {data, N};
}

} // namespace

// Lets an Xpm travel through a test data column as a QVariant. That needs a default value too,
// which the member initialisers supply.
Q_DECLARE_METATYPE(Xpm)

class tst_Images : public QObject {
    Q_OBJECT

private slots:
    void image_data();
    void image();
    void deferredIconDrawsAsPixmapIcon_data();
    void deferredIconDrawsAsPixmapIcon();
};

void tst_Images::image_data()
{
    QTest::addColumn<Xpm>("image");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("colours");
    QTest::addColumn<int>("charsPerPixel");

    // The numbers repeat the image's header: width, height, colours with the transparent one
    // included, and characters per pixel.
    QTest::newRow("comeIcon") << xpm(comeIcon_xpm) << 16 << 16 << 5 << 1;
    QTest::newRow("goIcon") << xpm(goIcon_xpm) << 16 << 16 << 5 << 1;
    QTest::newRow("settingsIcon") << xpm(settingsIcon_xpm) << 16 << 16 << 79 << 1;
    QTest::newRow("exitIcon") << xpm(exitIcon_xpm) << 16 << 16 << 141 << 2;
    QTest::newRow("miniIcon") << xpm(miniIcon_xpm) << 18 << 17 << 7 << 1;
    QTest::newRow("tableIcon") << xpm(tableIcon_xpm) << 16 << 16 << 13 << 1;
    QTest::newRow("deleteRowsIcon") << xpm(deleteRowsIcon_xpm) << 16 << 16 << 5 << 1;
    QTest::newRow("insertRowIcon") << xpm(insertRowIcon_xpm) << 16 << 16 << 5 << 1;
    QTest::newRow("openFileIcon") << xpm(openFileIcon_xpm) << 18 << 18 << 44 << 1;
    QTest::newRow("saveFileIcon") << xpm(saveFileIcon_xpm) << 18 << 18 << 99 << 2;
    QTest::newRow("recalcIcon") << xpm(recalcIcon_xpm) << 18 << 18 << 156 << 2;
    QTest::newRow("overtimeNegativeIcon") << xpm(overtimeNegativeIcon_xpm) << 18 << 18 << 22 << 1;
    QTest::newRow("overtimePositiveIcon") << xpm(overtimePositiveIcon_xpm) << 18 << 18 << 24 << 1;
    QTest::newRow("listAktuelles") << xpm(listAktuelles_xpm) << 55 << 55 << 13 << 1;
    QTest::newRow("listProtokoll") << xpm(listProtokoll_xpm) << 55 << 55 << 13 << 1;
    QTest::newRow("listProgramm") << xpm(listProgramm_xpm) << 55 << 55 << 11 << 1;
    QTest::newRow("listArbeitszeit") << xpm(listArbeitszeit_xpm) << 55 << 55 << 11 << 1;
    QTest::newRow("listUrlaub") << xpm(listUrlaub_xpm) << 55 << 55 << 12 << 1;
}

// Checks the XPM data itself (header, colour table, pixel rows) and what the toolkit makes of it.
void tst_Images::image()
{
    QFETCH(Xpm, image);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, colours);
    QFETCH(int, charsPerPixel);

    // Splitting at single blanks makes the check strict: two blanks in a row would yield an empty
    // fifth field and fail the next line, which also guards the indexing below.
    const QList<QByteArray> header = QByteArray(image.data[0]).split(' ');
    QCOMPARE(header.size(), 4);
    QCOMPARE(header[0].toInt(), width);
    QCOMPARE(header[1].toInt(), height);
    QCOMPARE(header[2].toInt(), colours);
    QCOMPARE(header[3].toInt(), charsPerPixel);
    // One header, one line for each colour and one for each pixel row: comeIcon has 1 + 5 + 16 =
    // 22 strings. This has to hold before the loops below, which index the array by these numbers.
    QCOMPARE(image.lines, 1 + colours + height);

    QSet<QByteArray> keys;
    bool transparent = false;
    for (int i = 1; i <= colours; ++i) {
        const QByteArray line(image.data[i]);
        // The key is cut off by position before any trimming, since a blank is a valid key
        // character and simplified would swallow it.
        const QByteArray key = line.left(charsPerPixel);
        QVERIFY2(!keys.contains(key), line.constData());
        keys.insert(key);
        // What follows the key has to be exactly the letter c and one colour value without blanks
        // inside.
        const QList<QByteArray> colourDef = line.mid(charsPerPixel).simplified().split(' ');
        QCOMPARE(colourDef.size(), 2);
        QCOMPARE(colourDef[0], QByteArray("c"));
        transparent = transparent || colourDef[1].toLower() == "none";
    }
    // At least one colour has to be None, or the icon would be drawn as a filled rectangle.
    QVERIFY(transparent);

    QSet<QByteArray> used;
    for (int y = 0; y < height; ++y) {
        const QByteArray row(image.data[1 + colours + y]);
        // With two characters per pixel a row is twice as long as the image is wide: 32 characters
        // for the 16 pixels of exitIcon.
        QCOMPARE(row.size(), width * charsPerPixel);
        for (int x = 0; x < width; ++x) {
            const QByteArray key = row.mid(x * charsPerPixel, charsPerPixel);
            QVERIFY2(keys.contains(key),
                     qPrintable(QStringLiteral("undeclared key '%1' in row %2").arg(QString::fromLatin1(key)).arg(y)));
            // Collects the keys the rows really use, so that declared colours no pixel has can be
            // found after the loop.
            used.insert(key);
        }
    }
    const QSet<QByteArray> unused = keys - used;
    QVERIFY2(unused.isEmpty(),
             qPrintable(QStringLiteral("unused keys: ") +
                        QString::fromLatin1(QList<QByteArray>(unused.begin(), unused.end()).join(' '))));

    const QPixmap pixmap(image.data);
    QVERIFY(!pixmap.isNull());
    QCOMPARE(pixmap.size(), QSize(width, height));
    // The None entry has to survive decoding as an alpha channel.
    QVERIFY(pixmap.hasAlphaChannel());

    // Two keys declaring the same colour would pass the checks above; count what is actually drawn.
    const QImage drawn = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> drawnColours;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = drawn.pixel(x, y);
            // Fully transparent pixels count as one colour whatever their red, green and blue
            // hold. Opaque black has alpha 255 and so does not fall together with the 0 used here.
            drawnColours.insert(qAlpha(pixel) == 0 ? 0 : pixel);
        }
    }
    // Works because each declared key is known to be in use: comeIcon has to show four opaque
    // colours and transparency, 5 in all.
    QCOMPARE(drawnColours.size(), colours);
}

void tst_Images::deferredIconDrawsAsPixmapIcon_data()
{
    QTest::addColumn<Xpm>("image");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QIcon::Mode>("mode");

    QTest::newRow("exit, own size") << xpm(exitIcon_xpm) << QSize(16, 16) << QIcon::Normal;
    QTest::newRow("exit, larger: not scaled up") << xpm(exitIcon_xpm) << QSize(32, 32) << QIcon::Normal;
    QTest::newRow("exit, smaller: scaled down") << xpm(exitIcon_xpm) << QSize(10, 10) << QIcon::Normal;
    QTest::newRow("exit, disabled") << xpm(exitIcon_xpm) << QSize(16, 16) << QIcon::Disabled;
    QTest::newRow("exit, selected") << xpm(exitIcon_xpm) << QSize(16, 16) << QIcon::Selected;
    // The image is 18 by 17, so scaling it into a square shows whether both ways treat its
    // proportions alike.
    QTest::newRow("mini, not square") << xpm(miniIcon_xpm) << QSize(16, 16) << QIcon::Normal;
    QTest::newRow("come, disabled, smaller") << xpm(comeIcon_xpm) << QSize(12, 12) << QIcon::Disabled;
}

// The deferred icon must look exactly like the icon made from the decoded pixmap, wherever it is used.
void tst_Images::deferredIconDrawsAsPixmapIcon()
{
    QFETCH(Xpm, image);
    QFETCH(QSize, size);
    QFETCH(QIcon::Mode, mode);

    const QIcon deferred = XpmIconEngine::icon(image.data);
    QVERIFY(!deferred.isNull());
    // The reference: Qt's own handling of an icon with one decoded pixmap decides the right answer
    // for each size and mode.
    const QIcon decoded{QPixmap(image.data)};
    // The sizes are asked for before a pixmap is drawn, so the deferred icon has to answer them
    // correctly without an earlier drawing.
    QCOMPARE(deferred.actualSize(size, mode), decoded.actualSize(size, mode));
    QCOMPARE(deferred.availableSizes(mode), decoded.availableSizes(mode));
    QCOMPARE(deferred.pixmap(size, mode).toImage(), decoded.pixmap(size, mode).toImage());
    // A copy that is first used after the original was keeps the picture.
    const QIcon copy = deferred;
    QCOMPARE(copy.pixmap(size, mode).toImage(), decoded.pixmap(size, mode).toImage());

    // Draws through paint, as widgets do, and not through pixmap. The canvas starts out
    // transparent because a new QImage has undefined content, and the offset of (3, 5) reveals an
    // icon that ignores its rectangle; the largest size, 32, still ends within the 40 pixels.
    const auto painted = [&](const QIcon& icon) {
        QImage canvas(40, 40, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        icon.paint(&painter, QRect(QPoint(3, 5), size), Qt::AlignCenter, mode);
        return canvas;
    };
    QCOMPARE(painted(deferred), painted(decoded));
}

// QPixmap and QIcon need a GUI application, which this macro creates before the tests run.
QTEST_MAIN(tst_Images)
#include "tst_images.moc"
