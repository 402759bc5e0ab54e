#include "console/assistant/J5VAssistant_vst_rack_qx.h"

#include "console/assistant/CJ5VBulkAssistant.h"

void J5VAssistant_vst_rack_qx::setDeviceNumber(int number) {
    if (bulk)
        bulk->setDeviceNumber(number);
}

bool J5VAssistant_vst_rack_qx::receiveBulk(int length, const void* data) {
    return bulk && bulk->receiveBulk(static_cast<const unsigned char*>(data), length);
}

bool J5VAssistant_vst_rack_qx::sendStoreToFlash() {
    return bulk && bulk->sendStoreToFlash();
}

bool J5VAssistant_vst_rack_qx::isBulkReceive() {
    return bulk && bulk->isReceiving();
}

// The address lists and the transfer steps join with the bulk transmission; until then no list
// is made, nothing is sent or requested and progress stays at 0.

bool J5VAssistant_vst_rack_qx::makeAddressList(Bulk::BulkType) {
    return false;
}

bool J5VAssistant_vst_rack_qx::makeAddressList(VoiceBank::Bank, int) {
    return false;
}

void J5VAssistant_vst_rack_qx::clearAddressList() {}

bool J5VAssistant_vst_rack_qx::sendNextBulk() {
    return false;
}

bool J5VAssistant_vst_rack_qx::requestNextBulk() {
    return false;
}

int J5VAssistant_vst_rack_qx::getBulkPercent() {
    return 0;
}
