#pragma once

#include "contsrv/content/Interface.h"
#include "syssrv/modelsrv/ModelUpdater.h"

namespace ContSrv_vst_rack_qx {

// A client of the content service that follows the content model's message id, which the
// server sets when a device without a device path connects (1) or disconnects (2) and on the
// alert "usb_overcurrent" (3). A derived class overrides updateMessageId; it runs on the thread
// that changed the value.
class MessageReceiver : public Interface {
public:
    // Hands every new message id to its receiver.
    class MessageIdUpdater : public ModelSrv_vst_rack_qx::ModelUpdater<unsigned short> {
    public:
        explicit MessageIdUpdater(MessageReceiver* receiver) : receiver(receiver) {}
        using ModelUpdater<unsigned short>::update;
        void update(ModelSrv_vst_rack_qx::ModelPart* part, const unsigned short& value,
                    unsigned int index) override;

    private:
        MessageReceiver* receiver;
    };

    // Connects to the service under a name the event-port manager gives and, when there is a
    // content model, follows its message id.
    explicit MessageReceiver(EvtSrv_vst_rack_qx::EventPortManager* manager);
    ~MessageReceiver() override;

    // Asks the server to restart the USB driver; the send result (no answer follows).
    unsigned int requestRestartUsbDriver();

    // A new message id; nothing here.
    virtual void updateMessageId(unsigned short id);

private:
    MessageIdUpdater messageIdUpdater{this};
};

} // namespace ContSrv_vst_rack_qx
