/*
 * Turns the checked tab and page buttons into an open page and hands its editor to the window. A
 * press or click runs through groupSelected, which brings the buttons of both groups up to date,
 * to pageSelected, which creates the editor if needed, draws the link line and calls the window's
 * edit. pageSelected does nothing while the tree is inactive, so selected(true) has to come before
 * a page can open. voiceMode switches between the voice and multi layouts, and both groups share
 * one Master FX/EQ editor.
 */
#include "addons/mainEditor/trees/TreeMultiCommon.h"

#include "addons/mainEditor/contextmenus/CEditEventFilter.h"
#include "addons/mainEditor/contextmenus/CTreeOtherEventFilter.h"
#include "addons/mainEditor/contextmenus/CTreeRadioEventFilter.h"
#include "addons/mainEditor/editors/multicommon/MultiCommonControllerAssign.h"
#include "addons/mainEditor/editors/multicommon/MultiCommonEffect.h"
#include "addons/mainEditor/editors/multicommon/MultiCommonMasterFXEQ.h"
#include "addons/mainEditor/editors/multicommon/MultiCommonMicroTuning.h"
#include "addons/mainEditor/editors/multicommon/MultiCommonMultiName.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/trees/TreeLinks.h"
#include "addons/mainEditor/trees/TreePageHooks.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "widgets/frames/CExpress.h"

#include <QKeyEvent>

#include <algorithm>
#include <iterator>
#include <type_traits>

const QColor TreeMultiCommon::LinkLineColor{3, 148, 208, 255};

TreeMultiCommon::TreeMultiCommon(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* window)
    : CBgFrame_vst_rack_qx(parent), mainEditor(window) {
    setupUi(this);
    hide();
    // The layer covers the whole tree because the link's end points are in tree coordinates.
    linkLayer = new CExpress(this);
    linkLayer->setGeometry(rect());
    // Records the image each page button shows. buttonStateChange skips a button whose name would
    // stay the same, so these names have to match the pictures the form starts with.
    imageName = {{selectGlobalSettingsMasterFXEQ, "kolq_txt_inf_mst_fx_eq_off.png"},
                 {selectGlobalSettingsControllerAssign, "kolq_txt_inf_cont_assi_off.png"},
                 {selectGlobalSettingsMicroTuning, "kolq_txt_inf_microtun_off.png"},
                 {selectMultiCommonEffect, "kolq_txt_inf_effect_off.png"},
                 {selectMultiCommonMasterFXEQ, "kolq_txt_inf_mst_fx_eq_off.png"},
                 {selectMultiCommonMultiName, "kolq_txt_inf_mulname_off.png"}};

    const GroupButtons global = groupButtons(GlobalSettingsGroup);
    const GroupButtons multi = groupButtons(MultiCommonGroup);
    QList<QAbstractButton*> buttons;
    for (const GroupButtons& group : {global, multi}) {
        const bool isGlobal = group.tab == global.tab;
        for (CRadioButton_vst_rack_qx* button :
             {group.tab, group.pages[0], group.pages[1], group.pages[2]}) {
            // A press opens the page at once; the click that follows repeats it.
            connect(button, &QAbstractButton::pressed, this, [this, isGlobal] {
                isGlobal ? globalSettingsClicked() : multiCommonClicked();
            });
            connect(button, &QAbstractButton::clicked, this, [this, isGlobal](bool checked) {
                isGlobal ? globalSettingsClicked(checked) : multiCommonClicked(checked);
            });
            buttons.append(button);
        }
    }
    // The screen slides after the press has been handled.
    if (mainEditor)
        for (QAbstractButton* button : buttons + QList<QAbstractButton*>{selectVoiceMode})
            connect(
                button, &QAbstractButton::pressed, mainEditor,
                [window = mainEditor] { window->screenSlide(); }, Qt::QueuedConnection);

    editEventFilter = new CEditEventFilter(mainEditor, this);
    otherEventFilter = new CTreeOtherEventFilter(mainEditor, this);
    installEventFilter(otherEventFilter);
    radioEventFilter = new CTreeRadioEventFilter(mainEditor, this);
    for (QAbstractButton* button : buttons)
        button->installEventFilter(radioEventFilter);
    // Installed last, the tree sees the arrow keys before the context-menu filter.
    for (QAbstractButton* button : buttons + QList<QAbstractButton*>{selectVoiceMode})
        button->installEventFilter(this);

    // Needs editEventFilter, which each page is given as it is prepared. memApi is still null at
    // this point, so these pages get it later from initialize.
    createEditor(multiCommonEffect);
    createEditor(multiCommonMasterFXEQ);
    createEditor(multiCommonControllerAssign);
    createEditor(multiCommonMicroTuning);
    createEditor(multiCommonMultiName);
    voiceMode(false);
    // The tree is inactive here, so this checks the tab and sets the images but hands no page to
    // the window.
    globalSettingsSelected(true);
}

