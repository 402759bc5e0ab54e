// Job requests and content data from outside, as a client of the model assistant or a content
// file may carry them. The first byte chooses what is fed (bits 0-1), whether the event waits
// (bit 2) and the byte-order marker of the holder (bit 3: big-endian); the next two bytes are an
// event id or record position and an index; the rest is the payload or the content data.
//  0: a job event with that payload, through a client interface, to an assistant whose jobs read
//     their request by the request layouts;
//  1: a ready-made voice reflect request handed to the client interface;
//  2: a model-information answer from which the client interface shapes a new client model;
//  3: content data searched for a record and read into a model set.
// Every answer must be one of the codes the path can give, and nothing may be read past what
// was given (the holders are sized exactly).
#include "cma/assistant/Assistant.h"
#include "cma/assistant/ClientInterface.h"
#include "cma/jobs/JobEvents.h"
#include "cma/jobs/JobLists.h"
#include "cma/jobs/JobPayload.h"
#include "cma/jobs/JobReceiver.h"
#include "cma/jobs/JobResult.h"
#include "cma/jobs/JobTools.h"
#include "cma/model/TemporaryCoreModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/tests/support/JobDoubles.h"

#include "contsrv/files/Data.h"
#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/evtsrv/EventResult.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using namespace CMA_vst_rack_qx;

constexpr unsigned int kParts = 16;

// A job that reads its request by its event's layout and refuses a part beyond the sixteen.
class PayloadJob : public JobReceiver {
public:
    using JobReceiver::JobReceiver;
    unsigned int execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                           EvtSrv_vst_rack_qx::MemoryHolder*) override {
        JobPayloadFields fields;
        const unsigned int read = readJobPayload(getEventType(), in, fields);
        if (read != JOB::Result_Done) {
            return read;
        }
        if (getEventType() == EvtTyp_ReflectOfVoice && (fields[1] >= kParts || fields[2] > 1)) {
            return JOB::Result_OutOfRange;
        }
        return JOB::Result_Done;
    }
};

const JobRegistration jobs[] = {
    {EvtTyp_GetInfoFromMultiModel, JobListKind::Jobs, makeJob<cma_test::CountsJob>},
    {EvtTyp_GetInfoFromVoiceModel, JobListKind::Jobs, makeJob<cma_test::CountsJob>},
    {EvtTyp_GetInfoFromSystemModel, JobListKind::Jobs, makeJob<cma_test::CountsJob>},
    {EvtTyp_ReflectOfMulti, JobListKind::Jobs, makeJob<PayloadJob>},
    {EvtTyp_ReflectOfVoice, JobListKind::Jobs, makeJob<PayloadJob>},
    {EvtTyp_ReflectOfWaveform, JobListKind::Jobs, makeJob<PayloadJob>},
    {EvtTyp_ReflectOfVoiceAtPreStore, JobListKind::Jobs, makeJob<PayloadJob>},
    {EvtTyp_RecallCompareOfVoice, JobListKind::Jobs, makeJob<PayloadJob>},
    {EvtTyp_GetProgramNumberForAppointPart, JobListKind::Jobs, makeJob<PayloadJob>},
    {EvtTyp_JobMixInit, JobListKind::Jobs, makeJob<PayloadJob>},
    {EvtTyp_JobVoiceInit_Drum, JobListKind::Jobs, makeJob<PayloadJob>},
    {EvtTyp_StoreOfMixVoice, JobListKind::Store, makeJob<PayloadJob>},
    {EvtTyp_StoreOfVoice, JobListKind::Store, makeJob<PayloadJob>},
};

// In-process ports only, and a failed connection given up at once: a client model whose server
// is not there must not wait for other transports.
struct InProcessOnly {
    InProcessOnly() {
        for (const char* transport :
             {"EVTSRV_STOP_THREAD", "EVTSRV_STOP_FIFO", "EVTSRV_STOP_SOCKET"}) {
            setenv(transport, "", 1);
        }
        setenv("EVTSRV_CONNECT_RETRY_TIMES", "1", 1);
        setenv("EVTSRV_CONNECT_RETRY_SLEEP_TIME", "0", 1);
    }
};

struct Setup {
    InProcessOnly environment;
    EvtSrv_vst_rack_qx::EventPortManager manager;
    // No model set of its own: the client interface makes client models from the answers.
    Assistant assistant{&manager, nullptr, kParts, nullptr, nullptr, jobs};
    ClientInterface client{&manager, nullptr};
    TemporaryCoreModel models{
        &manager, CoreModelSpec{{kParts, 2, 2}, {kParts, 2, 73}, {1, 1, 1}, {0, 2, 8, 3}, false}};
    JobTools tools{&models, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &manager};
};

void check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

