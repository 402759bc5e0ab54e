#pragma once

#include "cma/send/CommonParamsSysExSpecIFaceTableForAllMode.h"
#include "cma/send/PartParamsSysExSpecIFaceTableForAllMode.h"
#include "cma/send/addresses/ArpeggioSysExTables.h"
#include "cma/send/arpeggio/ArpeggioUpdaterToSendMIDIMeassage.h"

namespace CMA_vst_rack_qx {

class ArpeggioParameterModel;
class Assistant;
class SysExMessageBuffer;
class TGInterfaceBuffer;

// Sends every change of the arpeggio model's common and part blocks to the instrument as a
// parameter change: in the multi state to the multi's arpeggio of that part (or the common
// block), in the voice state to the arpeggio of the edited voice (normal or drum, by the type of
// the first part's voice), whichever part changed; nothing in any other state. The arpeggio has
// no tone-generator codes. One part updater serves all sixteen part blocks of its kind. The flag
// blocks of the model are never sent. The assistant, its bridge and its model set must outlive
// this object.
class ArpeggioParameterUpdater {
public:
    using CommonParam8Spec = CommonParamsSysExSpecIFaceTableForAllMode<
        unsigned char, 7, sysExMultiArpCommonParam8Table, sysExNormalVoiceArpCommonParam8Table,
        sysExDrumVoiceArpCommonParam8Table, sysExSpecArpCommonParam8Table>;
    using CommonParam16Spec = CommonParamsSysExSpecIFaceTableForAllMode<
        unsigned short, 1, sysExMultiArpCommonParam16Table, sysExNormalVoiceArpCommonParam16Table,
        sysExDrumVoiceArpCommonParam16Table, sysExSpecArpCommonParam16Table>;
    using PartParam8Spec = PartParamsSysExSpecIFaceTableForAllMode<
        unsigned char, 36, sysExMultiArpPartParam8Table, sysExNormalVoiceArpPartParam8Table,
        sysExDrumVoiceArpPartParam8Table, sysExSpecArpPartParam8Table>;
    using PartParam16Spec = PartParamsSysExSpecIFaceTableForAllMode<
        unsigned short, 5, sysExMultiArpPartParam16Table, sysExNormalVoiceArpPartParam16Table,
        sysExDrumVoiceArpPartParam16Table, sysExSpecArpPartParam16Table>;
    using Param8Updater = ArpeggioUpdaterToSendMIDIMeassage<unsigned char>;
    using Param16Updater = ArpeggioUpdaterToSendMIDIMeassage<unsigned short>;

    // Builds the four spec interfaces and updaters over the assistant's bridge and the given
    // message buffer (the assistant's shared one). tgBuffer is not used: nothing of the
    // arpeggio goes to the tone generator.
    ArpeggioParameterUpdater(Assistant* assistant, TGInterfaceBuffer* tgBuffer,
                             SysExMessageBuffer* sysExBuffer);
    // Ends the subscription to the model, if any.
    ~ArpeggioParameterUpdater();
    ArpeggioParameterUpdater(const ArpeggioParameterUpdater&) = delete;
    ArpeggioParameterUpdater& operator=(const ArpeggioParameterUpdater&) = delete;

    // The converters, for whoever subscribes them to the model.
    Param8Updater& commonParam8Updater() { return commonParam8Updater_; }
    Param16Updater& commonParam16Updater() { return commonParam16Updater_; }
    Param8Updater& partParam8Updater() { return partParam8Updater_; }
    Param16Updater& partParam16Updater() { return partParam16Updater_; }

    // Subscribes each converter to its blocks ("common" and every part) for all indices,
    // without an initial update, ending the subscription to a model subscribed before.
    // unsubscribe() ends it. The model must outlive the subscription: a model part deletes the
    // updaters still subscribed when it goes, and these are not its to delete.
    void subscribe(ArpeggioParameterModel& model);
    void unsubscribe();

private:
    CommonParam8Spec commonParam8Spec_;
    CommonParam16Spec commonParam16Spec_;
    PartParam8Spec partParam8Spec_;
    PartParam16Spec partParam16Spec_;
    Param8Updater commonParam8Updater_;
    Param16Updater commonParam16Updater_;
    Param8Updater partParam8Updater_;
    Param16Updater partParam16Updater_;
    ArpeggioParameterModel* subscribed_ = nullptr;
};

} // namespace CMA_vst_rack_qx