TreeMultiCommon::~TreeMultiCommon() {
    // The pages were made with the window, not this tree, as their argument, so they are deleted
    // by hand. A page already destroyed elsewhere reads as null, and deleting null does nothing.
    // The filters go after the pages that use them.
    delete multiCommonEffect.data();
    delete multiCommonMasterFXEQ.data();
    delete multiCommonControllerAssign.data();
    delete multiCommonMicroTuning.data();
    delete multiCommonMultiName.data();
    delete editEventFilter;
    delete otherEventFilter;
    delete radioEventFilter;
}

// The pages are listed in the order of the page enums, because groupSelected passes the array
// index on as the page number: index 1 of the global group is ControllerAssign, value 1. Every
// group but GlobalSettingsGroup, NoGroup included, gets the multi buttons.
TreeMultiCommon::GroupButtons TreeMultiCommon::groupButtons(Group group) const {
    if (group == GlobalSettingsGroup)
        return {selectGlobalSettings,
                {selectGlobalSettingsMasterFXEQ, selectGlobalSettingsControllerAssign,
                 selectGlobalSettingsMicroTuning}};
    return {selectMultiCommon,
            {selectMultiCommonEffect, selectMultiCommonMasterFXEQ, selectMultiCommonMultiName}};
}

template <class Page> void TreeMultiCommon::createEditor(QPointer<Page>& slot) {
    // A filled slot is left alone, so pageEditor can call this each time a page opens. A page that
    // checkCreateEditor refused in the constructor gets another chance then.
    if (slot || !mainEditor || !mainEditor->checkCreateEditor())
        return;
    slot = new Page(mainEditor);
    initializeEditor(slot);
    // A page made late still starts on the effect view remembered or loaded before it existed.
    if constexpr (std::is_same_v<Page, MultiCommonEffect>)
        TreePageHooks::showEffectSelection(slot, effectSelection);
    if constexpr (std::is_same_v<Page, MultiCommonMicroTuning> ||
                  std::is_same_v<Page, MultiCommonMultiName>)
        TreePageHooks::keepNameEditorMenu(slot, editEventFilter);
}

// Brings a new page level with what the others were told earlier: the API if initialize has run,
// and compare mode if it is on.
void TreeMultiCommon::initializeEditor(CEditor* editor) {
    TreePageHooks::preparePage(editor, editEventFilter);
    if (memApi)
        editor->initialize(memApi);
    updateEditFlag();
    if (compareOn)
        editor->compareMode(true);
}

void TreeMultiCommon::initialize(J5VIMemAPI_vst_rack_qx* api) {
    memApi = api;
    if (!api)
        return;
    for (CEditor* editor : editors())
        if (editor)
            editor->initialize(api);
    editFlags.create(*api, this);
    updateEditFlag();
}

void TreeMultiCommon::updateEditFlag() {
    editFlags.show(currentEditor, voiceOn);
}

