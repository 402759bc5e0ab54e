/*
 * Keeps, for each piece of the editor's data, whose data it is: the musician's, the instrument's,
 * the editor's initial data or lost. Runs, received dumps, loaded documents, stored slots and
 * chosen voices change these holdings, while edits are only listed beside them. report sets the
 * holdings against what the manager's switches would send and tells which groups must be confirmed
 * first. One non-recursive mutex guards everything: the public methods lock it, while take, hold,
 * edit and forgetArrivals expect it to be held already.
 */
#include "console/sync/SyncConsent.h"

#include "console/midi/J5VEditorMidiAddress.h"
#include "console/sync/CSyncManager.h"

#include <algorithm>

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

// How far what a piece holds is from the musician's own: a piece made of data of two origins
// holds the farther.
int distanceFromTheMusicians(Holding holding) {
    switch (holding) {
    case Holding::Musicians:
        return 0;
    case Holding::Instruments:
        return 1;
    case Holding::Initial:
    case Holding::WithoutData:
        return 2;
    }
    // A value outside the enumeration counts as the farthest, which leads to a question rather
    // than to silence.
    return 2;
}

// The banks each switch of the voices group moves: every one, or the single bank of a data
// synchronisation's switch (in the order of the banks).
static_assert(CSyncManager::kSwitchPresetFavorites - CSyncManager::kSwitchNormalUser1 ==
              SyncConsent::PresetFavorites - SyncConsent::NormalUser1);
SyncConsent::Banks banksOfSwitch(int index) {
    SyncConsent::Banks banks;
    // The third user bank's switch, kSwitchNormalUser1 + 2, gives the bank NormalUser1 + 2; the
    // assertion above keeps both enumerations in step. The global and current switches give no
    // bank.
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
        // The scopes of the switches that pass are joined, so two single-bank switches give both
        // banks and a switch that is off adds nothing.
        if (!sw.enabled || !alsoWhen(sw))
            continue;
        const SyncConsent::Scope one = SyncConsent::scopeOfSwitch(i);
        scope.globals |= one.globals;
        scope.current = scope.current || one.current;
        scope.banks |= one.banks;
    }
    return scope;
}

} // namespace

SyncConsent::Groups SyncConsent::Scope::groups() const {
    Groups groups;
    groups.set(Global, globals.any());
    groups.set(Current, current);
    groups.set(Voices, banks.any());
    return groups;
}

// piece and index must name the same piece. The edits go even when told leaves the holding as it
// was, for instance when the instrument's data arrive over the musician's. partlyArrived has bits
// for the global pieces only, hence the test.
void SyncConsent::take(Holding& piece, Piece index, Holding holding) {
    // New data: the edits were of the data before.
    piece = told(piece, holding);
    clearEdits(index);
    placeholderVoices.reset(static_cast<std::size_t>(index));
    if (index < kGlobalPieces)
        partlyArrived.reset(static_cast<std::size_t>(index));
}

void SyncConsent::forgetArrivals() {
    partlyArrived.reset();
}

// Gives everything in scope one holding, through told. The mode decides what the current data are:
// the one voice, or the common piece with all parts; the other mode's pieces keep theirs.
void SyncConsent::hold(const Scope& scope, bool voiceMode, Holding holding) {
    for (int piece = 0; piece < kGlobalPieces; ++piece)
        if (scope.globals.test(static_cast<std::size_t>(piece)))
            take(global[static_cast<std::size_t>(piece)], static_cast<Piece>(piece), holding);
    if (scope.current && voiceMode) {
        take(voice, VoicePiece, holding);
    } else if (scope.current) {
        take(multiCommon, CommonPiece, holding);
        for (int part = 0; part < kParts; ++part)
            take(parts[static_cast<std::size_t>(part)], static_cast<Piece>(FirstPartPiece + part),
                 holding);
    }
    for (int bank = 0; bank < kBankCount; ++bank) {
        if (!scope.banks.test(static_cast<std::size_t>(bank)))
            continue;
        // Slots have no edit lists or placeholder marks, so they go through told directly; the
        // favourites bank is the exception, with one edit list for the whole bank.
        auto& held = slotHoldings[static_cast<std::size_t>(bank)];
        for (int slot = 0; slot < kSlots[static_cast<std::size_t>(bank)]; ++slot)
            held[static_cast<std::size_t>(slot)] =
                told(held[static_cast<std::size_t>(slot)], holding);
        if (bank == PresetFavorites)
            clearEdits(FavoritesPiece);
    }
}

