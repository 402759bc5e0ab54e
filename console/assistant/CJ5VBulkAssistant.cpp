#include "console/assistant/CJ5VBulkAssistant.h"

#include "bda/assistant/BulkDumpAssistant.h"
#include "cma/assistant/Assistant.h"
#include "cma/jobs/JobEvents.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/midi/CBridgeToIMemAPI.h"
#include "console/midi/CEditorSendBulk.h"
#include "console/midi/J5VEditorMidiMessages.h"
#include "console/midi/SystemBlocks.h"
#include "console/sync/CIdentityRequest.h"
#include "console/vocabulary/DeviceAddresses.h"

#include <algorithm>
#include <iterator>

using namespace J5VEditorMidi_vst_rack_qx;

namespace {

using namespace CMA_vst_rack_qx;

// The jobs the bulk dump's executers reflect and store with, in the order they expect.
constexpr unsigned int kBulkJobs[] = {EvtTyp_ReflectOfVoice,  EvtTyp_ReflectOfMulti,
                                      EvtTyp_ReflectOfSystem, EvtTyp_StoreOfVoice,
                                      EvtTyp_StoreOfMix,      EvtTyp_StoreOfMixVoice};

// The bulk dump's messages go to the one port the memory API writes to.
constexpr BDA_vst_rack_qx::DevicePortNum kPort = 0;

constexpr int kPartCount = 16;
// The console's change origin for messages it hands the model as the instrument's, from any
// source.
constexpr unsigned int kConsoleGroup = 7;
constexpr unsigned char kAnySource = 0xFF;

// The favourite-flag blocks of the preset, GM and preset-drum banks.
constexpr Address kPresetFavourites[] = {
    kNormalVoicePreset1Adrs, kNormalVoicePreset2Adrs, kNormalVoicePreset3Adrs,
    kNormalVoicePreset4Adrs, kNormalVoicePreset5Adrs, kNormalVoicePreset6Adrs,
    kNormalVoicePreset7Adrs, kNormalVoicePreset8Adrs, kNormalVoiceGMAdrs,
    kDrumVoiceGMAdrs,        kDrumVoicePresetAdrs};

// A user bank: its voices' middle byte, voice count, favourite block and kind.
struct UserBank {
    unsigned char middle;
    int voices;
    Address favourites;
    Bulk::BulkType type;
};
constexpr UserBank kUserBanks[] = {{0x0A, 128, kNormalVoiceUser1Adrs, Bulk::NormalUser1},
                                   {0x0B, 128, kNormalVoiceUser2Adrs, Bulk::NormalUser2},
                                   {0x0C, 128, kNormalVoiceUser3Adrs, Bulk::NormalUser3},
                                   {0x28, 32, kDrumVoiceUserAdrs, Bulk::DrumUser}};
// The voice bank of each of them.
constexpr VoiceBank::Bank kUserVoiceBanks[] = {VoiceBank::kUS1, VoiceBank::kUS2, VoiceBank::kUS3,
                                               VoiceBank::kUD};
static_assert(std::size(kUserVoiceBanks) == std::size(kUserBanks));

constexpr unsigned char kFileDumpHigh = 0x0C;
constexpr unsigned char kHeaderHigh = 0x0E;
constexpr unsigned char kPartHeaderMiddle = 0x30;
constexpr unsigned char kMixingVoiceMiddle = 0x31;
constexpr Address kMultiHeader{kHeaderHigh, 0x5F, 0x00};

bool isPartHeader(const Address& a) {
    return a.high == kHeaderHigh && a.middle == kPartHeaderMiddle;
}

// A request answered by a header-to-footer run.
bool asksForARun(const Address& a) {
    return a.high == kHeaderHigh;
}

int weightOf(const AddressHasBulktype& entry) {
    return isPartHeader(entry.getAddress()) ? 1 : 10;
}

} // namespace

