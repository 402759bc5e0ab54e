#pragma once

#include "platform/vst3/abi/FUID.h"

#include <utility>

namespace Steinberg {

// Every interface's first three slots. A new object starts with one reference; a successful
// query adds one, a failed one stores null and answers kNoInterface. Interfaces declare no
// destructor (it would add two slots): objects go away through their last release only.
// Each interface names its identifier as iid and, when it extends another, that one as
// BaseInterface, so that a query for a base finds it.
class FUnknown {
public:
    virtual tresult queryInterface(const TUID iid, void** obj) = 0;
    virtual uint32 addRef() = 0;
    virtual uint32 release() = 0;

    static constexpr FUID iid{0x00000000, 0x00000000, 0xC0000000, 0x00000046};

protected:
    ~FUnknown() = default;
};

// A counted reference to an interface: adds one when it copies, releases one when it lets go.
template <class I> class IPtr {
public:
    IPtr() = default;
    // Shares the pointer: adds a reference of its own.
    explicit IPtr(I* p) : p_(p) {
        if (p_)
            p_->addRef();
    }
    IPtr(const IPtr& other) : IPtr(other.p_) {}
    IPtr(IPtr&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
    IPtr& operator=(IPtr other) noexcept {
        std::swap(p_, other.p_);
        return *this;
    }
    ~IPtr() { reset(); }

    // Takes over a reference the caller owns (a created or queried object).
    static IPtr adopt(I* p) {
        IPtr r;
        r.p_ = p;
        return r;
    }

    void reset() {
        if (auto* p = std::exchange(p_, nullptr))
            p->release();
    }
    // Gives the reference to the caller.
    I* take() { return std::exchange(p_, nullptr); }

    I* get() const { return p_; }
    I* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    I* p_ = nullptr;
};

// The object's I, or null when it answers no such interface (or is null itself).
template <class I> IPtr<I> queryInterface(FUnknown* object) {
    void* obj = nullptr;
    if (!object || object->queryInterface(I::iid.data(), &obj) != kResultOk || !obj)
        return {};
    return IPtr<I>::adopt(static_cast<I*>(obj));
}

template <class I, class J> IPtr<I> queryInterface(const IPtr<J>& object) {
    return queryInterface<I>(object.get());
}

} // namespace Steinberg
