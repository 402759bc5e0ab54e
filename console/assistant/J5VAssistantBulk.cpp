#include "console/assistant/J5VAssistant_vst_rack_qx.h"

#include "console/assistant/CJ5VBulkAssistant.h"
#include "console/assistant/J5VAssistantPrivate.h"

// Bulk transfers go through the bulk assistant; without the private part nothing is queued,
// sent or received.

CJ5VBulkAssistant* J5VAssistant_vst_rack_qx::bulkAssistant() const {
    return d ? d->bulk.get() : nullptr;
}

void J5VAssistant_vst_rack_qx::setDeviceNumber(int number) {
    if (CJ5VBulkAssistant* bulk = bulkAssistant())
        bulk->setDeviceNumber(number);
}

bool J5VAssistant_vst_rack_qx::receiveBulk(int length, const void* data) {
    CJ5VBulkAssistant* bulk = bulkAssistant();
    return bulk && bulk->receiveBulk(static_cast<const unsigned char*>(data), length);
}

bool J5VAssistant_vst_rack_qx::makeAddressList(Bulk::BulkType type) {
    CJ5VBulkAssistant* bulk = bulkAssistant();
    return bulk && bulk->makeAddressList(type);
}

bool J5VAssistant_vst_rack_qx::makeAddressList(VoiceBank::Bank bank, int number) {
    CJ5VBulkAssistant* bulk = bulkAssistant();
    return bulk && bulk->makeAddressList(bank, number);
}

void J5VAssistant_vst_rack_qx::clearAddressList() {
    if (CJ5VBulkAssistant* bulk = bulkAssistant())
        bulk->clearAddressList();
}

bool J5VAssistant_vst_rack_qx::sendNextBulk() {
    CJ5VBulkAssistant* bulk = bulkAssistant();
    return bulk && bulk->sendNextBulk();
}

bool J5VAssistant_vst_rack_qx::requestNextBulk() {
    CJ5VBulkAssistant* bulk = bulkAssistant();
    return bulk && bulk->requestNextBulk();
}

int J5VAssistant_vst_rack_qx::getBulkPercent() {
    CJ5VBulkAssistant* bulk = bulkAssistant();
    return bulk ? bulk->getPercent() : 0;
}

bool J5VAssistant_vst_rack_qx::sendStoreToFlash() {
    CJ5VBulkAssistant* bulk = bulkAssistant();
    return bulk && bulk->sendStoreToFlash();
}

bool J5VAssistant_vst_rack_qx::isBulkReceive() {
    CJ5VBulkAssistant* bulk = bulkAssistant();
    return bulk && bulk->isReceiving();
}