CJ5VBulkAssistant::CJ5VBulkAssistant(Assistant* model,
                                     EvtSrv_vst_rack_qx::EventPortManager* manager,
                                     ModelServiceIMemAPI_vst_rack_qx* api)
    : modelAssistant(model), bridge(std::make_unique<CBridgeToIMemAPI>(api)) {
    if (!model)
        return;
    for (unsigned int event : kBulkJobs)
        model->getJobReceiver(event, jobs);
    // The bulk dump posts its progress on its message model.
    constexpr bool kNoMessageModel = false;
    bulkDump = std::make_unique<BDA_vst_rack_qx::BulkDumpAssistant>(
        manager, &jobs, &model->getBulkReceiver(), model->getJobTools(), model->getWork(),
        kNoMessageModel);
    sender = std::make_unique<CEditorSendBulk>(bulkDump.get(), api);
}

CJ5VBulkAssistant::~CJ5VBulkAssistant() {
    bridge.reset();
    sender.reset();
    bulkDump.reset();
}

void CJ5VBulkAssistant::append(const Address& address, Bulk::BulkType type) {
    list.emplace_back(address, type);
}

void CJ5VBulkAssistant::appendStoreToFlash() {
    list.emplace_back(kStoreToFlashAdrs, Bulk::NoType);
}

bool CJ5VBulkAssistant::makeAddressList(Bulk::BulkType type) {
    if (type > Bulk::AllFavorites)
        return false;
    transferOver = false;
    askingAfterSend = false;
    lacksTaken = false;
    switch (type) {
    case Bulk::CurrentMulti:
        append(kMultiHeader, type);
        for (unsigned char part = 0; part < kPartCount; ++part)
            append({kHeaderHigh, kPartHeaderMiddle, part}, type);
        for (unsigned char part = 0; part < kPartCount; ++part)
            append({kFileDumpHigh, kMixingVoiceMiddle, part}, type);
        appendStoreToFlash();
        break;
    case Bulk::QuickSetups:
        for (const Address& a :
             {kQuickSetupTable1Adrs, kQuickSetupTable2Adrs, kQuickSetupTable3Adrs})
            append(a, type);
        break;
    case Bulk::System:
        for (const Address& a : kSystemBlockAdrsList)
            append(a, type);
        appendStoreToFlash();
        break;
    case Bulk::MicroTunings:
        for (unsigned char table = 0; table < 8; ++table)
            append(kMicroTuningTable1Adrs.withMiddle(
                       static_cast<unsigned char>(kMicroTuningTable1Adrs.middle + table)),
                   type);
        for (unsigned char table = 0; table < 8; ++table)
            append(kMicroTuningNameTable1Adrs.withMiddle(
                       static_cast<unsigned char>(kMicroTuningNameTable1Adrs.middle + table)),
                   type);
        appendStoreToFlash();
        break;
    case Bulk::CurrentVoice: {
        J5VIMemAPI_vst_rack_qx* api = bridge->memApi();
        const bool drum =
            api && api->MAPI_getIndParam(DeviceAddresses::kVoiceCommon, DeviceAddresses::kVoiceType,
                                         0, false, nullptr) == 1;
        append({kHeaderHigh, static_cast<unsigned char>(drum ? 0x2F : 0x0F), 0x00}, type);
        appendStoreToFlash();
        break;
    }
    case Bulk::NormalUser1:
    case Bulk::NormalUser2:
    case Bulk::NormalUser3:
    case Bulk::DrumUser: {
        const UserBank& bank = kUserBanks[type - Bulk::NormalUser1];
        for (int voice = 0; voice < bank.voices; ++voice)
            append({kFileDumpHigh, bank.middle, static_cast<unsigned char>(voice)}, type);
        append(bank.favourites, type);
        appendStoreToFlash();
        break;
    }
    case Bulk::PresetFavorites:
        for (const Address& a : kPresetFavourites)
            append(a, type);
        appendStoreToFlash();
        break;
    case Bulk::AllFavorites:
        for (int i = 0; i < 8; ++i)
            append(kPresetFavourites[i], Bulk::PresetFavorites);
        for (int i = 0; i < 3; ++i)
            append(kUserBanks[i].favourites, kUserBanks[i].type);
        for (int i = 8; i < 11; ++i)
            append(kPresetFavourites[i], Bulk::PresetFavorites);
        append(kDrumVoiceUserAdrs, Bulk::DrumUser);
        break;
    case Bulk::MixingVoice:
    case Bulk::CurrentMode:
    case Bulk::NoType:
        return false;
    }
    totalWeight = getRemainingWeight();
    return true;
}

