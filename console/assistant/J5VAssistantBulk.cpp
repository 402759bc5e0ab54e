/*
 * Forwards the device assistant's bulk calls to its bulk assistant, which holds the transfer's
 * list and state. Without a bulk assistant the calls do nothing and answer false or 0.
 */
#include "console/assistant/J5VAssistant_vst_rack_qx.h"

#include "console/assistant/CJ5VBulkAssistant.h"

void J5VAssistant_vst_rack_qx::setDeviceNumber(int number) {
    if (bulk)
        bulk->setDeviceNumber(number);
}

bool J5VAssistant_vst_rack_qx::receiveBulk(int length, const void* data) {
    // The two arguments change places: the length comes first here and second in the bulk
    // assistant.
    return bulk && bulk->receiveBulk(static_cast<const unsigned char*>(data), length);
}

bool J5VAssistant_vst_rack_qx::sendStoreToFlash() {
    return bulk && bulk->sendStoreToFlash();
}

bool J5VAssistant_vst_rack_qx::isBulkReceive() {
    // False can mean a send step or that there is no bulk assistant.
    return bulk && bulk->isReceiving();
}

bool J5VAssistant_vst_rack_qx::makeAddressList(Bulk::BulkType type) {
    return bulk && bulk->makeAddressList(type);
}

bool J5VAssistant_vst_rack_qx::makeAddressList(VoiceBank::Bank bank, int number) {
    return bulk && bulk->makeAddressList(bank, number);
}

bool J5VAssistant_vst_rack_qx::makeMultiPiecesList(bool common, std::uint16_t parts) {
    return bulk && bulk->makeMultiPiecesList(common, parts);
}

void J5VAssistant_vst_rack_qx::askForWhatTheEditorLacks(
    std::function<bool(int part)> mixingVoice,
    std::function<bool(VoiceBank::Bank bank, int number)> userVoice) {
    if (bulk)
        bulk->askForWhatTheEditorLacks({std::move(mixingVoice), std::move(userVoice)});
}

void J5VAssistant_vst_rack_qx::clearAddressList() {
    if (bulk)
        bulk->clearAddressList();
}

bool J5VAssistant_vst_rack_qx::sendNextBulk() {
    // False covers an empty list, a failed step and a missing bulk assistant alike.
    return bulk && bulk->sendNextBulk();
}

bool J5VAssistant_vst_rack_qx::requestNextBulk() {
    return bulk && bulk->requestNextBulk();
}

int J5VAssistant_vst_rack_qx::getBulkPercent() {
    return bulk ? bulk->getPercent() : 0;
}
