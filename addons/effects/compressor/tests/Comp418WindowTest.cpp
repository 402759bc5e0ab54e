// The compressor window on the master effect block in the real editor host, over the MIDI
// transport to the simulated instrument: its controls' parameters, the meter source and the
// two needles.
#include "addons/effects/compressor/family/Comp418Model.h"
#include "addons/effects/compressor/family/Comp418Texts.h"
#include "addons/effects/compressor/family/YZLM_Comp418Editor.h"
#include "addons/effects/compressor/family/ZlmComp418Editor.h"
#include "addons/effects/toolkit/buffers/YVuBuffer.h"
#include "addons/effects/toolkit/meters/YVuMeter.h"
#include "addons/effects/toolkit/model/YEffect.h"
#include "addons/effects/toolkit/tests/support/EffectHostFixture.h"
#include "addons/effects/toolkit/texts/YTextEdit.h"
#include "console/timers/CMeterNotifier_vst_rack_qx.h"
#include "testsupport/MidiText.h"

#include <QCursor>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

using namespace effect_test;
using namespace EditorValues;
using console_test::Bytes;
using console_test::SimulatedInstrument;

namespace {

constexpr const char* kGuidText = "{571ac43b-f1e4-483f-b516-3dbb619a467f}";
// The master effect block and its effect type.
constexpr short kMasterEffect = 44;
constexpr short kTypeIndex = 3;
constexpr int kCompressorType = 2;
constexpr const char* kMasterMeterRequest = "f0 43 30 7f 03 61 00 00 f7";

// The instrument's change of kParameter(index + 1) of the master block: the value in two 7-bit
// bytes, high first.
Bytes parameterChange(int index, int value) {
    return SimulatedInstrument::parameterChange(
        0x36, 0x11, static_cast<unsigned char>(0x03 + 2 * index),
        {static_cast<unsigned char>(value >> 7 & 0x7F), static_cast<unsigned char>(value & 0x7F)});
}

class Comp418Window : public EffectHostFixture {
protected:
    Comp418Window() : EffectHostFixture({QStringLiteral(KRQX_COMP418_ADDON)}) {}

