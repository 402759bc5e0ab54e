#pragma once

#include "genericeditor/TMIDIProxyInOut.h"
#include "memapi/IMemAPI.h"

#include <atomic>

namespace console_test {

// The receiving half of the tests' port pairs: what the transport reads goes to
// MAPI_readMIDIFromPort under the pair's index, channel messages only while the memory API asks
// for them.
class PortPairReader : public TMIDIProxyInOut {
public:
    explicit PortPairReader(int index) : index(index) {}

    void attach(IMemAPI* api) { memApi = api; }
    int read(int length, const void* bytes, bool, bool channel) override {
        if (channel && !channelMessages)
            return 0;
        if (IMemAPI* api = memApi.load())
            api->MAPI_readMIDIFromPort(index, bytes, length, false, channel);
        return 0;
    }
    void setReceiveChannelMessages(bool receive) override { channelMessages = receive; }
    bool receiveChannelMessages() const override { return channelMessages; }

private:
    int index;
    std::atomic<IMemAPI*> memApi{nullptr};
    std::atomic<bool> channelMessages{false};
};

} // namespace console_test
