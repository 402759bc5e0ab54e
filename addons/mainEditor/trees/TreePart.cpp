// The part tree's construction, binding to the memory API, voice type, drum key, edit flags,
// compare masks, keyboard moves and saved state.
#include "addons/mainEditor/trees/TreePart.h"

#include "addons/mainEditor/contextmenus/CEditEventFilter.h"
#include "addons/mainEditor/contextmenus/CTreeOtherEventFilter.h"
#include "addons/mainEditor/contextmenus/CTreeRadioEventFilter.h"
#include "addons/mainEditor/editors/base/CElementEditor.h"
#include "addons/mainEditor/editors/base/FollowingCaption.h"
#include "addons/mainEditor/editors/element/ElementAll.h"
#include "addons/mainEditor/editors/element/ElementOscillatorPitch.h"
#include "addons/mainEditor/editors/partcommon/PartCommonArpeggiator.h"
#include "addons/mainEditor/shell/CompareColors.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/trees/TreePageHooks.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/vocabulary/DeviceAddresses.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "widgets/frames/CExpress.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QWheelEvent>

const QColor TreePart::LinkLineColor{3, 148, 208, 255};
const QColor TreePart::DrumKeySelectColor{3, 148, 208, 255};
const QRect TreePart::EditorSelectRect{8, 0, 124, 16};
const QRect TreePart::EditorSelectSubRect{0, 0, 124, 16};

