/*
 * Runs the effect page of a part: routing of elements or drum keys, the part's insertion effects,
 * a signal diagram and the parameter page of the selected effect. Parameter changes arrive through
 * notifiers made in initialize, some calling slots here and some the diagram directly; widget
 * changes arrive through the connections made in the constructor. The slots keep the selected key
 * and its routing, from which widgetShowHide works out what is shown. A change of part or key
 * first points the notifiers at the new target and then recomputes visibility, because that step
 * reads values through them.
 */
#include "addons/mainEditor/editors/partcommon/PartCommonEffect.h"

#include "addons/mainEditor/editors/base/FollowingCaption.h"
#include "addons/mainEditor/editors/base/ShownWidgets.h"
#include "addons/mainEditor/editors/effect/EffectElementOutDrum.h"
#include "addons/mainEditor/editors/effect/EffectElementOutNormal.h"
#include "addons/mainEditor/editors/effect/EffectParamPages.h"
#include "addons/mainEditor/editors/effect/EffectPartInsertion.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "widgets/frames/CExpress.h"

namespace {

// Indices into notifiers. The two groups of eight are reached as base plus element, so the switch
// of element 3, counted from 0, sits at 8 + 3 = 11. The groups must not overlap, and the single
// entries start at 16.
enum Notifier : int {
    kElementOut = 0,     // eight, one per element
    kElementSwitch = 8,  // eight, one per element
    kCurrentOut = 16,    // insertion routing of the selected element or drum key
    kCurrentSwitch = 17, // switch of the selected element or drum key
    kSelectedKey = 18,
    kPartInsertion = 19,
    kPartOutput = 20,
    kCurrentOutput = 21, // output select of the selected element or drum key
};

// The part's output choices that matter here: the main outputs, and each drum key its own.
constexpr int kOutputMain = 0;
constexpr int kOutputDrumKeys = 25;

// These are slots of the diagram, not of this page: initialize passes effectConnection() as their
// receiver. The element index picks the entry, so the order matters.
const char* const kElementOutSlots[8] = {
    SLOT(setElementOut1(int)), SLOT(setElementOut2(int)), SLOT(setElementOut3(int)),
    SLOT(setElementOut4(int)), SLOT(setElementOut5(int)), SLOT(setElementOut6(int)),
    SLOT(setElementOut7(int)), SLOT(setElementOut8(int)),
};
// These are slots of this page; each one adds its element index and passes the value to
// elementSwChanged.
const char* const kElementSwitchSlots[8] = {
    SLOT(elementSwChanged1(int)), SLOT(elementSwChanged2(int)), SLOT(elementSwChanged3(int)),
    SLOT(elementSwChanged4(int)), SLOT(elementSwChanged5(int)), SLOT(elementSwChanged6(int)),
    SLOT(elementSwChanged7(int)), SLOT(elementSwChanged8(int)),
};

} // namespace

