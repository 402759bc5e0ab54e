// The multi-common strip is one set of settings shown on both tabs of the large mixers: the
// PART (or, in voice mode, VOICE) tab and the AUDIO INPUT tab drawn from one state name the same
// master effect, chorus and reverb types, also after the instrument changes them.
#include "addons/mainEditor/mixers/adhbus/MixerADhBusL.h"
#include "addons/mainEditor/mixers/part/MixerPartL.h"
#include "addons/mainEditor/mixers/voice/MixerVoiceL.h"
#include "addons/mainEditor/tests/support/MixerFixture.h"
#include "widgets/popups/CVPopup.h"

#include <QStringList>

#include <memory>
#include <string>
#include <type_traits>

namespace {

constexpr const char* kTypes[] = {
    "00kMultiMasterEffectParam16/kTypeIndex",
    "00kMultiChorusParam16/kTypeIndex",
    "00kMultiReverbParam16/kTypeIndex",
};

template <class Form> QStringList shownTypes(const Form& f) {
    return {f.masterEffectTypeL->shownText(), f.masterEffectTypeM->shownText(),
            f.chorusType->shownText(), f.reverbType->shownText()};
}

std::string joined(const QStringList& names) {
    return names.join(QLatin1String(" | ")).toStdString();
}

template <class Tab> class MixerTabsShowOneStateTest : public MixerFixture<MixerADhBusL> {
protected:
    void SetUp() override {
        const bool voice = std::is_same_v<Tab, MixerVoiceL>;
        if (voice) {
            for (short state : {EditorValues::kModeOnHardwareSide, EditorValues::kMode})
                api->MAPI_setIndParam(EditorValues::kEditorState, state, 0, 0, ~0u,
                                      IMemAPI::kPostNotify);
            QCoreApplication::processEvents();
            ASSERT_TRUE(api->MAPI_isVoiceMode());
        }
        bindAndShow();
        mixer->voiceMode(voice);
        tab = std::make_unique<Tab>(window.get(), window.get());
        tab->initialize(api);
        tab->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override { tab.reset(); }

    void expectOneStrip() {
        const QStringList onTab = shownTypes(*tab);
        EXPECT_EQ(joined(shownTypes(*mixer)), joined(onTab));
        for (const QString& name : onTab)
            EXPECT_FALSE(name.isEmpty());
    }

    std::unique_ptr<Tab> tab;
};

using Tabs = ::testing::Types<MixerPartL, MixerVoiceL>;
TYPED_TEST_SUITE(MixerTabsShowOneStateTest, Tabs);

TYPED_TEST(MixerTabsShowOneStateTest, BothTabsNameTheSameEffectTypes) {
    this->expectOneStrip();
    const QStringList before = shownTypes(*this->tab);
    // Types other than the initial ones, as the instrument or an effect page sets them.
    int step = 1;
    for (const char* type : kTypes)
        this->change(type, this->value(type) + step++);
    EXPECT_NE(joined(shownTypes(*this->tab)), joined(before));
    this->expectOneStrip();
}

} // namespace
