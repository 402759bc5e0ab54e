#pragma once

#include "platform/vst3/abi/FUnknown.h"

#include <atomic>
#include <type_traits>

namespace Steinberg {

namespace Detail {

template <class I> bool isOrExtends(const char* iid) {
    if (I::iid.matches(iid))
        return true;
    if constexpr (requires { typename I::BaseInterface; })
        return isOrExtends<typename I::BaseInterface>(iid);
    else
        return false;
}

template <class First, class...> struct FirstOf { using type = First; };

} // namespace Detail

// A reference-counted object that implements the listed interfaces, each on its own sub-object
// (its own table pointer), and answers a query for any of them or their bases with the matching
// sub-object. FUnknown is answered by the first interface. A class that adds interfaces of its
// own extends queryInterface and calls this one for the rest.
template <class... Interfaces> class FObject : public Interfaces... {
public:
    FObject() = default;
    FObject(const FObject&) = delete;
    FObject& operator=(const FObject&) = delete;
    virtual ~FObject() = default;

    tresult queryInterface(const TUID iid, void** obj) override {
        if (!obj)
            return kInvalidArgument;
        *obj = nullptr;
        if (FUnknown::iid.matches(iid)) {
            *obj = unknown();
        } else {
            ((*obj == nullptr && Detail::isOrExtends<Interfaces>(iid)
                  ? (void)(*obj = static_cast<Interfaces*>(this))
                  : (void)0),
             ...);
        }
        if (!*obj)
            return kNoInterface;
        addRef();
        return kResultOk;
    }
    uint32 addRef() override { return ++refCount_; }
    uint32 release() override {
        const uint32 left = --refCount_;
        if (left == 0)
            delete this;
        return left;
    }

    // This object as the FUnknown a host sees.
    FUnknown* unknown() {
        return static_cast<typename Detail::FirstOf<Interfaces...>::type*>(this);
    }

private:
    std::atomic<uint32> refCount_{1};
};

// Base with the further interfaces More, each on its own sub-object: a query for one of them
// (or one of their bases other than FUnknown) is answered here, everything else by Base. The
// count is Base's.
template <class Base, class... More> class FObjectExtends : public Base, public More... {
public:
    using Base::Base;

    tresult queryInterface(const TUID iid, void** obj) override {
        if (obj && !FUnknown::iid.matches(iid)) {
            void* found = nullptr;
            ((found == nullptr && Detail::isOrExtends<More>(iid)
                  ? (void)(found = static_cast<More*>(this))
                  : (void)0),
             ...);
            if (found) {
                Base::addRef();
                *obj = found;
                return kResultOk;
            }
        }
        return Base::queryInterface(iid, obj);
    }
    uint32 addRef() override { return Base::addRef(); }
    uint32 release() override { return Base::release(); }
};

} // namespace Steinberg
