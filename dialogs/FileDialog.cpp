#include "FileDialog.h"

#include <QFileDialog>

namespace {
FileDialog::Handler& handler()
{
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

void FileDialog::setHandler(Handler newHandler)
{
    handler() = std::move(newHandler);
}
