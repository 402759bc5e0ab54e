#include "console/assistant/J5VAssistant_vst_rack_qx.h"

// The bulk assistant that queues and moves bulk transfers joins with the bulk transmission;
// until then no address list is made, nothing is sent or received and progress stays at 0.

void J5VAssistant_vst_rack_qx::setDeviceNumber(int) {}

bool J5VAssistant_vst_rack_qx::receiveBulk(int, const void*) {
    return false;
}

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

bool J5VAssistant_vst_rack_qx::sendStoreToFlash() {
    return false;
}

bool J5VAssistant_vst_rack_qx::isBulkReceive() {
    return false;
}
