// A preset's controller-state chunk through the controller's setState into the real editor, with
// the simulated instrument connected: a voice preset selects its voice; a damaged one changes
// nothing, and the instrument hears nothing of it.
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/tests/support/InstrumentLinks.h"
#include "console/tests/support/SimulatedInstrument.h"
#include "platform/vst3/base/FileStream.h"
#include "platform/vst3/base/MemoryStream.h"
#include "platform/vst3/preset/PresetFile.h"
#include "testsupport/QtTestApplication.h"
#include "vst/plugin/presets/VSTJ5vOrvSynthConverter.h"
#include "vst/plugin/tests/bridge/InstrumentConnection.h"
#include "vst/plugin/tests/bridge/PluginHost.h"
#include "vst/vstserver/CVSTEditorConnect.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace plugin_test;

std::vector<unsigned char> le32(std::initializer_list<int32> values) {
    std::vector<unsigned char> bytes;
    for (int32 v : values)
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<unsigned char>(static_cast<uint32>(v) >> (8 * i)));
    return bytes;
}

class PluginPresetTest : public ::testing::Test {
protected:
    // The editor's mode change shows a wait cursor, which needs the GUI application an opened
    // editor makes; without one (a host that loads a preset before the editor was ever opened)
    // the console aborts there, which this test does not cover.
    PluginPresetTest() { testApplication(); }

    void setState(const std::vector<unsigned char>& chunk) {
        MemoryStream state(chunk.data(), chunk.size());
        EXPECT_EQ(plugin.controller->setState(&state), kResultOk);
    }
    QString partVoice() {
        QString name;
        api()->MAPI_getVoiceName(0u, &name);
        return name;
    }
    J5VIMemAPI_vst_rack_qx* api() { return static_cast<CVSTEditorConnect*>(editor)->memoryApi(); }

    InstallRoot root;
    console_test::SimulatedInstrument instrument;
    console_test::VirtualInstrumentLink link{instrument};
    IPtr<HostApplication> host = IPtr<HostApplication>::adopt(new HostApplication(u"Tests"));
    LoadedPlugin plugin{host.get()};
    VstIEditorConnect* editor = nullptr;
};

TEST_F(PluginPresetTest, AVoicePresetSelectsItsVoiceAndADamagedOneChangesNothing) {
    editor = plugin.connectThroughProxy();
    ASSERT_NE(editor, nullptr);
    connectInstrument(editor);
    // The library's voice text ends with the voice's name, after its category number.
    QString wanted;
    ASSERT_EQ(api()->MAPI_getVoiceName(3u, 17u, &wanted), S_OK);
    wanted = wanted.section(QLatin1Char(':'), -1);
    const QString before = partVoice();
    ASSERT_NE(before, wanted);
    const bool voiceModeBefore = api()->MAPI_isVoiceMode();

    const std::vector<unsigned char> userBank = le32({2, VoiceBank::kUS1, 4});
    const std::vector<std::vector<unsigned char>> damaged = {
        le32({1, 3}),
        le32({1, 15, 17}),
        le32({1, 3, 128}),
        le32({1, -1, 17}),
        userBank,
        [&] {
            auto b = userBank;
            const auto size = le32({64});
            b.insert(b.end(), size.begin(), size.end());
            b.resize(b.size() + 8);
            return b;
        }(),
    };
    instrument.forget();
    for (const auto& chunk : damaged)
        setState(chunk);
    EXPECT_EQ(partVoice(), before);
    EXPECT_EQ(api()->MAPI_isVoiceMode(), voiceModeBefore);
    // A voice change writes to the instrument on the calling thread; none came.
    QCoreApplication::processEvents();
    EXPECT_TRUE(instrument.messages().empty());

    setState(le32({1, 3, 17}));
    EXPECT_TRUE(api()->MAPI_isVoiceMode());
    EXPECT_EQ(partVoice(), wanted);
}

TEST_F(PluginPresetTest, AUserVoiceStoredByTheEditorBecomesAPresetThatLoadsItBack) {
    const QTemporaryDir home;
    struct HomeFor {
        explicit HomeFor(const QString& path) : saved(qgetenv("HOME")) {
            qputenv("HOME", QFile::encodeName(path));
        }
        ~HomeFor() { qputenv("HOME", saved); }
        QByteArray saved;
    } privateHome(home.path());
    editor = plugin.connectThroughProxy();
    ASSERT_NE(editor, nullptr);
    connectInstrument(editor);

    // A user voice with the data of preset voice 3/17, named as the library names its voices:
    // its category number (Strings, Solo), then the name.
    const std::vector<char>* preset = editor->getVoiceData(VoiceBank::kPR4, 17);
    ASSERT_TRUE(preset && !preset->empty());
    QByteArray voice(preset->data(), static_cast<qsizetype>(preset->size()));
    ASSERT_EQ(api()->MAPI_setBankVoiceParam("80:Str/Lead?", voice, VoiceBank::kUS1, 4), S_OK);
    static_cast<CVSTEditorConnect*>(editor)->storeUserBank(VoiceBank::kUS1, 4);
    const std::string file = home.path().toStdString() + "/.vst3/presets/" +
                             PluginClasses::kVendor + "/KORAL-RACK QX VST/Str_Lead_.vstpreset";
    auto stream = FileStream::open(file, FileStream::Mode::Read);
    ASSERT_TRUE(stream) << file;
    PresetFile reader(stream.get());
    ASSERT_TRUE(reader.readChunkList());
    EXPECT_EQ(reader.getClassID(), PluginClasses::kComponentClass);
    std::vector<unsigned char> xml;
    ASSERT_TRUE(reader.readChunkData(PresetFile::Chunk::MetaInfo, xml, 1 << 16));
    // The editor's category names are the ones the plug-in's table knows (it keeps its own copy,
    // linking nothing of the editor).
    for (int category = 0; category < 17; ++category)
        for (int sub = 0; sub < 6; ++sub) {
            std::array<char, kVstNameCapacity> name{};
            std::array<char, kVstNameCapacity> subName{};
            ASSERT_EQ(editor->getVoiceCategoryName(static_cast<unsigned>(category), name.data()),
                      0);
            EXPECT_STREQ(name.data(), VSTJ5vOrvSynthConverter::voiceCategoryName(category));
            if (editor->getVoiceSubCategoryName(static_cast<unsigned>(category),
                                                static_cast<unsigned>(sub), subName.data()) == 0)
                EXPECT_STREQ(subName.data(),
                             VSTJ5vOrvSynthConverter::voiceSubCategoryName(category, sub))
                    << category << "/" << sub;
        }
    EXPECT_NE(std::string(xml.begin(), xml.end())
                  .find("id=\"MusicalInstrument\" value=\"Strings|Other\""),
              std::string::npos);

    // Loaded as a host loads it: the controller-state chunk to setState, and the voice's data
    // reaches the editor's part.
    QString expected;
    ASSERT_EQ(api()->MAPI_getVoiceName(3u, 17u, &expected), S_OK);
    expected = expected.section(QLatin1Char(':'), -1);
    ASSERT_NE(partVoice(), expected);
    auto state = reader.chunkStream(PresetFile::Chunk::ControllerState);
    ASSERT_TRUE(state);
    EXPECT_EQ(plugin.controller->setState(state.get()), kResultOk);
    EXPECT_TRUE(runEventsUntil([&] { return partVoice() == expected; }))
        << partVoice().toStdString();
}

} // namespace