PartCommonEffect::PartCommonEffect(MainEditorIEditorExtensions_vst_rack_qx* window)
    : EffectSuperClass(window) {
    drumEffectBackground->setVisible(false);
    // Stays hidden until widgetShowHide finds a drum voice whose selected key has a routing other
    // than 0.
    setShown({dialInsChorusSend, textInsChorusSend, dialInsReverbSend, textInsReverbSend}, false);
    normal = new EffectElementOutNormal;
    drum = new EffectElementOutDrum;
    stackElementOut->addWidget(normal);
    stackElementOut->addWidget(drum);
    insertion = new EffectPartInsertion(this);
    insertion->move(EffectPartInsertionPoint);
    effectConnection()->setType(EffectConnection::TypeNormalVoice);
    // One page serves both insertion effects, and effectSelect binds it to block A or B as needed.
    // The pages start without a parent; the stack they are added to takes ownership.
    insertionParam = new EffectParamPartInsertion(nullptr);
    chorus = new EffectParamChorus(nullptr);
    reverb = new EffectParamReverb(nullptr);
    stackEffectParam->addWidget(insertionParam);
    stackEffectParam->addWidget(chorus);
    stackEffectParam->addWidget(reverb);
    appendEffectSelector(insertion->selectInsertionEffectA);
    appendEffectSelector(insertion->selectInsertionEffectB);

    EffectConnection* diagram = effectConnection();
    connect(insertion->selectInsertionEffectA, &QAbstractButton::pressed, this,
            &PartCommonEffect::effectSelectA);
    connect(insertion->selectInsertionEffectB, &QAbstractButton::pressed, this,
            &PartCommonEffect::effectSelectB);
    // The connection type goes to two receivers: the diagram, and this page, which repaints the
    // insertion panel.
    connect(insertion->insertionEffectConnectType, &QAbstractSlider::valueChanged, diagram,
            &EffectConnection::setEffectConnection);
    connect(insertion->insertionEffectConnectType, &QAbstractSlider::valueChanged, this,
            &PartCommonEffect::setEffectConnection);
    connect(drum->dialChorusSend, &CDial::memoryAPIValueChange, diagram,
            &EffectConnection::setDrumKeySendChorus);
    connect(drum->dialReverbSend, &CDial::memoryAPIValueChange, diagram,
            &EffectConnection::setDrumKeySendReverb);
    connect(dialInsChorusSend, &CDial::memoryAPIValueChange, diagram,
            &EffectConnection::setInsEfSendChorus);
    connect(dialInsReverbSend, &CDial::memoryAPIValueChange, diagram,
            &EffectConnection::setInsEfSendReverb);
    openTypeOnCategoryClick(insertion->insertionEffectACategory, insertion->insertionEffectAType);
    openTypeOnCategoryClick(insertion->insertionEffectBCategory, insertion->insertionEffectBType);

    // The tab images are set by hand because effectSelect returns early when the choice is already
    // the current one, so a later call for insertion A would not set them.
    setSelection(EffectInsertionA);
    insertion->selectInsertionEffectA->setCurrentImage(1);
    insertion->selectInsertionEffectB->setCurrentImage(0);
    selectChorus->setCurrentImage(0);
    selectReverb->setCurrentImage(0);
}

void PartCommonEffect::initialize(J5VIMemAPI_vst_rack_qx* api) {
    EffectSuperClass::initialize(api);
    if (!api)
        return;
    const int channel = part();
    // Stores the notifier under its index so that setPart and bindDrumKey can point it at another
    // part or key later. The receiver is a parameter because the element routing goes to the
    // diagram and the rest to this page.
    auto make = [&](int index, QObject* receiver, const QString& address, const char* slot) {
        notifiers[index] = CSimpleNotifier::Create(*api, receiver, address, channel, slot);
    };
    for (int e = 0; e < 8; ++e) {
        // Pads the element to two decimal digits: e = 3 gives FE03, and so the address
        // FE03kVoiceElementParam8/kInsertionEffectSwitch.
        const QString code = QStringLiteral("FE%1").arg(e, 2, 10, QLatin1Char('0'));
        make(kElementOut + e, effectConnection(),
             code + QStringLiteral("kVoiceElementParam8/kInsertionEffectSwitch"),
             kElementOutSlots[e]);
    }
    for (int e = 0; e < 8; ++e) {
        const QString code = QStringLiteral("FE%1").arg(e, 2, 10, QLatin1Char('0'));
        make(kElementSwitch + e, this, code + QStringLiteral("kVoiceElementParam8/kElementAssign"),
             kElementSwitchSlots[e]);
    }
    // Unlike the addresses above, the FC ones carry no element number; bindDrumKey supplies the
    // element from selectedKey.
    make(kCurrentOut, this, QStringLiteral("FCkVoiceElementParam8/kInsertionEffectSwitch"),
         SLOT(elementOutCurrentChanged(int)));
    make(kCurrentSwitch, this, QStringLiteral("FCkVoiceElementParam8/kElementAssign"),
         SLOT(elementSwCurrentChanged(int)));
    // The selected element is editor state rather than part data, so this notifier uses channel 0
    // and setPart leaves it alone.
    notifiers[kSelectedKey] = CSimpleNotifier::Create(
        *api, this, QStringLiteral("00kEditorState/kSelectElement"), 0, SLOT(drumKeyChanged(int)));
    // Taking the address from the switch itself makes the notifier follow the same parameter as
    // the widget.
    make(kPartInsertion, this, insertionEffectSwCurrent->namedAddress(), SLOT(widgetShowHide()));
    make(kPartOutput, this, QStringLiteral("FEkMultiPartParam8/kOutputSelect"),
         SLOT(widgetShowHide()));
    make(kCurrentOutput, this, QStringLiteral("FCkVoiceElementParam8/kOutputSelect"),
         SLOT(widgetShowHide()));
    api->MAPI_assignServer(insertionEffectSwBackground, -1, -1, -1);
    insertionParam->initialize(api);
    chorus->initialize(api);
    reverb->initialize(api);
    // Comes after the notifiers are made, because it ends in widgetShowHide, which reads them;
    // earlier, notifierValue would only return its fallbacks.
    updateVoiceType();
}