bool CJ5VBulkAssistant::makeMultiPiecesList(bool common, std::uint16_t parts) {
    if (!common && parts == 0)
        return false;
    transferOver = false;
    askingAfterSend = false;
    lacksTaken = false;
    if (common)
        append(kMultiHeader, Bulk::CurrentMulti);
    for (unsigned char part = 0; part < kPartCount; ++part)
        if ((parts >> part) & 1u)
            append({kHeaderHigh, kPartHeaderMiddle, part}, Bulk::CurrentMulti);
    appendStoreToFlash();
    totalWeight = getRemainingWeight();
    return true;
}

bool CJ5VBulkAssistant::makeAddressList(VoiceBank::Bank bank, int number) {
    const auto voice = static_cast<unsigned char>(number);
    if (bank >= VoiceBank::kUS1 && bank <= VoiceBank::kUS3) {
        const UserBank& user = kUserBanks[bank - VoiceBank::kUS1];
        append({kFileDumpHigh, user.middle, voice}, user.type);
    } else if (bank == VoiceBank::kUD) {
        append({kFileDumpHigh, kUserBanks[3].middle, voice}, Bulk::DrumUser);
    } else if (bank == VoiceBank::kMV) {
        append({kFileDumpHigh, kMixingVoiceMiddle, voice}, Bulk::MixingVoice);
    } else {
        return false;
    }
    transferOver = false;
    askingAfterSend = false;
    lacksTaken = false;
    // One store to flash, at the end.
    std::erase_if(list,
                  [](const AddressHasBulktype& e) { return e.getAddress() == kStoreToFlashAdrs; });
    appendStoreToFlash();
    totalWeight = getRemainingWeight();
    return true;
}

void CJ5VBulkAssistant::askForWhatTheEditorLacks(const Lacks& lacks) {
    if (lacksTaken)
        return;
    lacksTaken = true;
    const auto lacking = [&](const AddressHasBulktype& entry) {
        const Address a = entry.getAddress();
        if (a.high != kFileDumpHigh)
            return false;
        if (entry.getBulkType() == Bulk::CurrentMulti)
            return a.middle == kMixingVoiceMiddle && lacks.mixingVoice && lacks.mixingVoice(a.low);
        for (int bank = 0; bank < static_cast<int>(std::size(kUserBanks)); ++bank)
            if (entry.getBulkType() == kUserBanks[bank].type && a.middle == kUserBanks[bank].middle)
                return lacks.userVoice && lacks.userVoice(kUserVoiceBanks[bank], a.low);
        return false;
    };
    for (auto entry = list.begin(); entry != list.end();) {
        if (!lacking(*entry)) {
            ++entry;
            continue;
        }
        requestsAfterSend.push_back(*entry);
        entry = list.erase(entry);
    }
}

void CJ5VBulkAssistant::clearAddressList() {
    // The answers still on their way to a request transfer that ends are not taken.
    if (receiving && step.isOpen())
        transferOver = true;
    endGuard();
    list.clear();
    requestsAfterSend.clear();
    askingAfterSend = false;
    lacksTaken = false;
    step.close();
    stepFollowedUp = false;
    totalWeight = 0;
    receiving = true;
}

AddressHasBulktype CJ5VBulkAssistant::popFrontAddress() {
    const AddressHasBulktype entry = list.front();
    list.pop_front();
    if (entry.getBulkType() != bulkType) {
        bulkType = entry.getBulkType();
        if (bulkType <= Bulk::PresetFavorites)
            bridge->emitBulkTypeChange(bulkType);
    }
    return entry;
}

bool CJ5VBulkAssistant::sendNextBulk() {
    // Asking for what the send left out: an acknowledge that comes late sends nothing more.
    if (askingAfterSend)
        return false;
    if (list.empty() && !requestsAfterSend.empty()) {
        // Sent: the transfer goes on asking for what it left out.
        list.swap(requestsAfterSend);
        askingAfterSend = true;
        return requestNextBulk();
    }
    if (list.empty() || !bulkDump) {
        bulkType = Bulk::NoType;
        return false;
    }
    receiving = false;
    const Address address = popFrontAddress().getAddress();
    if (address == kStoreToFlashAdrs)
        return sendStoreToFlash();
    CBulkDumpRequest request;
    request.setDeviceNumber(deviceNumber);
    request.setAddress(address);
    return bulkDump->receiveBulkDump(request.data(), static_cast<std::uint32_t>(request.size()),
                                     kPort) == BDA_vst_rack_qx::BulkMsgType_BulkRequest;
}