// Lists an address once and keeps the first kEditsKept of them. Beyond that only the count grows,
// also when an unkept address comes again, so it is a count of different addresses up to
// kEditsKept only. Whoever reads the addresses has to stop at the smaller of the two numbers.
void SyncConsent::edit(Piece piece, Edited address) {
    Edits& edits = edited[static_cast<std::size_t>(piece)];
    for (int i = 0; i < std::min(edits.count, kEditsKept); ++i)
        if (edits.addresses[static_cast<std::size_t>(i)] == address)
            return;
    if (edits.count < kEditsKept)
        edits.addresses[static_cast<std::size_t>(edits.count)] = address;
    ++edits.count;
}

// After a completed run everything it moved counts as the musician's, whichever way it went, and
// needs no question the next time. A received multi also makes every mixing voice known.
void SyncConsent::runCompleted(const Scope& scope, bool voiceMode, bool multiReceived) {
    Lock lock(mutex);
    hold(scope, voiceMode, Holding::Musicians);
    if (multiReceived)
        knownMixingVoices.set();
}

// Passing false for the mode reaches the common piece and the parts and leaves the voice alone.
// Initial replaces even the musician's holding here, as told protects that only from the
// instrument's.
void SyncConsent::presetMultiChosen() {
    Scope current;
    current.current = true;
    Lock lock(mutex);
    hold(current, false, Holding::Initial);
}

void SyncConsent::receivedWhole(const Scope& scope, bool voiceMode) {
    Lock lock(mutex);
    hold(scope, voiceMode, Holding::Instruments);
}

// A single value only marks its piece as partly arrived. The last system setting outside voice
// mode completes the system settings: take makes them the instrument's and removes the mark set
// just before, so the order matters. Controller assignments stay partly arrived here.
void SyncConsent::globalValueArrived(bool controller, bool lastSystemSetting, bool voiceMode) {
    const int piece = controller ? ControllerAssignments : SystemSettings;
    Lock lock(mutex);
    partlyArrived.set(static_cast<std::size_t>(piece));
    if (!controller && lastSystemSetting && !voiceMode)
        take(global[SystemSettings], SystemPiece, Holding::Instruments);
}

// Only the pieces kept change; the others stay as they were, with their edits.
void SyncConsent::multiPartlyReceived(bool commonKept, Parts kept) {
    Lock lock(mutex);
    if (commonKept)
        take(multiCommon, CommonPiece, Holding::Instruments);
    for (int part = 0; part < kParts; ++part)
        if (kept.test(static_cast<std::size_t>(part)))
            take(parts[static_cast<std::size_t>(part)], static_cast<Piece>(FirstPartPiece + part),
                 Holding::Instruments);
}

// Starts over with everything as initial data. settingsHeld is not cleared, because partPlaysSlot
// reads an entry back only while its placeholder bit is set.
void SyncConsent::forget(const Images& initial) {
    Lock lock(mutex);
    global.fill(Holding::Initial);
    voice = multiCommon = Holding::Initial;
    parts.fill(Holding::Initial);
    for (auto& bank : slotHoldings)
        bank.fill(Holding::Initial);
    edited.fill(Edits{});
    knownMixingVoices.reset();
    placeholderVoices.reset();
    forgetArrivals();
    // The initial data are the same each time: the other mode's stay known.
    const Images was = initialImages;
    initialImages = initial;
    // Without valid images nothing is carried over, and a document loaded next counts as initial
    // data throughout.
    if (!initial.valid)
        return;
    // If the earlier images knew the voice and the new ones know only the multi, the result knows
    // both. That is why the old images are copied before they are replaced.
    if (!initial.voiceKnown && was.voiceKnown) {
        initialImages.voice = was.voice;
        initialImages.voiceKnown = true;
    }
    if (!initial.multiKnown && was.multiKnown) {
        initialImages.common = was.common;
        initialImages.parts = was.parts;
        initialImages.multiKnown = true;
    }
}

