/*
 * Runs the steps a tree needs on its pages: preparing a new page, reading or setting an effect
 * page's sub-view, and turning three notifier values into visible edit marks. preparePage puts the
 * filter on the page before keepNameEditorMenu takes it off the name editor, so they must run in
 * that order. EditFlagNotifiers::create fills the three pointers that show hands to showEditFlags.
 */
#include "addons/mainEditor/trees/TreePageHooks.h"

#include "addons/mainEditor/editors/effect/EffectSuperClass.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "utilities/text/FontFunctions.h"
#include "widgets/frames/CExpress.h"
#include "widgets/text/CNameEditor.h"

namespace TreePageHooks {

void preparePage(CEditor* page, QObject* filter) {
    NS_Utilities_vst_rack_qx::adjustFont(page);
    MainEditorIEditorExtensions_vst_rack_qx::eventFilterInstall(page, filter);
}

void keepNameEditorMenu(QWidget* page, QObject* filter) {
    if (!page || !filter)
        return;
    if (QWidget* name = searchObject<CNameEditor_vst_rack_qx>(page))
        name->removeEventFilter(filter);
}

int effectSelectionOf(const QWidget* page, int fallback) {
    const auto* effect = qobject_cast<const EffectSuperClass*>(page);
    // A failed cast covers a null page as well as a page of another class, so both end in the
    // fallback.
    if (!effect || effect->selection() == EffectSuperClass::kNoSelection)
        return fallback;
    return effect->selection();
}

void showEffectSelection(QWidget* page, int selection) {
    auto* effect = qobject_cast<EffectSuperClass*>(page);
    // The range is tested before the cast, so a number outside the enum, such as -1, never reaches
    // effectSelect.
    if (effect && selection >= EffectSuperClass::EffectInsertionA &&
        selection <= EffectSuperClass::EffectReverb)
        effect->effectSelect(static_cast<EffectSuperClass::EffectSelect>(selection));
}

void showEditFlags(CEditor* editor, const CSimpleNotifier* all, const CSimpleNotifier* global,
                   const CSimpleNotifier* multi, bool voiceMode) {
    if (!editor || !all || !global || !multi)
        return;
    editor->fileEditFlag()->setVisible(all->getValue() != 0);
    editor->globalEditFlag()->setVisible(global->getValue() != 0);
    editor->multiEditFlag()->setVisible(!voiceMode && multi->getValue() != 0);
}

void EditFlagNotifiers::create(J5VIMemAPI_vst_rack_qx& api, QObject* receiver) {
    // The slot is named by text, with the leading 1 that Qt's SLOT macro adds. The compiler can't
    // check it, so a receiver that renames updateEditFlag() needs a change here too.
    all = CSimpleNotifier::Create(api, receiver, QStringLiteral("FEkEditFlag/kAll"), 0,
                                  "1updateEditFlag()");
    global = CSimpleNotifier::Create(api, receiver, QStringLiteral("FEkEditFlag/kGlobal"), 0,
                                     "1updateEditFlag()");
    multi = CSimpleNotifier::Create(api, receiver, QStringLiteral("FEkEditFlag/kMulti"), 0,
                                    "1updateEditFlag()");
}

void EditFlagNotifiers::show(CEditor* editor, bool voiceMode) const {
    showEditFlags(editor, all, global, multi, voiceMode);
}

} // namespace TreePageHooks