TreePart::TreePart(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* window)
    : CBgFrame_vst_rack_qx(parent), mainEditor(window) {
    // Creates the widgets that the rest of the constructor moves, hides and connects, so it has to
    // come first.
    setupUi(this);
    // The tree starts out looking like a normal voice outside voice mode. voiceMode() later swaps
    // the common and control set labels, and updateVoiceChange() swaps the normal and drum
    // widgets.
    labelVoiceCommon->hide();
    showFollowingCaptions(this, TreeLinks::imagePath(QStringLiteral("kolq_bak_inf_par_com.png")));
    labelPartCommonControlSet->hide();
    treeDrumKeyFilterSelect->hide();
    treeDrumKeyAmplitudeSelect->hide();
    QFont keyFont = labelDrumKey->font();
    keyFont.setPixelSize(7);
    labelDrumKey->setFont(keyFont);

    // The two masks are plain labels with the geometry of the switches they cover.
    // updateCompareMask() paints and shows one of them while compare is on; until then both stay
    // hidden.
    normalSwitchMask = new QLabel(this);
    normalSwitchMask->setGeometry(elementSwitchNormal->geometry());
    normalSwitchMask->hide();
    normalSwitchMask->raise();
    drumSwitchMask = new QLabel(this);
    drumSwitchMask->setGeometry(elementSwitchDrum->geometry());
    drumSwitchMask->hide();
    drumSwitchMask->raise();
    linkLayer = new CExpress(this);
    linkLayer->setGeometry(rect());
    flashLabel = new QLabel(this);
    flashLabel->hide();

    selectDrum->hide();
    // Deleting a child widget also takes it out of its parent's child list, so the tree won't
    // delete it a second time. The pointer is cleared because the member outlives the widget.
    delete selectSample;
    selectSample = nullptr;
    linkedElementButton = selectElement1;
    CRadioButton_vst_rack_qx* tabs[] = {selectElement1, selectElement2, selectElement3,
                                        selectElement4, selectElement5, selectElement6,
                                        selectElement7, selectElement8};
    // The file numbers start at 1 while the index starts at 0: n = 0 gives
    // kolq_nsw_inf_tab_off_1.png and n = 7 gives kolq_nsw_inf_tab_off_8.png.
    for (int n = 0; n < 8; ++n)
        imageName.insert(tabs[n], QStringLiteral("kolq_nsw_inf_tab_off_%1.png").arg(n + 1));
    // Pairs a control with the name of its "off" picture. The normal and drum variants of the
    // filter and amplitude entries share one picture, so a renamed file may need changing in two
    // rows.
    const struct {
        QObject* control;
        const char* image;
    } images[] = {{selectPartCommonGeneral, "kolq_txt_inf_general_off.png"},
                  {selectPartCommonArpeggiator, "kolq_txt_inf_arp_off.png"},
                  {selectPartCommonLFO, "kolq_txt_inf_lfo_off.png"},
                  {selectPartCommonEffect, "kolq_txt_inf_effect_off.png"},
                  {selectElementOscillatorPitch, "kolq_txt_inf_osc_pitch_off.png"},
                  {selectElementFilter, "kolq_txt_inf_filter_off.png"},
                  {selectElementAmplitude, "kolq_txt_inf_amp_off.png"},
                  {selectElementLFOEQ, "kolq_txt_inf_lfo_eq_off.png"},
                  {selectElementFilterTypeFEG, "kolq_txt_inf_type_feg_off.png"},
                  {treeDrumKeyFilterSelect, "kolq_txt_inf_type_feg_off.png"},
                  {selectElementFilterScale, "kolq_txt_inf_scale_off.png"},
                  {selectElementAmplitudeScale, "kolq_txt_inf_scale_off.png"},
                  {selectElementAmplitudeLevelPanAEG, "kolq_txt_inf_levpanaeg_off.png"},
                  {treeDrumKeyAmplitudeSelect, "kolq_txt_inf_levpanaeg_off.png"},
                  {labelPartCommonRcvControlSet, "kolq_txt_inf_rcv_ctrlset_off.png"},
                  {labelPartCommonControlSet, "kolq_txt_inf_ctrlset_off.png"}};
    for (const auto& entry : images)
        imageName.insert(entry.control, QLatin1String(entry.image));

    // Each button reports its press (the plain slot) and its click (the bool slot).
    using Slot = void (TreePart::*)(bool);
    // pressed carries no argument, so the lambda passes a fixed true, while clicked hands over the
    // button's own checked state. One full mouse click therefore runs the slot twice, at press and
    // at release, and the slots have to bear that.
    auto wire = [this](QAbstractButton* button, Slot slot) {
        connect(button, &QAbstractButton::pressed, this, [this, slot] { (this->*slot)(true); });
        connect(button, &QAbstractButton::clicked, this, slot);
    };
    wire(selectNormalPartCommon, &TreePart::partCommonSelectClicked);
    wire(selectDrumPartCommon, &TreePart::partCommonSelectClicked);
    // The casts give the braced list a single element type; with two different button classes the
    // loop wouldn't compile.
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(selectNormalElement),
                                    static_cast<QAbstractButton*>(selectDrumKey)})
        wire(button, &TreePart::partElementSelectClicked);
    for (CRadioButton_vst_rack_qx* tab : tabs)
        wire(tab, &TreePart::partElementSelectClicked);
    wire(selectNormalElementAll, &TreePart::partElementAllClicked);
    for (QAbstractButton* button :
         {selectPartCommonGeneral, selectPartCommonArpeggiator, selectPartCommonControlSet,
          selectPartCommonLFO, selectPartCommonEffect})
        wire(button, &TreePart::partCommonEditorClicked);
    for (QAbstractButton* button : {selectElementOscillatorPitch, selectElementFilter,
                                    selectElementAmplitude, selectElementLFOEQ})
        wire(button, &TreePart::partElementEditorClicked);
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(selectElementFilterTypeFEG),
                                    static_cast<QAbstractButton*>(selectElementFilterScale),
                                    static_cast<QAbstractButton*>(selectDrumKeyFilterTypeFEG)})
        wire(button, &TreePart::partElementFilterClicked);
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(selectElementAmplitudeLevelPanAEG),
          static_cast<QAbstractButton*>(selectElementAmplitudeScale),
          static_cast<QAbstractButton*>(selectDrumKeyAmplitudeLevelPanAEG)})
        wire(button, &TreePart::partElementAmplitudeClicked);

    QList<QAbstractButton*> navigation = {selectNormalPartCommon,
                                          selectDrumPartCommon,
                                          selectDrumKey,
                                          selectNormalElementAll,
                                          selectPartCommonGeneral,
                                          selectPartCommonArpeggiator,
                                          selectPartCommonControlSet,
                                          selectPartCommonLFO,
                                          selectPartCommonEffect,
                                          selectElementOscillatorPitch,
                                          selectElementFilter,
                                          selectElementAmplitude,
                                          selectElementLFOEQ,
                                          selectElementFilterTypeFEG,
                                          selectElementFilterScale,
                                          selectElementAmplitudeLevelPanAEG,
                                          selectElementAmplitudeScale,
                                          selectDrumKeyFilterTypeFEG,
                                          selectDrumKeyAmplitudeLevelPanAEG};
    for (CRadioButton_vst_rack_qx* tab : tabs)
        navigation.append(tab);
    // The screen slides after the press has been handled.
    if (mainEditor)
        for (QAbstractButton* button : navigation)
            connect(
                button, &QAbstractButton::pressed, mainEditor,
                [window = mainEditor] { window->screenSlide(); }, Qt::QueuedConnection);
    // clicked comes from a user's click and not from setChecked, so only a click moves the focus
    // to the spin box. toggled follows setChecked too, which keeps the key's background right when
    // loadState() checks the button.
    connect(selectDrumKey, &QAbstractButton::clicked, this, &TreePart::clickDrumKey);
    connect(selectDrumKey, &QAbstractButton::toggled, this, &TreePart::toggleDrumKey);

    editEventFilter = new CEditEventFilter(mainEditor, this);
    otherEventFilter = new CTreeOtherEventFilter(mainEditor, this);
    radioEventFilter = new CTreeRadioEventFilter(mainEditor, this);
    installEventFilter(otherEventFilter);
    // Added only after the slide connections were made: this button gets the event filters below
    // like the others, but pressing it doesn't slide the screen.
    navigation.append(selectNormalElement);
    for (QAbstractButton* button : navigation)
        button->installEventFilter(radioEventFilter);
    // Installed last, the tree sees the keys before the context-menu filter.
    for (QAbstractButton* button : navigation)
        if (button != selectNormalElementAll && button != selectDrumKeyFilterTypeFEG &&
            button != selectDrumKeyAmplitudeLevelPanAEG)
            button->installEventFilter(this);

    // The edit filter must exist by now, because initializeEditor() installs it on each page that
    // is created here.
    for (int i = 0; i < kTreePageCount; ++i)
        createEditor(static_cast<TreePage>(i));
    selected(true);
}

