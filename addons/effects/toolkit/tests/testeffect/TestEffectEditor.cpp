/*
 * Assembles a small complete effect window from static tables and a layout. The constructor
 * creates the effect, the storage and the layout, registers them with the wrapper, fills the
 * storage from the tables and only then opens the toolkit. The layout's Open creates controls that
 * refer to parameters by tag and to images by the ids in the bitmap table.
 */
#include "addons/effects/toolkit/tests/testeffect/TestEffectEditor.h"

#include "addons/effects/toolkit/convert/SharedConvTables.h"
#include "addons/effects/toolkit/dials/YAnimDial.h"
#include "addons/effects/toolkit/meters/YVuMeter.h"
#include "addons/effects/toolkit/model/YEffect.h"
#include "addons/effects/toolkit/sliders/YAnimSliders.h"
#include "addons/effects/toolkit/storage/HPX_EffectTables.h"
#include "addons/effects/toolkit/storage/YJ5VParameterStorage.h"
#include "addons/effects/toolkit/texts/YTextEdit.h"

namespace {

using namespace test_effect;

// Numbered from 1, because id 0 is used by the closing row of kBitmapInfoList.
enum Bitmap : std::int64_t { kPanel = 1, kKnob, kSlider, kSwitch, kLed };

const HPX_J5VIndexInfo kIndexInfoList[] = {
    {kDrive, 0, 0},
    {kLevel, 2, 0},
    {kMode, -1, 0},
    {-2, -1, 0},
};

const HPX_J5VBitmapInfo kBitmapInfoList[] = {
    {kPanel, ":/img/zwah_bak_tch.png"}, {kKnob, ":/img/zwah_knb.png"},
    {kSlider, ":/img/zwah_sld.png"},    {kSwitch, ":/img/zwah_ssw.png"},
    {kLed, ":/img/zwah_led.png"},       {0, nullptr},
};

// The null pointer ends the list, so it must stay last when items are added.
const char* const kModeItems[] = {"Soft", "Hard", nullptr};

// A row's position becomes its parameter number when the constructor copies the table, so rows
// can't be reordered on their own.
const HPX_ParamRow kParamRows[kParameters] = {
    {0, 0.0f, kToolkitMax, 0.01f, "Drive", "", &IntConv, nullptr, 0},
    {0, 0.0f, kToolkitMax, 0.01f, "Level", "", &NormalConv, nullptr, 0},
    {1, 0.0f, 0.0f, 0.0f, "Mode", "", &NormalConv, kModeItems, 0},
};

// One starting value for each row of kParamRows, in the same order: 50 for Drive, 50 for Level and
// 0 for Mode.
const HPX_ProgramRow<kParameters> kProgram = {"Init", {50.0f, 50.0f, 0.0f}};

} // namespace

void TestEffectLayout::Open() {
    MakeBackground(kPanel);
    dial = YAnimDial::Create(this, kDialRect, kDrive, GetBitmap(kKnob), 31, 22, {}, 4, 30, 330, 11,
                             11);
    AddEditorControl(dial);
    slider = YKnobSlider::Create(this, kSliderRect, {0, 0, 13, 10}, kLevel, nullptr, {},
                                 GetBitmap(kSlider), {}, 10);
    AddEditorControl(slider);
    modeSwitch = YAnimSlideSwitch::Create(this, kSwitchRect, {0, 0, 14, 12}, kMode,
                                          GetBitmap(kSwitch), 2, 12, {}, 5);
    AddEditorControl(modeSwitch);
    // Edits the same parameter as the dial, so Drive has two controls in this window.
    field = YDrawTextEdit::Create(this, kFieldRect, kDrive, {0, 0, 0}, 0x12, 0, 0,
                                  YTextEdit::kEditDrag);
    AddEditorControl(field);
    for (std::int64_t channel = 0; channel < 2; ++channel) {
        // Channel 0 starts at 30 and channel 1 at 44; with a height of 9 that leaves a gap of 5
        // between the meters.
        const std::int64_t top = 30 + 14 * channel;
        meters[channel] = YAnimVuMeter::Create(this, {280, top, 289, top + 9}, channel,
                                               GetBitmap(kLed), 8, 9, {});
        AddVuMeter(meters[channel], channel);
    }
    ShowMain();
}

TestEffectEditor::TestEffectEditor(QWidget* parent, const char* name, Qt::WindowFlags flags,
                                   EAssignBlock block, int vuChannels)
    : ZlmEditor(parent, name, flags, block) {
    // The wrapper belongs to the base class, which is fully constructed by now, so its address can
    // be handed out here.
    auto* effect = new YEffect(&wrapper());
    auto* storage = new YJ5VParameterStorage;
    layout_ = new TestEffectLayout(&wrapper());
    // Both lists are set before openToolkit, so they are in place when the window opens; the
    // layout fetches its images by the ids listed there.
    storage->SetIndexInfoList(kIndexInfoList);
    storage->SetBitmapInfoList(kBitmapInfoList);
    wrapper().SetEffect(effect);
    wrapper().SetParameterStorage(storage);
    wrapper().SetGuiEditor(layout_);
    HPX_ParameterDefine defines[kParameters];
    for (std::int64_t i = 0; i < kParameters; ++i) {
        defines[i] = ToParameterDefine(kParamRows[i]);
    }
    const HPX_BankDefine bank = ToBankDefine(kProgram);
    effect->DoSetParameterStorage(storage, defines, &bank, 1, kParameters);
    // The channel count comes from the caller, while the layout creates meters for channels 0 and
    // 1 regardless of it.
    effect->DoCreateVuBuffer(vuChannels);
    effect->DoCreateMidiEvent();
    // Comes last, when the wrapper knows all three objects and the storage has its parameters.
    openToolkit(effect, storage, layout_);
}

TestEffectEditor::~TestEffectEditor() {
    // Called here so that it runs while this class's members still exist, before the base
    // destructor.
    hpxTerm();
}
