/*
 * Declares the receiving end of a broadcaster link: it holds raw pointers to its broadcasters and
 * offers handlers that do nothing until overridden.
 */
#pragma once

#include <cstdint>
#include <vector>

class YBroadcaster;

// Hears the broadcasters it is linked to; the mirror image of YBroadcaster.
class YListener {
public:
    YListener() = default;
    // Links refer to this object by address, so a copy would list broadcasters that do not know
    // it.
    YListener(const YListener&) = delete;
    YListener& operator=(const YListener&) = delete;
    virtual ~YListener();

    virtual bool AddBroadcaster(YBroadcaster* broadcaster);
    virtual bool RemoveBroadcaster(YBroadcaster* broadcaster);
    virtual bool HasBroadcaster(YBroadcaster* broadcaster) const;
    // Only stores the flag; the handlers below do not test it.
    virtual void SetListening(bool on) { listening_ = on; }
    virtual bool IsListening() const { return listening_; }
    virtual void ListenToValueChanged(std::int64_t, float) {}
    virtual void ListenToMessage(std::int64_t, void*) {}

private:
    std::vector<YBroadcaster*> broadcasters_;
    bool listening_ = true;
};