TreePart::~TreePart() {
    // Qt drops a destroyed filter from the objects it was installed on, so the pages can outlive
    // it for the moment it takes to delete them.
    delete editEventFilter;
    editEventFilter = nullptr;
    // The entries are guarded pointers, so a page already destroyed elsewhere reads as null and
    // its delete does nothing. Deleting the pages in the destructor's body also matters: each
    // one's destroyed signal runs assignRelease(), which still needs the two maps.
    for (QPointer<CPartEditor>& editor : editors)
        delete editor.data();
    delete otherEventFilter;
    delete radioEventFilter;
}

// Without a main editor the answer is false.
bool TreePart::checkSystemResources() const {
    return mainEditor && mainEditor->checkSystemResources();
}

// Can be called again for the same page: an existing page is returned untouched. The result is
// null when there is no window, when this kind has no create function, or when the window refuses
// a new editor, so callers have to test it.
CPartEditor* TreePart::createEditor(TreePage which) {
    QPointer<CPartEditor>& slot = editors[static_cast<int>(which)];
    const TreePageKind& kind = treePageKind(which);
    if (slot || !mainEditor || !kind.create || !mainEditor->checkCreateEditor())
        return slot;
    slot = kind.create(mainEditor);
    initializeEditor(slot);
    // Follow-up work for single pages, done after initializeEditor() has put the filter on all
    // their widgets. The effect page also receives the remembered sub-view here, which is how a
    // selection loaded before the page existed still takes effect.
    if (which == TreePage::PartCommonGeneral)
        TreePageHooks::keepNameEditorMenu(slot, editEventFilter);
    else if (which == TreePage::PartCommonEffect)
        TreePageHooks::showEffectSelection(slot, effectSelection);
    return slot;
}

void TreePart::initializeEditor(CPartEditor* editor) {
    TreePageHooks::preparePage(editor, editEventFilter);
    // A page made before the memory API is known is left unbound here; initialize() goes through
    // the existing pages and binds them later.
    if (memApi) {
        editor->initialize(memApi);
        assign(editor, true);
    }
    updateEditFlag();
    // compareMode() returns early when the mode doesn't change, so a page created while compare is
    // on would miss it without this call.
    if (compareOn)
        editor->compareMode(true);
}

