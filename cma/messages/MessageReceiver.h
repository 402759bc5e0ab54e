#pragma once

#include "cma/messages/MessageModelInterface.h"

#include "syssrv/modelsrv/ModelUpdater.h"

namespace CMA_vst_rack_qx {

// A client handle on a message model that hears every message number written to it.
class MessageReceiver : public MessageModelInterface {
public:
    // The client form for name, listening from construction on.
    MessageReceiver(EvtSrv_vst_rack_qx::EventPortManager* manager, const char* name);
    ~MessageReceiver() override;

    // Called with every number written to the model, repeats included; does nothing here.
    virtual void updateMessageId(unsigned short id);

    // Hands the leaf's numbers to its receiver.
    class MessageIdUpdater : public ModelSrv_vst_rack_qx::ModelUpdater<unsigned short> {
    public:
        explicit MessageIdUpdater(MessageReceiver* receiver) : receiver(receiver) {}
        void update(ModelSrv_vst_rack_qx::ModelPart* part, const unsigned short& value,
                    unsigned int index) override;
        void update(ModelSrv_vst_rack_qx::ModelPart*, const char*, unsigned int) override {}

    private:
        MessageReceiver* receiver;
    };

private:
    MessageIdUpdater updater{this};
};

} // namespace CMA_vst_rack_qx