// Adds only what is still missing: images already known are never overwritten, and the holdings
// are not touched.
void SyncConsent::initialDataOf(const Images& initial) {
    Lock lock(mutex);
    if (!initial.valid)
        return;
    if (!initialImages.valid) {
        initialImages = initial;
        return;
    }
    if (initial.voiceKnown && !initialImages.voiceKnown) {
        initialImages.voice = initial.voice;
        initialImages.voiceKnown = true;
    }
    if (initial.multiKnown && !initialImages.multiKnown) {
        initialImages.common = initial.common;
        initialImages.parts = initial.parts;
        initialImages.multiKnown = true;
    }
}

// Judges a loaded document by comparing its images with the initial ones. The results are assigned
// without told, so what a piece held before the load has no say.
void SyncConsent::documentLoaded(const Images& now) {
    Lock lock(mutex);
    const Images& was = initialImages;
    const bool comparable = was.valid && now.valid;
    // A piece whose data cannot be compared counts as the initial data: a question too many
    // loses nothing.
    const auto origin = [](bool compared, std::uint64_t initial, std::uint64_t loaded) {
        // Zero on either side means there is nothing to compare. With an initial image of 5, a
        // loaded 7 is the musician's, while a loaded 5 or 0 is initial.
        return compared && loaded != 0 && initial != 0 && loaded != initial ? Holding::Musicians
                                                                            : Holding::Initial;
    };
    for (std::size_t piece = 0; piece < global.size(); ++piece) {
        global[piece] = origin(comparable, was.global[piece], now.global[piece]);
        clearEdits(static_cast<Piece>(piece));
    }
    forgetArrivals();
    // A mode's own pieces are compared with the initial data of that mode.
    voice = origin(comparable && was.voiceKnown && now.voiceKnown, was.voice, now.voice);
    clearEdits(VoicePiece);
    const bool multi = comparable && was.multiKnown && now.multiKnown;
    multiCommon = origin(multi, was.common, now.common);
    clearEdits(CommonPiece);
    for (std::size_t part = 0; part < parts.size(); ++part) {
        parts[part] = origin(multi, was.parts[part], now.parts[part]);
        clearEdits(static_cast<Piece>(FirstPartPiece + static_cast<int>(part)));
    }
    for (std::size_t bank = 0; bank < slotHoldings.size(); ++bank)
        for (int slot = 0; slot < kSlots[bank]; ++slot)
            slotHoldings[bank][static_cast<std::size_t>(slot)] =
                origin(comparable, was.slotImages[bank][static_cast<std::size_t>(slot)],
                       now.slotImages[bank][static_cast<std::size_t>(slot)]);
    clearEdits(FavoritesPiece);
    knownMixingVoices.set();
    placeholderVoices.reset();
}

// An edit does not change the holding: an edited initial piece still asks, and the report carries
// the list of its edits.
void SyncConsent::globalEdited(int piece, Edited address) {
    if (piece < 0 || piece >= kGlobalPieces)
        return;
    Lock lock(mutex);
    edit(static_cast<Piece>(piece), address);
}

// In voice mode the part is not looked at. Otherwise it is kMultiCommon or a part from 0 to kParts
// - 1, and anything else is ignored.
void SyncConsent::currentEdited(bool voiceMode, int part, Edited address) {
    Lock lock(mutex);
    if (voiceMode)
        edit(VoicePiece, address);
    else if (part == kMultiCommon)
        edit(CommonPiece, address);
    else if (part >= 0 && part < kParts)
        edit(static_cast<Piece>(FirstPartPiece + part), address);
}

void SyncConsent::favouritesEdited() {
    Lock lock(mutex);
    // The address is the same empty one each time, so the list holds a single entry however many
    // favourites change.
    edit(FavoritesPiece, {});
}

int SyncConsent::bankOfVoiceBank(int voiceBank) {
    // VoiceBank's user banks: US1 to US3 (8 to 10) and UD (14).
    if (voiceBank >= 8 && voiceBank <= 10)
        return NormalUser1 + voiceBank - 8;
    // -1 stands for a bank that is not the user's; callers test for it before they use the result
    // as an index.
    return voiceBank == 14 ? DrumUser : -1;
}

