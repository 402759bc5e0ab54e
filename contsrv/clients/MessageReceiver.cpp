#include "contsrv/clients/MessageReceiver.h"

#include "contsrv/content/ContentEventType.h"
#include "contsrv/content/ContentsServiceModel.h"
#include "syssrv/evtsrv/EventBehavior.h"
#include "syssrv/modelsrv/ModelConstants.h"

namespace ContSrv_vst_rack_qx {

void MessageReceiver::MessageIdUpdater::update(ModelSrv_vst_rack_qx::ModelPart*,
                                               const unsigned short& value, unsigned int) {
    receiver->updateMessageId(value);
}

MessageReceiver::MessageReceiver(EvtSrv_vst_rack_qx::EventPortManager* manager)
    : Interface(manager, false, nullptr) {
    if (model != nullptr) {
        model->messageId.subscribe(&messageIdUpdater, false,
                                   ModelSrv_vst_rack_qx::ModelPartIndex_All);
    }
}

MessageReceiver::~MessageReceiver() {
    if (model != nullptr) {
        model->messageId.unsubscribe(&messageIdUpdater, false);
    }
}

unsigned int MessageReceiver::requestRestartUsbDriver() {
    return sendServerPort(EvtTyp_RestartUsbDriver, nullptr, nullptr,
                          EvtSrv_vst_rack_qx::EvtBehave_Void);
}

void MessageReceiver::updateMessageId(unsigned short) {}

} // namespace ContSrv_vst_rack_qx