bool CJ5VBulkAssistant::writeRequest(const Address& address) {
    CBulkDumpRequest request;
    request.setDeviceNumber(deviceNumber);
    request.setAddress(address);
    return sender->writeMIDI(request.data(), request.size());
}

bool CJ5VBulkAssistant::writeFollowUp() {
    ++followUpsOwed;
    stepFollowedUp = true;
    return sender->writeMIDI(CIdentityRequest::kIdentityRequest,
                             sizeof CIdentityRequest::kIdentityRequest);
}

bool CJ5VBulkAssistant::requestNextBulk() {
    receiving = true;
    if (!sender || transferOver)
        return false;
    if (step.isAskingAgain()) {
        // The entries are asked for from their start: what came of the answers that failed goes.
        if (bulkDump)
            bulkDump->init();
        step.reopen();
        bool written = true;
        bool runs = false;
        for (int i = 0; i < step.size(); ++i) {
            if (step.arrived(i))
                continue;
            written = writeRequest(step.entry(i).getAddress()) && written;
            runs = runs || asksForARun(step.entry(i).getAddress());
        }
        if (runs)
            written = writeFollowUp() && written;
        return written;
    }
    step.close();
    stepFollowedUp = false;
    while (!list.empty()) {
        const AddressHasBulktype entry = popFrontAddress();
        // Nothing is stored after a request.
        if (entry.getAddress() == kStoreToFlashAdrs)
            continue;
        if (entry.getAddress() == kMultiHeader && entry.getBulkType() == Bulk::CurrentMulti)
            if (J5VIMemAPI_vst_rack_qx* api = bridge->memApi())
                guard.hold(*api);
        step.open(entry);
        bool written = writeRequest(entry.getAddress());
        // The part headers of a multi go out back to back; each run is counted to its end.
        while (isPartHeader(entry.getAddress()) && !list.empty() &&
               isPartHeader(list.front().getAddress()) &&
               step.size() < CBulkRequestStep::kMostOut) {
            const AddressHasBulktype next = popFrontAddress();
            step.add(next);
            written = writeRequest(next.getAddress()) && written;
        }
        if (asksForARun(entry.getAddress()))
            written = writeFollowUp() && written;
        return written;
    }
    bulkType = Bulk::NoType;
    return false;
}

CBulkRequestStep::Next CJ5VBulkAssistant::settled(CBulkRequestStep::Next next) {
    if (next == CBulkRequestStep::Next::GiveUp) {
        transferOver = true;
        endGuard();
    }
    return next;
}

void CJ5VBulkAssistant::endGuard() {
    J5VIMemAPI_vst_rack_qx* api = bridge->memApi();
    if (!api || !guard.isHolding())
        return;
    const MultiReceiveGuard::Outcome outcome = guard.end(*api);
    // What arrived whole is the instrument's own; what was lost is no one's.
    api->syncConsent().multiPartlyReceived(outcome.multiKept, outcome.kept);
    if (outcome.lost.any())
        api->syncConsent().partsLeftWithoutTheirData(outcome.lost);
}

CBulkRequestStep::Next CJ5VBulkAssistant::requestAnswered(const Address& end, bool whole) {
    if (transferOver)
        return CBulkRequestStep::Next::Nothing;
    if (whole)
        guard.arrived(end);
    return settled(step.answered(end, whole));
}

CBulkRequestStep::Next CJ5VBulkAssistant::runStarted(const Address& start) {
    if (transferOver)
        return CBulkRequestStep::Next::Nothing;
    return settled(step.runStarted(start));
}

bool CJ5VBulkAssistant::askBrokenRunAgain() {
    if (transferOver)
        return false;
    const bool written = writeRequest(step.askNow().getAddress());
    return writeFollowUp() && written;
}