bool oneOf(unsigned int value, std::initializer_list<unsigned int> allowed) {
    for (unsigned int a : allowed) {
        if (value == a) {
            return true;
        }
    }
    return false;
}

// A holder of exactly the payload given, in the byte order chosen.
std::unique_ptr<EvtSrv_vst_rack_qx::MemoryHolder> holderOf(const std::uint8_t* bytes,
                                                           std::size_t size, bool bigEndian) {
    auto holder = std::make_unique<EvtSrv_vst_rack_qx::MemoryHolder>(
        bigEndian ? EvtSrv_vst_rack_qx::ByteOrder_BigEndian
                  : EvtSrv_vst_rack_qx::ByteOrder_LittleEndian,
        static_cast<unsigned int>(size));
    holder->writeBytes(bytes, static_cast<unsigned int>(size));
    return holder;
}

void jobEvent(Setup& s, unsigned int event, bool wait, bool bigEndian, const std::uint8_t* bytes,
              std::size_t size) {
    auto payload = holderOf(bytes, size, bigEndian);
    const unsigned int result = s.client.sendEvent(wait, event, payload.get());
    if (wait) {
        check(oneOf(result, {JOB::Result_Done, JOB::Result_NoHolder, JOB::Result_OutOfRange,
                             EvtSrv_vst_rack_qx::EvtResult_NotConnected}));
    } else {
        check(oneOf(result, {EvtSrv_vst_rack_qx::EvtResult_Success,
                             EvtSrv_vst_rack_qx::EvtResult_NotConnected}));
    }
}

void voiceReflect(Setup& s, bool bigEndian, const std::uint8_t* bytes, std::size_t size) {
    auto request = holderOf(bytes, size, bigEndian);
    check(oneOf(s.client.reflect(request.get()), {JOB::Result_Accepted, JOB::Result_NoHolder,
                                                  EvtSrv_vst_rack_qx::EvtResult_Success}));
}

void modelShapes(Setup& s, const std::uint8_t* bytes, std::size_t size) {
    std::vector<std::uint32_t> counts;
    for (std::size_t at = 0; at + 4 <= size && counts.size() < 4; at += 4) {
        counts.push_back(std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
                         std::uint32_t{bytes[at + 2]} << 8 | bytes[at + 3]);
    }
    for (unsigned int event : {EvtTyp_GetInfoFromMultiModel, EvtTyp_GetInfoFromVoiceModel}) {
        std::vector<JobReceiver*> found;
        s.assistant.getJobReceiver(event, found);
        static_cast<cma_test::CountsJob*>(found.front())->counts = counts;
    }
    MultiParameterModel* multi = s.client.createClientMultiParameterModel();
    check(multi != nullptr && multi->partSum >= 1 && multi->partSum <= kParts &&
          multi->audioInputPartSum <= 2 && multi->insBlockSum <= 2);
    s.client.destroyClientMultiParameterModel(multi);
    VoiceParameterModel* voice = s.client.createClientVoiceParameterModel(0);
    check(voice != nullptr && voice->getElementSum() <= 73 && voice->getInsBlockSum() <= 2);
    s.client.destroyClientVoiceParameterModel(voice, 0);
}

void contentData(Setup& s, unsigned int pos, unsigned int index, bool voice,
                 const std::uint8_t* bytes, std::size_t size) {
    ContSrv_vst_rack_qx::Data data(ContSrv_vst_rack_qx::OpenMode_Read,
                                   static_cast<unsigned int>(size));
    if (size != 0) {
        std::copy(bytes, bytes + size, data.getPayload());
    }
    const auto position = static_cast<JobTools::SearchPos>(pos % 12);
    const bool found = voice ? s.tools.voiceSearchHead(&data, position, index)
                             : s.tools.multiSearchHead(&data, position, index);
    check(data.currentOffset(0) <= data.getLength());
    if (found) {
        s.tools.deserializeDataToMultiPartNode(&data, index);
        s.tools.deserializeDataToVoiceElementNode(&data, index % kParts, index);
        s.tools.skipDataToVoiceInsertionNode(&data, index);
        check(data.currentOffset(0) <= data.getLength());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Setup* setup = new Setup;
    if (size < 3) {
        return 0;
    }
    const std::uint8_t control = data[0];
    const bool wait = (control & 4) != 0;
    const bool bigEndian = (control & 8) != 0;
    const std::uint8_t* rest = data + 3;
    const std::size_t restSize = size - 3;
    switch (control & 3) {
    case 0:
        jobEvent(*setup, data[1], wait, bigEndian, rest, restSize);
        break;
    case 1:
        voiceReflect(*setup, bigEndian, rest, restSize);
        break;
    case 2:
        modelShapes(*setup, rest, restSize);
        break;
    default:
        contentData(*setup, data[1], data[2], wait, rest, restSize);
        break;
    }
    return 0;
}
