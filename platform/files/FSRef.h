#pragma once

#include <QString>

// A reference to a file or folder as the platform's document functions take it: its path.
// It names an existing object only while that path exists.
struct FSRef {
    QString path;
};