    ZlmComp418Editor* openOnMaster() {
        setEditorValue(kMasterEffect, kTypeIndex, kCompressorType);
        auto* window = dynamic_cast<ZlmComp418Editor*>(open(kGuidText, 3));
        instrument.forget();
        return window;
    }
    std::vector<Bytes> parameterChanges() { return parameterChangesAt(0x36, 0x11); }
    int meterRequests() {
        int count = 0;
        for (const Bytes& m : instrument.messages())
            count += krqx::testsupport::hexBytes(m) == kMasterMeterRequest;
        return count;
    }
    void instrumentSets(ZlmComp418Editor* window, int index, int value) {
        instrumentSends(window, parameterChange(index, value), index, value);
    }
    static int frameOf(float value) {
        return static_cast<int>(std::floor(value * ZlmComp418Editor::kVuIndexNum));
    }
};

TEST_F(Comp418Window, EachControlSendsItsOwnParameterOfTheMasterBlock) {
    prefs.setProperty(517, 2); // linear knobs
    ZlmComp418Editor* window = openOnMaster();
    ASSERT_NE(window, nullptr);
    struct Gesture {
        std::int64_t tag;
        std::function<void(float normalized)> perform;
    };
    std::vector<Gesture> gestures;
    for (const comp418::Knob& knob : comp418::kKnobs) {
        const QPoint c = centreOf(knob.rect);
        gestures.push_back({knob.tag, [window, c](float) {
                                drag(window, c, {c - QPoint(0, 5), c - QPoint(0, 20)});
                            }});
    }
    gestures.push_back({comp418::kRatio, [window](float value) {
                            const YRect& r = comp418::kRatioClicks[value < 0.5f ? 4 : 0];
                            click(window, centreOf({comp418::kRatioRect.left + r.left,
                                                    comp418::kRatioRect.top + r.top,
                                                    comp418::kRatioRect.left + r.right,
                                                    comp418::kRatioRect.top + r.bottom}));
                        }});
    gestures.push_back(
        {comp418::kMeter, [window](float) { click(window, centreOf(comp418::kMeterToggleRect)); }});
    for (const auto& g : gestures) {
        SCOPED_TRACE(g.tag);
        const int index = window->storage()->HPXIndexToJ5VIndex(g.tag);
        ASSERT_EQ(index, g.tag);
        const int low = api->MAPI_getIndParamMin(kMasterEffect, 6 + index, 0, nullptr);
        const int high = api->MAPI_getIndParamMax(kMasterEffect, 6 + index, 0, nullptr);
        ASSERT_LT(low, high);
        instrumentSets(window, index, (low + high) / 2);
        tick(window);
        instrument.forget();
        g.perform(window->storage()->GetNormalizedValue(g.tag));
        const int value = window->notifier(index)->getValue();
        EXPECT_NE(value, (low + high) / 2);
        ASSERT_TRUE(runEventsUntil([&] {
            return !parameterChanges().empty() &&
                   parameterChanges().back() == parameterChange(index, value);
        }));
        for (const Bytes& m : parameterChanges())
            EXPECT_EQ(m[7], 0x03 + 2 * index) << "another parameter written";
    }
    // "Midi " stays in the editor.
    EXPECT_EQ(window->storage()->HPXIndexToJ5VIndex(comp418::kMidi), -1);
}

// Each knob takes the instrument's whole list of 201 values and shows the value it holds twice,
// in agreement: the knob's picture at that share of its turn and the field below it the list's
// text, whether the instrument set the value or the wheel turned it, either way.
TEST_F(Comp418Window, EachKnobsPictureAndTextShowTheSameValueOfItsList) {
    ZlmComp418Editor* window = openOnMaster();
    ASSERT_NE(window, nullptr);
    const YTemplatePaneCollection<YControl>& controls = window->layout()->controls();
    struct List {
        std::int64_t tag;
        const char* const* texts;
    };
    for (const List& list :
         {List{comp418::kInput, LevelTbl}, List{comp418::kOutput, LevelTbl},
          List{comp418::kAttack, AttackTbl}, List{comp418::kRelease, ReleaseTbl}}) {
        SCOPED_TRACE(list.tag);
        const int index = window->storage()->HPXIndexToJ5VIndex(list.tag);
        ASSERT_EQ(api->MAPI_getIndParamMin(kMasterEffect, 6 + index, 0, nullptr), 0);
        ASSERT_EQ(api->MAPI_getIndParamMax(kMasterEffect, 6 + index, 0, nullptr),
                  kComp418LevelCount - 1);
        YControl* knob = controls.GetObjectByTag(list.tag, 0);
        YControl* field = controls.GetObjectByTag(list.tag, controls.GetObjectIndex(knob) + 1);
        ASSERT_NE(knob, nullptr);
        ASSERT_NE(field, nullptr);
        const auto* place = std::find_if(std::begin(comp418::kKnobs), std::end(comp418::kKnobs),
                                         [&](const comp418::Knob& k) { return k.tag == list.tag; });
        const QPoint at = centreOf(place->rect);
        // The knob's picture: the nearest of its 31 frames; the list's text without its padding,
        // the lowest level written with the symbol font's minus-infinity mark.
        const auto expectAgreement = [&](int value) {
            SCOPED_TRACE(value);
            // The field takes its text when it is drawn: the window draws what the tick marked.
            window->grab();
            const double frame = std::floor(knob->GetValue() * 30.0f + 0.5f);
            EXPECT_LE(std::abs(frame - value * 30.0 / 200.0), 0.6);
            char text[64] = {};
            auto* edit = dynamic_cast<YTextEdit*>(field);
            ASSERT_NE(edit, nullptr);
            edit->GetText(text, sizeof text - 1);
            const QString expected = value == 0 && list.texts == LevelTbl
                                         ? QStringLiteral("-@dB")
                                         : QString::fromLatin1(list.texts[value]).trimmed();
            EXPECT_EQ(QString::fromLatin1(text), expected);
        };
        for (int value : {0, 200, 127, 128, 101}) {
            instrumentSets(window, index, value);
            tick(window);
            expectAgreement(value);
        }
        QCursor::setPos(window->mapToGlobal(at));
        tick(window);
        for (int notches : {1, 1, 3, -1, -7, 1}) {
            const int before = window->notifier(index)->getValue();
            QWheelEvent event(QPointF(at), window->mapToGlobal(QPointF(at)), QPoint(),
                              QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(window, &event);
            tick(window);
            const int value = window->notifier(index)->getValue();
            EXPECT_EQ(value, before + notches);
            expectAgreement(value);
        }
    }
}

TEST_F(Comp418Window, TheReturningMeterSourceRestartsTheMeterAndNothingElseDoes) {
    instrument.meterLevel = 0x1E05;
    ZlmComp418Editor* window = openOnMaster();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(runEventsUntil([&] { return window->effect()->vuBuffer()->GetValue(1) > 0.9f; }));
    tick(window);
    EXPECT_EQ(frameOf(window->layout()->needle(0)->GetValue()), 5);
    EXPECT_EQ(frameOf(window->layout()->needle(1)->GetValue()), 30) << "the last of 31 frames";

    // The instrument's attack, then its meter source, then an edit the instrument hears after
    // any request those made: only the source asked for the meter again.
    instrument.forget();
    instrumentSets(window, comp418::kAttack, 40);
    instrumentSets(window, comp418::kMeter, 1);
    window->parameterNotifier(comp418::kRelease, 50);
    ASSERT_TRUE(runEventsUntil([&] { return !parameterChanges().empty(); }));
    EXPECT_EQ(meterRequests(), 1);

    // Hidden, the source's return asks for nothing.
    window->hide();
    instrument.forget();
    instrumentSets(window, comp418::kMeter, 0);
    window->parameterNotifier(comp418::kRelease, 60);
    ASSERT_TRUE(runEventsUntil([&] { return !parameterChanges().empty(); }));
    EXPECT_EQ(meterRequests(), 0);
    window->show();

    // Offline both needles drop to nothing.
    setEditorValue(kEditorState, kOnline, kOnlineAnswers);
    ASSERT_TRUE(runEventsUntil([&] { return !window->meterNotifier()->isPolling(); }));
    tick(window);
    EXPECT_EQ(frameOf(window->layout()->needle(0)->GetValue()), 0);
    EXPECT_EQ(frameOf(window->layout()->needle(1)->GetValue()), 0);
}

TEST(Comp418MeterSteps, EachInstrumentLevelFallsOnItsFrame) {
    testApplication();
    ZlmComp418Editor window(nullptr, nullptr, {}, ZlmEditor::kMaster);
    struct Case {
        int level;
        float value;
    };
    for (const Case c :
         {Case{0, 0.5f / 31}, Case{30, 30.5f / 31}, Case{31, 1.0f}, Case{90, 1.0f}, Case{-3, 0.0f}})
        EXPECT_FLOAT_EQ(window.J5VMeterToHPXMeter(c.level), c.value) << c.level;
    EXPECT_EQ(window.effect()->vuBuffer()->GetNumVuChannels(), 2);
}

} // namespace