void TreePart::initialize(J5VIMemAPI_vst_rack_qx* api) {
    // Stored even when null: the binding methods test memApi and then do nothing, so a tree
    // without an API keeps its part number but binds no page.
    memApi = api;
    if (!api)
        return;
    api->MAPI_assignServer(spinDrumKey, -1, -1, -1);
    for (CPartEditor* editor : editors)
        if (editor) {
            editor->initialize(api);
            assign(editor, true);
        }
    // This notifier is created on channel 0 and isn't moved by setPart(), unlike the voice flag
    // and voice change notifiers below, which start on the current part.
    drumKeyNotifier = CSimpleNotifier::Create(
        *api, this, QStringLiteral("00kEditorState/kSelectElement"), 0, "1updateDrumKey()");
    // Called directly so that the key label, the drum switch and a current element page match the
    // key now, not only after its next change.
    updateDrumKey();
    editFlagAllNotifier = CSimpleNotifier::Create(*api, this, QStringLiteral("FEkEditFlag/kAll"), 0,
                                                  "1updateEditFlag()");
    editFlagGlobalNotifier = CSimpleNotifier::Create(
        *api, this, QStringLiteral("FEkEditFlag/kGlobal"), 0, "1updateEditFlag()");
    editFlagMultiNotifier = CSimpleNotifier::Create(
        *api, this, QStringLiteral("FEkEditFlag/kMulti"), 0, "1updateEditFlag()");
    editFlagVoiceNotifier = CSimpleNotifier::Create(
        *api, this, QStringLiteral("FEkEditFlag/kVoice"), currentPart, "1updateEditFlag()");
    updateEditFlag();
    voiceChangeNotifier =
        CSimpleNotifier::Create(*api, this, QStringLiteral("FEkEditorState/kVoiceChange"),
                                currentPart, "1updateVoiceChange()");
    voiceChangeNotifier->setAlwaysUpdate(true);
    // Not forced: the tree is rebuilt only if the current part's voice type differs from the one
    // shown. updateVoiceChange() also ends by releasing held updates, unless a voice change is
    // still running.
    updateVoiceChange(false);
}

void TreePart::refresh() {
    for (CPartEditor* editor : editors)
        if (editor)
            editor->refresh();
}

// The element number an element page has to edit. In a drum voice it is the selected key, so a
// notifier value of 36 gives 36. In a normal voice it is the zero-based tab, so the third tab
// gives 2. Before the key notifier exists, a drum voice falls back on the tab as well.
int TreePart::boundElement() const {
    return drumVoice && drumKeyNotifier ? drumKeyNotifier->getValue() : currentElement;
}

void TreePart::assign(CPartEditor* editor, bool force) {
    // An element editor is a part editor too, so the narrower class is tried first. Taken as a
    // plain part editor, it would get its part but not its element.
    if (auto* element = qobject_cast<CElementEditor*>(editor))
        assignElementEditor(element, force);
    else
        assignPartEditor(editor, force);
}

void TreePart::setEditorPartElement() {
    auto* editor = qobject_cast<CPartEditor*>(currentEditor.data());
    if (!editor)
        return;
    // Has to be a named local: it lives until the function returns and so spans the assign call,
    // where an unnamed temporary would be gone before it.
    CEditor::LateUpdater late(editor);
    assign(editor, false);
}

void TreePart::assignPartEditor(CPartEditor* editor, bool force) {
    if (!memApi || !editor)
        return;
    // A page that was never bound reads as -1, which differs from any part counted from 0, so its
    // first binding goes through. force is for pages that have just been given the API and need
    // their part again even if the number is unchanged.
    if (!force && editorPart.value(editor, -1) == currentPart)
        return;
    // A page is bound again with each change of part. The unique flag keeps this at one connection
    // however often that happens.
    connect(editor, &QObject::destroyed, this, &TreePart::assignRelease, Qt::UniqueConnection);
    editor->setPart(currentPart);
    editorPart.insert(editor, currentPart);
}

void TreePart::assignElementEditor(CElementEditor* editor, bool force) {
    if (!memApi || !editor)
        return;
    // Read once, so that the comparison, the binding and the record agree on one value. A page
    // recorded as part 2, element 5 is skipped for 2 and 5, but bound again for 2 and 6 or for 3
    // and 5.
    const int element = boundElement();
    if (!force && editorPart.value(editor, -1) == currentPart &&
        editorElement.value(editor, -1) == element)
        return;
    connect(editor, &QObject::destroyed, this, &TreePart::assignRelease, Qt::UniqueConnection);
    editor->setPartElement(currentPart, element);
    editorPart.insert(editor, currentPart);
    editorElement.insert(editor, element);
}

// Forgets a page that is going away. A later page could be allocated at the same address; it would
// then inherit the old record, and an unforced assign could wrongly skip it.
void TreePart::assignRelease(QObject* object) {
    // The object is half destroyed: only its address is used as the key.
    editorPart.remove(object);
    editorElement.remove(object);
}

void TreePart::holdUpdates() {
    setUpdatesEnabled(false);
    // The page is held once, however many calls come before the release: setPart() holds, and
    // updateVoiceChange() may hold again, yet one releaseUpdates() undoes it. heldEditor remembers
    // which page was counted, since currentEditor may be another one by then.
    if (currentEditor && !heldEditor) {
        heldEditor = currentEditor;
        heldEditor->incUpdatesEnabled();
    }
}

