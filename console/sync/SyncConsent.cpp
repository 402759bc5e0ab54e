#include "console/sync/SyncConsent.h"

#include "console/midi/J5VEditorMidiAddress.h"
#include "console/sync/CSyncManager.h"

namespace {

using Lock = std::lock_guard<std::mutex>;
using Holding = SyncConsent::Holding;

// What a piece holds once told so: the musician's replaces anything; the instrument's own
// replaces what was no one's or was lost, never the musician's; a lost part is lost.
Holding told(Holding was, Holding now) {
    if (now == Holding::Instruments && was == Holding::Musicians)
        return was;
    return now;
}

// An open document holds what it holds, except the parts a failed transfer left without it.
Holding withDocument(Holding holding, bool documentOpen) {
    return documentOpen && holding != Holding::WithoutData ? Holding::Musicians : holding;
}

// The banks each switch of the voices group moves: every one, or the single bank of a data
// synchronisation's switch (in the order of the banks).
static_assert(CSyncManager::kSwitchPresetFavorites - CSyncManager::kSwitchNormalUser1 ==
              SyncConsent::PresetFavorites - SyncConsent::NormalUser1);
SyncConsent::Banks banksOfSwitch(int index) {
    SyncConsent::Banks banks;
    if (index == CSyncManager::kSwitchAllUserVoices)
        banks.set();
    else if (index >= CSyncManager::kSwitchNormalUser1 &&
             index <= CSyncManager::kSwitchPresetFavorites)
        banks.set(static_cast<std::size_t>(SyncConsent::NormalUser1 + index -
                                           CSyncManager::kSwitchNormalUser1));
    return banks;
}

// The scope of the manager's enabled switches that also meet alsoWhen.
template <typename Condition>
SyncConsent::Scope scopeWhere(const CSyncManager& manager, Condition alsoWhen) {
    SyncConsent::Scope scope;
    for (int i = 0; i < CSyncManager::kSwitchCount; ++i) {
        const CSyncManager::SyncSwitch& sw =
            manager.syncSwitch(static_cast<CSyncManager::SwitchIndex>(i));
        if (!sw.enabled || !alsoWhen(sw))
            continue;
        const SyncConsent::Scope one = SyncConsent::scopeOfSwitch(i);
        scope.global = scope.global || one.global;
        scope.current = scope.current || one.current;
        scope.banks |= one.banks;
    }
    return scope;
}

} // namespace

SyncConsent::Groups SyncConsent::Scope::groups() const {
    Groups groups;
    groups.set(Global, global);
    groups.set(Current, current);
    groups.set(Voices, banks.any());
    return groups;
}

void SyncConsent::hold(const Scope& scope, bool voiceMode, Holding holding) {
    if (scope.global)
        global = told(global, holding);
    if (scope.current && voiceMode) {
        voice = told(voice, holding);
    } else if (scope.current) {
        multiCommon = told(multiCommon, holding);
        for (Holding& part : parts)
            part = told(part, holding);
    }
    for (int bank = 0; bank < kBankCount; ++bank)
        if (scope.banks.test(static_cast<std::size_t>(bank)))
            banks[static_cast<std::size_t>(bank)] =
                told(banks[static_cast<std::size_t>(bank)], holding);
}

void SyncConsent::runCompleted(const Scope& scope, bool voiceMode, bool multiReceived) {
    Lock lock(mutex);
    hold(scope, voiceMode, Holding::Musicians);
    if (multiReceived)
        knownMixingVoices.set();
}

void SyncConsent::receivedWhole(const Scope& scope, bool voiceMode) {
    Lock lock(mutex);
    hold(scope, voiceMode, Holding::Instruments);
}

void SyncConsent::multiPartlyReceived(bool commonKept, Parts kept) {
    Lock lock(mutex);
    if (commonKept)
        multiCommon = told(multiCommon, Holding::Instruments);
    for (int part = 0; part < kParts; ++part)
        if (kept.test(static_cast<std::size_t>(part)))
            parts[static_cast<std::size_t>(part)] =
                told(parts[static_cast<std::size_t>(part)], Holding::Instruments);
}

void SyncConsent::documentLoaded() {
    Lock lock(mutex);
    Scope everything;
    everything.global = everything.current = true;
    everything.banks.set();
    hold(everything, true, Holding::Musicians);
    hold(everything, false, Holding::Musicians);
    knownMixingVoices.set();
}

