/*
 * Passes each request for a file name to Qt's dialog, or to the handler while one is set. The
 * handler learns only whether a file is to be opened or saved, not the caption, name or filter.
 */
#include "FileDialog.h"

#include <QFileDialog>

namespace {
FileDialog::Handler& handler()
{
    // Created on first use, so it is ready however early setHandler() is called.
    static FileDialog::Handler instance;
    return instance;
}
} // namespace

QString FileDialog::getOpenFileName()
{
    if (handler())
        return handler()(Kind::Open);
    return QFileDialog::getOpenFileName();
}

QString FileDialog::getSaveFileName()
{
    if (handler())
        return handler()(Kind::Save);
    return QFileDialog::getSaveFileName();
}

QString FileDialog::getSaveFileName(QWidget* parent, const QString& caption, const QString& fileName,
                                    const QString& filter)
{
    if (handler())
        return handler()(Kind::Save);
    return QFileDialog::getSaveFileName(parent, caption, fileName, filter);
}

QString FileDialog::getLogFileName(QWidget* parent, const QString& caption, const QString& fileName)
{
    if (handler())
        return handler()(Kind::Save);
    // An existing file can be chosen here without the question whether to overwrite it.
    return QFileDialog::getSaveFileName(parent, caption, fileName, QString(), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

void FileDialog::setHandler(Handler newHandler)
{
    handler() = std::move(newHandler);
}