void TreePart::releaseUpdates() {
    // Switching updates on schedules the tree's one repaint; painting at once as well would
    // paint it twice.
    setUpdatesEnabled(true);
    if (heldEditor) {
        heldEditor->decUpdatesEnabled();
        heldEditor = nullptr;
    }
}

void TreePart::setPart(int part) {
    // Without an API only the number is kept; initialize() then creates its notifiers and binds
    // the pages with it.
    currentPart = part;
    if (!memApi)
        return;
    // Moving the notifiers to the new part can report a change at once. The flag makes
    // updateVoiceChange() ignore such calls until the switches, notifiers and page all stand on
    // the same part.
    changingPart = true;
    holdUpdates();
    memApi->MAPI_assignServerPart(elementSwitchNormal, part);
    // The drum switch depends on a key as well as a part, so it is bound to both; key 0 stands in
    // until the key notifier exists.
    memApi->MAPI_assignServerPartElement(elementSwitchDrum, part,
                                         drumKeyNotifier ? drumKeyNotifier->getValue() : 0);
    memApi->MAPI_assignServerPart(editFlagVoiceNotifier, part);
    memApi->MAPI_assignServerPart(voiceChangeNotifier, part);
    setEditorPartElement();
    changingPart = false;
    // Runs only after changingPart is cleared, or it would return at once and leave the updates
    // held. It is forced because a new part needs a fresh selection even if both parts have the
    // same voice type.
    updateVoiceChange(true);
}

// Shows the tree for the current part's voice type. A non-zero notifier value freezes the display,
// and the later call with zero compares the type, rebuilds if needed and lets painting go on.
void TreePart::updateVoiceChange(bool force) {
    if (!voiceChangeNotifier || changingPart)
        return;
    // Returns with the updates still held: painting stays off until the notifier reports zero and
    // the end of this method is reached.
    if (voiceChangeNotifier->getValue() != 0) {
        holdUpdates();
        return;
    }
    if (memApi) {
        const bool drum =
            memApi->MAPI_getIndParam(DeviceAddresses::kVoiceCommon, DeviceAddresses::kVoiceType,
                                     static_cast<short>(currentPart), false, nullptr) != 0;
        if (force || drum != drumVoice) {
            holdUpdates();
            // Kept before drumVoice is overwritten, because a forced run can find the same type
            // again. The page is told its voice type further down only if the type has really
            // changed.
            const bool wasDrum = drumVoice;
            editorGroup = NoGroup;
            drumVoice = drum;
            const QString background = drum ? QStringLiteral("kolq_bak_inf_drum_voice.png")
                                            : QStringLiteral("kolq_bak_inf_par_com.png");
            setBackgroundPixmap(TreeLinks::image(background));
            showFollowingCaptions(this, TreeLinks::imagePath(background));
            selectNormal->setVisible(!drum);
            selectDrum->setVisible(drum);
            elementSwitchNormal->setVisible(!drum);
            elementSwitchDrum->setVisible(drum);
            // Reads drumVoice to pick the switch to cover, so it has to come after the new value
            // is set.
            updateCompareMask();
            selectPartCommonLFO->setVisible(!drum);
            // A hidden LFO button that stayed auto-exclusive would still count among the siblings
            // of which Qt keeps one checked. In a drum voice it is taken out of that group.
            selectPartCommonLFO->setAutoExclusive(!drum);
            treeElement->show();
            treeElementFilterSelect->setVisible(!drum);
            treeDrumKeyFilterSelect->setVisible(drum);
            treeElementAmplitudeSelect->setVisible(!drum);
            treeDrumKeyAmplitudeSelect->setVisible(drum);
            if (active) {
                // Re-selecting keeps an open library panel; the caller's own wish to keep it
                // is put back afterwards, not cleared.
                const bool keep = mainEditor && mainEditor->keepLibraryOpen;
                if (mainEditor)
                    mainEditor->keepLibraryOpen = true;
                selected(true);
                if (mainEditor)
                    mainEditor->keepLibraryOpen = keep;
                // Looked up after selected(true), as the selection may have put another page in
                // place of the earlier one.
                if (auto* editor = qobject_cast<CPartEditor*>(currentEditor.data());
                    editor && wasDrum != drumVoice)
                    editor->setVoiceType(drumVoice);
            }
        }
    }
    // Reached when nothing had to be rebuilt as well, so that it ends a hold begun by setPart() or
    // by an earlier non-zero notification.
    releaseUpdates();
}

