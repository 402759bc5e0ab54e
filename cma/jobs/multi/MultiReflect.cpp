/*
 * Loads a stored multi in two stages: the common block with the part settings, then the voice each
 * part names, looked up once the first stage has filled the live multi. A request runs both stages
 * at once or one stage alone, so that a sender can go part by part. The stages share the tools'
 * multi-reflect status, raised around each of them, and the optional converter, held off during
 * the common block. Comparison and pre-store loads enable the compared updates just around the
 * load and do not clear the edit flags.
 */
#include "cma/jobs/multi/MultiReflect.h"

#include "cma/assistant/GroupIdManagementTool.h"
#include "cma/jobs/JobEvents.h"
#include "cma/jobs/JobSupport.h"
#include "cma/jobs/init/MultiInit.h"
#include "cma/send/multi/MultiPartVoiceConvertUpdater.h"

#include "contsrv/files/Data.h"
#include "contsrv/files/OpenMode.h"

namespace CMA_vst_rack_qx {

using ContSrv_vst_rack_qx::_ContType;

namespace {

constexpr unsigned int partSum = 16;
constexpr unsigned char endOfParts = 16;

} // namespace

unsigned int MultiReflect::reflectMultiFile(_ContType type, unsigned int number,
                                            unsigned int& count) {
    // Zeroed before the open, so the caller reads 0 parts when recallMultiData does not run.
    count = 0;
    return getTools()->useContentData(type, number, ContSrv_vst_rack_qx::OpenMode_Read,
                                      [&](ContSrv_vst_rack_qx::Data& data) -> unsigned int {
                                          // A content that opens but holds no payload counts as
                                          // missing, which leads reflectMultiCommonContents to the
                                          // initialised multi instead of reading records that are
                                          // not there.
                                          if (data.getPayloadLength() == 0) {
                                              return JOB::Result_ContentUnavailable;
                                          }
                                          recallMultiData(&data, count);
                                          return JOB::Result_Done;
                                      });
}

unsigned int MultiReflect::reflectMultiCommonContents(_ContType type, unsigned int number,
                                                      bool muteSoloOff) {
    JobTools& tools = *getTools();
    if (muteSoloOff) {
        tools.turnoffMultiMutoSoloSwitch();
    }
    {
        // Output of the derived group is suspended just for these two switch-offs; the braces end
        // the suspension before the load begins.
        OutputSuspension derived(tools, GroupId_Derived);
        tools.turnoffAllInsertionSwitch();
        tools.turnoffAllArpeggioSwitch();
    }
    tools.changeStatusReflectMultiExecut(true);
    // The converter stays off while the part records arrive, because the voices are loaded later
    // by reflectMultiPartContents. It has to come on again whatever the result, so nothing between
    // here and setExecute(1) may return early.
    if (converter_ != nullptr) {
        converter_->setExecute(0);
    }
    unsigned int count = 0;
    unsigned int result = reflectMultiFile(type, number, count);
    // Any other failure keeps its code and still passes through the restoring steps below.
    if (result == JOB::Result_ContentUnavailable) {
        // No stored multi: the initialised one, which loads no voices for a common-block reflect.
        JobMixInit(&tools, getEventType()).initMix(1, 0, 1, 0xFFFF, 3);
        result = JOB::Result_Done;
    }
    if (converter_ != nullptr) {
        converter_->setExecute(1);
    }
    tools.changeStatusReflectMultiExecut(false);
    return result;
}

// Needs the common block in place first: the voice number is looked up from the part's current
// setting, so an earlier call would load the voice of the previous multi.
unsigned int MultiReflect::reflectMultiPartContents(unsigned int part) {
    JobTools& tools = *getTools();
    tools.changeStatusReflectMultiExecut(true);
    const unsigned int result = reflectVoiceContents(voiceNumberOfPart(tools, part), part, true);
    tools.changeStatusReflectMultiExecut(false);
    return result;
}

unsigned int MultiReflect::reflectMultiContents(_ContType type, unsigned int number,
                                                bool muteSoloOff) {
    JobTools& tools = *getTools();
    // The pre-store case is told by the job's event type, not by an argument, so a caller under
    // another event type gets its edit flags cleared.
    const bool preStore = getEventType() == EvtTyp_ReflectOfMultiAtPreStore;
    const unsigned int common = reflectMultiCommonContents(type, number, muteSoloOff);
    if (!preStore) {
        tools.clearEditFlagToMulti();
    }
    if (common != JOB::Result_Done) {
        return common;
    }
    unsigned int result = JOB::Result_Done;
    // One part's failure does not stop the others. If parts 3 and 9 fail, all 16 are still tried
    // and part 9's code is returned.
    for (unsigned int part = 0; part < partSum; ++part) {
        const unsigned int voice = reflectMultiPartContents(part);
        if (!preStore) {
            tools.clearEditFlagToVoice(part);
        }
        if (voice != JOB::Result_Done) {
            result = voice;
        }
    }
    return result;
}

unsigned int MultiReflect::execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                                     EvtSrv_vst_rack_qx::MemoryHolder* /*out*/) {
    JobPayloadFields fields;
    if (const unsigned int read = readRequest(*this, in, fields); read != JOB::Result_Done) {
        return read;
    }
    if (getTools()->isConnectMmsEventPort()) {
        getTools()->sendMmsEventPortStopAllPlay(true, nullptr);
    }
    return reflectMultiContents(static_cast<_ContType>(fields[0]), fields[1], fields[2] != 0);
}

