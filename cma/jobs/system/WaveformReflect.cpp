/*
 * Brings one element into line with its waveform, either by sending a preset to the tone generator
 * or by taking the keybanks from an element whose user waveform gives no data. The job event
 * unpacks the request and calls the virtual reflect step, which other jobs also call directly.
 * User waveforms are opened only to see whether they give data, and the answer ends up as a
 * keybank count in the waveform model.
 */
#include "cma/jobs/system/WaveformReflect.h"

#include "cma/jobs/JobSupport.h"
#include "cma/model/CoreModel.h"
#include "cma/model/wave/WaveParameterModel.h"

#include "contsrv/files/OpenMode.h"
#include "contsrv/waveform/WaveformData.h"
#include "contsrv/waveform/WaveformFile.h"

namespace CMA_vst_rack_qx {

namespace {

constexpr unsigned char kindPreset = 0;
constexpr unsigned char kindUser = 1;
constexpr unsigned int keybankTotalCountIndex = 0;
constexpr unsigned int pitchOffsetTableIndex = 1;

} // namespace

unsigned int WaveformReflect::execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                                        EvtSrv_vst_rack_qx::MemoryHolder* /*out*/) {
    JobPayloadFields fields;
    if (const unsigned int read = readRequest(*this, in, fields); read != JOB::Result_Done) {
        return read;
    }
    // The request holds part, element, number and kind in fields 0 to 3, while the call takes
    // number and kind first.
    reflectWaveform(static_cast<unsigned short>(fields[2]), static_cast<unsigned char>(fields[3]),
                    fields[0], fields[1]);
    return JOB::Result_Done;
}

void WaveformReflect::reflectWaveform(unsigned short waveNumber, unsigned char kind,
                                      unsigned int part, unsigned int element) {
    JobTools* tools = getTools();
    if (tools == nullptr) {
        return;
    }
    if (kind == kindPreset) {
        tools->storeTgPresetWaveform(static_cast<unsigned char>(part),
                                     static_cast<unsigned char>(element), waveNumber);
    } else if (kind == kindUser && !userWaveformHoldsData(waveNumber)) {
        setKeybankTotalCount(part, element, 0);
    }
}

// Needs non-null tools, which the callers make sure of first. The test is whether a data object is
// handed out; its size is not looked at.
bool WaveformReflect::userWaveformHoldsData(unsigned short number) {
    JobTools* tools = getTools();
    ContSrv_vst_rack_qx::WaveformFile* file =
        tools->openWaveformDataFile(number, ContSrv_vst_rack_qx::OpenMode_Read);
    ContSrv_vst_rack_qx::WaveformData* data = tools->catchWaveformData(file);
    const bool holds = data != nullptr;
    if (file != nullptr) {
        tools->releaseWaveformData(file, data);
    }
    tools->closeWaveformDataFile(file);
    return holds;
}

void WaveformReflect::setKeybankTotalCount(unsigned int part, unsigned int element,
                                           unsigned short count) {
    CoreModel* models = getTools() != nullptr ? getTools()->getCoreModel() : nullptr;
    WaveParameterModel* wave = models != nullptr ? models->waveform() : nullptr;
    if (wave == nullptr) {
        return;
    }
    // The selection comes before the element node is fetched and the values are sent. It outlasts
    // the call, since nothing here puts the former selection back.
    wave->setCurrentPart(part);
    wave->setCurrentElement(element);
    wave->setCurrentKeybank(0);
    if (WaveParameterModel::PartNode::ElementNode* node = wave->element(0, 0)) {
        ModelParams<unsigned short>& common = node->common.param16;
        const unsigned short noTable = 0;
        common.setToServer(&count, keybankTotalCountIndex, common.getRoot(), true);
        common.setToServer(&noTable, pitchOffsetTableIndex, common.getRoot(), true);
    }
}

void WaveformReflect::deleteWaveform(unsigned int part, unsigned int element) {
    setKeybankTotalCount(part, element, 0);
}

// Part and element play no role: the answer rests on the number alone, and the waveform model is
// not touched.
unsigned int WaveformReflect::reflectUserWaveformFile(unsigned int /*part*/,
                                                      unsigned int /*element*/,
                                                      unsigned short number) {
    if (getTools() == nullptr) {
        return JOB::Result_ContentUnavailable;
    }
    return userWaveformHoldsData(number) ? JOB::Result_Done : JOB::Result_ContentUnavailable;
}

} // namespace CMA_vst_rack_qx
