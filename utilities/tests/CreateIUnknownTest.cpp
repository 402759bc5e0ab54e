/*
 * Follows CreateIUnknown from the registered factory through the optional initialisation to the
 * object it returns or releases. The fixture registers makeComponent, which builds a Component
 * that answers as the current Record tells it and writes back what happened to it. The tests then
 * read the Record, which outlives the component and so can still report its destruction. The last
 * test checks registration itself, without the fixture.
 */
#include "utilities/CreateIUnknown.h"
#include "platform/plugin/PlugInService.h"
#include "utilities/ComFunctions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

using NS_Utilities_vst_rack_qx::guidInTextOrder;

namespace {

// How the object that the factory makes answers the initialisation query.
enum class Initialisation { NotOffered, Succeeds, Fails, AnswersNull };

struct Record {
    Initialisation behaviour = Initialisation::NotOffered;
    // The optionals stay empty until the call happens, which tells "never called" from "called
    // with a wrong identifier".
    std::optional<CFUUIDBytes> requestedType;
    std::optional<QUuid> initialisedFactory;
    std::optional<QUuid> initialisedType;
    bool destroyed = false;
    int references = 0;
};

// The factory function receives nothing but the type, so it finds the current test's record here.
// It must be set before the factory runs, as makeComponent does not check it.
Record* g_record = nullptr;

class Component final : public IPlugInInitialise {
public:
    explicit Component(Record& record) : record(record) { record.references = 1; }

    // The result is cleared first, so each path that offers nothing leaves null behind.
    // AnswersNull reports success with that null and adds no reference.
    HRESULT QueryInterface(CFUUIDBytes iid, void** object) override {
        *object = nullptr;
        if (iid == kIUnknownInterfaceID) {
            *object = static_cast<IUnknown*>(this);
        } else if (iid == kPlugInInitialiseInterfaceID) {
            if (record.behaviour == Initialisation::NotOffered)
                return E_NOINTERFACE;
            if (record.behaviour == Initialisation::AnswersNull)
                return S_OK;
            *object = static_cast<IPlugInInitialise*>(this);
        } else {
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    std::uint32_t AddRef() override {
        return static_cast<std::uint32_t>(InterlockedExchangeAdd(&record.references, 1) + 1);
    }
    std::uint32_t Release() override {
        // The exchange answers the old count, so one more is subtracted: an old count of 1 gives 0
        // and deletes the object. The return uses the local copy because the members are gone by
        // then.
        const int left = InterlockedExchangeAdd(&record.references, -1) - 1;
        if (left == 0) {
            record.destroyed = true;
            delete this;
        }
        return static_cast<std::uint32_t>(left);
    }
    HRESULT Initialise(const Y_GUID& factory, const Y_GUID& type) override {
        record.initialisedFactory = NS_Utilities_vst_rack_qx::uuidFromTextOrder(factory);
        record.initialisedType = NS_Utilities_vst_rack_qx::uuidFromTextOrder(type);
        return record.behaviour == Initialisation::Fails ? E_FAIL : S_OK;
    }

private:
    // Private, so that the object can end only through its own Release.
    ~Component() = default;
    Record& record;
};

const QUuid kFactory(QStringLiteral("{5E0B51E5-6A4B-4C7E-9A34-0E1D2C3B4A59}"));
const QUuid kType(QStringLiteral("{0C4C1E4A-1D2B-4F3E-8A5B-6C7D8E9FA0B1}"));
const QUuid kOtherType(QStringLiteral("{7A0E3F52-93B8-4C61-B2D4-8E9F0A1B2C3D}"));

IUnknown* makeComponent(const CFUUIDBytes& type) {
    g_record->requestedType = type;
    const Y_GUID known = guidInTextOrder(kType);
    if (std::memcmp(type.bytes, &known, 16) != 0)
        return nullptr;
    return new Component(*g_record);
}

class CreateIUnknownTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_record = &record;
        const Y_GUID factory = guidInTextOrder(kFactory);
        CFUUIDBytes id;
        std::memcpy(id.bytes, &factory, 16);
        factoryId = id;
        // The service keeps the first factory of an identifier, so this succeeds for each test
        // only because TearDown removes the entry again.
        ASSERT_TRUE(PlugInService::registerFactoryFunction(factoryId, &makeComponent));
    }
    void TearDown() override {
        PlugInService::unregisterFactory(factoryId);
        g_record = nullptr;
    }

    Record record;
    CFUUIDBytes factoryId{};
};

TEST_F(CreateIUnknownTest, InitialisesWhatTheObjectOffersAndReleasesWhatFails) {
    struct Case {
        Initialisation behaviour;
        bool answered;
        bool initialised;
    };
    // An object without the initialisation interface is still handed out. If Initialise fails, or
    // the query succeeds with a null pointer, the answer is null and the object must have been
    // destroyed.
    for (const Case c :
         {Case{Initialisation::NotOffered, true, false}, Case{Initialisation::Succeeds, true, true},
          Case{Initialisation::Fails, false, true},
          Case{Initialisation::AnswersNull, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.behaviour));
        // Assigned in place, so g_record still points at the record the next component will use.
        record = Record{};
        record.behaviour = c.behaviour;

        IUnknown* object = CreateIUnknown(guidInTextOrder(kType), guidInTextOrder(kFactory));

        EXPECT_EQ(object != nullptr, c.answered);
        EXPECT_EQ(record.destroyed, !c.answered);
        EXPECT_EQ(record.initialisedFactory.has_value(), c.initialised);
        if (c.initialised) {
            EXPECT_EQ(*record.initialisedFactory, kFactory);
            EXPECT_EQ(*record.initialisedType, kType);
        }
        if (object) {
            EXPECT_EQ(record.references, 1); // the initialisation interface was released
            EXPECT_EQ(object->Release(), 0u);
        }
    }
}

TEST_F(CreateIUnknownTest, HandsTheIdentifiersToTheFactoryInTextOrder) {
    IUnknown* object = CreateIUnknown(guidInTextOrder(kType), guidInTextOrder(kFactory));
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(record.requestedType.has_value());
    const QByteArray text = kType.toRfc4122();
    // Text order means the bytes stand as the digits are written, so the first byte of kType is
    // 0x0C.
    EXPECT_EQ(std::memcmp(record.requestedType->bytes, text.constData(), 16), 0);
    object->Release();
}

TEST_F(CreateIUnknownTest, AnswersNullWithoutFactoryOrForATypeItDoesNotMake) {
    // Here the factory is found but declines the type; in the next call no factory has the
    // identifier. Neither makes a component, so nothing is destroyed.
    EXPECT_EQ(CreateIUnknown(guidInTextOrder(kOtherType), guidInTextOrder(kFactory)), nullptr);
    EXPECT_EQ(CreateIUnknown(guidInTextOrder(kType), guidInTextOrder(kOtherType)), nullptr);
    EXPECT_FALSE(record.destroyed);
}

TEST(PlugInService, KeepsTheFirstFactoryOfAnIdentifier) {
    constexpr CFUUIDBytes id = uuidFromText("11111111-2222-3333-4444-555555555555");
    auto none = [](const CFUUIDBytes&) -> IUnknown* { return nullptr; };
    EXPECT_TRUE(PlugInService::registerFactoryFunction(id, none));
    EXPECT_FALSE(PlugInService::registerFactoryFunction(id, none));
    PlugInService::unregisterFactory(id);
    // Removing the entry frees the identifier for a new registration, and the last call leaves the
    // service without it.
    EXPECT_TRUE(PlugInService::registerFactoryFunction(id, none));
    PlugInService::unregisterFactory(id);
}

} // namespace
