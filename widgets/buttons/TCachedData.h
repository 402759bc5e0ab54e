#pragma once

#include <QString>

// A record of image state that several controls with the same object name may share through a
// cache server among their ancestors.
struct TCachedData {
    virtual ~TCachedData() = default;

    // Raised by every insertion into a cache that answers this record.
    int refCount = 0;
    // The cache key while the record is private; emptied once it is cached or found not to be
    // shareable.
    QString key;
};
