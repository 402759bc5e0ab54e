#pragma once

#include "cma/assistant/controllers/ControllerWatch.h"
#include "cma/assistant/controllers/PhysycalControlUpdaters.h"
#include "cma/assistant/controllers/PhysycalControllerBase.h"

namespace CMA_vst_rack_qx {

class MultiParameterModel;
class SendMessageBridge;
class SystemParameterModel;

// The tone-generator side every physical controller shares: the command that carries its
// controller code as a control change of the part, and the receive gate (none in the voice state;
// elsewhere the part's "Receive Control Change" and the controller's own receive switch).
class PhysycalControllerSupport {
public:
    static constexpr unsigned int PartSum = 16;

    explicit PhysycalControllerSupport(SendMessageBridge* bridge) : bridge_(bridge) {}

protected:
    // Both switches of part are on, or the state is the voice state. A part beyond the last
    // never passes.
    bool passesGate(unsigned char part, unsigned int state) const;
    // (0xB0 | part, code, value) to the bridge under the physical controllers' command; 1.
    unsigned int sendControllerCode(unsigned char code, unsigned char value, unsigned char part);

    unsigned char controlChangeSwitches_[PartSum] = {};
    unsigned char controllerSwitches_[PartSum] = {};

private:
    SendMessageBridge* bridge_;
    unsigned char command_[3] = {};
};

// A physical controller whose control number is system parameter NumberParam and whose receive
// switch is multi part parameter ReceiveParam, both followed as the models change. The models
// and the bridge are not owned.
template <typename T, unsigned int NumberParam, unsigned int ReceiveParam>
class PhysycalController : public PhysycalControllerBase, public PhysycalControllerSupport {
public:
    PhysycalController(SystemParameterModel* system, MultiParameterModel* multi,
                       SendMessageBridge* bridge)
        : PhysycalControllerSupport(bridge), system_(system), multi_(multi) {}
    ~PhysycalController() override = default;
    PhysycalController(const PhysycalController&) = delete;
    PhysycalController& operator=(const PhysycalController&) = delete;

    // The same system parameter in every state; 0 is "off".
    unsigned char controlNumber(unsigned int) override { return number_; }

protected:
    SystemParameterModel* system_;
    MultiParameterModel* multi_;

private:
    T number_ = 0;
    PhysycalControlNumberUpdater<T, NumberParam> numberUpdater_{number_};
    PhysycalControlReceiveSwitchUpdater<T, ReceiveParam, PartSum> receiveUpdater_{
        controlChangeSwitches_, controllerSwitches_};
    // Last, so that it subscribes once the updaters exist and unsubscribes first.
    ControllerWatch watch_{system_, multi_, &numberUpdater_, &receiveUpdater_};
};

} // namespace CMA_vst_rack_qx
