#include "console/assistant/J5VAssistant_vst_rack_qx.h"

#include "appcs/station/StationServer.h"
#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModel.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/receive/ReceiveResult.h"
#include "console/assistant/CJ5VBulkAssistant.h"
#include "console/assistant/J5VAssistantPrivate.h"
#include "console/maps/ParameterLookupTable.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"

#include <functional>

namespace {

using ModelSrv_vst_rack_qx::ModelPart;

constexpr unsigned int kPartCount = 16;

// The part-1 nodes that carry the multi mode's path names, and the multi's root.
template <typename Visit> void forEachPartOneNode(CMA_vst_rack_qx::CoreModel& models, Visit visit) {
    visit(*models.additional()->multi.part(0));
    visit(*models.additional()->asgnSw.part(0));
    visit(*models.multi()->part(0));
    visit(*models.arpeggio()->part(0));
    visit(*models.arpeggio()->partFlag(0));
    visit(*models.voice(0));
}

} // namespace

J5VAssistant_vst_rack_qx::J5VAssistant_vst_rack_qx(ModelServiceIMemAPI_vst_rack_qx* api,
                                                   const char* presetFolder, const char* userFolder)
    : ModelServiceAssistant_vst_rack_qx(api),
      d(std::make_unique<J5VAssistantPrivate>(this, api, presetFolder, userFolder)),
      bulk(std::make_unique<CJ5VBulkAssistant>(d->modelAssistant.get(), d->manager.get(), api)) {
    changeMode(Mode::Multi);
    reflectSongMulti(0);
}

J5VAssistant_vst_rack_qx::~J5VAssistant_vst_rack_qx() {
    // The bulk dump runs over the model assistant's jobs and the event ports.
    bulk.reset();
    d.reset();
}

void J5VAssistant_vst_rack_qx::initialize() {
    if (d && d->modelAssistant)
        assistantLUT(this, d->modelAssistant.get());
}

CMA_vst_rack_qx::Assistant* J5VAssistant_vst_rack_qx::modelAssistant() const {
    return d ? d->modelAssistant.get() : nullptr;
}

ContSrv_vst_rack_qx::StationServer* J5VAssistant_vst_rack_qx::stationServer() const {
    return d ? d->stationServer.get() : nullptr;
}

EvtSrv_vst_rack_qx::EventPortManager* J5VAssistant_vst_rack_qx::eventPortManager() const {
    return d ? d->manager.get() : nullptr;
}

ContSrv_vst_rack_qx::Work* J5VAssistant_vst_rack_qx::work() const {
    return d ? d->work : nullptr;
}

CMA_vst_rack_qx::CoreModel* J5VAssistant_vst_rack_qx::models() const {
    CMA_vst_rack_qx::Assistant* assistant = modelAssistant();
    return assistant ? assistant->getCoreModel() : nullptr;
}

void J5VAssistant_vst_rack_qx::asEditorEdit(const std::function<void()>& write) {
    CMA_vst_rack_qx::Assistant* assistant = modelAssistant();
    if (!assistant) {
        write();
        return;
    }
    assistant->getGroupIdTool()->setup(CMA_vst_rack_qx::GroupId_UserEdit);
    write();
    assistant->getGroupIdTool()->returns();
}

void J5VAssistant_vst_rack_qx::setCurrent(const TMemLeaf& leaf, unsigned long value, bool force) {
    // Every edit passes here: the write is handed on by reference, so that no function object
    // is allocated for it.
    const auto write = [&] { ModelServiceAssistant_vst_rack_qx::setCurrent(leaf, value, force); };
    asEditorEdit(std::cref(write));
}

void J5VAssistant_vst_rack_qx::setString(const TMemLeaf& leaf, std::string& text) {
    asEditorEdit([&] { ModelServiceAssistant_vst_rack_qx::setString(leaf, text); });
}

bool J5VAssistant_vst_rack_qx::changeMode(Mode::Mode mode) {
    CMA_vst_rack_qx::Assistant* assistant = modelAssistant();
    CMA_vst_rack_qx::CoreModel* set = models();
    if (!assistant || !set)
        return false;
    using namespace StmcSrv_vst_rack_qx;
    switch (mode) {
    case Mode::Multi:
        assistant->changeState(StateTyp_GeneralMulti, StateTyp_GeneralMain);
        break;
    case Mode::Voice:
        assistant->changeState(StateTyp_GeneralVoice, StateTyp_GeneralMain);
        break;
    default:
        return false;
    }
    // In multi mode the multi's data are addressed by path names through part 1's nodes; voice
    // mode addresses the voice and the part-1 nodes without them.
    const bool multi = mode == Mode::Multi;
    forEachPartOneNode(*set,
                       [&](ModelPart& node) { displayNames.name(&node, multi ? "Part1" : ""); });
    displayNames.name(set->multi(), multi ? "Multi" : "");
    return true;
}

bool J5VAssistant_vst_rack_qx::reflectSongMulti(int number) {
    CMA_vst_rack_qx::CoreModel* set = models();
    if (!set)
        return false;
    // "Mute Switch" leads every part's block of the additional model.
    constexpr unsigned int kMuteSwitch = 0;
    for (unsigned int p = 0; p < kPartCount; ++p)
        set->additional()->multi.part(p)->param8.set(0, kMuteSwitch, false);
    return reflectSongMultiJob(number);
}

int J5VAssistant_vst_rack_qx::multiEditState() const {
    CMA_vst_rack_qx::CoreModel* set = models();
    unsigned char state = 0;
    if (!set ||
        set->additional()->multi.param8.get(state, CMA_vst_rack_qx::ADD::Multi_ModeEditCompare,
                                            false) != ModelSrv_vst_rack_qx::ModelResult_Success)
        return -1;
    return state;
}

void J5VAssistant_vst_rack_qx::setMultiEditState(int state) {
    if (CMA_vst_rack_qx::CoreModel* set = models())
        set->additional()->multi.param8.set(static_cast<unsigned char>(state),
                                            CMA_vst_rack_qx::ADD::Multi_ModeEditCompare, false);
}

bool J5VAssistant_vst_rack_qx::receiveMIDI(int length, const void* data) {
    CMA_vst_rack_qx::Assistant* assistant = modelAssistant();
    if (!assistant || !data || length <= 0)
        return false;
    // The console's own change origin. The model's own receive answers 1 whatever became of the
    // message; its outcome tells a message a handler took from one it dropped (no handler, or
    // not in the current state), so that a dropped message is not reported as taken.
    constexpr unsigned int kConsoleGroup = 7;
    return assistant->takeSystemExclusive(static_cast<unsigned int>(length),
                                          static_cast<const unsigned char*>(data),
                                          kConsoleGroup) == CMA_vst_rack_qx::ReceiveResult_Handled;
}

bool J5VAssistant_vst_rack_qx::reloadConfiguration() {
    ContSrv_vst_rack_qx::StationServer* server = stationServer();
    if (!server)
        return false;
    server->reloadAllConfiguration();
    return true;
}
