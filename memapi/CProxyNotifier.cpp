#include "memapi/CProxyNotifier.h"

CProxyNotifier::CProxyNotifier(QObject* parent, const char* name, int channelCount)
    : CSimpleNotifierRange(parent, name, channelCount) {}
