// The window's small commands on parts and elements: mute all and solo for the part mixers,
// the element switches of the current voice, moving the selection up and down the mixer, the
// standalone host's MIDI reset, and ending a text entry before the window blocks input.
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "memapi/TParamInfo.h"
#include "utilities/editors/InPlaceEditor.h"
#include "widgets/text/CNameEditor.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QLineEdit>

#include <initializer_list>

using W = MainEditorIEditorExtensions;

namespace {

constexpr short kMuteElement = 16;
constexpr short kMuteParam = 1;
constexpr short kSoloElement = 15;
constexpr short kSoloPartParam = 1;
constexpr short kSoloSwitchParam = 2;
// Element N of a part's voice is switched at element 62 + N.
constexpr short kElementAssignBase = 62;
constexpr short kElementAssignParam = 1;

struct Address {
    short element;
    short param;
    short channel;
};

int readParam(const J5VIMemAPI_vst_rack_qx* api, const Address& at) {
    return api->MAPI_getIndParam(at.element, at.param, at.channel, false, nullptr);
}

void writeParam(J5VIMemAPI_vst_rack_qx* api, const Address& at, int value) {
    api->MAPI_setIndParam(at.element, at.param, at.channel, value, api->MAPI_dirtyAllFlags(nullptr),
                          IMemAPI::kPostNotify);
}

// One undo step that gives every address back its present value.
void pushSnapshot(J5VIMemAPI_vst_rack_qx* api, std::initializer_list<Address> addresses) {
    auto* buffer = new QBuffer;
    buffer->open(QIODevice::WriteOnly);
    {
        QDataStream stream(buffer);
        for (const Address& at : addresses) {
            TParamInfo record;
            record.element = at.element;
            record.channel = at.channel;
            record.param = at.param;
            record.value = static_cast<std::uint32_t>(readParam(api, at));
            TParamInfoWriter(record, &stream);
        }
    }
    buffer->close();
    api->MAPI_pushUndoObject(buffer);
}

Address muteOf(int part) {
    return {kMuteElement, kMuteParam, static_cast<short>(part)};
}

constexpr Address kSoloPart{kSoloElement, kSoloPartParam, 0};
constexpr Address kSoloSwitch{kSoloElement, kSoloSwitchParam, 0};

} // namespace

void W::muteAll() {
    if (!api)
        return;
    pushSnapshot(api, {muteOf(0), muteOf(1), muteOf(2), muteOf(3), muteOf(4), muteOf(5), muteOf(6),
                       muteOf(7), muteOf(8), muteOf(9), muteOf(10), muteOf(11), muteOf(12),
                       muteOf(13), muteOf(14), muteOf(15), kSoloSwitch});
    // A soloed part is only released: the mutes behind the solo stay as they were.
    if (readParam(api, kSoloSwitch) >= 1) {
        writeParam(api, kSoloSwitch, 0);
        return;
    }
    bool anyMuted = false;
    for (int part = 0; part < kPartCount; ++part)
        anyMuted = anyMuted || readParam(api, muteOf(part)) > 0;
    for (int part = 0; part < kPartCount; ++part)
        writeParam(api, muteOf(part), anyMuted ? 0 : 1);
}

void W::soloChange(int part, bool on) {
    if (!api || part < 0 || part >= kPartCount)
        return;
    pushSnapshot(api, {kSoloPart, kSoloSwitch});
    // One model batch: every view and observer hears of the new solo part and the switch
    // together, never of a part soloed with the old switch.
    api->MAPI_setUpdatesEnabled(false);
    writeParam(api, kSoloPart, part);
    writeParam(api, kSoloSwitch, on ? 1 : 0);
    api->MAPI_setUpdatesEnabled(true);
}

