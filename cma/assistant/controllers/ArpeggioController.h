#pragma once

#include "cma/assistant/controllers/ControllerWatch.h"
#include "cma/assistant/controllers/PhysycalControlUpdaters.h"
#include "cma/assistant/controllers/PhysycalControllerBase.h"

#include "syssrv/stmcsrv/StateMachineTypes.h"

namespace CMA_vst_rack_qx {

class ArpeggioParameterModel;
class MultiParameterModel;
class SystemParameterModel;

// An arpeggio function played by a control change: it changes the arpeggio model. Its control
// number is system parameter NumberParam, followed as the model changes, and outside the voice
// state a part takes it only with "Receive Control Change" on. The models are not owned.
template <typename T, unsigned int NumberParam>
class ArpeggioController : public PhysycalControllerBase {
public:
    static constexpr unsigned int PartSum = 16;

    ArpeggioController(SystemParameterModel* system, MultiParameterModel* multi,
                       ArpeggioParameterModel* arpeggio)
        : system_(system), multi_(multi), arpeggio_(arpeggio) {}
    ~ArpeggioController() override = default;
    ArpeggioController(const ArpeggioController&) = delete;
    ArpeggioController& operator=(const ArpeggioController&) = delete;

    // The same system parameter in every state; 0 is "off".
    unsigned char controlNumber(unsigned int) override { return number_; }

protected:
    // The state is the voice state, or part's "Receive Control Change" is 1. A part beyond the
    // last never passes.
    bool passesGate(unsigned char part, unsigned int state) const {
        if (part >= PartSum) {
            return false;
        }
        return state == StmcSrv_vst_rack_qx::StateTyp_GeneralVoice ||
               controlChangeSwitches_[part] == 1;
    }

    unsigned char controlChangeSwitches_[PartSum] = {};
    SystemParameterModel* system_;
    MultiParameterModel* multi_;
    ArpeggioParameterModel* arpeggio_;

private:
    T number_ = 0;
    PhysycalControlNumberUpdater<T, NumberParam> numberUpdater_{number_};
    ReceiveSwitchUpdater<T, PartSum> receiveUpdater_{controlChangeSwitches_};
    ControllerWatch watch_{system_, multi_, &numberUpdater_, &receiveUpdater_};
};

} // namespace CMA_vst_rack_qx
