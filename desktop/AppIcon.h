#pragma once

#include <QIcon>

// The program's icon for its windows, message boxes and panel entries.
class AppIcon {
public:
    static QIcon load();
};