void TreePart::updateDrumKey() {
    if (!memApi || !drumKeyNotifier)
        return;
    const int key = drumKeyNotifier->getValue();
    memApi->MAPI_assignServerPartElement(elementSwitchDrum, currentPart, key);
    // Only element pages depend on the drum key. Any other current page keeps its binding, and
    // setEditorPartElement() itself skips a page that already has this key.
    if (qobject_cast<CElementEditor*>(currentEditor.data()))
        setEditorPartElement();
    QString text;
    // Turns the key number into its display text and takes out the spaces, so that "C 3" would
    // become "C3" on the small label. If the call fails without writing to text, the label is
    // cleared.
    if (memApi->MAPI_getDisplayStringForValue(0, 0, &text, nullptr, key, 0,
                                              drumKeyNotifier->element(),
                                              drumKeyNotifier->param()) == S_OK)
        text.remove(QLatin1Char(' '));
    labelDrumKey->setText(text);
    labelDrumKey->repaint();
}

void TreePart::clickDrumKey() {
    spinDrumKey->setFocus(Qt::OtherFocusReason);
}

void TreePart::toggleDrumKey(bool checked) {
    backgroundDrumKey->setBackgroundColor(checked ? DrumKeySelectColor : QColor(Qt::transparent));
}

void TreePart::updateEditFlag() {
    if (!currentEditor || !editFlagVoiceNotifier)
        return;
    // The multi mark depends on the window's mode as well as on its notifier, so the mode is asked
    // for on each update.
    TreePageHooks::showEditFlags(currentEditor, editFlagAllNotifier, editFlagGlobalNotifier,
                                 editFlagMultiNotifier, mainEditor && mainEditor->isVoiceMode());
    // The voice mark waits for the same three notifiers that showEditFlags() requires, so the four
    // marks change together or not at all.
    if (editFlagAllNotifier && editFlagGlobalNotifier && editFlagMultiNotifier)
        currentEditor->voiceEditFlag()->setVisible(editFlagVoiceNotifier->getValue() != 0);
}

void TreePart::voiceMode(bool on) {
    labelVoiceCommon->setVisible(on);
    labelPartCommonRcvControlSet->setVisible(!on);
    labelPartCommonControlSet->setVisible(on);
    // Takes the mode from the window and not from the argument, so the window must already have
    // switched for the multi mark to follow.
    updateEditFlag();
}

// A call with the mode already set is dropped. Pages that don't exist yet are left out here and
// get the mode from initializeEditor().
void TreePart::compareMode(bool on) {
    if (on == compareOn)
        return;
    compareOn = on;
    updateCompareMask();
    for (CPartEditor* editor : editors)
        if (editor)
            editor->compareMode(on);
    if (mainEditor)
        mainEditor->disableKeyEvent(elementSwitchNormal, on, QRect());
}

void TreePart::updateCompareMask() {
    if (!compareOn) {
        normalSwitchMask->hide();
        drumSwitchMask->hide();
        return;
    }
    const QColor colour =
        mainEditor && mainEditor->compareKind == 1 ? VoiceCompareColor : MultiCompareColor;
    // Just one of the two switches is visible at a time, so one mask is painted and shown and the
    // other is hidden. This is why a change of voice type has to call this method again.
    QLabel* shown = drumVoice ? drumSwitchMask : normalSwitchMask;
    QLabel* hidden = drumVoice ? normalSwitchMask : drumSwitchMask;
    QPixmap mask(shown->size());
    // A new pixmap starts with undefined contents. Filling it first leaves everything but the
    // painted areas see-through.
    mask.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is handed to the label.
        QPainter painter(&mask);
        if (drumVoice) {
            const QPixmap image = elementSwitchDrum->combinedImage();
            // The picture holds its sub-images one above the other, so one of them is the full
            // height divided by their number: 64 pixels and 4 sub-images give a mask 16 pixels
            // high. qMax avoids a division by zero when the count is 0.
            const int rows = qMax(1, elementSwitchDrum->nSubImages());
            painter.fillRect(QRect(elementSwitchDrum->widgetPicDrawPoint(),
                                   QSize(image.width(), image.height() / rows)),
                             colour);
        } else {
            // The normal switch is painted button by button, so the gaps between its buttons stay
            // clear.
            for (int n = 0; n < elementSwitchNormal->buttonCount; ++n)
                painter.fillRect(elementSwitchNormal->buttonRect(n), colour);
        }
    }
    shown->setPixmap(mask);
    shown->show();
    shown->raise();
    hidden->hide();
}