// Assigned without told: the slot's old content is gone, so the new holding counts even over the
// musician's.
void SyncConsent::slotStored(int voiceBank, int number, Holding holding) {
    const int bank = bankOfVoiceBank(voiceBank);
    if (bank < 0 || number < 0 || number >= kSlots[static_cast<std::size_t>(bank)])
        return;
    Lock lock(mutex);
    slotHoldings[static_cast<std::size_t>(bank)][static_cast<std::size_t>(number)] = holding;
}

bool SyncConsent::isPresetBank(int voiceBank) {
    // VoiceBank's preset banks: PR1 to PR8 (0 to 7), GM, GM drum and preset drum (11 to 13).
    return (voiceBank >= 0 && voiceBank <= 7) || (voiceBank >= 11 && voiceBank <= 13);
}

bool SyncConsent::isVoiceSlot(int voiceBank, int number) {
    if (number < 0)
        return false;
    if (isPresetBank(voiceBank))
        return number < kPresetSlots;
    const int bank = bankOfVoiceBank(voiceBank);
    return bank >= 0 && number < kSlots[static_cast<std::size_t>(bank)];
}

SyncConsent::Holding SyncConsent::slotHolding(int voiceBank, int number) const {
    // What is no voice slot answers as the musician's, the nearest holding, and so raises no
    // question.
    if (!isVoiceSlot(voiceBank, number))
        return Holding::Musicians;
    // The editor's preset voices are its own stand-ins, made from initial values.
    if (isPresetBank(voiceBank))
        return Holding::Initial;
    const int bank = bankOfVoiceBank(voiceBank);
    Lock lock(mutex);
    return slotHoldings[static_cast<std::size_t>(bank)][static_cast<std::size_t>(number)];
}

// Takes a newly chosen voice into account for the part, or for the current voice in voice mode. A
// part of the musician's that gets a preset voice becomes initial, with Musicians kept in
// settingsHeld; when a slot of the instrument's follows, it goes back to Musicians and from there
// to Instruments.
void SyncConsent::partPlaysSlot(bool voiceMode, int part, int voiceBank, int number) {
    if (part < 0 || part >= kParts || !isVoiceSlot(voiceBank, number))
        return;
    // Asked before the lock is taken, because slotHolding takes the same mutex itself.
    const Holding slot = slotHolding(voiceBank, number);
    Lock lock(mutex);
    Holding& piece = voiceMode ? voice : parts[static_cast<std::size_t>(part)];
    const std::size_t index = currentPieceIndex(voiceMode, part);
    // A placeholder chosen for a part of the musician's or the instrument's own: what its own
    // settings hold stays known for the question, which tells the voice apart from them.
    if (slot == Holding::Initial && !placeholderVoices.test(index) &&
        piece != Holding::WithoutData) {
        // Set for the first placeholder only: a second one in a row finds the bit set and does not
        // overwrite the settings' holding with Initial.
        placeholderVoices.set(index);
        settingsHeld[index] = piece;
    } else if (slot != Holding::Initial && placeholderVoices.test(index)) {
        // Another voice in place of the placeholder: only that voice made the part the editor's
        // initial data, so it holds what its settings held, or the new slot's if farther.
        placeholderVoices.reset(index);
        piece = settingsHeld[index];
    }
    // Only a farther holding replaces the piece's. At equal distance it stays, so a part without
    // data remains so when an initial voice is chosen.
    if (distanceFromTheMusicians(slot) > distanceFromTheMusicians(piece))
        piece = slot;
}

// Together with givePartBack this saves and restores a part: its holding, the placeholder mark and
// the holding of its settings, read under one lock. The edits are not included. A part out of
// range gives a default value.
SyncConsent::PartHolding SyncConsent::partHolding(bool voiceMode, int part) const {
    if (part < 0 || part >= kParts)
        return {};
    const std::size_t index = currentPieceIndex(voiceMode, part);
    Lock lock(mutex);
    return {voiceMode ? voice : parts[static_cast<std::size_t>(part)],
            placeholderVoices.test(index), settingsHeld[index]};
}

