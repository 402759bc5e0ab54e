#pragma once

#include "memapi/CSimpleNotifier_vst_rack_qx.h"

// A notifier that follows a run of consecutive channels: it is told when any of the channel
// count channels from its bound channel on changes (its value is still its own channel's).
class CSimpleNotifierRange : public CSimpleNotifier {
    Q_OBJECT

public:
    CSimpleNotifierRange(QObject* parent, const char* name, int channelCount);

    // Registers under the keys of the bound channel and the channel count - 1 after it.
    void connectMemAPI() override;
    // Unregisters the same keys when connected; unconnected afterwards in every case.
    void disconnectMemAPI() override;

public slots:
    // Takes effect at the next connection.
    void setChannelCount(int chCount);

private:
    template <typename Register> void forEachKey(Register registerKey);

    int channelCount;
};
