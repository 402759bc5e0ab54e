#include "memapi/CSimpleNotifierRange.h"

CSimpleNotifierRange::CSimpleNotifierRange(QObject* parent, const char* name, int count)
    : CSimpleNotifier(parent, name), channelCount(count) {}

template <typename Register> void CSimpleNotifierRange::forEachKey(Register registerKey) {
    ++silentCount;
    for (int k = channelCount - 1; k >= 0; --k)
        registerKey(IMemAPI::observerKey(element(), param(), channel() + k));
    --silentCount;
}

void CSimpleNotifierRange::connectMemAPI() {
    if (!memAPIReady() || !memApi)
        return;
    forEachKey([this](unsigned int key) { memApi->MAPI_registerObserver(this, key, nullptr); });
}

void CSimpleNotifierRange::disconnectMemAPI() {
    if (memAPIReady() && memApi && connected)
        forEachKey([this](unsigned int key) { memApi->MAPI_unregisterObserver(this, key); });
    connected = false;
}

void CSimpleNotifierRange::setChannelCount(int chCount) {
    channelCount = chCount;
}
