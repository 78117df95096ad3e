#pragma once

#include <QString>

// The user's configuration and state directories as the XDG base directory rules name them: the
// variable when it holds an absolute path, otherwise the default below the home directory. Read
// anew at each call, so that tests can point HOME elsewhere.
class UserDirectories {
public:
    static QString config();
    static QString state();
};
