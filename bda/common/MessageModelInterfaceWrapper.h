#pragma once

#include <cstdint>
#include <memory>

namespace EvtSrv_vst_rack_qx {
class EventPortManager;
}

namespace CMA_vst_rack_qx {
class MessageModelInterface;
}

namespace BDA_vst_rack_qx {

// The bulk dump's handle on its message model, "Model_BDAMessage": the model served under that
// name in this process, or a private one nobody hears; or no model at all, and then nothing is
// posted.
class MessageModelInterfaceWrapper {
public:
    // With withModel the client form on "Model_BDAMessage"; without it no model.
    MessageModelInterfaceWrapper(EvtSrv_vst_rack_qx::EventPortManager* manager, bool withModel);
    ~MessageModelInterfaceWrapper();
    MessageModelInterfaceWrapper(const MessageModelInterfaceWrapper&) = delete;
    MessageModelInterfaceWrapper& operator=(const MessageModelInterfaceWrapper&) = delete;

    bool hasInterface() const { return model_ != nullptr; }
    // Writes id to the model (every subscriber hears it, repeats included) and flushes the
    // model's port; nothing without a model.
    void post(std::uint16_t id);

private:
    class Interface;
    std::unique_ptr<Interface> model_;
};

} // namespace BDA_vst_rack_qx
