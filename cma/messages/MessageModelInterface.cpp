/*
 * Obtains a message model, either by creating and starting one or by looking up a served one by
 * name, and writes message numbers into it. Once constructed, the model pointer is not null, so
 * the other methods use it unchecked.
 */
#include "cma/messages/MessageModelInterface.h"

#include "cma/messages/MessageModel.h"

namespace CMA_vst_rack_qx {

using ModelSrv_vst_rack_qx::ModelRoot;

MessageModelInterface::MessageModelInterface(EvtSrv_vst_rack_qx::EventPortManager* manager,
                                             const char* name, bool server) {
    if (server) {
        model = new MessageModel(manager);
        owned = true;
        model->startAsServer(name, true);
        return;
    }
    ModelRoot* proxy = ModelRoot::getModelClientProxy(manager, name);
    model = dynamic_cast<MessageModel*>(proxy);
    if (model == nullptr) {
        // Something other than a message model may be registered under the name.
        ModelRoot::releaseModel(proxy);
        model = new MessageModel(manager);
        owned = true;
        model->startAsLocalServer("", false);
    }
}

MessageModelInterface::~MessageModelInterface() {
    // Stopping has to come before the release, which may drop the last reference.
    if (owned) {
        model->stop();
    }
    ModelRoot::releaseModel(model);
}

unsigned int MessageModelInterface::setId(unsigned short id) {
    return model->messageId.set(id, true);
}

} // namespace CMA_vst_rack_qx
