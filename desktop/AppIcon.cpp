#include "AppIcon.h"

QIcon AppIcon::load()
{
    // The sizes that title bars, panels and task switchers show, each drawn for its size. With
    // the size given, a picture is decoded only when asked for; the 256-pixel one, decoded and
    // handed to the X server at every start, cost a tenth of the time to the first window.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/stempuhr-%1.png").arg(size), QSize(size, size));
    return icon;
}
