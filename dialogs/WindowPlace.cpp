#include "WindowPlace.h"

#include "SettingsReader.h"
#include "SettingsStore.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

WindowPlace::WindowPlace(QWidget* window, const QString& name)
    : QObject(window)
    , window(window)
    , name(name)
{
    window->installEventFilter(this);
    // A program that ends with the window open never hides it.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (this->window->isVisible())
            save();
    });
}

void WindowPlace::keep(QWidget* window, const QString& name)
{
    new WindowPlace(window, name);
}

QRect WindowPlace::fitted(const QRect& wanted, const QRect& available, const QMargins& frame)
{
    const QRect room = available.marginsRemoved(frame);
    if (room.isEmpty())
        return wanted;
    QRect rect(wanted.topLeft(), wanted.size().boundedTo(room.size()));
    rect.moveLeft(qBound(room.left(), rect.left(), room.right() - rect.width() + 1));
    rect.moveTop(qBound(room.top(), rect.top(), room.bottom() - rect.height() + 1));
    return rect;
}

void WindowPlace::centre(QWidget* dialog)
{
    const QWidget* parent = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    const bool onParent = parent && parent->isVisible();
    QScreen* screen = onParent ? parent->screen() : dialog->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    QRect rect(QPoint(), dialog->size());
    rect.moveCenter(onParent ? parent->frameGeometry().center() : available.center());
    dialog->move(fitted(rect, available).topLeft());
}

bool WindowPlace::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window) {
        // Show comes before the window is mapped, so the place is there from its first frame.
        if (event->type() == QEvent::Show)
            restore();
        else if (event->type() == QEvent::Hide)
            save();
    }
    return QObject::eventFilter(watched, event);
}

QString WindowPlace::key() const
{
    return SettingsReader::windowsGroup + name;
}

void WindowPlace::restore()
{
    SettingsStore store;
    store.load();
    SettingsReader reader(store);
    const QRect stored = reader.windowRect(key());
    // A place on a screen that has gone since lands on the main screen.
    QScreen* screen = stored.isValid() ? QGuiApplication::screenAt(stored.center()) : window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    if (stored.isValid()) {
        window->setGeometry(fitted(stored, screen->availableGeometry(), frame));
        return;
    }
    // The first time, the desktop chooses the main window's place; only the size is held to the screen.
    const QSize size = fitted(inner, screen->availableGeometry(), frame).size();
    if (size != inner.size())
        window->resize(size);
    if (window->windowType() == Qt::Dialog)
        centre(window);
}

void WindowPlace::save() const
{
    SettingsStore store;
    // A file that cannot be read is not replaced for the sake of a window's place.
    if (store.load() == SettingsStore::Status::Broken)
        return;
    const QRect rect = window->geometry();
    if (SettingsReader::isWindowRect(rect) && store.value(key()).toRect() != rect) {
        store.setValue(key(), rect);
        store.save();
    }
}
