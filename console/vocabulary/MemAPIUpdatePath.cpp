#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "console/maps/BlockParameterNames.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/types/VstIVstConnect.h"
#include "console/vocabulary/ArpeggioToVoiceTable.h"
#include "console/vocabulary/DeviceAddresses.h"
#include "memapi/TMemProxy_vst_rack_qx.h"
#include "utilities/ThreadFunctions.h"
#include "utilities/dialogs/NestedLoopRuns.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMutexLocker>
#include <QTimer>

#include <algorithm>
#include <initializer_list>

using namespace DeviceAddresses;

namespace {

const TMemLeaf* pairedLeaf(const QHash<void*, QHash<int, TMemLeaf>>& map, const TMemLeaf& leaf) {
    const QHash<int, TMemLeaf>* inner = AddressMaps::find(map, leaf.part);
    return inner ? AddressMaps::find(*inner, leaf.index) : nullptr;
}

bool isIn(short value, std::initializer_list<short> set) {
    for (short s : set)
        if (s == value)
            return true;
    return false;
}

// Multi-level blocks whose voice-mode counterparts are system settings.
bool isSystemCounterpart(const IMemAPI::TSingleBaseAddress& a) {
    return isIn(a.element, {kMultiMasterEqParam8, kMultiMasterEffectParam8,
                            kMultiMasterEffectParam16, kMultiAudioInputPartParam8}) ||
           (a.element == kArpeggioPartParam8 && isIn(a.param, {kMidiOutSwitch, kMidiOutChannel}));
}

// Multi-level blocks that stand for the one voice in voice mode.
bool isVoiceModeVoiceBlock(const IMemAPI::TSingleBaseAddress& a) {
    return isIn(a.element,
                {38, 39, 40, 41, kMultiPartEqParam8, kArpeggioCommonParam8, kArpeggioCommonParam16,
                 kArpeggioPartParam16, kArpeggioPartFlagParam8}) ||
           (a.element == kArpeggioPartParam8 && !isIn(a.param, {kMidiOutSwitch, kMidiOutChannel}));
}

constexpr unsigned int kAllDirtyFlags = ~0u;

// The multi's blocks that belong to one part (channel 0 to 15); the others are the multi's own.
bool isMultiPartBlock(short element) {
    return isIn(element, {kMultiPartVoice, kMultiPartEqParam8, kMultiPartParam8,
                          kArpeggioPartParam8, kArpeggioPartParam16, kArpeggioPartFlagParam8});
}

// The part of the current multi an edit at a changed, or its common settings.
int multiPartOf(const IMemAPI::TSingleBaseAddress& a) {
    return isMultiPartBlock(a.element) && a.channel >= 0 && a.channel < SyncConsent::kParts
               ? a.channel
               : SyncConsent::kMultiCommon;
}

} // namespace

void J5VIMemAPI_vst_rack_qx::updateLeaf(void* part, int index) {
    ApiLocker lock(*this);
    const TMemLeaf incoming{part, index};
    TMemLeaf leaf = incoming;
    bool redirected = false;
    if (m_voiceMode) {
        if (const TMemLeaf* shown = pairedLeaf(m_maps.reverseVoiceMode, incoming)) {
            leaf = *shown;
            redirected = true;
        }
    }
    const IMemAPI::TSingleBaseAddress* registered = registeredAddress(leaf);
    if (!registered)
        return;
    const IMemAPI::TSingleBaseAddress address = *registered;

    const int* typeIndex = AddressMaps::find(m_maps.typeIndex, leaf.part);
    if (m_update.typeChangeWarning && typeIndex && *typeIndex == leaf.index) {
        // The views of the type are refreshed when the block's leaves are initialised anew.
        warnBeforeTypeChange(address);
    } else {
        ModelServiceIMemAPI_vst_rack_qx::updateLeaf(leaf.part, leaf.index);
        if (redirected && registeredAddress(incoming))
            ModelServiceIMemAPI_vst_rack_qx::updateLeaf(incoming.part, incoming.index);
    }
    applyFollowUpRules(address);
    raiseEditFlags(address, incoming, redirected);
    notifyHost(address.element, address.param, address.channel);
}

