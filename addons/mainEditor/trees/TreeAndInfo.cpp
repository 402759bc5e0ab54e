/*
 * Builds the three trees at one spot of the pane, passes window-wide calls such as refresh,
 * compareMode and voiceMode on to them, and keeps which tree is selected. The setters that pick a
 * tree go through select, which shows that tree, hides the other two and, on request, tells the
 * window. saveState and loadState pack the choice and the trees' own states into one fixed-size
 * block. infoVisible mirrors the info button into the preferences, which it can reach only once
 * initialize has supplied the memory API.
 */
#include "addons/mainEditor/trees/TreeAndInfo.h"

#include "addons/mainEditor/contextmenus/CTreeOtherEventFilter.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/memapi/MemAPIConstants.h"
#include "console/memapi/UserPreferences.h"
#include "genericeditor/IPrefsQuery.h"

#include <cstring>

namespace {

constexpr QPoint kTreePosition{0, 31};

} // namespace

TreeAndInfo::TreeAndInfo(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* window)
    : CBgFrame_vst_rack_qx(parent), mainEditor(window) {
    setupUi(this);
    infoGuard = info;
    treeMultiCommon = new TreeMultiCommon(this, window);
    treePart = new TreePart(this, window);
    treeADhBus = new TreeADhBus(this, window);
    for (QWidget* tree : {static_cast<QWidget*>(treeMultiCommon), static_cast<QWidget*>(treePart),
                          static_cast<QWidget*>(treeADhBus)})
        tree->move(kTreePosition);
    // toggled fires only on a change, so a stored preference equal to the button's present state
    // leaves the info line as it is.
    connect(infoButton, &QAbstractButton::toggled, this, &TreeAndInfo::infoVisible);
    otherEventFilter = new CTreeOtherEventFilter(window, this);
    if (window)
        installEventFilter(otherEventFilter);
}

TreeAndInfo::~TreeAndInfo() {
    // The controls that go with the trees tell the window to hide the info line as they go; it
    // must find no line by then, and the trees go first, while the pane is still whole.
    infoGuard = nullptr;
    delete treeMultiCommon;
    delete treePart;
    delete treeADhBus;
    delete otherEventFilter;
}

QAbstractButton* TreeAndInfo::slideButton() const {
    return slideScreenButton;
}

void TreeAndInfo::showSlideMoving(bool moving) {
    // Columns of the slide button's combined image: 0 resting, 1 moving.
    slideScreenButton->setCurrentImage(moving ? 1 : 0);
}

void TreeAndInfo::initialize(J5VIMemAPI_vst_rack_qx* api) {
    memApi = api;
    // A null API is stored, which stops infoVisible from saving, but the trees keep the one they
    // were given before.
    if (!api)
        return;
    api->MAPI_assignServer(slideScreenButton, -1, -1, -1);
    treeMultiCommon->initialize(api);
    treePart->initialize(api);
    treeADhBus->initialize(api);
    // Runs infoVisible through toggled when the state changes; the value then equals the stored
    // one, so nothing is written back.
    if (IPrefsQuery* prefs = api->MAPI_prefs())
        infoButton->setChecked(prefs->getProperty(kInfoVisiblePreference).toInt() != 0);
}

void TreeAndInfo::refresh() {
    treeMultiCommon->refresh();
    treePart->refresh();
    treeADhBus->refresh();
}

void TreeAndInfo::forceUpdatesEnabled() {
    treeMultiCommon->setUpdatesEnabled(true);
    treePart->setUpdatesEnabled(true);
    treeADhBus->setUpdatesEnabled(true);
}

