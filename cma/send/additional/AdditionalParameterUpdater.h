#pragma once

#include "cma/send/MIDIMeassageSpecInterface.h"
#include "cma/send/additional/AdditionalAsgnSwParam8MIDIMeassageSpecInterface.h"
#include "cma/send/additional/AdditionalAsgnSwParam8Updater.h"
#include "cma/send/additional/AdditionalEfBypassParam8Updater.h"
#include "cma/send/additional/AdditionalFavoriteParam8Updater.h"
#include "cma/send/additional/AdditionalMultiParam8Updater.h"
#include "cma/send/additional/AdditionalMultiPartParam8Updater.h"
#include "cma/send/additional/AdditionalSystemParam8Updater.h"
#include "cma/send/additional/AdditionalTempoParam16Updater.h"
#include "cma/send/additional/AdditionalUpdaterToSendMIDIMessage.h"
#include "cma/send/additional/AdditionalUtilityParam8Updater.h"
#include "cma/send/additional/AdditionalVoiceParam8Updater.h"
#include "cma/send/additional/AdditionalVoicePartParam8Updater.h"
#include "cma/send/addresses/AdditionalSysExTables.h"

namespace CMA_vst_rack_qx {

class AdditionalParameterModel;
class Assistant;
class SendMessageTools;
class SysExMessageBuffer;
class TGInterfaceBuffer;

// Makes changes of the editor's own state (the additional model) take effect: the instrument's
// operation messages (mute, solo, selected part, effect bypass, audition, assignable switches,
// tempo source, quick setup, compare mode, favourite flag), the tone generator's tempo and input
// mutes, entering and leaving compare mode, and re-sending the part switches, element switches
// and effect blocks whose tone-generator value depends on that state. The demo, the effect
// meters, the dialog result and the element mutes have no updater here: an element mute takes
// effect when the element switches are next sent. The assistant (with its bridge, send tools
// and model set) must outlive this object.
class AdditionalParameterUpdater {
public:
    using MultiParam8Spec = MIDIMeassageSpecInterface<unsigned char, 9, sysExAddMultiParam8Table,
                                                      sysExSpecAddMultiParam8Table>;
    using MultiPartParam8Spec =
        MIDIMeassageSpecInterface<unsigned char, 1, sysExAddMultiPartParam8Table,
                                  sysExSpecAddMultiPartParam8Table>;
    using AuditionParam8Spec =
        MIDIMeassageSpecInterface<unsigned char, 1, sysExAddAuditionParam8Table,
                                  sysExSpecAddAuditionParam8Table>;
    using EfBypassParam8Spec =
        MIDIMeassageSpecInterface<unsigned char, 4, sysExAddFxBypassParam8Table,
                                  sysExSpecAddFxBypassParam8Table>;
    using AsgnSwParam8Spec = AdditionalAsgnSwParam8MIDIMeassageSpecInterface;
    using TempoParam8Spec = MIDIMeassageSpecInterface<unsigned char, 1, sysExAddTempoParam8Table,
                                                      sysExSpecAddTempoParam8Table>;

    // Builds the six spec interfaces and the twelve updaters. The sending updaters build their
    // messages in sysExBuffer (the assistant's shared one) and hand them to the assistant's
    // bridge; the others use tools (the assistant's send tools). The effect bypass updater takes
    // the insertion-unit tool of the assistant's model set, when one is attached. tgBuffer is
    // not used: what goes to the tone generator goes through the send tools.
    AdditionalParameterUpdater(Assistant* assistant, TGInterfaceBuffer* tgBuffer,
                               SysExMessageBuffer* sysExBuffer, SendMessageTools* tools);
    // Ends the subscription to the model, if any.
    ~AdditionalParameterUpdater();
    AdditionalParameterUpdater(const AdditionalParameterUpdater&) = delete;
    AdditionalParameterUpdater& operator=(const AdditionalParameterUpdater&) = delete;

    // The updaters, for whoever subscribes them to the model.
    AdditionalVoiceParam8Updater& voiceParam8Updater() { return voiceParam8_; }
    AdditionalVoicePartParam8Updater& voicePartParam8Updater() { return voicePartParam8_; }
    AdditionalMultiParam8Updater& multiParam8Updater() { return multiParam8_; }
    AdditionalMultiPartParam8Updater& multiPartParam8Updater() { return multiPartParam8_; }
    AdditionalAuditionParam8Updater& auditionParam8Updater() { return auditionParam8_; }
    AdditionalSystemParam8Updater& systemParam8Updater() { return systemParam8_; }
    AdditionalUtilityParam8Updater& utilityParam8Updater() { return utilityParam8_; }
    AdditionalEfBypassParam8Updater& efBypassParam8Updater() { return efBypassParam8_; }
    AdditionalAsgnSwParam8Updater& asgnSwParam8Updater() { return asgnSwParam8_; }
    AdditionalTempoParam8Updater& tempoParam8Updater() { return tempoParam8_; }
    AdditionalTempoParam16Updater& tempoParam16Updater() { return tempoParam16_; }
    AdditionalFavoriteParam8Updater& favoriteParam8Updater() { return favoriteParam8_; }

    // Subscribes each updater to its leaves for all indices, without an initial update, in the
    // order "voice", its parts, "multi", its parts, "audition", "system", "utility",
    // "efSwitch", the "asgnSw" parts, both "tempo" leaves and "favorite", ending the
    // subscription to a model subscribed before. unsubscribe() ends it. The model must outlive
    // the subscription: a model part deletes the updaters still subscribed when it goes, and
    // these are not its to delete.
    void subscribe(AdditionalParameterModel& model);
    void unsubscribe();

private:
    // Calls f(leaf, updater) for every subscription, in subscription order.
    template <typename F> void forEachSubscription(AdditionalParameterModel& model, F f);

    MultiParam8Spec multiParam8Spec_;
    MultiPartParam8Spec multiPartParam8Spec_;
    AuditionParam8Spec auditionParam8Spec_;
    EfBypassParam8Spec efBypassParam8Spec_;
    AsgnSwParam8Spec asgnSwParam8Spec_;
    TempoParam8Spec tempoParam8Spec_;

    AdditionalVoiceParam8Updater voiceParam8_;
    AdditionalVoicePartParam8Updater voicePartParam8_;
    AdditionalMultiParam8Updater multiParam8_;
    AdditionalMultiPartParam8Updater multiPartParam8_;
    AdditionalAuditionParam8Updater auditionParam8_;
    AdditionalSystemParam8Updater systemParam8_;
    AdditionalUtilityParam8Updater utilityParam8_;
    AdditionalEfBypassParam8Updater efBypassParam8_;
    AdditionalAsgnSwParam8Updater asgnSwParam8_;
    AdditionalTempoParam8Updater tempoParam8_;
    AdditionalTempoParam16Updater tempoParam16_;
    AdditionalFavoriteParam8Updater favoriteParam8_;
    AdditionalParameterModel* subscribed_ = nullptr;
};

} // namespace CMA_vst_rack_qx