void J5VIMemAPI_vst_rack_qx::warnBeforeTypeChange(const IMemAPI::TSingleBaseAddress& address) {
    if (!m_qself)
        return;
    // A slot may register or drop slots while it runs: the walk goes over the registrations as
    // they were.
    const QHash<TMemProxy_vst_rack_qx*, TypeChangeSlots> registered = m_update.typeChangeSlots;
    for (auto it = registered.cbegin(); it != registered.cend(); ++it) {
        const TMemProxy_vst_rack_qx* proxy = it.key();
        if (!it.value().view || !proxy->connected || proxy->element() != address.element ||
            proxy->param() != address.param || proxy->channel() != address.channel)
            continue;
        // The slots are registered by their text, so they are connected by it.
        for (const TypeChangeSlot& slot : it.value().entries)
            if (slot.receiver)
                QObject::connect(m_qself, SIGNAL(beforeTypeChange()), slot.receiver.data(),
                                 slot.slot.constData(), Qt::AutoConnection);
        emit m_qself->beforeTypeChange();
        for (const TypeChangeSlot& slot : it.value().entries)
            if (slot.receiver)
                QObject::disconnect(m_qself, SIGNAL(beforeTypeChange()), slot.receiver.data(),
                                    slot.slot.constData());
    }
}

void J5VIMemAPI_vst_rack_qx::writeEditorValue(short element, short param, short channel,
                                              int value) {
    MAPI_setIndParam(element, param, channel, value, kAllDirtyFlags, IMemAPI::kPostNotify);
}

int J5VIMemAPI_vst_rack_qx::readValue(short element, short param, short channel) const {
    return MAPI_getIndParam(element, param, channel, false, nullptr);
}