void TreeMultiCommon::voiceMode(bool on) {
    voiceOn = on;
    setUpdatesEnabled(false);
    // The next selection opens its page again, even the same one.
    editorGroup = NoGroup;
    setBackgroundPixmap(TreeLinks::image(on ? QStringLiteral("kolq_bak_inf_voi_global.png")
                                            : QStringLiteral("kolq_bak_inf_mul_global.png")));
    selectVoiceMode->setVisible(on);
    selectGlobalSettingsMultiCommon->setVisible(!on);
    treeMultiCommonSelect->setVisible(!on);
    selectGlobalSettingsMasterFXEQ->setVisible(on);
    // Qt unchecks the other auto-exclusive siblings when one is checked. In multi mode this hidden
    // button is taken out of that set, so groupSelected has to uncheck it itself.
    selectGlobalSettingsMasterFXEQ->setAutoExclusive(on);
    // Voice mode has only the global settings: selecting them directly never hands the
    // mixing's pages to the edit area on the way.
    if (on)
        globalSettingsSelected(true);
    setUpdatesEnabled(true);
    if (active) {
        repaint();
        // The flag is raised only while the page is opened again and then put back to its former
        // value, so a caller that had set it keeps its setting.
        const bool keep = mainEditor && mainEditor->keepLibraryOpen;
        if (mainEditor)
            mainEditor->keepLibraryOpen = true;
        selected(true);
        if (mainEditor)
            mainEditor->keepLibraryOpen = keep;
    }
    // The flag display depends on voiceOn, so it is brought up to date even when the tree is
    // inactive.
    updateEditFlag();
}

void TreeMultiCommon::selected(bool checked) {
    // Has to be set before a group is selected below, since pageSelected returns at once while it
    // is false.
    active = checked;
    // Leaving only hides the tree. The edit area is not told, so its page stays there until
    // another one is handed over.
    if (!checked) {
        if (multiCommonPage == Effect)
            rememberEffectSelection();
        hide();
        return;
    }
    // Voice mode counts as the global group whichever tab is checked. With neither tab checked in
    // multi mode the tree shows without opening a page.
    if (voiceOn || selectGlobalSettings->isChecked())
        globalSettingsSelected(true);
    else if (selectMultiCommon->isChecked())
        multiCommonSelected(true);
    show();
}

void TreeMultiCommon::rememberEffectSelection() {
    effectSelection = TreePageHooks::effectSelectionOf(multiCommonEffect, effectSelection);
}

void TreeMultiCommon::globalSettingsSelected(bool checked) {
    groupSelected(GlobalSettingsGroup, checked);
}

void TreeMultiCommon::multiCommonSelected(bool checked) {
    groupSelected(MultiCommonGroup, checked);
}

// A click that leaves the button unchecked is dropped, whereas globalSettingsSelected(false) would
// turn the group's images off.
void TreeMultiCommon::globalSettingsClicked(bool checked) {
    if (checked)
        globalSettingsSelected(true);
}

void TreeMultiCommon::multiCommonClicked(bool checked) {
    if (checked)
        multiCommonSelected(true);
}

void TreeMultiCommon::groupSelected(Group group, bool checked) {
    const GroupButtons buttons = groupButtons(group);
    // A nested call finds updates off already and leaves them off, so only the outermost one, or
    // voiceMode around it, turns painting on again and the steps between are not seen.
    const bool wasOn = updatesEnabled();
    if (wasOn)
        setUpdatesEnabled(false);
    if (checked) {
        // The other group goes off first. That call passes false, so the recursion ends after one
        // level.
        groupSelected(group == GlobalSettingsGroup ? MultiCommonGroup : GlobalSettingsGroup, false);
        buttons.tab->setChecked(true);
        // The global Master FX/EQ page is hidden in multi mode.
        if (group == GlobalSettingsGroup && !voiceOn &&
            selectGlobalSettingsMasterFXEQ->isChecked()) {
            selectGlobalSettingsControllerAssign->setChecked(true);
            // Checking Controller Assign does not uncheck this button, as it is not auto-exclusive
            // in multi mode. Left checked, it would be found first by the page loop below and the
            // hidden page would open.
            selectGlobalSettingsMasterFXEQ->setChecked(false);
        }
        // editorGroup and multiCommonPage still name the page that was open, because pageSelected
        // has not run yet. This is the last moment to keep its view before another page replaces
        // it.
        if (editorGroup == MultiCommonGroup && multiCommonPage == Effect)
            rememberEffectSelection();
    }
    // The images follow the group, not the page: all three buttons of the active group take their
    // "_on" picture, whichever of them is checked.
    for (CRadioButton_vst_rack_qx* page : buttons.pages)
        buttonStateChange(page, checked);
    if (wasOn)
        setUpdatesEnabled(true);
    if (!checked)
        return;
    // The first checked page opens. If none is checked, the window is not called and the edit area
    // keeps what it has.
    for (int page = 0; page < 3; ++page)
        if (buttons.pages[page]->isChecked()) {
            pageSelected(group, page);
            return;
        }
}