void SyncConsent::globalEdited() {
    Lock lock(mutex);
    global = Holding::Musicians;
}

void SyncConsent::currentEdited(bool voiceMode, int part) {
    Lock lock(mutex);
    if (voiceMode)
        voice = Holding::Musicians;
    else if (part == kMultiCommon)
        multiCommon = Holding::Musicians;
    else if (part >= 0 && part < kParts)
        parts[static_cast<std::size_t>(part)] = Holding::Musicians;
}

void SyncConsent::voicesEdited() {
    Lock lock(mutex);
    banks.fill(Holding::Musicians);
}

void SyncConsent::mixingVoiceKnown(int part) {
    Lock lock(mutex);
    if (part >= 0 && part < kMixingVoices)
        knownMixingVoices.set(static_cast<std::size_t>(part));
}

void SyncConsent::partsLeftWithoutTheirData(Parts lost) {
    Lock lock(mutex);
    for (int part = 0; part < kParts; ++part)
        if (lost.test(static_cast<std::size_t>(part)))
            parts[static_cast<std::size_t>(part)] = Holding::WithoutData;
}

void SyncConsent::forget() {
    Lock lock(mutex);
    global = voice = multiCommon = Holding::Initial;
    parts.fill(Holding::Initial);
    banks.fill(Holding::Initial);
    knownMixingVoices.reset();
}

bool SyncConsent::knowsMixingVoice(int part) const {
    Lock lock(mutex);
    return part >= 0 && part < kMixingVoices &&
           knownMixingVoices.test(static_cast<std::size_t>(part));
}

SyncConsent::Group SyncConsent::groupOfSwitch(int index) {
    switch (index) {
    case CSyncManager::kSwitchGlobal:
        return Global;
    case CSyncManager::kSwitchCurrent:
        return Current;
    default:
        return Voices;
    }
}

SyncConsent::Scope SyncConsent::scopeOfSwitch(int index) {
    Scope scope;
    switch (groupOfSwitch(index)) {
    case Global:
        scope.global = true;
        break;
    case Current:
        scope.current = true;
        break;
    case Voices:
    case kGroupCount:
        scope.banks = banksOfSwitch(index);
        break;
    }
    return scope;
}

SyncConsent::Scope SyncConsent::scopeOf(const CSyncManager& manager) {
    return scopeWhere(manager, [](const CSyncManager::SyncSwitch&) { return true; });
}

SyncConsent::Scope SyncConsent::scopeSentBy(const CSyncManager& manager) {
    return scopeWhere(manager, [](const CSyncManager::SyncSwitch& sw) {
        return sw.direction == J5VEditorMidi_vst_rack_qx::SyncDirection_ToDevice;
    });
}

SyncConsent::Report SyncConsent::report(const CSyncManager& manager, bool documentOpen,
                                        bool voiceMode) const {
    const Scope sent = scopeSentBy(manager);
    Report made;
    made.sent = sent.groups();
    made.voiceMode = voiceMode;
    made.banksSent = sent.banks;
    {
        Lock lock(mutex);
        made.global = withDocument(global, documentOpen);
        made.voice = withDocument(voice, documentOpen);
        made.multiCommon = withDocument(multiCommon, documentOpen);
        for (std::size_t part = 0; part < parts.size(); ++part)
            made.parts[part] = withDocument(parts[part], documentOpen);
        for (std::size_t bank = 0; bank < banks.size(); ++bank)
            made.banks[bank] = withDocument(banks[bank], documentOpen);
    }
    made.toConfirm.set(Global, sent.global && mustAsk(made.global));
    bool currentAsks = voiceMode ? mustAsk(made.voice) : mustAsk(made.multiCommon);
    for (Holding part : made.parts)
        currentAsks = currentAsks || (!voiceMode && mustAsk(part));
    made.toConfirm.set(Current, sent.current && currentAsks);
    bool voicesAsk = false;
    for (std::size_t bank = 0; bank < made.banks.size(); ++bank)
        voicesAsk = voicesAsk || (sent.banks.test(bank) && mustAsk(made.banks[bank]));
    made.toConfirm.set(Voices, voicesAsk);
    return made;
}
