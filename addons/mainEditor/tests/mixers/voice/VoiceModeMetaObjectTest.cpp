// What the rest of the add-on sees of the voice mixers and the micro tuning page through Qt's
// meta-object: they are connected by signature text, so each class's own slots must stand in
// this order with these signatures and parameter names, and a cast by name must reach the form.
#include "addons/mainEditor/editors/multicommon/MultiCommonMicroTuning.h"
#include "addons/mainEditor/mixers/voice/MixerVoiceL.h"
#include "addons/mainEditor/mixers/voice/MixerVoiceS.h"
#include "addons/mainEditor/tests/support/CommandWindow.h"
#include "testsupport/QtTestApplication.h"

#include <QMetaMethod>

#include <gtest/gtest.h>

namespace {

// Signature and parameter names of each slot the class itself declares.
std::vector<std::string> ownSlots(const QMetaObject& meta) {
    std::vector<std::string> methods;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod m = meta.method(i);
        std::string text = m.methodSignature().toStdString();
        for (const QByteArray& name : m.parameterNames())
            text += " " + name.toStdString();
        methods.push_back(text);
    }
    return methods;
}

TEST(VoiceModeMetaObjectTest, TheVoiceMixersDeclareTheSameSixteenSlots) {
    const std::vector<std::string> expected = {"setMultiCommon()",
                                               "setVoicePart()",
                                               "multiCompareMode(bool) on",
                                               "voiceCompareMode(bool) on",
                                               "voiceLibraryOpen(bool) on",
                                               "stretch(bool) stretched",
                                               "partSelect()",
                                               "updateEditFlag()",
                                               "updateVoiceEditFlag()",
                                               "updateNoteOn(bool) on",
                                               "updateCategory()",
                                               "updateBank()",
                                               "updateProgramNumber()",
                                               "updateVoiceName()",
                                               "setFocusSelect()",
                                               "noteStatusClear()"};
    EXPECT_EQ(ownSlots(MixerVoiceS::staticMetaObject), expected);
    EXPECT_EQ(ownSlots(MixerVoiceL::staticMetaObject), expected);
    EXPECT_STREQ(MixerVoiceS::staticMetaObject.className(), "MixerVoiceS");
    EXPECT_STREQ(MixerVoiceL::staticMetaObject.className(), "MixerVoiceL");

    testApplication();
    CommandWindow window;
    MixerVoiceL large(&window, &window);
    EXPECT_EQ(large.qt_metacast("Ui::MixerVoiceL"), static_cast<Ui::MixerVoiceL*>(&large));
    EXPECT_EQ(large.objectName(), QStringLiteral("MixerVoiceL"));
}

TEST(VoiceModeMetaObjectTest, TheMicroTuningPageDeclaresItsTwoSlots) {
    EXPECT_EQ(
        ownSlots(MultiCommonMicroTuning::staticMetaObject),
        (std::vector<std::string>{"setMicroTuningNumber(int) table", "initializeMicroTuning()"}));
    EXPECT_STREQ(MultiCommonMicroTuning::staticMetaObject.superClass()->className(), "CEditor");
}

} // namespace