void TreePart::arpeggioLibraryOpen(bool on) {
    // A missing page gives a null cast, and the call then does nothing.
    if (auto* arpeggiator =
            qobject_cast<PartCommonArpeggiator*>(page(TreePage::PartCommonArpeggiator))) {
        arpeggiator->openArpLibrary->setVisible(on);
        if (on)
            arpeggiator->openArpLibrary->repaint();
    }
}

void TreePart::waveLibraryOpen(bool on, int element) {
    if (auto* pitch =
            qobject_cast<ElementOscillatorPitch*>(page(TreePage::ElementOscillatorPitch))) {
        pitch->openWaveLibrary->setVisible(on);
        if (on)
            pitch->openWaveLibrary->repaint();
    }
    auto* all = qobject_cast<ElementAll*>(page(TreePage::ElementAll));
    if (!all)
        return;
    // Opening marks only the given element, and in a drum voice none at all on this page. Closing
    // ignores the element and clears all eight, so the caller needn't know which one was open.
    if (on) {
        if (!drumVoice)
            all->openWaveLibrary(element, true);
        return;
    }
    for (int n = 0; n < 8; ++n)
        all->openWaveLibrary(n, false);
}

// Sends the wheel over the drum key button on to the spin box and turns Left and Right into moves
// through the tree. Left goes out towards the parent node and Right goes in to the checked child;
// other keys are left to the base class.
bool TreePart::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel && watched == selectDrumKey) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        // sendEvent delivers before it returns, so a copy on the stack is enough. The original
        // event isn't consumed and goes on to the base class.
        QWheelEvent copy(wheel->position(), wheel->globalPosition(), wheel->pixelDelta(),
                         wheel->angleDelta(), wheel->buttons(), wheel->modifiers(), wheel->phase(),
                         wheel->inverted(), Qt::MouseEventSynthesizedByApplication);
        QCoreApplication::sendEvent(spinDrumKey, &copy);
        return CBgFrame_vst_rack_qx::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress)
        return CBgFrame_vst_rack_qx::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Returning true consumes the key, so the button that had the focus doesn't act on the same
    // arrow press.
    auto focus = [](QWidget* widget) {
        widget->setFocus(Qt::OtherFocusReason);
        return true;
    };
    auto firstChecked = [](std::initializer_list<QAbstractButton*> buttons) -> QAbstractButton* {
        for (QAbstractButton* button : buttons)
            if (button->isChecked())
                return button;
        return nullptr;
    };
    CRadioButton_vst_rack_qx* tabs[] = {selectElement1, selectElement2, selectElement3,
                                        selectElement4, selectElement5, selectElement6,
                                        selectElement7, selectElement8};
    const bool onTab = std::find(std::begin(tabs), std::end(tabs), watched) != std::end(tabs);
    const bool onPartCommonPage =
        watched == selectPartCommonGeneral || watched == selectPartCommonArpeggiator ||
        watched == selectPartCommonControlSet || watched == selectPartCommonLFO ||
        watched == selectPartCommonEffect;
    const bool onElementPage = watched == selectElementOscillatorPitch ||
                               watched == selectElementFilter ||
                               watched == selectElementAmplitude || watched == selectElementLFOEQ;
    if (key == Qt::Key_Left) {
        if (onPartCommonPage) {
            // The move also changes which node or page a later copy refers to, so copySource is
            // set together with the focus.
            copySource = CopyPartCommonNode;
            return focus(drumVoice ? selectDrumPartCommon : selectNormalPartCommon);
        }
        if (onTab)
            return focus(selectNormalElement);
        if (onElementPage) {
            CRadioButton_vst_rack_qx* button = nullptr;
            getSelectedElement(&button);
            // With no selected element there is nowhere to go, and the key takes its normal way.
            if (!button)
                return CBgFrame_vst_rack_qx::eventFilter(watched, event);
            copySource = CopyElementNode;
            return focus(button);
        }
        if (watched == selectElementFilterTypeFEG || watched == selectElementFilterScale)
            return focus(selectElementFilter);
        if (watched == selectElementAmplitudeLevelPanAEG || watched == selectElementAmplitudeScale)
            return focus(selectElementAmplitude);
    } else if (key == Qt::Key_Right) {
        // Right enters the page that is checked, not the first in the list: with LFO checked, the
        // focus lands on LFO. If none is checked, the key falls through to the base class.
        if (watched == selectNormalPartCommon || watched == selectDrumPartCommon)
            if (QAbstractButton* page = firstChecked(
                    {selectPartCommonGeneral, selectPartCommonArpeggiator,
                     selectPartCommonControlSet, selectPartCommonLFO, selectPartCommonEffect})) {
                copySource = CopyPartCommonPage;
                return focus(page);
            }
        if (watched == selectNormalElement) {
            CRadioButton_vst_rack_qx* button = nullptr;
            getSelectedElement(&button);
            if (button)
                return focus(button);
        }
        if (watched == selectDrumKey || onTab)
            if (QAbstractButton* page =
                    firstChecked({selectElementOscillatorPitch, selectElementFilter,
                                  selectElementAmplitude, selectElementLFOEQ})) {
                copySource = CopyElementPage;
                return focus(page);
            }
        // In a drum voice the filter and amplitude sub-buttons of a normal voice are hidden, so
        // Right must not give them the focus.
        if (!drumVoice && watched == selectElementFilter)
            if (QAbstractButton* sub =
                    firstChecked({selectElementFilterTypeFEG, selectElementFilterScale}))
                return focus(sub);
        if (!drumVoice && watched == selectElementAmplitude)
            if (QAbstractButton* sub =
                    firstChecked({selectElementAmplitudeLevelPanAEG, selectElementAmplitudeScale}))
                return focus(sub);
    }
    return CBgFrame_vst_rack_qx::eventFilter(watched, event);
}

