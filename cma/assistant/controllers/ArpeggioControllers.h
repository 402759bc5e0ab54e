#pragma once

#include "cma/assistant/controllers/ArpeggioController.h"

namespace CMA_vst_rack_qx {

class ActionStateManagementTool;

// Arpeggio on and off (above 63 is on): in the voice state part 1's arpeggio, elsewhere the
// multi's arpeggio common switch when the part receives the change.
class ArpeggioSwitch : public ArpeggioController<unsigned char, 28> {
public:
    using ArpeggioController::ArpeggioController;

    unsigned int paramChange(unsigned char value, unsigned int groupId, unsigned char part,
                             unsigned int state) override;
};

// The hold of the part's arpeggio: "on" above 63, else "off", when the part receives the change.
class ArpeggioHold : public ArpeggioController<unsigned char, 29> {
public:
    using ArpeggioController::ArpeggioController;

    unsigned int paramChange(unsigned char value, unsigned int groupId, unsigned char part,
                             unsigned int state) override;
};

// Selects one of the five arpeggios: by the value's fifth of the range ("direct" mode of the
// system's "ARP 1-5 Select Switch Mode") or the next one, round ("inc" mode). One control change
// selects once: while a multi or a program-change knob value is reflected, or when a lower part
// that listens on the same channel took it already, the change is swallowed. The tool is not
// owned.
class Arpeggio1to5Type : public ArpeggioController<unsigned char, 27> {
public:
    Arpeggio1to5Type(SystemParameterModel* system, MultiParameterModel* multi,
                     ArpeggioParameterModel* arpeggio, ActionStateManagementTool* actions)
        : ArpeggioController(system, multi, arpeggio), actions_(actions) {}

    unsigned int paramChange(unsigned char value, unsigned int groupId, unsigned char part,
                             unsigned int state) override;

    // A lower part that receives the same control change has taken it already (multi state
    // only; with the system's layer switch on, parts 1 to 4 listen on the basic channel).
    bool hasProcessed(unsigned int groupId, unsigned char part, unsigned int state);

private:
    // Some part from..to below part has "Receive Control Change" 1 (or the state is voice).
    bool checkRcvSwOfPreParts(unsigned char part, unsigned int state, unsigned int from,
                              unsigned int to) const;
    // Such a part also has part's "Receive Channel".
    bool checkRcvChOfPreParts(unsigned char part, unsigned int state, unsigned int from,
                              unsigned int to);
    unsigned char receiveChannel(unsigned int part);
    unsigned char systemValue(unsigned int index);

    ActionStateManagementTool* actions_;
};

} // namespace CMA_vst_rack_qx