void W::elementOnOff(int element) {
    if (!api || element < 1 || element > 8)
        return;
    if (!noCompare() || drumVoice || selectKind != SelectPart)
        return;
    const Address at{static_cast<short>(kElementAssignBase + element), kElementAssignParam,
                     static_cast<short>(voiceModeOn ? 0 : selectPart)};
    writeParam(api, at, readParam(api, at) == 0 ? 1 : 0);
}

void W::element1OnOff() {
    elementOnOff(1);
}
void W::element2OnOff() {
    elementOnOff(2);
}
void W::element3OnOff() {
    elementOnOff(3);
}
void W::element4OnOff() {
    elementOnOff(4);
}
void W::element5OnOff() {
    elementOnOff(5);
}
void W::element6OnOff() {
    elementOnOff(6);
}
void W::element7OnOff() {
    elementOnOff(7);
}
void W::element8OnOff() {
    elementOnOff(8);
}

void W::partUp() {
    if (voiceCompareActive)
        return;
    if (selectKind == SelectADhBusPart) {
        if (selectAudioInputPart <= 0)
            selectMultiCommon(false);
        else
            selectADhBus(selectAudioInputPart - 1, false);
    } else if (selectKind == SelectPart) {
        if (voiceModeOn || selectPart <= 0)
            selectMultiCommon(false);
        else
            selectMultiPart(selectPart - 1, false, false);
    }
    setFocusBarSelect();
}

void W::partDown() {
    if (voiceCompareActive)
        return;
    if (selectKind == SelectADhBusPart) {
        // The audio-input tab holds a single part: there is none below it.
    } else if (selectKind == SelectPart) {
        if (!voiceModeOn && selectPart < kPartCount - 1)
            selectMultiPart(selectPart + 1, false, false);
    } else if (selectKind == SelectMultiCommon) {
        if (currentTab == kADhBusTab)
            selectADhBus(0, false);
        else if (voiceModeOn)
            selectVoicePart(false);
        else
            selectMultiPart(0, false, false);
    }
    setFocusBarSelect();
}

void W::setFocusBarSelect() {
    if (voiceModeOn) {
        if (editScreenShown) {
            if (mixerVoiceS)
                mixerVoiceS->setFocusSelect();
        } else if (mixerVoiceL) {
            mixerVoiceL->setFocusSelect();
        }
    } else if (currentTab == kADhBusTab) {
        if (editScreenShown) {
            if (mixerADhBusS)
                mixerADhBusS->setFocusSelect();
        } else if (mixerADhBusL) {
            mixerADhBusL->setFocusSelect();
        }
    } else if (editScreenShown) {
        if (mixerPartS)
            mixerPartS->setFocusSelect();
    } else if (mixerPartL) {
        mixerPartL->setFocusSelect();
    }
}

void W::doMIDIReset() {
    if (!api || api->MAPI_getVSTHostType() != VSTHostType::kHostTypeStandalone)
        return;
    api->MAPI_sendMIDIReset(0);
    if (voiceModeOn)
        return;
    for (int channel = 1; channel < kPartCount; ++channel)
        api->MAPI_sendMIDIReset(channel);
}

void W::abortEdit() {
    QWidget* focus = QApplication::focusWidget();
    bool inside = false;
    for (QWidget* up = focus; up != nullptr && !inside; up = up->parentWidget())
        inside = up == this;
    if (!inside)
        return;
    if (auto* name = dynamic_cast<CNameEditor*>(focus)) {
        name->forceAbort();
        name->clearFocus();
        if (QWidget* parent = name->parentWidget())
            parent->setFocus(Qt::OtherFocusReason);
        return;
    }
    // An in-place number or text entry is a box laid over its control; the controller that
    // runs it is a child of that control and drops the typed text.
    if (auto* box = qobject_cast<QLineEdit*>(focus); box && box->parentWidget())
        for (auto* entry :
             box->parentWidget()->findChildren<NS_Utilities_vst_rack_qx::InPlaceEditor*>(
                 Qt::FindDirectChildrenOnly))
            if (entry->editBox() == box) {
                entry->abortInput();
                return;
            }
}