void TreePart::saveState(KeepState& state) const {
    state.editorGroup = editorGroup;
    state.partCommonPage = partCommonPage;
    state.elementPage = elementPage;
    state.filterPage = filterPage;
    state.amplitudePage = amplitudePage;
    state.currentElement = currentElement;
    // The sub-view is read from the live page, which may have moved on since effectSelection was
    // set. The remembered value serves when there is no page or it shows none yet.
    state.effectSelection =
        TreePageHooks::effectSelectionOf(page(TreePage::PartCommonEffect), effectSelection);
}

void TreePart::loadState(const KeepState& state) {
    // setChecked emits toggled but neither pressed nor clicked, so the slots connected by the
    // constructor's wire helper don't run here. selected(true) is called once, after all the
    // buttons are set.
    auto check = [](QAbstractButton* button) {
        if (button)
            button->setChecked(true);
    };
    // The saved value is an index into the list, so the order of the buttons has to match the
    // numbering of the saved pages. A value outside the list gives null, and check() then changes
    // nothing.
    auto pick = [](int value, std::initializer_list<QAbstractButton*> buttons) -> QAbstractButton* {
        return value >= 0 && value < static_cast<int>(buttons.size()) ? buttons.begin()[value]
                                                                      : nullptr;
    };
    // The voice type decides which list applies. A saved 2 checks the all-elements button in a
    // normal voice; in a drum voice the list has two entries, so 2 leaves the buttons as they are.
    if (state.editorGroup != editorGroup)
        check(drumVoice ? pick(state.editorGroup, {selectDrumPartCommon, selectDrumKey})
                        : pick(state.editorGroup, {selectNormalPartCommon, selectNormalElement,
                                                   selectNormalElementAll}));
    if (state.partCommonPage != partCommonPage)
        check(pick(state.partCommonPage,
                   {selectPartCommonGeneral, selectPartCommonArpeggiator,
                    selectPartCommonControlSet, selectPartCommonLFO, selectPartCommonEffect}));
    if (state.elementPage != elementPage)
        check(pick(state.elementPage, {selectElementOscillatorPitch, selectElementFilter,
                                       selectElementAmplitude, selectElementLFOEQ}));
    if (state.currentElement != currentElement)
        check(pick(state.currentElement,
                   {selectElement1, selectElement2, selectElement3, selectElement4, selectElement5,
                    selectElement6, selectElement7, selectElement8}));
    if (state.filterPage != filterPage)
        check(pick(state.filterPage, {selectElementFilterTypeFEG, selectElementFilterScale}));
    if (state.amplitudePage != amplitudePage)
        check(pick(state.amplitudePage,
                   {selectElementAmplitudeLevelPanAEG, selectElementAmplitudeScale}));
    // An inactive tree only has its buttons set; the page isn't switched here.
    if (active)
        selected(true);
    // The Effect page keeps four sub-views.
    if (state.effectSelection != effectSelection && state.effectSelection >= 0 &&
        state.effectSelection <= 3) {
        // Remembered even if the effect page doesn't exist, since createEditor() applies the value
        // when it makes the page.
        effectSelection = state.effectSelection;
        TreePageHooks::showEffectSelection(page(TreePage::PartCommonEffect), effectSelection);
    }
}