void PartCommonEffect::setPart(int part) {
    LateUpdater late(this);
    setPartWithoutAssign(part);
    if (J5VIMemAPI_vst_rack_qx* api = memAPI()) {
        api->MAPI_assignServerPart(normal, part);
        // The drum page needs the selected key as well as the part, hence the call that takes an
        // element too.
        api->MAPI_assignServerPartElement(drum, part, selectedKey);
        api->MAPI_assignServerPart(insertionEffectSwCurrent, part);
        api->MAPI_assignServerPart(insertion, part);
        api->MAPI_assignServerPart(upperRightBackground, part);
    }
    effectConnection()->setPart(part);
    // insertionBlock() is kept across the change, so the page shows the same block, A or B, of the
    // new part.
    insertionParam->setPartBlock(part, insertionBlock());
    if (J5VIMemAPI_vst_rack_qx* api = memAPI()) {
        for (int e = 0; e < 8; ++e) {
            if (notifiers[kElementOut + e])
                api->MAPI_assignServerPart(notifiers[kElementOut + e], part);
            if (notifiers[kElementSwitch + e])
                api->MAPI_assignServerPart(notifiers[kElementSwitch + e], part);
        }
        // Just these two depend on the part alone. The three for the selected key need the key as
        // well and are bound in bindDrumKey.
        for (int index : {kPartInsertion, kPartOutput})
            if (notifiers[index])
                api->MAPI_assignServerPart(notifiers[index], part);
    }
    // Must precede widgetShowHide, which reads the selected key's output through one of the
    // notifiers bound here.
    bindDrumKey();
    widgetShowHide();
    if (J5VIMemAPI_vst_rack_qx* api = memAPI())
        for (CVPopup_vst_rack_qx* popup :
             {insertion->insertionEffectAType, insertion->insertionEffectBType})
            MainEditorIEditorExtensions_vst_rack_qx::setEffectCategoryTypeList(popup, api, part);
}

// Points the drum page and the three notifiers of the selected key at the same part and key, so
// that switch, routing and output describe one key. Both setPart and drumKeyChanged call it, since
// either half of the pair may change.
void PartCommonEffect::bindDrumKey() {
    J5VIMemAPI_vst_rack_qx* api = memAPI();
    if (!api)
        return;
    api->MAPI_assignServerPartElement(drum, part(), selectedKey);
    for (int index : {kCurrentOut, kCurrentSwitch, kCurrentOutput})
        if (notifiers[index])
            api->MAPI_assignServerPartElement(notifiers[index], part(), selectedKey);
}

