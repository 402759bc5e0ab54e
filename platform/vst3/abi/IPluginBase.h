/*
 * Declares how a host gets from a loaded module to a living plug-in object. It reads the factory's
 * class records by index, passes a chosen cid to createInstance, and calls initialize on the
 * result before other work and terminate before the last release. The newer factory interfaces
 * each extend the previous one and add richer records, so a host queries for the newest and falls
 * back to an older one. The records are plain memory filled by the plug-in, which is why their
 * offsets are asserted.
 */
#pragma once

#include "platform/vst3/abi/FUnknown.h"

#include <cstddef>

namespace Steinberg {

// What a plug-in object does first and last. The context is the host's; query it rather than
// cast it, and keep it until terminate. After a failed initialize the object is released
// without terminate.
class IPluginBase : public FUnknown {
public:
    virtual tresult initialize(FUnknown* context) = 0;
    virtual tresult terminate() = 0;

    using BaseInterface = FUnknown;
    static constexpr FUID iid{0x22888DDB, 0x156E45AE, 0x8358B348, 0x08190625};

protected:
    ~IPluginBase() = default;
};

// Character fields are filled like strncpy: no terminator when full.
struct PFactoryInfo {
    // Single bits, combined with or in the flags field.
    enum FactoryFlags : int32 {
        kNoFlags = 0,
        kClassesDiscardable = 1,
        kLicenseCheck = 2,
        kComponentNonDiscardable = 8,
        kUnicode = 16,
    };
    char vendor[64];
    char url[256];
    char email[128];
    int32 flags;
};

struct PClassInfo {
    // The largest int32, meaning that the number of instances is not limited.
    enum ClassCardinality : int32 { kManyInstances = 0x7FFFFFFF };
    TUID cid;
    int32 cardinality;
    char category[32];
    char name[64];
};

enum ClassFlags : uint32 { kDistributable = 1, kSimpleModeSupported = 2 };

// Its first 116 bytes match PClassInfo field for field; the additions start at classFlags.
struct PClassInfo2 {
    TUID cid;
    int32 cardinality;
    char category[32];
    char name[64];
    uint32 classFlags;
    char subCategories[128];
    char vendor[64];
    char version[64];
    char sdkVersion[64];
};

// Holds the same fields as PClassInfo2, but name, vendor and the two versions use two-byte
// characters, while category and subCategories stay char. Past the name the offsets differ, so the
// two records are not interchangeable.
struct PClassInfoW {
    TUID cid;
    int32 cardinality;
    char category[32];
    char16 name[64];
    uint32 classFlags;
    char subCategories[128];
    char16 vendor[64];
    char16 version[64];
    char16 sdkVersion[64];
};

static_assert(sizeof(PFactoryInfo) == 452 && alignof(PFactoryInfo) == 4);
// 64 + 256 + 128 = 448 bytes of text, then flags, for 452 in total.
static_assert(offsetof(PFactoryInfo, vendor) == 0 && offsetof(PFactoryInfo, url) == 64 &&
              offsetof(PFactoryInfo, email) == 320 && offsetof(PFactoryInfo, flags) == 448);
static_assert(sizeof(PClassInfo) == 116 && alignof(PClassInfo) == 4);
static_assert(offsetof(PClassInfo, cid) == 0 && offsetof(PClassInfo, cardinality) == 16 &&
              offsetof(PClassInfo, category) == 20 && offsetof(PClassInfo, name) == 52);
static_assert(sizeof(PClassInfo2) == 440 && alignof(PClassInfo2) == 4);
static_assert(offsetof(PClassInfo2, cid) == 0 && offsetof(PClassInfo2, cardinality) == 16 &&
              offsetof(PClassInfo2, category) == 20 && offsetof(PClassInfo2, name) == 52 &&
              offsetof(PClassInfo2, classFlags) == 116 &&
              offsetof(PClassInfo2, subCategories) == 120 && offsetof(PClassInfo2, vendor) == 248 &&
              offsetof(PClassInfo2, version) == 312 && offsetof(PClassInfo2, sdkVersion) == 376);
static_assert(sizeof(PClassInfoW) == 696 && alignof(PClassInfoW) == 4);
// The name takes 64 * 2 = 128 bytes, so classFlags falls at 52 + 128 = 180 instead of 116.
static_assert(offsetof(PClassInfoW, cid) == 0 && offsetof(PClassInfoW, cardinality) == 16 &&
              offsetof(PClassInfoW, category) == 20 && offsetof(PClassInfoW, name) == 52 &&
              offsetof(PClassInfoW, classFlags) == 180 &&
              offsetof(PClassInfoW, subCategories) == 184 && offsetof(PClassInfoW, vendor) == 312 &&
              offsetof(PClassInfoW, version) == 440 && offsetof(PClassInfoW, sdkVersion) == 568);

// The module's factory. getFactoryInfo must answer kResultOk. createInstance builds the object,
// queries it for iid and drops its own reference; an unknown class or interface gives
// kNoInterface and null.
class IPluginFactory : public FUnknown {
public:
    virtual tresult getFactoryInfo(PFactoryInfo* info) = 0;
    virtual int32 countClasses() = 0;
    // Valid indices run from 0 to countClasses() - 1; the caller provides the record.
    virtual tresult getClassInfo(int32 index, PClassInfo* info) = 0;
    // Despite their FIDString type, cid and iid point to 16 raw bytes, not to text. They may
    // contain zeros and have no terminator: FUnknown::iid begins with eight zero bytes, so a
    // string function would see it as empty. Compare them with FUID::matches.
    virtual tresult createInstance(FIDString cid, FIDString iid, void** obj) = 0;

    using BaseInterface = FUnknown;
    static constexpr FUID iid{0x7A4D811C, 0x52114A1F, 0xAED9D2EE, 0x0B43BF9F};

protected:
    ~IPluginFactory() = default;
};

class IPluginFactory2 : public IPluginFactory {
public:
    // The ninth factory generation's slots must not shift here: this one comes eighth, after three
    // of FUnknown and four of IPluginFactory.
    virtual tresult getClassInfo2(int32 index, PClassInfo2* info) = 0;

    using BaseInterface = IPluginFactory;
    // A query must answer this id and, through BaseInterface, those of IPluginFactory and
    // FUnknown; single inheritance lets one pointer serve them all.
    static constexpr FUID iid{0x0007B650, 0xF24B4C0B, 0xA464EDB9, 0xF00B2ABB};

protected:
    ~IPluginFactory2() = default;
};

class IPluginFactory3 : public IPluginFactory2 {
public:
    virtual tresult getClassInfoUnicode(int32 index, PClassInfoW* info) = 0;
    // Gives the factory itself a host context, separate from the one each object receives in
    // initialize.
    virtual tresult setHostContext(FUnknown* context) = 0;

    using BaseInterface = IPluginFactory2;
    static constexpr FUID iid{0x4555A2AB, 0xC1234E57, 0x9B122910, 0x36878931};

protected:
    ~IPluginFactory3() = default;
};

} // namespace Steinberg
