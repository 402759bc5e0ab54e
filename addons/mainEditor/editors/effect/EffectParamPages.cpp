#include "addons/mainEditor/editors/effect/EffectParamPages.h"

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "widgets/frames/CExpress.h"

namespace {

const char* const kPartCommon = ":/img/editor/kolq_bak_efc_detail_par_com.png";
const char* const kPartKnobs = ":/img/editor/kolq_bak_efc_detail_par_knob.png";
const char* const kMultiCommon = ":/img/editor/kolq_bak_efc_detail_mul_com.png";
const char* const kMultiKnobs = ":/img/editor/kolq_bak_efc_detail_mul_knob.png";
const char* const kHeaderA = ":/img/editor/kolq_bar_efc_ins_a.png";
const char* const kHeaderB = ":/img/editor/kolq_bar_efc_ins_b.png";

QPixmap image(const char* path) {
    return path ? QPixmap(QLatin1String(path)) : QPixmap();
}

// Sets the page's images and block, and lists the add-ons of its kind of block in the table's
// order.
void setUp(EffectParamSuperClass* page, const char* background, const char* panel,
           const char* header, const char* block, effect_addons::Block kind) {
    page->setBackgroundPixmap(image(background));
    page->effectParamBackground->setBackgroundPixmap(image(panel));
    if (header)
        page->effectTitleLabel->setBackgroundPixmap(image(header));
    page->setElement(QLatin1String(block));
    for (const effect_addons::Entry* e = effect_addons::begin(); e != effect_addons::end(); ++e) {
        const auto& use = e->blocks[kind];
        if (use.subId != 0)
            page->appendAddOn(use.type, effect_addons::announcedIdentifier(e->identifier),
                              use.subId);
    }
}

void setHeaderForBlock(EffectParamSuperClass* page, int block) {
    if (block == 0 || block == 1)
        page->effectTitleLabel->setBackgroundPixmap(image(block == 1 ? kHeaderB : kHeaderA));
}

void setVoiceImages(EffectParamSuperClass* page, bool voice) {
    page->setBackgroundPixmap(image(voice ? kPartCommon : kMultiCommon));
    page->effectParamBackground->setBackgroundPixmap(image(voice ? kPartKnobs : kMultiKnobs));
}

} // namespace

EffectParamPartInsertion::EffectParamPartInsertion(QWidget* parent)
    : EffectParamSuperClass(parent) {
    setUp(this, kPartCommon, kPartKnobs, kHeaderA, "FCkVoiceInsertionBlockParam16",
          effect_addons::PartInsertion);
}

void EffectParamPartInsertion::setPartBlock(int part, int block) {
    if (part == currentPart && block == currentBlock)
        return;
    if (block != currentBlock) {
        currentBlock = block;
        setHeaderForBlock(this, block);
    }
    currentPart = part;
    if (memAPI()) {
        rebinding = true;
        memAPI()->MAPI_assignServerPartBlock(this, part, block);
        rebinding = false;
    }
    typeChange();
}

void EffectParamPartInsertion::assignAddOn() {
    if (memAPI() && addOnEditor())
        memAPI()->MAPI_assignServerPartBlock(addOnEditor(), currentPart, currentBlock);
}

EffectParamADInsertion::EffectParamADInsertion(QWidget* parent) : EffectParamSuperClass(parent) {
    setUp(this, kMultiCommon, kMultiKnobs, kHeaderA, "FDkMultiInsertionBlockParam16",
          effect_addons::AudioInputInsertion);
}

void EffectParamADInsertion::setBlock(int block) {
    if (block == currentBlock)
        return;
    currentBlock = block;
    setHeaderForBlock(this, block);
    if (memAPI()) {
        rebinding = true;
        memAPI()->MAPI_assignServerBlock(this, block);
        rebinding = false;
    }
}

void EffectParamADInsertion::assignAddOn() {
    if (memAPI() && addOnEditor())
        memAPI()->MAPI_assignServerBlock(addOnEditor(), currentBlock);
}

EffectParamChorus::EffectParamChorus(QWidget* parent) : EffectParamSuperClass(parent) {
    setUp(this, kMultiCommon, kMultiKnobs, ":/img/editor/kolq_bar_efc_cho.png",
          "00kMultiChorusParam16", effect_addons::Chorus);
}

void EffectParamChorus::voiceMode(bool voice) {
    setVoiceImages(this, voice);
}

EffectParamReverb::EffectParamReverb(QWidget* parent) : EffectParamSuperClass(parent) {
    setUp(this, kMultiCommon, kMultiKnobs, ":/img/editor/kolq_bar_efc_rev.png",
          "00kMultiReverbParam16", effect_addons::Reverb);
}

void EffectParamReverb::voiceMode(bool voice) {
    setVoiceImages(this, voice);
}

EffectParamMaster::EffectParamMaster(QWidget* parent) : EffectParamSuperClass(parent) {
    setUp(this, nullptr, kMultiKnobs, nullptr, "00kMultiMasterEffectParam16",
          effect_addons::Master);
    effectAddOnBackground->setBackgroundPixmap(
        image(":/img/editor/kolq_bak_efc_detail_mul_zlm.png"));
}
