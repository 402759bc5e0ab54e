#include "addons/mainEditor/trees/TreePageHooks.h"

#include "addons/mainEditor/editors/effect/EffectSuperClass.h"
#include "widgets/text/CNameEditor.h"

namespace TreePageHooks {

void keepNameEditorMenu(QWidget* page, QObject* filter) {
    if (!page || !filter)
        return;
    if (auto* name = page->findChild<CNameEditor_vst_rack_qx*>())
        name->removeEventFilter(filter);
}

int effectSelectionOf(const QWidget* page, int fallback) {
    const auto* effect = qobject_cast<const EffectSuperClass*>(page);
    if (!effect || effect->selection() == EffectSuperClass::kNoSelection)
        return fallback;
    return effect->selection();
}

void showEffectSelection(QWidget* page, int selection) {
    auto* effect = qobject_cast<EffectSuperClass*>(page);
    if (effect && selection >= EffectSuperClass::EffectInsertionA &&
        selection <= EffectSuperClass::EffectReverb)
        effect->effectSelect(static_cast<EffectSuperClass::EffectSelect>(selection));
}

} // namespace TreePageHooks