// Opens the page without checking its button, and like every page selection has no effect while
// the tree is inactive.
void TreeMultiCommon::editorSelected(GlobalSettingsEditor page) {
    pageSelected(GlobalSettingsGroup, page);
}

void TreeMultiCommon::editorSelected(MultiCommonEditor page) {
    pageSelected(MultiCommonGroup, page);
}

CEditor* TreeMultiCommon::pageEditor(Group group, int page) {
    // Folds both groups into one number: global pages stay 0 to 2, multi pages become 3 to 5. The
    // multi Master FX/EQ page is 1 + 3 = 4 and shares its editor with global page 0. The page has
    // to be 0 to 2, as a global 3 would land on the effect page; pageSelected checks this.
    switch (group == GlobalSettingsGroup ? page : page + 3) {
    case 0:
    case 4:
        createEditor(multiCommonMasterFXEQ);
        return multiCommonMasterFXEQ;
    case 1:
        createEditor(multiCommonControllerAssign);
        return multiCommonControllerAssign;
    case 2:
        createEditor(multiCommonMicroTuning);
        return multiCommonMicroTuning;
    case 3:
        createEditor(multiCommonEffect);
        return multiCommonEffect;
    case 5:
        createEditor(multiCommonMultiName);
        return multiCommonMultiName;
    default:
        return nullptr;
    }
}

void TreeMultiCommon::pageSelected(Group group, int page) {
    if (!active)
        return;
    // A reference to the group's own field, so each group remembers its last page while the other
    // one is open.
    int& stored = group == GlobalSettingsGroup ? globalSettingsPage : multiCommonPage;
    // An editor destroyed elsewhere reads as null here and is made again. voiceMode sets
    // editorGroup to NoGroup to force this branch for an unchanged page.
    if (!currentEditor || editorGroup != group || page != stored) {
        editorGroup = group;
        stored = page;
        const GroupButtons buttons = groupButtons(group);
        if (page >= 0 && page < 3) {
            link(buttons.tab, buttons.pages[page]);
            currentEditor = pageEditor(group, page);
        } else {
            // Two null ends give an empty line, which clears the link from the layer.
            link(nullptr, nullptr);
            currentEditor = nullptr;
        }
    }
    if (mainEditor) {
        updateEditFlag();
        // Called even when the page is unchanged, since another tree may have filled the edit area
        // in the meantime.
        mainEditor->edit(currentEditor);
    }
}

void TreeMultiCommon::buttonStateChange(CRadioButton_vst_rack_qx* button, bool on) {
    // For example, with on set "kolq_txt_inf_effect_off.png" becomes "kolq_txt_inf_effect_on.png".
    // The new name is stored back, so asking for the same state again loads no image.
    const QString name = TreeLinks::switchedImage(imageName.value(button), on);
    if (name == imageName.value(button))
        return;
    button->setCombinedImage(TreeLinks::image(name));
    imageName.insert(button, name);
}

void TreeMultiCommon::link(CRadioButton_vst_rack_qx* tab, CRadioButton_vst_rack_qx* page) {
    // A tab at (10,50), 100 wide and 20 high, starts the line at (110,60). A page button at
    // (150,80), 20 high, ends it at (149,89). The heights differ, so the line turns at x = (110 +
    // 149) / 2 = 129.
    const TreeLinks::Line line = TreeLinks::lineBetween(this, tab, page);
    linkStart = line.start;
    linkEnd = line.end;
    TreeLinks::drawLine(linkLayer, size(), line, LinkLineColor, linkShown);
}

