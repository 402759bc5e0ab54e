#pragma once

#include <cstdint>
#include <vector>

class YListener;

// Reports (parameter index, normalized value) changes and messages to its listeners. Links are
// kept on both sides; deleting either side unlinks it from the other.
class YBroadcaster {
public:
    YBroadcaster() = default;
    YBroadcaster(const YBroadcaster&) = delete;
    YBroadcaster& operator=(const YBroadcaster&) = delete;
    virtual ~YBroadcaster();

    // True when the link is new.
    virtual bool AddListener(YListener* listener);
    // True when a link was broken.
    virtual bool RemoveListener(YListener* listener);
    virtual bool HasListener(YListener* listener) const;
    virtual void SetBroadcasting(bool on) { broadcasting_ = on; }
    virtual bool IsBroadcasting() const { return broadcasting_; }
    // To every listening listener in link order; nobody hears while broadcasting is off.
    virtual void BroadcastValueChanged(std::int64_t index, float value);
    virtual void BroadcastMessage(std::int64_t id, void* data);

private:
    template <typename Hear> void toListeners(Hear hear);

    std::vector<YListener*> listeners_;
    bool broadcasting_ = true;
};
