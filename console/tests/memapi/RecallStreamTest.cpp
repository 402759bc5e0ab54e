// The editor host's recall services and the whole editor state in a host's project stream:
// preferences and document written, read back into another instance, and streams from outside
// that end early or hold nonsense.
#include "console/ports/HostAudioPorts.h"
#include "console/ports/PortPreferenceIds.h"
#include "console/tests/support/ConsoleFixture.h"
#include "console/tests/support/RecordingPluginSide.h"
#include "console/tests/support/SettingsPrefs.h"
#include "console/vocabulary/DeviceAddresses.h"

#include <QBuffer>
#include <QDataStream>

#include <cstdlib>
#include <memory>

using namespace console_test;
using VSTiAudioPort::AudioPortInfo;

namespace {

constexpr int kPrefKnobMode = 517;
constexpr short kDeviceNumberParam = 24;

// Parameters of several models that a document holds: a part's volume, a voice's volume, a
// micro tuning value, the master volume, an arpeggio slot and a part's arpeggio assignment.
struct Param {
    short element, param, channel;
};
constexpr Param kEdited[] = {{47, 12, 3}, {59, 20, 2}, {26, 1, 0},
                             {1, 1, 0},   {51, 7, 0},  {54, 4, 2}};

QByteArray editorFile(J5VIMemAPI_vst_rack_qx& api) {
    QByteArray data;
    EXPECT_TRUE(api.getJ5VEditorFileData(data));
    return data;
}

class RecallStreamTest : public ConsoleFixture {
protected:
    RecallStreamTest() {
        api->MAPI_associate(nullptr, &prefs, 0, nullptr);
        api->MAPI_setVSTConnectInterface(&plugin);
        plugin.offersAudioPorts = true;
        plugin.audioPorts = {{"KORAL-RACK QX Main L", "qx:L"}, {"KORAL-RACK QX Main R", "qx:R"}};
        // The other instance, as a host restoring its project makes it.
        J5VFactory* factory = MemAPI_Factory();
        void* object = nullptr;
        EXPECT_EQ(factory->QueryInterface(kIMemAPIInterfaceID, &object), S_OK);
        factory->Release();
        restored = dynamic_cast<J5VIMemAPI_vst_rack_qx*>(static_cast<IMemAPI*>(object));
        restored->MAPI_associate(nullptr, &restoredPrefs, 0, nullptr);
        restored->MAPI_setVSTConnectInterface(&restoredPlugin);
        restoredPlugin.offersAudioPorts = true;
        restoredPlugin.audioPorts = {{"KORAL-RACK QX Main R", "qx:R"},
                                     {"Built-in", "Other|Out - 3"}};
    }
    ~RecallStreamTest() override {
        for (J5VIMemAPI_vst_rack_qx* each : {api, restored}) {
            each->MAPI_setVSTConnectInterface(nullptr);
            each->MAPI_associate(nullptr, nullptr, 0, nullptr);
        }
        restored->Release();
    }

    // The edited state of api with three output preferences, saved into a stream.
    QByteArray savedStream() {
        for (const Param& p : kEdited) {
            const int max = api->MAPI_getIndParamMax(p.element, p.param, p.channel, nullptr);
            const int min = api->MAPI_getIndParamMin(p.element, p.param, p.channel, nullptr);
            setEditorValue(p.element, p.param, min + (max - min) / 3 + 1, p.channel);
        }
        prefs.setProperty(kPrefKnobMode, 2);
        prefs.setProperty(HostAudioPorts::kOutputPreference, QStringLiteral("qx:L"));
        prefs.setProperty(HostAudioPorts::kOutputPreference + 1, QStringLiteral("qx:R"));
        prefs.setProperty(HostAudioPorts::kOutputPreference + 2, QStringLiteral("Mine|Out 3"));
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        EXPECT_EQ(api->MAPI_saveViaStream(stream), S_OK);
        return bytes;
    }
    HRESULT load(const QByteArray& bytes) {
        QDataStream stream(bytes);
        return restored->MAPI_loadViaStream(stream);
    }
    int restoredValue(const Param& p) const {
        return restored->MAPI_getIndParam(p.element, p.param, p.channel, false, nullptr);
    }

    SettingsPrefs prefs;
    RecordingPluginSide plugin{VSTHostType::kHostTypeDAW};
    J5VIMemAPI_vst_rack_qx* restored = nullptr;
    SettingsPrefs restoredPrefs;
    RecordingPluginSide restoredPlugin{VSTHostType::kHostTypeDAW};
};

} // namespace

TEST_F(RecallStreamTest, TheRecallOffersOneFeatureFollowingTheEditorsSettings) {
    EXPECT_EQ(api->MAPI_recallFeatureSet(nullptr, nullptr, nullptr, nullptr, nullptr), S_OK);
    unsigned int first = 0, third = 7, fifth = 7;
    bool fourth = true;
    unsigned short* names = nullptr;
    EXPECT_EQ(api->MAPI_recallFeatureSet(&first, &names, &third, &fourth, &fifth), S_OK);
    EXPECT_EQ(first, 0xFFFFFFFFu);
    EXPECT_EQ(third, 0u);
    EXPECT_FALSE(fourth);
    EXPECT_EQ(fifth, 0u);
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(names)),
              QStringLiteral("According to Editor Setting"));
    std::free(names);
    EXPECT_EQ(api->MAPI_totalRecall(nullptr, false, 0, nullptr, nullptr), S_OK);
    api->MAPI_cancelRecall();
}

