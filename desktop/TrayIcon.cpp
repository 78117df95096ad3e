#include "TrayIcon.h"

#include "AppIcon.h"

#include <QGuiApplication>
#include <QMenu>
#include <QMetaMethod>
#include <QPainter>
#include <QSystemTrayIcon>
#include <QWidget>

namespace {
constexpr int pictureSize = 32;
constexpr int messageMsecs = 10 * 1000;
// The X11 platform's own signal when a tray appears (or goes): a panel starting after the program.
const char* const trayChangedSignal = "systemTrayWindowChanged(QScreen*)";
} // namespace

TrayIcon::TrayIcon(QWidget& window, const QList<QAction*>& actions, QObject* parent)
    : QObject(parent)
    , window(window)
    , trayIcon(new QSystemTrayIcon(this))
    , menu(new QMenu)
{
    menu->addActions(actions);
    // Beenden stands apart, as in every tray menu.
    if (actions.size() > 1)
        menu->insertSeparator(actions.last());
    trayIcon->setContextMenu(menu);
    connect(trayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            toggleWindow();
    });
    showStatus(DayStatus());
}

// The menu has no parent widget: the tray shows it outside every window.
TrayIcon::~TrayIcon()
{
    delete menu;
}

void TrayIcon::setEnabled(bool on)
{
    enabled = on;
    if (enabled) {
        showWhereAvailable();
        return;
    }
    trayIcon->hide();
}

bool TrayIcon::isShown() const
{
    return trayIcon->isVisible();
}

void TrayIcon::showWhereAvailable()
{
    if (!enabled || trayIcon->isVisible())
        return;
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        trayIcon->show();
        return;
    }
    if (waitingForTray)
        return;
    // Told by the X server, not looked for: where no platform tells, the icon waits for the next start.
    auto* platform = reinterpret_cast<QObject*>(QGuiApplication::platformNativeInterface());
    const int trayChanged = platform ? platform->metaObject()->indexOfSignal(trayChangedSignal) : -1;
    if (trayChanged < 0)
        return;
    waitingForTray = true;
    connect(platform, platform->metaObject()->method(trayChanged), this,
            metaObject()->method(metaObject()->indexOfSlot("showWhereAvailable()")));
}

QColor TrayIcon::colourOf(const DayStatus& status)
{
    if (!status.running)
        return stoppedColour;
    return status.percentDone >= 100 ? targetReachedColour : belowTargetColour;
}

void TrayIcon::showStatus(const DayStatus& status)
{
    const QColor colour = colourOf(status);
    // A stopped day counts as 0, so a changing percentage causes no repainting behind the plain
    // grey picture. A running day at 1200 is drawn as 999, which keeps the number to three digits.
    const int percent = status.running ? qBound(0, status.percentDone, 999) : 0;
    // Painting costs more than the whole tick; the picture changes about once in five minutes.
    if (colour != shownColour || percent != shownPercent) {
        shownColour = colour;
        shownPercent = percent;
        trayIcon->setIcon(QIcon(picture(colour, percent)));
    }
    QString tip = status.statusLine;
    if (!status.details.isEmpty())
        tip += QLatin1Char('\n') + status.details;
    if (trayIcon->toolTip() != tip)
        trayIcon->setToolTip(tip);
}

QPixmap TrayIcon::stoppedPicture()
{
    QImage image = AppIcon::load().pixmap(pictureSize, pictureSize).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(line[x]);
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
        }
    }
    return QPixmap::fromImage(image);
}

QPixmap TrayIcon::picture(const QColor& colour, int percent)
{
    // Stopped, the program's own icon in grey tells the panel's icons apart; a build without it keeps the square.
    if (colour == stoppedColour) {
        const QPixmap grey = stoppedPicture();
        if (!grey.isNull())
            return grey;
    }
    QPixmap pixmap(pictureSize, pictureSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(0, 0, pictureSize, pictureSize), 6, 6);
    if (colour == stoppedColour)
        return pixmap;
    QFont font = painter.font();
    font.setPixelSize(percent >= 100 ? 13 : 17);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(colour == targetReachedColour ? Qt::black : Qt::white);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString::number(percent));
    return pixmap;
}

void TrayIcon::notify(const QString& text)
{
    if (trayIcon->isVisible())
        trayIcon->showMessage(tr("Stempuhr"), text, QSystemTrayIcon::Information, messageMsecs);
}

void TrayIcon::toggleWindow()
{
    // Qt counts a minimized window as visible, so a click on the icon must check for it to bring
    // the window back instead of hiding it.
    if (window.isVisible() && !window.isMinimized()) {
        window.hide();
        return;
    }
    window.showNormal();
    window.raise();
    window.activateWindow();
}
