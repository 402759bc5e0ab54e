#pragma once

namespace EvtSrv_vst_rack_qx {
class EventPortManager;
}

namespace CMA_vst_rack_qx {

class MessageModel;

// A handle on a message model. The server form creates the model and serves it under a name;
// the client form works on the model served under that name in this process or, when none is,
// on a private model whose numbers reach no one.
class MessageModelInterface {
public:
    // server: creates a model and starts it as server under name. Otherwise takes the model
    // served under name in this process, or creates a private, unnamed one.
    MessageModelInterface(EvtSrv_vst_rack_qx::EventPortManager* manager, const char* name,
                          bool server);
    // Stops the model when this interface created it (a client leaves the served model running
    // for its other users) and drops this interface's reference.
    virtual ~MessageModelInterface();
    MessageModelInterface(const MessageModelInterface&) = delete;
    MessageModelInterface& operator=(const MessageModelInterface&) = delete;

    // Writes id into "MessageID", forced, so every subscriber hears it even when it repeats;
    // the leaf's result (1 on success).
    unsigned int setId(unsigned short id);

protected:
    MessageModel* getModel() const { return model; }

private:
    MessageModel* model = nullptr;
    bool owned = false;
};

} // namespace CMA_vst_rack_qx