void TreeAndInfo::select(SelectedTree tree, bool tellWindow) {
    switch (tree) {
    case MultiCommonTree:
        treeMultiCommon->selected(true);
        treePart->selected(false);
        treeADhBus->selected(false);
        break;
    case PartTree:
        treePart->selected(true);
        treeMultiCommon->selected(false);
        treeADhBus->selected(false);
        break;
    case ADhBusTree:
        treeADhBus->selected(true);
        treeMultiCommon->selected(false);
        treePart->selected(false);
        break;
    case NoTree:
        return;
    }
    // Set after the trees have switched, so code that calls currentTree() during the switch still
    // gets the previous tree.
    selectedTree = tree;
    if (tellWindow && mainEditor) {
        mainEditor->lastArea = MainEditorIEditorExtensions_vst_rack_qx::AreaTree;
        mainEditor->updateMenuEnable(false);
    }
}

void TreeAndInfo::setMultiCommon() {
    if (selectedTree != MultiCommonTree)
        select(MultiCommonTree, true);
}

void TreeAndInfo::setPart(int part) {
    // Passed on even when the part tree is up already, as the part may differ; only the switch of
    // trees is skipped. It comes before select, so the tree has its part by the time it shows.
    treePart->setPart(part);
    if (selectedTree != PartTree)
        select(PartTree, true);
}

void TreeAndInfo::setADhBus(int part) {
    treeADhBus->setPart(part);
    if (selectedTree != ADhBusTree)
        select(ADhBusTree, true);
}

void TreeAndInfo::compareMode(bool on) {
    treeMultiCommon->compareMode(on);
    treePart->compareMode(on);
    treeADhBus->compareMode(on);
}

void TreeAndInfo::voiceMode(bool on) {
    treeMultiCommon->voiceMode(on);
    treePart->voiceMode(on);
    treeADhBus->voiceMode(on);
}

void TreeAndInfo::arpeggioLibraryOpen(bool on) {
    treePart->arpeggioLibraryOpen(on);
}

void TreeAndInfo::waveLibraryOpen(bool on, int element) {
    treePart->waveLibraryOpen(on, element);
}

bool TreeAndInfo::canCopy() const {
    return selectedTree == PartTree && treePart->canCopy();
}

bool TreeAndInfo::canPaste() const {
    return selectedTree == PartTree && treePart->canPaste();
}

void TreeAndInfo::doCopy() {
    if (selectedTree == PartTree)
        treePart->doCopy();
}

void TreeAndInfo::doPaste() {
    if (selectedTree == PartTree)
        treePart->doPaste();
}

void TreeAndInfo::saveState(KeepState& state) const {
    KeepStateInts ints;
    // The 13 ints are one for the selected tree, four for the multi-common tree, seven for the
    // part tree and one for the audio-input tree. A field added to any of them changes the size,
    // and loadState then ignores blocks saved before.
    ints.selectedTree = selectedTree;
    treeMultiCommon->saveState(ints.multiCommon);
    treePart->saveState(ints.part);
    treeADhBus->saveState(ints.adhBus);
    state = KeepState(reinterpret_cast<const char*>(&ints), kStateSize);
}

void TreeAndInfo::loadState(const KeepState& state) {
    if (state.size() != kStateSize)
        return;
    KeepStateInts ints;
    std::memcpy(&ints, state.constData(), kStateSize);
    // The trees take their states before select runs, so the one that is shown opens on its
    // restored page.
    treeMultiCommon->loadState(ints.multiCommon);
    treePart->loadState(ints.part);
    treeADhBus->loadState(ints.adhBus);
    // A stored 3 leaves NoTree here whichever tree is on screen, so the next setter goes through
    // select even for that tree.
    selectedTree = ints.selectedTree;
    if (selectedTree >= MultiCommonTree && selectedTree <= ADhBusTree)
        select(static_cast<SelectedTree>(selectedTree), false);
}

void TreeAndInfo::infoVisible(bool on) {
    info->setVisible(on);
    // Without an API or preferences the line still follows the button, but the choice is not kept.
    IPrefsQuery* prefs = memApi ? memApi->MAPI_prefs() : nullptr;
    if (!prefs)
        return;
    if ((prefs->getProperty(kInfoVisiblePreference).toInt() != 0) == on)
        return;
    prefs->setProperty(kInfoVisiblePreference, on ? 1 : 0);
    UserPreferences::write(prefs);
}