void SyncConsent::givePartBack(bool voiceMode, int part, const PartHolding& held) {
    if (part < 0 || part >= kParts)
        return;
    const std::size_t index = currentPieceIndex(voiceMode, part);
    Lock lock(mutex);
    (voiceMode ? voice : parts[static_cast<std::size_t>(part)]) = held.holding;
    placeholderVoices.set(index, held.placeholderVoice);
    settingsHeld[index] = held.settings;
}

// The slot takes over the part's holding as it is, so storing an initial part over a slot of the
// musician's makes that slot initial.
void SyncConsent::slotStoredFromPart(bool voiceMode, int part, int voiceBank, int number) {
    const int bank = bankOfVoiceBank(voiceBank);
    if (bank < 0 || number < 0 || number >= kSlots[static_cast<std::size_t>(bank)] || part < 0 ||
        part >= kParts)
        return;
    Lock lock(mutex);
    slotHoldings[static_cast<std::size_t>(bank)][static_cast<std::size_t>(number)] =
        voiceMode ? voice : parts[static_cast<std::size_t>(part)];
}

// False also when the initial images are not valid, so true means that a comparison really
// matched.
bool SyncConsent::holdsInitialContent(int voiceBank, int number, std::uint64_t content) const {
    const int bank = bankOfVoiceBank(voiceBank);
    if (bank < 0 || number < 0 || number >= kSlots[static_cast<std::size_t>(bank)])
        return false;
    Lock lock(mutex);
    return initialImages.valid &&
           initialImages
                   .slotImages[static_cast<std::size_t>(bank)][static_cast<std::size_t>(number)] ==
               content;
}

// runMovesCurrent has three states: empty without a run, true when the run moves the current data,
// false when it does not. runLeavesCurrent is true for the last one only, so it needs runStarted
// and runEnded in pairs.
void SyncConsent::runStarted(const Scope& scope) {
    Lock lock(mutex);
    runMovesCurrent = scope.current;
}

void SyncConsent::runEnded() {
    Lock lock(mutex);
    runMovesCurrent.reset();
}

bool SyncConsent::runLeavesCurrent() const {
    Lock lock(mutex);
    return runMovesCurrent.has_value() && !*runMovesCurrent;
}

// Looks for the content in every user slot, not just its own place, so an initial voice copied to
// another slot is still recognised. The loop relies on the user banks being numbered without a gap
// from NormalUser1 to DrumUser.
bool SyncConsent::isInitialSlotContent(std::uint64_t content) const {
    Lock lock(mutex);
    if (!initialImages.valid)
        return false;
    // The user banks only: the favourites' piece holds no voice.
    for (std::size_t bank = NormalUser1; bank <= DrumUser; ++bank)
        for (int slot = 0; slot < kSlots[bank]; ++slot)
            if (initialImages.slotImages[bank][static_cast<std::size_t>(slot)] == content)
                return true;
    return false;
}

void SyncConsent::mixingVoiceKnown(int part) {
    Lock lock(mutex);
    if (part >= 0 && part < kMixingVoices)
        knownMixingVoices.set(static_cast<std::size_t>(part));
}

// No choice of voice brings such a part back: partPlaysSlot needs a farther holding, and none is
// farther. It takes new data, a loaded document or a restored holding.
void SyncConsent::partsLeftWithoutTheirData(Parts lost) {
    Lock lock(mutex);
    for (int part = 0; part < kParts; ++part)
        if (lost.test(static_cast<std::size_t>(part))) {
            parts[static_cast<std::size_t>(part)] = Holding::WithoutData;
            clearEdits(static_cast<Piece>(FirstPartPiece + part));
            placeholderVoices.reset(static_cast<std::size_t>(FirstPartPiece + part));
        }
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
        // Every other index counts as a voices switch; one that names no bank then gets an empty
        // scope from banksOfSwitch.
        return Voices;
    }
}