TEST_F(RecallStreamTest, AStreamRestoresPreferencesOutputsAndEveryParameter) {
    const QByteArray bytes = savedStream();
    // What was saved is the unedited state.
    EXPECT_EQ(editorValue(kEditFlag, kEditFlagAll), 0);
    for (const Param& p : kEdited)
        ASSERT_NE(restoredValue(p), editorValue(p.element, p.param, p.channel));

    EXPECT_EQ(load(bytes), S_OK);
    for (const Param& p : kEdited)
        EXPECT_EQ(restoredValue(p), editorValue(p.element, p.param, p.channel));
    EXPECT_EQ(restoredPrefs.getProperty(kPrefKnobMode).toInt(), 2);
    // Outputs the host still offers are connected, a renamed port by its last name part, and
    // a port it no longer offers leaves its output unconnected.
    ASSERT_FALSE(restoredPlugin.connectedOutputs.empty());
    std::vector<std::string> expected(16);
    expected[1] = "qx:R";
    expected[2] = "Other|Out - 3";
    EXPECT_EQ(restoredPlugin.connectedOutputs.back(), expected);
    // The restored document is untitled, clean and unedited.
    EXPECT_FALSE(restored->qself()->DSL_documentDirty());
    EXPECT_TRUE(restored->qself()->DSL_documentName().isEmpty() ||
                !restored->qself()->DSL_documentSaved());
    EXPECT_EQ(restored->MAPI_getIndParam(kEditFlag, kEditFlagAll, 0, false, nullptr), 0);
}

TEST_F(RecallStreamTest, WithoutAPluginSideOnlyThePreferencesAreRead) {
    // The device number is a preference the system follows; the stream keeps the one in use.
    prefs.setProperty(kPrefDeviceNumberId,
                      restored->MAPI_getIndParam(DeviceAddresses::kSystemParam8, kDeviceNumberParam,
                                                 0, false, nullptr));
    const QByteArray bytes = savedStream();
    restored->MAPI_setVSTConnectInterface(nullptr);
    const QByteArray before = editorFile(*restored);
    EXPECT_EQ(load(bytes), S_OK);
    EXPECT_EQ(restoredPrefs.getProperty(kPrefKnobMode).toInt(), 2);
    EXPECT_EQ(editorFile(*restored), before);
}

TEST_F(RecallStreamTest, WithoutPreferencesNeitherWayTouchesTheStream) {
    api->MAPI_associate(nullptr, nullptr, 0, nullptr);
    QBuffer device;
    device.open(QIODevice::ReadWrite);
    QDataStream stream(&device);
    EXPECT_EQ(api->MAPI_saveViaStream(stream), E_FAIL);
    EXPECT_EQ(device.size(), 0);
    device.write("\x00\x00\x00\x01", 4);
    device.seek(0);
    EXPECT_EQ(api->MAPI_loadViaStream(stream), E_FAIL);
    EXPECT_EQ(device.pos(), 0);
}

// Streams that end early or were never ours fail with a clear result and read nothing past
// their end; the outputs follow whatever preferences were read.
TEST_F(RecallStreamTest, AShortOrCorruptStreamFailsAndLeavesTheParameters) {
    const QByteArray bytes = savedStream();
    QByteArray preferencesOnly;
    {
        QDataStream stream(&preferencesOnly, QIODevice::WriteOnly);
        ASSERT_EQ(prefs.writeToStream(stream), 0);
    }
    ASSERT_TRUE(bytes.startsWith(preferencesOnly));
    struct Case {
        const char* what;
        QByteArray stream;
        bool preferencesRead;
    };
    QByteArray corruptCount = preferencesOnly;
    corruptCount[0] = '\x7F';
    const Case cases[] = {
        {"empty", QByteArray(), false},
        {"cut in the preferences", bytes.left(preferencesOnly.size() / 2), false},
        {"a map that claims more entries than it holds", corruptCount, false},
        {"preferences without a document", preferencesOnly, true},
        {"cut in the document", bytes.left(preferencesOnly.size() + 100), true},
        {"a document of nonsense", preferencesOnly + QByteArray(4096, '\x5A'), true},
    };
    // An insertion switch a load would clear first, and the open document's state.
    using EditorValues::kEditFlag, EditorValues::kEditFlagAll, EditorValues::kInsertionSwitch,
        EditorValues::kMultiPartParam8;
    for (auto [element, param, channel] : {std::tuple{kMultiPartParam8, kInsertionSwitch, 4},
                                           std::tuple{kEditFlag, kEditFlagAll, 0}})
        restored->MAPI_setIndParam(element, param, static_cast<short>(channel), 1, ~0u,
                                   IMemAPI::kPostNotify);
    const bool dirty = restored->qself()->DSL_documentDirty();
    ASSERT_TRUE(dirty);
    const QString name = restored->qself()->DSL_documentName();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<int> before = [&] {
            std::vector<int> values;
            for (const Param& p : kEdited)
                values.push_back(restoredValue(p));
            return values;
        }();
        restoredPlugin.connectedOutputs.clear();
        const HRESULT result = load(c.stream);
        EXPECT_NE(result, S_OK);
        for (std::size_t i = 0; i < std::size(kEdited); ++i)
            EXPECT_EQ(restoredValue(kEdited[i]), before[i]);
        EXPECT_EQ(restored->MAPI_getIndParam(kMultiPartParam8, kInsertionSwitch, 4, false, nullptr),
                  1);
        EXPECT_EQ(restored->qself()->DSL_documentDirty(), dirty);
        EXPECT_EQ(restored->qself()->DSL_documentName(), name);
        EXPECT_EQ(restoredPlugin.connectedOutputs.size(), 1u);
        EXPECT_EQ(restoredPrefs.getProperty(kPrefKnobMode).toInt() == 2, c.preferencesRead);
        restoredPrefs.setProperty(kPrefKnobMode, 0);
    }
}