unsigned int MultiReflectAtPreStore::execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                                               EvtSrv_vst_rack_qx::MemoryHolder* /*out*/) {
    JobPayloadFields fields;
    if (const unsigned int read = readRequest(*this, in, fields); read != JOB::Result_Done) {
        return read;
    }
    JobTools& tools = *getTools();
    if (tools.isConnectMmsEventPort()) {
        tools.sendMmsEventPortStopAllPlay(true, nullptr);
    }
    // The updates are enabled before the load and disabled after it. The result is kept in a
    // variable so that a failed load reaches the second call too.
    enableComparedUpdates(tools, true);
    // The number becomes current before the load and stays so even when the load fails.
    tools.setCurrentMultiNumber(fields[0]);
    const unsigned int result =
        reflectMultiContents(ContSrv_vst_rack_qx::ContType_MultiTemplate, fields[0], true);
    enableComparedUpdates(tools, false);
    return result;
}

unsigned int MultiCommonReflect::reflect(_ContType type, unsigned int number, bool comparison,
                                         bool muteSoloOff) {
    JobTools& tools = *getTools();
    if (!comparison) {
        const unsigned int result = reflectMultiCommonContents(type, number, muteSoloOff);
        tools.clearEditFlagToMulti();
        return result;
    }
    enableComparedUpdates(tools, true);
    const unsigned int result = reflectMultiCommonContents(type, number, muteSoloOff);
    enableComparedUpdates(tools, false);
    return result;
}

unsigned int MultiCommonReflect::execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                                           EvtSrv_vst_rack_qx::MemoryHolder* /*out*/) {
    JobPayloadFields fields;
    if (const unsigned int read = readRequest(*this, in, fields); read != JOB::Result_Done) {
        return read;
    }
    return reflect(ContSrv_vst_rack_qx::ContType_MultiTemplate, fields[0], fields[1] != 0,
                   fields[2] != 0);
}

// Mute and solo off is the second field here; MultiCommonReflect has the comparison flag in that
// place and mute and solo off in the third.
unsigned int DemoCommonReflect::execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                                          EvtSrv_vst_rack_qx::MemoryHolder* /*out*/) {
    JobPayloadFields fields;
    if (const unsigned int read = readRequest(*this, in, fields); read != JOB::Result_Done) {
        return read;
    }
    const unsigned int result = reflectMultiCommonContents(
        ContSrv_vst_rack_qx::ContType_PresetSongMulti, fields[0], fields[1] != 0);
    getTools()->clearEditFlagToMulti();
    return result;
}

unsigned int MultiPartReflect::reflect(unsigned char part, bool comparison) {
    JobTools& tools = *getTools();
    // Part 15 loads a voice, 16 loads nothing and ends the run, and 17 is refused before any voice
    // number is looked up for it.
    if (part == endOfParts) {
        if (!comparison) {
            tools.sendSysExGeneralOperateChangeMix();
        }
        return JOB::Result_Done;
    }
    if (part > endOfParts) {
        return JOB::Result_OutOfRange;
    }
    if (!comparison) {
        const unsigned int result = reflectMultiPartContents(part);
        tools.clearEditFlagToVoice(part);
        return result;
    }
    enableComparedUpdates(tools, true);
    const unsigned int result = reflectMultiPartContents(part);
    enableComparedUpdates(tools, false);
    return result;
}

unsigned int MultiPartReflect::execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                                         EvtSrv_vst_rack_qx::MemoryHolder* /*out*/) {
    JobPayloadFields fields;
    if (const unsigned int read = readRequest(*this, in, fields); read != JOB::Result_Done) {
        return read;
    }
    return reflect(static_cast<unsigned char>(fields[0]), fields[1] != 0);
}

unsigned int DemoPartReflect::execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                                        EvtSrv_vst_rack_qx::MemoryHolder* /*out*/) {
    JobPayloadFields fields;
    if (const unsigned int read = readRequest(*this, in, fields); read != JOB::Result_Done) {
        return read;
    }
    // With comparison fixed to false, a demo part's voice edit flag is cleared and part 16 sends
    // the change-mix message.
    return reflect(static_cast<unsigned char>(fields[0]), false);
}

} // namespace CMA_vst_rack_qx
