#pragma once

#include <mutex>
#include <string>

namespace Steinberg::Base::Thread {

// A named lock: the name says which data it guards when a hang is looked at in a debugger.
// Not recursive; hold it only for short, allocation-free steps where the audio thread takes it.
class FLock {
public:
    explicit FLock(const char* name = "FLock") : name_(name) {}
    FLock(const FLock&) = delete;
    FLock& operator=(const FLock&) = delete;

    void lock() { mutex_.lock(); }
    void unlock() { mutex_.unlock(); }
    bool trylock() { return mutex_.try_lock(); }
    const std::string& name() const { return name_; }

private:
    std::mutex mutex_;
    std::string name_;
};

// Holds an FLock for its scope.
class FGuard {
public:
    explicit FGuard(FLock& lock) : lock_(lock) { lock_.lock(); }
    FGuard(const FGuard&) = delete;
    FGuard& operator=(const FGuard&) = delete;
    ~FGuard() { lock_.unlock(); }

private:
    FLock& lock_;
};

} // namespace Steinberg::Base::Thread

namespace Steinberg {
using Base::Thread::FGuard;
using Base::Thread::FLock;
} // namespace Steinberg