void PartCommonEffect::effectSelect(EffectSelect select) {
    // A choice of an insertion whose own button is hidden turns into chorus. This comes before the
    // comparison with selection(), so such a choice made while chorus is current ends at the early
    // return.
    if ((select == EffectInsertionB && insertion->selectInsertionEffectB->isHidden()) ||
        (select == EffectInsertionA && insertion->selectInsertionEffectA->isHidden()))
        select = EffectChorus;
    if (select == selection())
        return;
    setSelection(select);
    {
        // The inner block ends the life of this object before compareMode runs below.
        LateUpdater late(this);
        stackEffectParam->hide();
        // Both tables are indexed by select, so their order must stay insertion A, insertion B,
        // chorus, reverb. insertionParam stands twice because A and B share it.
        COnOffButton_vst_rack_qx* const tabs[] = {insertion->selectInsertionEffectA,
                                                  insertion->selectInsertionEffectB, selectChorus,
                                                  selectReverb};
        QWidget* const pages[] = {insertionParam, insertionParam, chorus, reverb};
        // Keeps select within the four entries of the tables.
        if (select >= EffectInsertionA && select <= EffectReverb) {
            // Rebinds the shared page only when the block really changes: going from A to chorus
            // and back to A leaves it bound, going on to B does not.
            if (select <= EffectInsertionB && insertionBlock() != select) {
                setInsertionBlock(select);
                insertionParam->setPartBlock(part(), select);
            }
            // Exactly one tab is lit: select = 2 gives the images 0, 0, 1, 0.
            for (int t = 0; t < 4; ++t)
                tabs[t]->setCurrentImage(t == select ? 1 : 0);
            stackEffectParam->setCurrentWidget(pages[select]);
        }
    }
    if (!compareOverlay()->isHidden())
        compareMode(true);
}

// Gives the fallback both when there is no notifier and when it holds no value yet. With the
// fallbacks used below, the page then assumes main outputs and an active part insertion.
int PartCommonEffect::notifierValue(int index, int fallback) const {
    if (!notifiers[index])
        return fallback;
    const int value = notifiers[index]->getValue();
    return value == CSimpleNotifier::kNoValue ? fallback : value;
}

void PartCommonEffect::widgetShowHide() {
    LateUpdater late(this);
    EffectSuperClass::widgetShowHide();
    const bool voice = isVoiceMode();
    const bool drumVoice = isDrumVoice();
    const int partOutput = notifierValue(kPartOutput, kOutputMain);
    const int keyOutput = notifierValue(kCurrentOutput, kOutputMain);
    const bool partInsertion = notifierValue(kPartInsertion, 1) != 0;
    const bool routed = currentRouting != 0;
    // In voice mode the voice type decides and the part output is ignored. Otherwise the output
    // does: 0 sets mainOut, 25 sets perKey, and a value such as 3 sets neither, which hides the
    // chorus and reverb send dials.
    const bool mainOut = voice ? !drumVoice : partOutput == kOutputMain;
    const bool perKey = voice ? drumVoice : partOutput == kOutputDrumKeys;

    insertionEffectSwFrame->setVisible(!voice);
    // The key's own sends show when no active insertion takes its signal and the signal reaches
    // the main outputs. Routing 1 with the insertion on hides them; with it off, part output 0 in
    // multi mode shows them, while 25 also needs key output 0.
    drum->setEffectSendVisible(!(partInsertion && routed) &&
                               (mainOut || (perKey && keyOutput == kOutputMain)));
    setShown({dialInsChorusSend, textInsChorusSend, dialInsReverbSend, textInsReverbSend},
             drumVoice && routed);
    setShown({dialChorusSend, textChorusSend, dialReverbSend, textReverbSend}, mainOut || perKey);
    // Voice mode hides the insertion switch above, so its value must not hide the panel there.
    insertion->setVisible(voice || partInsertion);
    effectConnection()->setInsertionEffectSw(partInsertion);
    // Puts the current choice through the test for hidden insertion buttons again; if it still
    // stands, effectSelect returns at once.
    effectSelect(selection());
}

