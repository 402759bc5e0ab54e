#pragma once

#include "memapi/CSimpleNotifierRange.h"

// A range notifier under a name of its own, for code that tells the two apart by class name.
class CProxyNotifier : public CSimpleNotifierRange {
    Q_OBJECT

public:
    CProxyNotifier(QObject* parent, const char* name, int channelCount);
};