bool TreeMultiCommon::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return CBgFrame_vst_rack_qx::eventFilter(watched, event);
    const GroupButtons global = groupButtons(GlobalSettingsGroup);
    const GroupButtons multi = groupButtons(MultiCommonGroup);
    auto holds = [watched](const GroupButtons& group) {
        return std::find(std::begin(group.pages), std::end(group.pages), watched) !=
               std::end(group.pages);
    };
    auto focus = [](QWidget* target) {
        target->setFocus(Qt::OtherFocusReason);
        // Returning true ends the key press here, so neither the button nor the filters installed
        // earlier handle the arrow as well.
        return true;
    };
    auto firstChecked = [](const GroupButtons& group) -> QWidget* {
        for (CRadioButton_vst_rack_qx* page : group.pages)
            if (page->isChecked())
                return page;
        return nullptr;
    };
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Left goes from a page button back to its group's tab, in multi mode only.
    if (key == Qt::Key_Left && !voiceOn) {
        if (holds(global))
            return focus(global.tab);
        if (holds(multi))
            return focus(multi.tab);
    } else if (key == Qt::Key_Right) {
        QWidget* target = nullptr;
        // Right goes from a tab to the checked page of its group; the voice mode button stands in
        // for the global tab. With no page checked the key is passed on.
        if (watched == global.tab || watched == selectVoiceMode)
            target = firstChecked(global);
        else if (watched == multi.tab)
            target = firstChecked(multi);
        if (target)
            return focus(target);
    }
    return CBgFrame_vst_rack_qx::eventFilter(watched, event);
}

void TreeMultiCommon::compareMode(bool on) {
    // Kept so that a page created while compare mode is on can be told by initializeEditor.
    compareOn = on;
    for (CEditor* editor : editors())
        if (editor)
            editor->compareMode(on);
}

void TreeMultiCommon::refresh() {
    for (CEditor* editor : editors())
        if (editor)
            editor->refresh();
}

void TreeMultiCommon::saveState(KeepState& state) const {
    state.editorGroup = editorGroup;
    state.globalSettingsPage = globalSettingsPage;
    state.multiCommonPage = multiCommonPage;
    // Asks the page itself, as its view may have changed since effectSelection was last stored.
    state.effectSelection = TreePageHooks::effectSelectionOf(multiCommonEffect, effectSelection);
}

void TreeMultiCommon::loadState(const KeepState& state) {
    // setChecked emits neither pressed nor clicked, so restoring the buttons opens nothing by
    // itself; selected(true) further down opens the final page once. Voice mode ignores the stored
    // group, and values that match no enum entry leave the buttons alone.
    if (state.editorGroup != editorGroup && !voiceOn) {
        if (state.editorGroup == MultiCommonGroup)
            selectMultiCommon->setChecked(true);
        else if (state.editorGroup == GlobalSettingsGroup)
            selectGlobalSettings->setChecked(true);
    }
    if (state.globalSettingsPage != globalSettingsPage) {
        if (state.globalSettingsPage == MicroTuning)
            selectGlobalSettingsMicroTuning->setChecked(true);
        else if (state.globalSettingsPage == ControllerAssign)
            selectGlobalSettingsControllerAssign->setChecked(true);
        else if (state.globalSettingsPage == GlobalMasterFXEQ)
            (voiceOn ? selectGlobalSettingsMasterFXEQ : selectGlobalSettingsControllerAssign)
                ->setChecked(true);
    }
    if (state.multiCommonPage != multiCommonPage) {
        if (state.multiCommonPage == MultiName)
            selectMultiCommonMultiName->setChecked(true);
        else if (state.multiCommonPage == MultiMasterFXEQ)
            selectMultiCommonMasterFXEQ->setChecked(true);
        else if (state.multiCommonPage == Effect)
            selectMultiCommonEffect->setChecked(true);
    }
    // An inactive tree keeps only the checked buttons, and its next selected(true) opens the page
    // they name.
    if (active)
        selected(true);
    // The saved state comes from the host, and the page has only the chorus and reverb views.
    if (state.effectSelection != effectSelection &&
        (state.effectSelection == EffectSuperClass::EffectChorus ||
         state.effectSelection == EffectSuperClass::EffectReverb)) {
        effectSelection = state.effectSelection;
        TreePageHooks::showEffectSelection(multiCommonEffect, effectSelection);
    }
}

// An entry is null while its page has not been made or once it has been destroyed, so callers test
// each one.
std::array<CEditor*, 5> TreeMultiCommon::editors() const {
    return {multiCommonEffect, multiCommonMasterFXEQ, multiCommonControllerAssign,
            multiCommonMicroTuning, multiCommonMultiName};
}

MultiCommonEffect* TreeMultiCommon::effectPage() const {
    return multiCommonEffect;
}

// The same editor whichever group opened it; null until it is created.
MultiCommonMasterFXEQ* TreeMultiCommon::masterPage() const {
    return multiCommonMasterFXEQ;
}
