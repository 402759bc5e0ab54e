/*
 * Connects the message leaf to a virtual hook: the updater receives a written number and forwards
 * it to updateMessageId, which a subclass overrides.
 */
#include "cma/messages/MessageReceiver.h"

#include "cma/messages/MessageModel.h"

namespace CMA_vst_rack_qx {

MessageReceiver::MessageReceiver(EvtSrv_vst_rack_qx::EventPortManager* manager, const char* name)
    : MessageModelInterface(manager, name, false) {
    getModel()->messageId.subscribe(&updater, false, ModelSrv_vst_rack_qx::ModelPartIndex_All);
}

MessageReceiver::~MessageReceiver() {
    // This must precede the base destructor, which releases the model, and the destruction of the
    // updater itself.
    getModel()->messageId.unsubscribe(&updater, false);
}

void MessageReceiver::updateMessageId(unsigned short) {}

void MessageReceiver::MessageIdUpdater::update(ModelSrv_vst_rack_qx::ModelPart*,
                                               const unsigned short& value, unsigned int) {
    receiver->updateMessageId(value);
}

} // namespace CMA_vst_rack_qx
