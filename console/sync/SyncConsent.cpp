#include "console/sync/SyncConsent.h"

#include "console/midi/J5VEditorMidiAddress.h"
#include "console/sync/CSyncManager.h"

namespace {

using Lock = std::lock_guard<std::mutex>;

} // namespace

// Whichever way a complete run went, editor and instrument hold the same of its groups now,
// beside what the runs before held.
void SyncConsent::runCompleted(Groups groups, bool multiReceived) {
    Lock lock(mutex);
    heldGroups |= groups;
    if (groups.test(Current))
        partsWithoutData.reset();
    if (multiReceived)
        knownMixingVoices.set();
}

void SyncConsent::documentLoaded() {
    Lock lock(mutex);
    heldGroups.set();
    partsWithoutData.reset();
    knownMixingVoices.set();
}

void SyncConsent::edited(int part) {
    Lock lock(mutex);
    heldGroups.set();
    if (part >= 0 && part < kParts)
        partsWithoutData.reset(static_cast<std::size_t>(part));
}

void SyncConsent::mixingVoiceKnown(int part) {
    Lock lock(mutex);
    if (part >= 0 && part < kMixingVoices)
        knownMixingVoices.set(static_cast<std::size_t>(part));
}

void SyncConsent::partsLeftWithoutTheirData(Parts parts) {
    Lock lock(mutex);
    partsWithoutData |= parts;
}

void SyncConsent::forget() {
    Lock lock(mutex);
    heldGroups.reset();
    partsWithoutData.reset();
    knownMixingVoices.reset();
}

SyncConsent::Groups SyncConsent::heldGroupsNow(bool documentOpen) const {
    // An open document holds every group, but not a part a failed transfer left with a voice of
    // the editor's library.
    Groups groups = documentOpen ? Groups().set() : heldGroups;
    if (partsWithoutData.any())
        groups.reset(Current);
    return groups;
}

SyncConsent::Groups SyncConsent::held() const {
    Lock lock(mutex);
    return heldGroupsNow(false);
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

namespace {

// The groups of the manager's enabled switches that also meet alsoWhen.
template <typename Condition>
SyncConsent::Groups groupsWhere(const CSyncManager& manager, Condition alsoWhen) {
    SyncConsent::Groups groups;
    for (int i = 0; i < CSyncManager::kSwitchCount; ++i) {
        const CSyncManager::SyncSwitch& sw =
            manager.syncSwitch(static_cast<CSyncManager::SwitchIndex>(i));
        if (sw.enabled && alsoWhen(sw))
            groups.set(SyncConsent::groupOfSwitch(i));
    }
    return groups;
}

} // namespace

SyncConsent::Groups SyncConsent::groupsSentBy(const CSyncManager& manager) {
    return groupsWhere(manager, [](const CSyncManager::SyncSwitch& sw) {
        return sw.direction == J5VEditorMidi_vst_rack_qx::SyncDirection_ToDevice;
    });
}

SyncConsent::Groups SyncConsent::groupsOf(const CSyncManager& manager) {
    return groupsWhere(manager, [](const CSyncManager::SyncSwitch&) { return true; });
}

SyncConsent::Groups SyncConsent::toConfirm(const CSyncManager& manager, bool documentOpen) const {
    Groups holding;
    {
        Lock lock(mutex);
        holding = heldGroupsNow(documentOpen);
    }
    return groupsSentBy(manager) & ~holding;
}