CBulkRequestStep::Next CJ5VBulkAssistant::identityReplied() {
    // A reply no follow-up asked for (the identity check's) shows nothing about the step.
    if (followUpsOwed == 0)
        return CBulkRequestStep::Next::Nothing;
    --followUpsOwed;
    if (followUpsOwed > 0 || !stepFollowedUp || transferOver)
        return CBulkRequestStep::Next::Nothing;
    return settled(step.allAnswered());
}

CBulkRequestStep::Next CJ5VBulkAssistant::requestTimedOut() {
    // After a whole interval of silence no reply is on its way any more.
    followUpsOwed = 0;
    if (transferOver)
        return CBulkRequestStep::Next::Nothing;
    return settled(step.timedOut());
}

void CJ5VBulkAssistant::dropDamagedRun() {
    if (bulkDump)
        bulkDump->init();
    if (receiving && (step.isOpen() || !list.empty())) {
        step.close();
        stepFollowedUp = false;
        transferOver = true;
        endGuard();
    }
}

bool CJ5VBulkAssistant::lastRunStored() const {
    if (!bulkDump)
        return false;
    const BDA_vst_rack_qx::BDAErr result = bulkDump->getLastDumpResult();
    return !BDA_vst_rack_qx::BDAErrChecker::isError(result) &&
           BDA_vst_rack_qx::BDAErrChecker::has(
               result, BDA_vst_rack_qx::BDAErrChecker::SUCCESS_RECEIVED_FOOTER);
}

bool CJ5VBulkAssistant::lastDumpWrongLength() const {
    if (!bulkDump)
        return false;
    const BDA_vst_rack_qx::BDAErr result = bulkDump->getLastDumpResult();
    return BDA_vst_rack_qx::BDAErrChecker::hasReason(
        result, BDA_vst_rack_qx::BDAErrChecker::ERROR_MSG_SIZE);
}

int CJ5VBulkAssistant::getRemainingWeight() const {
    // An entry asked for is done only when its answer ended whole.
    int weight = 0;
    for (int i = 0; i < step.size(); ++i)
        if (!step.arrived(i))
            weight += weightOf(step.entry(i));
    for (const auto* entries : {&list, &requestsAfterSend})
        for (const AddressHasBulktype& entry : *entries)
            weight += weightOf(entry);
    return weight;
}

int CJ5VBulkAssistant::getPercent() const {
    if (totalWeight == 0)
        return 0;
    const int percent = list.empty() && requestsAfterSend.empty() && !step.isOpen()
                            ? 100
                            : (totalWeight - getRemainingWeight()) * 100 / totalWeight;
    // A transfer that gave up never reads as complete.
    return transferOver ? std::min(percent, 99) : percent;
}

bool CJ5VBulkAssistant::receiveBulk(const unsigned char* data, int length) {
    if (!bulkDump || !data || length <= 0)
        return false;
    const auto size = static_cast<std::uint32_t>(length);
    if (bulkDump->checkBulkDumpMessage(data, size) != BDA_vst_rack_qx::BulkMsgType_BulkDump)
        return false;
    bulkDump->receiveBulkDump(data, size, kPort);
    return true;
}

bool CJ5VBulkAssistant::sendParameterChange(const Address& address) {
    if (!modelAssistant)
        return false;
    CParameterRequest request;
    request.setDeviceNumber(deviceNumber);
    request.setAddress(address);
    return modelAssistant->receiveSystemExclusive(static_cast<unsigned int>(request.size()),
                                                  request.data(), kConsoleGroup, kAnySource) == 1;
}

bool CJ5VBulkAssistant::sendParameterRequest(const Address& address) {
    if (!sender)
        return false;
    CParameterRequest request;
    request.setDeviceNumber(deviceNumber);
    request.setAddress(address);
    return sender->writeMIDI(request.data(), request.size());
}

bool CJ5VBulkAssistant::sendStoreToFlash() {
    if (!sender)
        return false;
    CBulkDump store;
    store.setDeviceNumber(deviceNumber);
    store.setAddress(kStoreToFlashAdrs);
    store.updateCheckSum();
    return sender->writeMIDI(store.data(), store.size());
}
