/*
 * Shows one tree node and its effect page, and keeps that page in step with the part, the compare
 * state and the memory API. The page is made in the constructor if the window allows it, otherwise
 * on a later selection, and is then brought up to the state stored here. The chosen effect view is
 * stored apart from the page, so it can be loaded before a page exists.
 */
#include "addons/mainEditor/trees/TreeADhBus.h"

#include "addons/mainEditor/contextmenus/CEditEventFilter.h"
#include "addons/mainEditor/contextmenus/CTreeOtherEventFilter.h"
#include "addons/mainEditor/contextmenus/CTreeRadioEventFilter.h"
#include "addons/mainEditor/editors/partcommon/ADhBusEffect.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/trees/TreePageHooks.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

TreeADhBus::TreeADhBus(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* window)
    : CBgFrame_vst_rack_qx(parent), mainEditor(window) {
    setupUi(this);
    hide();
    // The screen slides after the press has been handled.
    if (mainEditor)
        for (QAbstractButton* button : {static_cast<QAbstractButton*>(selectADhBus),
                                        static_cast<QAbstractButton*>(selectADhBusEffect)})
            connect(
                button, &QAbstractButton::pressed, mainEditor,
                [window = mainEditor] { window->screenSlide(); }, Qt::QueuedConnection);
    // The filters must exist before createADhBusEffect below, which hands the edit filter to the
    // page.
    editEventFilter = new CEditEventFilter(mainEditor, this);
    otherEventFilter = new CTreeOtherEventFilter(mainEditor, this);
    installEventFilter(otherEventFilter);
    radioEventFilter = new CTreeRadioEventFilter(mainEditor, this);
    selectADhBus->installEventFilter(radioEventFilter);
    selectADhBusEffect->installEventFilter(radioEventFilter);
    createADhBusEffect();
    currentEditor = effectEditor.data();
}

// The filters are also children of this widget; deleting them here takes them off its child list,
// so they are not deleted twice.
TreeADhBus::~TreeADhBus() {
    delete effectEditor.data();
    delete editEventFilter;
    delete radioEventFilter;
    delete otherEventFilter;
}

void TreeADhBus::createADhBusEffect() {
    // Does nothing when the page is already there, so each selection may call it.
    if (effectEditor || !mainEditor || !mainEditor->checkCreateEditor())
        return;
    effectEditor = new ADhBusEffect(mainEditor);
    initializeEditor(effectEditor);
    TreePageHooks::showEffectSelection(effectEditor, effectSelection);
}

void TreeADhBus::initializeEditor(CPartEditor* editor) {
    TreePageHooks::preparePage(editor, editEventFilter);
    // A page made before the API arrives is only prepared here, and initialize binds it later. One
    // made afterwards gets the API first and then the part.
    if (memApi) {
        editor->initialize(memApi);
        editor->setPart(currentPart);
    }
    updateEditFlag();
    if (compareOn)
        editor->compareMode(true);
}

void TreeADhBus::initialize(J5VIMemAPI_vst_rack_qx* api) {
    memApi = api;
    if (!api)
        return;
    if (effectEditor)
        effectEditor->initialize(api);
    editFlags.create(*api, this);
    updateEditFlag();
}

void TreeADhBus::updateEditFlag() {
    editFlags.show(currentEditor, mainEditor && mainEditor->isVoiceMode());
}

void TreeADhBus::setPart(int part) {
    // A repeated part is dropped before it reaches the page.
    if (part == currentPart)
        return;
    currentPart = part;
    if (effectEditor)
        effectEditor->setPart(part);
}

void TreeADhBus::compareMode(bool on) {
    if (on == compareOn)
        return;
    compareOn = on;
    if (effectEditor)
        effectEditor->compareMode(on);
}

void TreeADhBus::voiceMode(bool) {
    // The argument is ignored: updateEditFlag asks the window for its mode, so the window must
    // have switched before this call.
    updateEditFlag();
}

void TreeADhBus::refresh() {
    if (effectEditor)
        effectEditor->refresh();
}

void TreeADhBus::selected(bool checked) {
    if (!checked) {
        // Taken over on leaving, so a page made anew later opens with the same view.
        effectSelection = TreePageHooks::effectSelectionOf(effectEditor, effectSelection);
        hide();
        return;
    }
    show();
    // Paints at once, before the page is made and handed to the window.
    repaint();
    // Before the window has its memory API the page cannot be bound; the next selection hands
    // it over.
    if (!mainEditor || !mainEditor->memapi())
        return;
    createADhBusEffect();
    currentEditor = effectEditor.data();
    mainEditor->edit(currentEditor);
}

void TreeADhBus::saveState(KeepState& state) const {
    state.effectSelection = TreePageHooks::effectSelectionOf(effectEditor, effectSelection);
}

void TreeADhBus::loadState(const KeepState& state) {
    // Compared with the stored selection, not with what the page shows at the moment.
    if (state.effectSelection == effectSelection)
        return;
    // The saved state comes from the host, and the page has only the chorus and reverb views.
    if (state.effectSelection != EffectSuperClass::EffectChorus &&
        state.effectSelection != EffectSuperClass::EffectReverb)
        return;
    // Stored even when there is no page yet; createADhBusEffect applies it once one is made.
    effectSelection = state.effectSelection;
    TreePageHooks::showEffectSelection(effectEditor, effectSelection);
}

ADhBusEffect* TreeADhBus::effect() const {
    return effectEditor;
}
