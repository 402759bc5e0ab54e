#include "console/tests/support/ConsoleFixture.h"
#include "console/tests/support/RecordingPluginSide.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <vector>

namespace {

using console_test::ConsoleFixture;

// The plug-in side, recording the ids whose values it is told changed.
class NotifiedPluginSide : public console_test::RecordingPluginSide {
public:
    NotifiedPluginSide() : RecordingPluginSide(VSTHostType::kHostTypeDAW) {}
    void valueChangedNotification(unsigned int id) override { changed.push_back(id); }
    bool told(unsigned int id) const {
        return std::find(changed.begin(), changed.end(), id) != changed.end();
    }
    std::vector<unsigned int> changed;
};

struct Address {
    short element, param, channel;
};

// The parameters the plug-in exposes to its host: the assignable switches of every part, the
// two assignable knobs, the sound of every part, and the document's host edit flag.
std::vector<Address> hostParameters() {
    std::vector<Address> all;
    for (short part = 0; part < 16; ++part)
        for (short param : {1, 2})
            all.push_back({14, param, part});
    for (short param : {27, 28})
        all.push_back({37, param, 0});
    for (short part = 0; part < 16; ++part)
        for (short param : {12, 13, 15, 16, 44, 45, 46, 47, 53, 54})
            all.push_back({47, param, part});
    all.push_back({215, 5, 0});
    return all;
}

class HostParametersTest : public ConsoleFixture {
protected:
    ~HostParametersTest() override {
        if (api)
            api->MAPI_setVSTConnectInterface(nullptr);
    }
    NotifiedPluginSide host;
};

TEST_F(HostParametersTest, IdsPackElementParamAndChannelAndUnpackThem) {
    struct Case {
        Address address;
        unsigned int id;
        HRESULT registered;
    };
    for (const Case& c :
         {Case{{47, 12, 3}, 47012003u, S_OK}, Case{{215, 5, 0}, 215005000u, S_OK},
          Case{{14, 2, 15}, 14002015u, S_OK}, Case{{37, 27, 0}, 37027000u, S_OK},
          Case{{47, 11, 3}, 47011003u, E_FAIL}, Case{{59, 20, 0}, 59020000u, E_FAIL},
          Case{{1, 1234, 2005}, 1234005u, E_FAIL}}) {
        const Address& a = c.address;
        int code = 0;
        EXPECT_EQ(api->MAPI_getVSTParamID(a.element, a.param, a.channel, &code), c.id);
        EXPECT_EQ(code, c.registered) << c.id;
        code = 0;
        const IMemAPI::TSingleBaseAddress back = api->MAPI_getVSTAddress(c.id, &code);
        EXPECT_EQ(code, c.registered) << c.id;
        EXPECT_EQ(back.element, c.id / 1000000) << c.id;
        EXPECT_EQ(back.param, c.id / 1000 % 1000) << c.id;
        EXPECT_EQ(back.channel, c.id % 1000) << c.id;
    }
    EXPECT_EQ(api->leafFromParamID(47011003u).part, nullptr);
    EXPECT_EQ(api->leafFromParamID(47011003u).index, -1);
    int code = S_OK;
    EXPECT_EQ(api->MAPI_getVSTParam(47011003u, &code), 0);
    EXPECT_EQ(code, E_FAIL);
    EXPECT_EQ(api->MAPI_setVSTParam(47011003u, 1), E_FAIL);
}

TEST_F(HostParametersTest, EveryHostParameterReadsWritesAndReadsBack) {
    const std::vector<Address> all = hostParameters();
    EXPECT_EQ(api->deviceMaps().vstLeaf.size() + api->deviceMaps().vstInside.size(), all.size());
    for (const Address& a : all) {
        SCOPED_TRACE(testing::Message() << a.element << "/" << a.param << "/" << a.channel);
        int code = E_FAIL;
        const unsigned int id = api->MAPI_getVSTParamID(a.element, a.param, a.channel, &code);
        ASSERT_EQ(code, S_OK);
        if (a.element != 215)
            EXPECT_EQ(api->leafFromParamID(id),
                      api->leafFromAddress(a.element, a.param, a.channel));
        const int minimum = api->MAPI_getVSTParamMin(id, &code);
        EXPECT_EQ(code, S_OK);
        const int maximum = api->MAPI_getVSTParamMax(id, &code);
        EXPECT_EQ(code, S_OK);
        const int current = api->MAPI_getVSTParam(id, &code);
        EXPECT_EQ(code, S_OK);
        EXPECT_EQ(current, editorValue(a.element, a.param, a.channel));
        EXPECT_EQ(api->MAPI_getVSTParamDefault(id, &code),
                  api->MAPI_getIndParamDefault(a.element, a.param, a.channel, false, nullptr));
        ASSERT_LT(minimum, maximum);
        const int wanted = current == maximum ? minimum : maximum;
        EXPECT_EQ(api->MAPI_setVSTParam(id, wanted), S_OK);
        EXPECT_EQ(api->MAPI_getVSTParam(id, nullptr), wanted);
        EXPECT_EQ(editorValue(a.element, a.param, a.channel), wanted);
    }
}

TEST_F(HostParametersTest, TheHostsOwnValuesAreNotReportedBackButTheViewsAre) {
    api->MAPI_setVSTConnectInterface(&host);
    const unsigned int volume = api->MAPI_getVSTParamID(47, 12, 3, nullptr);
    const int before = api->MAPI_getVSTParam(volume, nullptr);
    ASSERT_EQ(api->MAPI_setVSTParam(volume, before == 90 ? 91 : 90), S_OK);
    EXPECT_FALSE(host.told(volume));

    setEditorValue(47, 12, 60, 3);
    EXPECT_TRUE(host.told(volume));

    // While a compare runs nothing is reported.
    host.changed.clear();
    api->setCompareRunning(true, false);
    setEditorValue(47, 12, 61, 3);
    api->setCompareRunning(false, false);
    EXPECT_TRUE(host.changed.empty());
}

TEST_F(HostParametersTest, TheEditFlagIsAnInsideValueReportedOnlyWhenItChanges) {
    api->MAPI_setVSTConnectInterface(&host);
    const unsigned int flag = api->MAPI_getVSTParamID(215, 5, 0, nullptr);
    ASSERT_EQ(api->MAPI_setVSTParam(flag, 0), S_OK);
    host.changed.clear();
    EXPECT_EQ(api->MAPI_setVSTParam(flag, 0), S_OK);
    EXPECT_TRUE(host.changed.empty());
    EXPECT_EQ(api->MAPI_setVSTParam(flag, 7), S_OK); // kept within 0 to 1
    EXPECT_EQ(api->MAPI_getVSTParam(flag, nullptr), 1);
    EXPECT_TRUE(host.told(flag));
}

TEST_F(HostParametersTest, ValuesAreShownByNameOrAsTheirNumber) {
    const unsigned int volume = api->MAPI_getVSTParamID(47, 12, 3, nullptr);
    QString text;
    EXPECT_EQ(api->MAPI_getVSTDisplayStringForValue(volume, nullptr, 1), E_FAIL);
    EXPECT_EQ(api->MAPI_getVSTDisplayStringForValue(volume, &text, 100), S_OK);
    QString viewText;
    api->MAPI_getDisplayStringForValue(3, 0, &viewText, nullptr, 100, 0, 47, 12);
    EXPECT_EQ(text, viewText);
    // The host edit flag has no names; an unknown id has no text.
    const unsigned int flag = api->MAPI_getVSTParamID(215, 5, 0, nullptr);
    EXPECT_EQ(api->MAPI_getVSTDisplayStringForValue(flag, &text, 1), E_FAIL);
    EXPECT_EQ(api->MAPI_getVSTDisplayStringForValue(47011003u, &text, 1), E_FAIL);
}

} // namespace