void J5VIMemAPI_vst_rack_qx::applyFollowUpRules(const IMemAPI::TSingleBaseAddress& a) {
    const int part = a.channel;
    const bool perPart = part >= 0 && part < UpdatePathState::kPartCount;
    switch (a.element) {
    case kSystemVoicePartParam8:
        if (!perPart)
            return;
        if (a.param == kChangeTrigger) {
            writeEditorValue(kEditorState, kVoiceChange, a.channel, 1);
            QMutexLocker wait(&m_update.voiceChangeMutex);
            m_update.voiceChangePending[part] = true;
        } else if (a.param == kChangeExecute) {
            ++m_update.voiceChangesExecuted[part];
            MAPI_initialVoiceParam(part);
            if (m_update.voiceSelectEditing[part])
                partPlaysItsSelectedSlot(part);
            writeEditorValue(kEditFlag, kEditFlagVoice, a.channel, 0);
            writeEditorValue(kEditorState, kVoiceChange, a.channel, 0);
            voiceChangeArrived(part);
            if (m_qself)
                emit m_qself->voiceChanged(part);
        }
        return;
    case kPartMuteParam8:
        if (a.param == kMuteSwitch && isSyncReady())
            writeEditorValue(kPartSoloParam8, kSoloSwitch, 0, 0);
        return;
    case kArpeggioCommonParam8:
        if (a.param == kArpIndex && arpeggioToVoiceApplies())
            selectArpeggioVoices(-1);
        return;
    case kArpeggioPartParam16:
        if (perPart && a.param >= kAssignTypeSf1 && a.param < kAssignTypeSf1 + 5 &&
            arpeggioToVoiceApplies() &&
            readValue(kArpeggioCommonParam8, kArpIndex, 0) == a.param - kAssignTypeSf1)
            selectArpeggioVoices(part);
        return;
    case kVoiceCommon:
        if (a.param == kVoiceType) {
            // The voice type decides which common parameters the voice has and how each reads
            // (the insertion sends exist for a drum voice only): views bound before the change
            // read their values again, even those whose number stays the same.
            for (const BlockParameterNames::ParamName& p : BlockParameterNames::VoiceCommonParam8) {
                const TMemLeaf leaf = leafFromAddress(kVoiceCommonParam8, p.param, a.channel);
                if (leaf.part)
                    ModelServiceIMemAPI_vst_rack_qx::updateLeaf(leaf.part, leaf.index);
            }
            updateInside(kEditorState, kVoiceChange, a.channel);
        }
        return;
    case kVoiceCommonParam8:
        // A sub-category's name depends on its main category.
        if (a.param == kVoiceCategory1Main || a.param == kVoiceCategory2Main) {
            const TMemLeaf sub =
                leafFromAddress(a.element, static_cast<short>(a.param + 1), a.channel);
            if (sub.part)
                ModelServiceIMemAPI_vst_rack_qx::updateLeaf(sub.part, sub.index);
        }
        return;
    default:
        return;
    }
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_setIndParam(short element, short param, short channel,
                                                 int value, unsigned int flags,
                                                 IMemAPI::EPostAction action) {
    // The musician's own write of a part's voice select (its bank or number control, an undo of
    // them): the voice change the model makes inside it plays the slot the select names, as a
    // pick in the voice panel does.
    const bool select =
        element == kMultiPartVoice &&
        (param == kBankSelectMsb || param == kBankSelectLsb || param == kProgramNumber) &&
        channel >= 0 && channel < UpdatePathState::kPartCount && isMusiciansEdit();
    if (!select)
        return ModelServiceIMemAPI_vst_rack_qx::MAPI_setIndParam(element, param, channel, value,
                                                                 flags, action);
    ApiLocker lock(*this);
    bool& selecting = m_update.voiceSelectEditing[channel];
    const bool was = selecting;
    selecting = true;
    const HRESULT result = ModelServiceIMemAPI_vst_rack_qx::MAPI_setIndParam(
        element, param, channel, value, flags, action);
    selecting = was;
    return result;
}

bool J5VIMemAPI_vst_rack_qx::arpeggioToVoiceApplies() const {
    return m_documentUpdateHandling && readValue(kArpeggioCommonFlagParam8, kReflect, 0) == 0;
}

void J5VIMemAPI_vst_rack_qx::selectArpeggioVoices(int onlyPart) {
    // The voice changes are the instrument's own answer to the arpeggio selection: the editor
    // sends none of the values it writes meanwhile.
    const bool raised = !m_stopSendMidi;
    if (raised)
        m_stopSendMidi = true;
    for (int part = 0; part < UpdatePathState::kPartCount; ++part) {
        if (onlyPart >= 0 && part != onlyPart)
            continue;
        const auto channel = static_cast<short>(part);
        if (readValue(kMultiPartParam8, kArpTypeToVoiceSwitch, channel) == 0)
            continue;
        const int slot = readValue(kArpeggioCommonParam8, kArpIndex, 0);
        const int type =
            readValue(kArpeggioPartParam16, static_cast<short>(kAssignTypeSf1 + slot), channel);
        m_update.automaticVoiceChange[part].restart();
        ArpeggioToVoiceTable::Row row{};
        if (!ArpeggioToVoiceTable::row(type, row))
            continue;
        writeEditorValue(kMultiPartVoice, kBankSelectMsb, channel, row.bankSelectMsb);
        writeEditorValue(kMultiPartVoice, kBankSelectLsb, channel, row.bankSelectLsb);
        if (J5VAssistant_vst_rack_qx* device = MAPI_getJ5VAssistant()) {
            // The part plays the editor's own voice of the slot the table names.
            const bool wasSelecting = m_update.voiceSelectEditing[part];
            m_update.voiceSelectEditing[part] = isMusiciansEdit();
            device->voiceChangeWithoutExcludingVoice(part, row.voiceNumber - 1);
            m_update.voiceSelectEditing[part] = wasSelecting;
        }
    }
    if (raised)
        m_stopSendMidi = false;
}

bool J5VIMemAPI_vst_rack_qx::isMusiciansEdit() const {
    // What a transfer writes into the model, and what the memory API's own operations write
    // back, are none of the musician's edits.
    return isSyncReady() && !m_modeChanging && !m_busyEffectBypass &&
           std::none_of(std::begin(m_update.vstGuards), std::end(m_update.vstGuards),
                        [](bool on) { return on; });
}

void J5VIMemAPI_vst_rack_qx::raiseEditFlags(const IMemAPI::TSingleBaseAddress& a,
                                            const TMemLeaf& incoming, bool redirected) {
    J5VAssistant_vst_rack_qx* device = MAPI_getJ5VAssistant();
    if (!device)
        return;
    const bool vstGuarded =
        m_busyEffectBypass || std::any_of(std::begin(m_update.vstGuards),
                                          std::end(m_update.vstGuards), [](bool on) { return on; });
    bool raised = false;
    // What of a synchronisation's groups the edit changed, for the musician's consent (of the
    // global settings, which piece).
    int globalEdit = -1;
    bool multiEdit = false;
    bool voiceModeEdit = false;
    auto raiseAll = [&] {
        raised = true;
        raiseEditFlag(kEditFlagAll, 0);
        if (!vstGuarded)
            raiseEditFlag(kEditFlagVst, 0);
    };
    if (a.element == kSystemParam8 &&
        (a.param == kMasterVolume || a.param == kLayer1to4PartsSwitch ||
         (a.param >= kFirstControllerAssignment && a.param <= kLastControllerAssignment))) {
        raiseAll();
        raiseEditFlag(kEditFlagGlobal, 0);
        globalEdit = a.param >= kFirstControllerAssignment ? SyncConsent::ControllerAssignments
                                                           : SyncConsent::SystemSettings;
    } else if (a.element >= 13 && a.element <= 210) {
        raiseAll();
        if (a.element >= kSystemMicroTuning &&
            a.element < kSystemMicroTuningParam8 + kMicroTuningBlocks) {
            raiseEditFlag(kEditFlagGlobal, 0);
            globalEdit = SyncConsent::FirstMicroTuning +
                         (a.element - kSystemMicroTuning) % kMicroTuningBlocks;
        } else if (a.element >= kEfBypassSwitchParam8 && a.element <= kPartMuteParam8) {
            // The switches a synchronisation's global group carries (of the solo block, the
            // solo switch; the part chosen is no setting).
            if (a.element != kPartSoloParam8 || a.param == kSoloSwitch)
                globalEdit = SyncConsent::SystemSettings;
        } else if (a.element >= 36 && a.element <= 56) {
            if (!m_voiceMode) {
                raiseEditFlag(kEditFlagMulti, 0);
                // The arpeggio's reflect flag is a trigger the editor writes, not the multi's.
                multiEdit = a.element != kArpeggioCommonFlagParam8;
            } else if (redirected && isSystemCounterpart(a)) {
                raiseEditFlag(kEditFlagGlobal, 0);
                globalEdit = SyncConsent::SystemSettings;
            } else if (a.element != kArpeggioCommonFlagParam8) {
                // In voice mode the multi's other blocks stand for the one voice (its
                // selection, its effects, its arpeggio).
                voiceModeEdit = true;
            }
        }
    }
    int part = device->getVoicePart(incoming.part);
    if (part < 0 && m_voiceMode && isVoiceModeVoiceBlock(a))
        part = 0;
    const bool voicePart = part >= 0 && part < UpdatePathState::kPartCount;
    bool pending = false;
    if (voicePart) {
        QMutexLocker wait(&m_update.voiceChangeMutex);
        pending = m_update.voiceChangePending[part];
    }
    if (voicePart && !pending) {
        raised = true;
        raiseEditFlag(kEditFlagVoice, static_cast<short>(part));
    }
    if (!raised || !isMusiciansEdit())
        return;
    const SyncConsent::Edited edited{a.element, a.param, a.channel};
    if (globalEdit >= 0)
        m_consent.globalEdited(globalEdit, edited);
    if (multiEdit)
        m_consent.currentEdited(false, multiPartOf(a), edited);
    if ((voicePart && !pending) || voiceModeEdit)
        m_consent.currentEdited(m_voiceMode, voicePart ? part : 0, edited);
}

void J5VIMemAPI_vst_rack_qx::raiseEditFlag(short flag, short part) {
    // The document-wide flags take their own numbers as bits, the parts' voice flags 8 to 23.
    constexpr std::size_t kFirstVoiceBit = 8;
    const std::size_t bit = flag == kEditFlagVoice ? kFirstVoiceBit + static_cast<std::size_t>(part)
                                                   : static_cast<std::size_t>(flag);
    const std::uint64_t changes = insideValueChanges();
    if (m_update.raisedAtChange != changes) {
        m_update.raisedEditFlags.reset();
        m_update.raisedAtChange = changes;
    } else if (bit < m_update.raisedEditFlags.size() && m_update.raisedEditFlags.test(bit)) {
        return;
    }
    writeEditorValue(kEditFlag, flag, part, 1);
    // Remembered only when the write found the flag raised already: a write that changed it
    // told observers, which may have written inside values of their own.
    if (insideValueChanges() == changes && bit < m_update.raisedEditFlags.size())
        m_update.raisedEditFlags.set(bit);
}

void J5VIMemAPI_vst_rack_qx::notifyHost(short element, short param, short channel) {
    if (!m_vstConnect || m_update.multiCompareRunning || m_update.voiceCompareRunning)
        return;
    // The host's own value, set through MAPI_setVSTParam on this thread, is not echoed back.
    if (m_update.vstSettingThread == std::this_thread::get_id())
        return;
    int code = E_FAIL;
    const unsigned int id = MAPI_getVSTParamID(element, param, channel, &code);
    if (code == S_OK)
        m_vstConnect->valueChangedNotification(id);
}

void J5VIMemAPI_vst_rack_qx::updateInside(short element, short param, short channel) {
    ApiLocker lock(*this);
    // A document loading through the host's stream is not an edit the host should record.
    if (element == kEditFlag && param == kEditFlagVst && channel == 0 &&
        m_update.vstGuards[UpdatePathState::StreamLoad])
        return;
    // A part's edit flag the musician's own operation raised (a library's voice chosen for it).
    if (element == kEditFlag && param == kEditFlagVoice &&
        readValue(element, param, channel) != 0 && isMusiciansEdit())
        m_consent.currentEdited(m_voiceMode, channel, SyncConsent::Edited{});
    notifyHost(element, param, channel);
    ModelServiceIMemAPI_vst_rack_qx::updateInside(element, param, channel);
}

void J5VIMemAPI_vst_rack_qx::initializeLeaves(void* part) {
    ApiLocker lock(*this);
    const int* typeIndex = AddressMaps::find(m_maps.typeIndex, part);
    if (!typeIndex)
        return;
    const TMemLeaf typeLeaf{part, *typeIndex};
    const TMemLeaf* shown = m_voiceMode ? pairedLeaf(m_maps.reverseVoiceMode, typeLeaf) : nullptr;
    if (shown) {
        ModelServiceIMemAPI_vst_rack_qx::updateLeaf(shown->part, shown->index);
        if (!registeredAddress(typeLeaf))
            return;
    }
    ModelServiceIMemAPI_vst_rack_qx::updateLeaf(typeLeaf.part, typeLeaf.index);
}

void J5VIMemAPI_vst_rack_qx::vstParameterValueChange(short element, short param, short channel) {
    ApiLocker lock(*this);
    notifyHost(element, param, channel);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_connectBeforeTypeChange(TMemProxy_vst_rack_qx* proxy,
                                                             const QObject* receiver,
                                                             const char* slot) {
    if (!m_qself || !proxy || !receiver || !slot)
        return E_FAIL;
    // Only a proxy that is a Qt object can be watched; views always are.
    const auto* view = dynamic_cast<const QObject*>(proxy);
    if (!view)
        return E_FAIL;
    ApiLocker lock(*this);
    TypeChangeSlots& registration = m_update.typeChangeSlots[proxy];
    registration.view = view;
    registration.entries.append(TypeChangeSlot{receiver, QByteArray(slot)});
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_disconnectBeforeTypeChange(TMemProxy_vst_rack_qx* proxy) {
    ApiLocker lock(*this);
    return m_update.typeChangeSlots.remove(proxy) ? S_OK : E_FAIL;
}

bool J5VIMemAPI_vst_rack_qx::setTypeChangeWarning(bool on) {
    ApiLocker lock(*this);
    const bool was = m_update.typeChangeWarning;
    m_update.typeChangeWarning = on;
    return was;
}

void J5VIMemAPI_vst_rack_qx::setVstGuard(UpdatePathState::VstGuard guard, bool on) {
    ApiLocker lock(*this);
    m_update.vstGuards[guard] = on;
}

void J5VIMemAPI_vst_rack_qx::setCompareRunning(bool multi, bool voice) {
    ApiLocker lock(*this);
    m_update.multiCompareRunning = multi;
    m_update.voiceCompareRunning = voice;
    setBusyFlag(1, multi);
    setBusyFlag(2, voice);
}

void J5VIMemAPI_vst_rack_qx::setBusyFlag(unsigned flag, bool on) {
    if (on)
        m_busyFlags.fetch_or(flag);
    else
        m_busyFlags.fetch_and(~flag);
}

bool J5VIMemAPI_vst_rack_qx::isVoiceChangePending(int part) const {
    if (part < 0 || part >= UpdatePathState::kPartCount)
        return false;
    QMutexLocker wait(&m_update.voiceChangeMutex);
    return m_update.voiceChangePending[part];
}

bool J5VIMemAPI_vst_rack_qx::waitVoiceChange(int part, int timeoutMs) {
    if (part < 0 || part >= UpdatePathState::kPartCount)
        return true;
    if (!NS_Utilities_vst_rack_qx::mainThreadRunning()) {
        QMutexLocker wait(&m_update.voiceChangeMutex);
        QDeadlineTimer deadline(timeoutMs);
        while (m_update.voiceChangePending[part])
            if (!m_update.voiceChangeDone[part].wait(&m_update.voiceChangeMutex, deadline))
                return !m_update.voiceChangePending[part];
        return true;
    }
    // The Qt thread waits with its events running: windows keep painting, and what the change
    // sends to the Qt thread meanwhile arrives. The end of the change ends the loop by a queued
    // call, which only the loop runs.
    QEventLoop loop;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    std::vector<QEventLoop*>& loops = m_update.voiceChangeLoops[part];
    {
        QMutexLocker wait(&m_update.voiceChangeMutex);
        if (!m_update.voiceChangePending[part])
            return true;
        loops.push_back(&loop);
    }
    // Ended by the editor's host when the editor ends: the change then counts as not answered.
    NS_Utilities_vst_rack_qx::execLoop(loop, m_qself, QEventLoop::ExcludeUserInputEvents);
    QMutexLocker wait(&m_update.voiceChangeMutex);
    // Once it is off the list nothing posts to the loop; what was posted goes with it.
    loops.erase(std::remove(loops.begin(), loops.end(), &loop), loops.end());
    return !m_update.voiceChangePending[part];
}