void PartCommonEffect::updateVoiceType() {
    LateUpdater late(this);
    const bool drumVoice = isDrumVoice();
    effectConnection()->setType(drumVoice ? EffectConnection::TypeDrumVoice
                                          : EffectConnection::TypeNormalVoice);
    // The casts give both branches one type: the conditional operator does not look for a common
    // base of two different pointer types.
    stackElementOut->setCurrentWidget(drumVoice ? static_cast<QWidget*>(drum)
                                                : static_cast<QWidget*>(normal));
    drumEffectBackground->setVisible(drumVoice);
    widgetShowHide();
}

void PartCommonEffect::updateMode() {
    EffectSuperClass::updateMode();
    const bool voice = isVoiceMode();
    setPageBackground(this, voice ? QStringLiteral(":/img/editor/kolq_bak_voi_efc.png")
                                  : QStringLiteral(":/img/editor/kolq_bak_par_com_efc.png"));
    drumEffectBackground->setBackgroundPixmap(
        QPixmap(voice ? QStringLiteral(":/img/editor/kolq_bak_sys_efct_voi.png")
                      : QStringLiteral(":/img/editor/kolq_bak_sys_efct_mul.png")));
    if (chorus)
        chorus->voiceMode(voice);
    if (reverb)
        reverb->voiceMode(voice);
    // mainOut and perKey are worked out differently in the two modes, so visibility has to follow.
    widgetShowHide();
}

void PartCommonEffect::drumKeyChanged(int value) {
    LateUpdater late(this);
    // Stored first, because bindDrumKey takes the key from here.
    selectedKey = value;
    if (J5VIMemAPI_vst_rack_qx* api = memAPI()) {
        QString name;
        api->MAPI_getDisplayStringForValue(0, 0, &name, nullptr, value, 0,
                                           EditorValues::kEditorState,
                                           EditorValues::kSelectElement);
        // The diagram gets the name without spaces: a text such as "C 1" becomes "C1".
        name.remove(QLatin1Char(' '));
        effectConnection()->setDrumKeyName(name);
    }
    // Binding before widgetShowHide matters: the output it reads must be that of the new key, not
    // the previous one.
    bindDrumKey();
    widgetShowHide();
}

void PartCommonEffect::elementOutCurrentChanged(int value) {
    // Visibility depends on the routing, so an unchanged value skips that work. The diagram is
    // told in either case.
    if (value != currentRouting) {
        currentRouting = value;
        widgetShowHide();
    }
    effectConnection()->setDrumKeyOut(value);
}

void PartCommonEffect::elementSwCurrentChanged(int value) {
    drum->setElementSw(value != 0);
    effectConnection()->setDrumKeySw(value != 0);
}

// element counts from 0 to 7. The element page and the diagram both show the switch, so they are
// updated together; a value other than 0 means on.
void PartCommonEffect::elementSwChanged(int element, int value) {
    normal->setElementSw(element, value != 0);
    effectConnection()->setElementSw(element, value != 0);
}

void PartCommonEffect::setEffectConnection(int connection) {
    if (connection == effectConnectionValue)
        return;
    // update() only schedules a repaint, so painting happens after the new value has been stored
    // on the next line.
    insertion->update();
    effectConnectionValue = connection;
}

// The notifier passes just the value, so the slot's number stands for the element: slot 1 is
// element 0 and slot 8 is element 7.
void PartCommonEffect::elementSwChanged1(int value) {
    elementSwChanged(0, value);
}
void PartCommonEffect::elementSwChanged2(int value) {
    elementSwChanged(1, value);
}
void PartCommonEffect::elementSwChanged3(int value) {
    elementSwChanged(2, value);
}
void PartCommonEffect::elementSwChanged4(int value) {
    elementSwChanged(3, value);
}
void PartCommonEffect::elementSwChanged5(int value) {
    elementSwChanged(4, value);
}
void PartCommonEffect::elementSwChanged6(int value) {
    elementSwChanged(5, value);
}
void PartCommonEffect::elementSwChanged7(int value) {
    elementSwChanged(6, value);
}
void PartCommonEffect::elementSwChanged8(int value) {
    elementSwChanged(7, value);
}
