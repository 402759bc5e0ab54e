/*
 * Posts message numbers through an optional model client, whose class stays in this file so that
 * users of the header do not depend on the model's headers.
 */
#include "bda/common/MessageModelInterfaceWrapper.h"

#include "cma/messages/MessageModel.h"
#include "cma/messages/MessageModelInterface.h"

namespace BDA_vst_rack_qx {

// The client form of the message model with the flush that follows every post.
class MessageModelInterfaceWrapper::Interface : public CMA_vst_rack_qx::MessageModelInterface {
public:
    explicit Interface(EvtSrv_vst_rack_qx::EventPortManager* manager)
        : MessageModelInterface(manager, CMA_vst_rack_qx::BDA_vst_rack_qx::ModelName, false) {}

    // The id must be written before the flush for the flush to cover it.
    void post(std::uint16_t id) {
        setId(id);
        getModel()->flush(0);
    }
};

MessageModelInterfaceWrapper::MessageModelInterfaceWrapper(
    EvtSrv_vst_rack_qx::EventPortManager* manager, bool withModel)
    : model_(withModel ? std::make_unique<Interface>(manager) : nullptr) {}

// Defaulted here because unique_ptr needs the complete Interface to delete it.
MessageModelInterfaceWrapper::~MessageModelInterfaceWrapper() = default;

void MessageModelInterfaceWrapper::post(std::uint16_t id) {
    if (model_ != nullptr) {
        model_->post(id);
    }
}

} // namespace BDA_vst_rack_qx
