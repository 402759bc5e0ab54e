#include "console/sync/SyncConsent.h"

#include "console/midi/J5VEditorMidiAddress.h"
#include "console/sync/CSyncManager.h"

void SyncConsent::documentLoaded() {
    heldGroups.set();
    knownMixingVoices.set();
}

void SyncConsent::edited() {
    heldGroups.set();
}

void SyncConsent::runCompleted(Groups groups, bool multiReceived) {
    heldGroups |= groups;
    if (multiReceived)
        knownMixingVoices.set();
}

void SyncConsent::mixingVoiceKnown(int part) {
    if (part >= 0 && part < kMixingVoices)
        knownMixingVoices.set(static_cast<std::size_t>(part));
}

void SyncConsent::forget() {
    heldGroups.reset();
    knownMixingVoices.reset();
}

bool SyncConsent::knowsMixingVoice(int part) const {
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

SyncConsent::Groups SyncConsent::toConfirm(const CSyncManager& manager, bool documentOpen,
                                           bool editedNow) const {
    if (documentOpen || editedNow)
        return {};
    return groupsSentBy(manager) & ~heldGroups;
}