SyncConsent::Scope SyncConsent::scopeOfSwitch(int index) {
    Scope scope;
    switch (groupOfSwitch(index)) {
    case Global:
        scope.globals.set();
        break;
    case Current:
        scope.current = true;
        break;
    case Voices:
    // groupOfSwitch never returns kGroupCount; it is listed so that the switch covers the whole
    // enumeration.
    case kGroupCount:
        scope.banks = banksOfSwitch(index);
        break;
    }
    return scope;
}

SyncConsent::Scope SyncConsent::scopeOf(const CSyncManager& manager) {
    return scopeWhere(manager, [](const CSyncManager::SyncSwitch&) { return true; });
}

// The base of report: only data going to the instrument can replace what it holds, so receiving
// switches ask nothing.
SyncConsent::Scope SyncConsent::scopeSentBy(const CSyncManager& manager) {
    return scopeWhere(manager, [](const CSyncManager::SyncSwitch& sw) {
        return sw.direction == J5VEditorMidi_vst_rack_qx::SyncDirection_ToDevice;
    });
}

// Copies the holdings under one lock, so that they belong to the same moment, and works out the
// questions from the copy. The details are filled in for all pieces; toConfirm names only groups
// that are sent.
SyncConsent::Report SyncConsent::report(const CSyncManager& manager, bool voiceMode,
                                        Parts heldMixingVoices) const {
    const Scope sent = scopeSentBy(manager);
    Report made;
    made.sent = sent.groups();
    made.voiceMode = voiceMode;
    made.banksSent = sent.banks;
    {
        Lock lock(mutex);
        made.global = global;
        made.voice = voice;
        made.multiCommon = multiCommon;
        made.parts = parts;
        for (std::size_t bank = 0; bank < slotHoldings.size(); ++bank) {
            const int count = kSlots[bank];
            int own = 0;
            for (int slot = 0; slot < count; ++slot)
                own += mustAsk(slotHoldings[bank][static_cast<std::size_t>(slot)]) ? 0 : 1;
            made.ownSlots[bank] = own;
            const Holding first = slotHoldings[bank][0];
            bool alike = true;
            for (int slot = 1; slot < count; ++slot)
                alike = alike && slotHoldings[bank][static_cast<std::size_t>(slot)] == first;
            // One word for the whole bank: the common holding if all slots are alike, otherwise by
            // majority. Of 128 slots, 64 that need no question make it the musician's, 63 make it
            // initial.
            made.banks[bank] = alike              ? first
                               : own * 2 >= count ? Holding::Musicians
                                                  : Holding::Initial;
        }
        made.edits = edited;
        made.placeholderVoices = placeholderVoices;
        made.settings = settingsHeld;
        // A piece that needs no question is not reported as partly the instrument's, even if
        // values have arrived for it.
        for (std::size_t piece = 0; piece < global.size(); ++piece)
            made.partlyInstruments.set(piece, partlyArrived.test(piece) && mustAsk(global[piece]));
        // Mixing voices count only when a multi is sent, and then only those both known and held.
        if (sent.current && !voiceMode)
            made.mixingVoicesSent = Parts(knownMixingVoices.to_ulong()) & heldMixingVoices;
    }
    bool globalAsks = false;
    for (std::size_t piece = 0; piece < made.global.size(); ++piece)
        globalAsks = globalAsks || (sent.globals.test(piece) && mustAsk(made.global[piece]));
    made.toConfirm.set(Global, globalAsks);
    // In voice mode the voice alone decides; otherwise the common piece or any single part is
    // enough to ask.
    bool currentAsks = voiceMode ? mustAsk(made.voice) : mustAsk(made.multiCommon);
    for (Holding part : made.parts)
        currentAsks = currentAsks || (!voiceMode && mustAsk(part));
    made.toConfirm.set(Current, sent.current && currentAsks);
    bool voicesAsk = false;
    // Goes by the count of slots, not by the bank's word above: a bank with 127 of 128 slots free
    // of questions reads as the musician's and still asks for the last one.
    for (std::size_t bank = 0; bank < made.banks.size(); ++bank)
        voicesAsk = voicesAsk || (sent.banks.test(bank) && made.ownSlots[bank] < kSlots[bank]);
    made.toConfirm.set(Voices, voicesAsk);
    return made;
}
