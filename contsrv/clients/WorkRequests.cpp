// The work client's requests to the content server. Each request travels in a fresh holder;
// a synchronous one reads the server's answer from the same holder.
#include "contsrv/clients/Work.h"
#include "contsrv/content/ContentEventType.h"
#include "contsrv/content/ContentNames.h"
#include "contsrv/content/ContentsServiceModel.h"
#include "contsrv/files/Utility.h"
#include "syssrv/evtsrv/EventBehavior.h"
#include "syssrv/evtsrv/memory/Convertor.h"
#include "syssrv/modelsrv/ModelConstants.h"

#include <cstring>
#include <initializer_list>
#include <memory>
#include <mutex>

namespace ContSrv_vst_rack_qx {

using EvtSrv_vst_rack_qx::MemoryHolder;
using ModelSrv_vst_rack_qx::ModelPartId_Void;
using ModelSrv_vst_rack_qx::ModelPartIndex_All;

namespace {

// Size given to the request holders made in this file; where a request waits, the answer comes
// back in the same holder.
constexpr unsigned int payloadSize = 996;
// First and last voice number that copyVoices counts as belonging to the sequencer area.
constexpr unsigned int sequencerVoiceFirst = 0x3F8000u;
constexpr unsigned int sequencerVoiceLast = 0x3FFFFFu;

// A fresh request holder with the u32 fields.
struct Request {
    // The fields are written in the order given, so that order is part of each request's format.
    // An empty list makes a request without payload.
    explicit Request(std::initializer_list<std::uint32_t> fields) : holder(payloadSize) {
        for (std::uint32_t field : fields) {
            holder.writeU32(field);
        }
    }
    MemoryHolder holder;
};

// Only patterns and songs have undo; removeContent also uses this to decide which types may be
// removed all at once.
bool isUndoType(_ContType type) {
    return type == ContType_Pattern || type == ContType_Song;
}

// The voice kind of a content type's voice numbers, for the number limits.
unsigned int voiceKindOf(_ContType type) {
    switch (type) {
    case ContType_MultiTemplate:
        return VoiceType_MultiTemplate;
    case ContType_Song:
        return VoiceType_Song;
    case ContType_Pattern:
        return VoiceType_Pattern;
    default:
        // 0 stands for a type without a voice kind of its own; copyVoices then uses the source's
        // kind for such a destination.
        return 0;
    }
}

} // namespace

void Work::flushModel() {
    if (model != nullptr) {
        model->flush(0);
    }
}

// Sends the holder and, if wait is set, has the answer put into the same holder. Without wait the
// result tells only whether the send worked, and the holder has nothing to read.
unsigned int Work::request(unsigned int type, MemoryHolder& holder, bool wait) {
    const unsigned int result =
        sendServerPort(type, &holder, wait ? &holder : nullptr, EvtSrv_vst_rack_qx::EvtBehave_Void);
    if (wait) {
        // Places the read position just behind the event header, so the caller's next read gets
        // the first field of the answer.
        holder.seek(EvtSrv_vst_rack_qx::EventHeaderSize, 0);
    }
    return result;
}

namespace {

// Sends and reads the answer's u32 result: the send's failure, or the server's result (15 when
// the answer holds none).
template <typename Send> unsigned int answered(Send send, MemoryHolder& holder) {
    // The send has to be a waiting request on this same holder, because only then does the read
    // position stand at the start of an answer.
    const unsigned int sent = send();
    if (sent != ContSrvResult_Success) {
        return sent;
    }
    std::uint32_t result = ContSrvResult_BadArgument;
    holder.readU32(result);
    return result;
}

} // namespace

unsigned int Work::requestOverWriteConfig(_ContType type) {
    // Model changes still held back must reach the server before it writes the table.
    flushModel();
    Request r{type};
    return request(EvtTyp_OverwriteConfig, r.holder, false);
}

// Waits for the server's result. The source must be an existing user content, and so must the
// destination, except that a voice may be copied to a number that has no node yet.
unsigned int Work::copyContent(_ContType type, unsigned int source, unsigned int destination) {
    if (source == ContentNumber_Void || isPresetType(type) ||
        resolveUser(type, source) == ModelPartId_Void) {
        return ContSrvResult_BadArgument;
    }
    if (type != ContType_Voice &&
        (destination == ContentNumber_Void || resolveUser(type, destination) == ModelPartId_Void)) {
        return ContSrvResult_BadArgument;
    }
    Request r{type, source, destination};
    return answered([&] { return request(EvtTyp_CopyContent, r.holder, true); }, r.holder);
}

unsigned int Work::copyMixingVoice(_ContType srcType, unsigned int srcNumber, unsigned int srcPart,
                                   _ContType dstType, unsigned int dstNumber,
                                   unsigned int dstPart) {
    return copyVoices(srcType, srcNumber, srcPart, dstType, dstNumber, dstPart, true);
}

unsigned int Work::copySampleVoice(_ContType srcType, unsigned int srcNumber, unsigned int srcPart,
                                   _ContType dstType, unsigned int dstNumber,
                                   unsigned int dstPart) {
    return copyVoices(srcType, srcNumber, srcPart, dstType, dstNumber, dstPart, false);
}

// Copies one part's voice, or all of them when either part is ContentNumber_All; in that case each
// part goes to the part with the same index. A single copy waits for the server's result, while a
// full copy checks the room first and then sends its requests without waiting.
unsigned int Work::copyVoices(_ContType srcType, unsigned int srcNumber, unsigned int srcPart,
                              _ContType dstType, unsigned int dstNumber, unsigned int dstPart,
                              bool mixing) {
    if (srcNumber == ContentNumber_Void || isPresetType(srcType) ||
        resolveUser(srcType, srcNumber) == ModelPartId_Void) {
        return ContSrvResult_BadArgument;
    }
    if (dstNumber == ContentNumber_Void || isPresetType(dstType) ||
        resolveUser(dstType, dstNumber) == ModelPartId_Void) {
        return ContSrvResult_BadArgument;
    }
    const VoiceNumberOf numberOf =
        mixing ? &Interface::getMixingVoiceNumber : &Interface::getSampleVoiceNumber;
    if (srcPart != ContentNumber_All && dstPart != ContentNumber_All) {
        Request r{ContType_Voice, (this->*numberOf)(srcType, srcNumber, srcPart),
                  (this->*numberOf)(dstType, dstNumber, dstPart)};
        return answered([&] { return request(EvtTyp_CopyContent, r.holder, true); }, r.holder);
    }
    if (model == nullptr) {
        return ContSrvResult_NoModel;
    }
    const unsigned int srcKind = voiceKindOf(srcType);
    // A destination type without a voice kind takes that of the source, so that a range can still
    // be worked out for it.
    const unsigned int dstKind = voiceKindOf(dstType) != 0 ? voiceKindOf(dstType) : srcKind;
    unsigned int srcLow = 0;
    unsigned int srcHigh = 0;
    unsigned int dstLow = 0;
    unsigned int dstHigh = 0;
    // The ranges tell the counting loop which voices belong to the source and which to the
    // destination.
    getVoiceContentNumberLimit(srcKind, srcNumber, srcLow, srcHigh);
    getVoiceContentNumberLimit(dstKind, dstNumber, dstLow, dstHigh);

    // One pass over the user voices before anything is sent: a copy that would overflow the
    // area sends nothing.
    std::vector<unsigned int> ids;
    model->userVoices.getChildIds(ids);
    long long count = 0;
    for (unsigned int id : ids) {
        unsigned int n = ContentNumber_Void;
        Interface::getContentNumber(ContType_Voice, id, n);
        // Voices outside 0x3F8000 to 0x3FFFFF take no room in the sequencer area and are not
        // counted.
        if (n < sequencerVoiceFirst || n > sequencerVoiceLast) {
            continue;
        }
        // Bit 0x80 of the number separates the two sorts: 0x3F8081 is a mixing voice and 0x3F8001
        // a sample voice. Only the sort being copied counts.
        const int counted = ((n & 0x80u) != 0) == mixing ? 1 : 0;
        // Works out how many voices there will be after the copy. A source voice counts twice, for
        // itself and its copy; a destination voice counts zero, since it is replaced; others count
        // once. With 10 source, 4 destination and 20 other voices the total is 34 + 10 - 4 = 40.
        count += counted;
        if (n >= srcLow && n <= srcHigh) {
            count += counted;
        } else if (n >= dstLow && n <= dstHigh && counted != 0) {
            count -= 1;
        }
    }
    const unsigned int capacity =
        mixing ? getMixingVoiceCapacity(ContType_Void) : getSampleVoiceCapacity(ContType_Void);
    // A total equal to the capacity still fits. The comparison is made in a signed type because
    // count is signed.
    if (count > static_cast<long long>(capacity)) {
        return mixing ? ContSrvResult_MixingVoicesFull : ContSrvResult_NoRoomForVoices;
    }
    const unsigned int parts =
        mixing ? getMixingVoiceCapacity(srcType) : getSampleVoiceCapacity(srcType);
    // Makes the destination match the source, gaps included: a part that has a voice is copied,
    // and a part without one has its destination voice removed. The first failed send ends the
    // loop, and the requests sent before it are not taken back.
    for (unsigned int part = 0; part < parts; ++part) {
        const unsigned int source = (this->*numberOf)(srcType, srcNumber, part);
        const unsigned int destination = (this->*numberOf)(dstType, dstNumber, part);
        unsigned int id = 0;
        unsigned int sent = ContSrvResult_Success;
        if (findVoice(source, id)) {
            Request r{ContType_Voice, source, destination};
            sent = request(EvtTyp_CopyContent, r.holder, false);
        } else if (findVoice(destination, id)) {
            Request r{ContType_Voice, destination};
            sent = request(EvtTyp_RemoveContent, r.holder, false);
            if (sent == ContSrvResult_Success) {
                // Forgotten only after the removal was sent, so a failed send leaves the map
                // unchanged.
                eraseVoiceMap(destination);
            }
        }
        if (sent != ContSrvResult_Success) {
            return sent;
        }
    }
    return ContSrvResult_Success;
}

// Removes one user content through the server, or all contents of a type with ContentNumber_All,
// which is accepted only for voices, patterns and songs.
unsigned int Work::removeContent(_ContType type, unsigned int number) {
    if (number == ContentNumber_All) {
        if (type != ContType_Voice && !isUndoType(type)) {
            return ContSrvResult_BadArgument;
        }
    } else {
        if (number == ContentNumber_Void || isPresetType(type)) {
            return ContSrvResult_BadArgument;
        }
        // Keeps the caller's number, so that the dummy test below compares what was asked for,
        // whatever resolveUser leaves in number.
        const unsigned int asked = number;
        if (resolveUser(type, number) == ModelPartId_Void) {
            if (type != ContType_Waveform || model == nullptr ||
                asked != ContentNumber_DummyWaveform) {
                return ContSrvResult_BadArgument;
            }
            // The dummy waveform has no slot of its own: its file goes directly.
            std::string name;
            const unsigned int result =
                createDataFilename(ContType_Waveform, ContentNumber_DummyWaveform, name);
            if (result != ContSrvResult_Success) {
                return result;
            }
            return Utility_vst_rack_qx::remove(
                (workDirectory + SubdirName_Waveform + name).c_str());
        }
    }
    Request r{type, number};
    const unsigned int result =
        answered([&] { return request(EvtTyp_RemoveContent, r.holder, true); }, r.holder);
    // The map entry goes only after the server has confirmed the removal; dropping it earlier
    // would lose track of a voice that is still there.
    if (result == ContSrvResult_Success && type == ContType_Voice) {
        eraseVoiceMap(number);
    }
    return result;
}

unsigned int Work::moveContentToUndo(_ContType type, unsigned int number) {
    if (!isUndoType(type)) {
        return ContSrvResult_BadArgument;
    }
    // ContentNumber_All needs no lookup; a single number must match an existing content.
    if (number != ContentNumber_All &&
        (number == ContentNumber_Void || resolveUser(type, number) == ModelPartId_Void)) {
        return ContSrvResult_BadArgument;
    }
    Request r{type, number};
    return answered([&] { return request(EvtTyp_MoveContentToUndo, r.holder, true); }, r.holder);
}

// Unlike moveContentToUndo, this does not look the number up; it is sent as given and the server's
// result decides.
unsigned int Work::executeUndoContent(_ContType type, unsigned int number) {
    if (!isUndoType(type)) {
        return ContSrvResult_BadArgument;
    }
    Request r{type, number};
    return answered([&] { return request(EvtTyp_ExecuteUndoContent, r.holder, true); }, r.holder);
}

unsigned int Work::destroyUndoContent(_ContType type) {
    if (!isUndoType(type)) {
        return ContSrvResult_BadArgument;
    }
    Request r{type};
    // Does not wait, so a success here says only that the request went out.
    return request(EvtTyp_DestroyUndoContent, r.holder, false);
}

unsigned int Work::removeMixingVoice(_ContType type, unsigned int number, unsigned int part) {
    return removeVoices(type, number, part, true);
}

unsigned int Work::removeSampleVoice(_ContType type, unsigned int number, unsigned int part) {
    return removeVoices(type, number, part, false);
}

// Removes one part's voice, or the voices of all parts with ContentNumber_All. Each removal waits
// for the server before the next one is sent.
unsigned int Work::removeVoices(_ContType type, unsigned int number, unsigned int part,
                                bool mixing) {
    if (number == ContentNumber_Void || isPresetType(type) ||
        resolveUser(type, number) == ModelPartId_Void) {
        return ContSrvResult_BadArgument;
    }
    const VoiceNumberOf numberOf =
        mixing ? &Interface::getMixingVoiceNumber : &Interface::getSampleVoiceNumber;
    // True if the part has a voice number, that voice has a node, and the top bit of its id is
    // clear. This spares the server requests for parts that hold nothing to remove.
    auto userVoice = [this](unsigned int voice) {
        unsigned int id = 0;
        return voice != ContentNumber_Void && findVoice(getVoiceContentNumber(voice), id) &&
               (id & 0x80000000u) == 0;
    };
    // Returns the send's result; answer receives the server's.
    auto remove = [this](unsigned int voice, unsigned int& answer) {
        Request r{ContType_Voice, voice};
        const unsigned int sent = request(EvtTyp_RemoveContent, r.holder, true);
        // Set before reading, so an answer without a result counts as a failure and the map entry
        // stays.
        answer = ContSrvResult_BadArgument;
        r.holder.readU32(answer);
        if (sent == ContSrvResult_Success && answer == ContSrvResult_Success) {
            eraseVoiceMap(voice);
        }
        return sent;
    };
    if (part != ContentNumber_All) {
        const unsigned int voice = (this->*numberOf)(type, number, part);
        if (!userVoice(voice)) {
            return ContSrvResult_BadArgument;
        }
        unsigned int answer = 0;
        const unsigned int sent = remove(getVoiceContentNumber(voice), answer);
        return sent != ContSrvResult_Success ? sent : answer;
    }
    // Stays BadArgument if no part has a voice to remove. Otherwise the result is that of the last
    // voice tried: a failed send is noted and the loop goes on, while a refusal by the server ends
    // it at once.
    unsigned int last = ContSrvResult_BadArgument;
    const unsigned int parts = mixing ? getMixingVoiceCapacity(type) : getSampleVoiceCapacity(type);
    for (unsigned int p = 0; p < parts; ++p) {
        const unsigned int voice = (this->*numberOf)(type, number, p);
        if (!userVoice(voice)) {
            continue;
        }
        unsigned int answer = 0;
        const unsigned int sent = remove(getVoiceContentNumber(voice), answer);
        if (sent != ContSrvResult_Success) {
            last = sent;
            continue;
        }
        if (answer != ContSrvResult_Success) {
            return answer;
        }
        last = answer;
    }
    return last;
}

// Removes the sample voices that use the given waveform. They are recognized by their related
// files, whose names carry the waveform's number.
unsigned int Work::removeSampleVoice(unsigned int waveform) {
    if (waveform == ContentNumber_Void ||
        Interface::getContentId(ContType_Waveform, waveform) == ModelPartId_Void) {
        return ContSrvResult_BadArgument;
    }
    // The list is filled before the first removal, so the loop runs over a copy that the removals
    // do not change.
    std::vector<_ContentInfo> voices;
    getSampleVoiceInfoList(model->userVoices, voices);
    for (const _ContentInfo& voice : voices) {
        for (const std::string& file : voice.relatedFiles) {
            if (getContentNumberFromFilename(ContType_Waveform, file.c_str()) != waveform) {
                continue;
            }
            Request r{ContType_Voice, voice.contentNumber};
            const unsigned int result =
                answered([&] { return request(EvtTyp_RemoveContent, r.holder, true); }, r.holder);
            // A voice that the server did not remove keeps its map entry, and the loop goes on
            // with the next voice.
            if (result == ContSrvResult_Success) {
                eraseVoiceMap(voice.contentNumber);
            }
            // One match is enough: a voice that names the waveform in two files is removed once.
            break;
        }
    }
    return ContSrvResult_Success;
}

// Lets the server rename a user content and returns its result. The dummy waveform resolves to no
// user content, so its name is written here before the server is told.
unsigned int Work::renameContent(_ContType type, unsigned int number, const char* name,
                                 bool overwrite) {
    if (name == nullptr || number == ContentNumber_Void || isPresetType(type)) {
        return ContSrvResult_BadArgument;
    }
    const unsigned int asked = number;
    // Builds the request for both paths: type, number, encoded name and then the overwrite byte,
    // in that order.
    auto rename = [&](unsigned int sentNumber) {
        auto holder = std::make_unique<MemoryHolder>(payloadSize);
        holder->writeU32(type);
        holder->writeU32(sentNumber);
        EvtSrv_vst_rack_qx::Convertor::encode(*holder, name);
        holder->writeU8(overwrite ? 1 : 0);
        return holder;
    };
    if (resolveUser(type, number) != ModelPartId_Void) {
        auto holder = rename(number);
        return answered([&] { return request(EvtTyp_RenameContent, *holder, true); }, *holder);
    }
    if (type != ContType_Waveform || model == nullptr || asked != ContentNumber_DummyWaveform) {
        return ContSrvResult_BadArgument;
    }
    // The dummy waveform's name lives in slot 0, which the client writes itself.
    char field[32] = {};
    // At most 31 bytes are copied into the zeroed field, so the last byte stays 0 and ends the
    // text. A name of 40 bytes is cut to its first 31.
    std::memcpy(field, name, ::strnlen(name, sizeof field - 1));
    Content& dummy = model->userWaveforms[0];
    dummy.contentName.setToServer(field, ModelPartIndex_All, dummy.getRoot(), false);
    // Sends the new name on before the request below, which would otherwise reach the server ahead
    // of it.
    flushModel();
    auto holder = rename(ContentNumber_DummyWaveform);
    // Waits for the server, but returns the result of the send and does not read the answer.
    return request(EvtTyp_RenameContent, *holder, true);
}

unsigned int Work::setLastSampleVoice(unsigned int number) {
    Request r{number};
    return request(EvtTyp_SetLastSampleVoice, r.holder, false);
}

unsigned int Work::getLastSampleVoice(unsigned int& number) {
    Request r{};
    const unsigned int sent = request(EvtTyp_RequestLastSampleVoice, r.holder, true);
    std::uint32_t value = 0;
    // number changes only if the send worked and the answer really holds a value; the result
    // returned is that of the send.
    if (sent == ContSrvResult_Success && r.holder.readU32(value)) {
        number = value;
    }
    return sent;
}

unsigned int Work::getKeybankList(unsigned int waveform, std::vector<_KeybankListElement>& list) {
    Request r{waveform};
    const unsigned int sent = request(EvtTyp_RequestKeybankList, r.holder, true);
    if (sent != ContSrvResult_Success) {
        return sent;
    }
    // Cleared only now, so a failed send leaves the caller's list as it was.
    list.clear();
    MemoryHolder& answer = r.holder;
    std::uint32_t result = ContSrvResult_BadArgument;
    std::uint16_t count = 0;
    std::uint16_t pitchTable = 0;
    // An answer that ends within these fields gives an empty list and the result read so far, or
    // BadArgument if not even that was there. pitchTable is read only to get past it to the
    // elements.
    if (!answer.readU32(result) || !answer.readU16(count) || !answer.readU16(pitchTable)) {
        return result;
    }
    // Elements that the answer does not hold in full are not made up.
    for (std::uint16_t i = 0; i < count; ++i) {
        _KeybankListElement e;
        std::uint8_t keybankBit = 0;
        std::uint8_t waveformBit = 0;
        // The reads follow the order of the fields in the answer and stop at the first one that
        // fails. With a count of 5 and data for three whole elements, the list ends up with three.
        if (!answer.readU8(e.noteLimitLow) || !answer.readU8(e.noteLimitHigh) ||
            !answer.readU8(e.velocityLimitLow) || !answer.readU8(e.velocityLimitHigh) ||
            !answer.readU8(e.centerNote) || !answer.readU8(e.sampleBlockCount) ||
            !answer.readU32(e.sampleRate) || !answer.readU32(e.sampleLength) ||
            !answer.readU8(keybankBit) || !answer.readU8(waveformBit)) {
            break;
        }
        e.keybankProtected = keybankBit != 0;
        e.waveformProtected = waveformBit != 0;
        list.push_back(e);
    }
    return result;
}

unsigned int Work::getContentsSize(_ContType type, unsigned int& used, unsigned int& capacity) {
    Request r{type};
    const unsigned int sent = request(EvtTyp_RequestContentsSize, r.holder, true);
    if (sent != ContSrvResult_Success) {
        return sent;
    }
    std::uint32_t result = ContSrvResult_BadArgument;
    std::uint32_t size = 0;
    std::uint32_t total = 0;
    // Both values are handed over together, and only if the answer is complete, so the caller
    // never gets a new size beside an old capacity.
    if (r.holder.readU32(result) && r.holder.readU32(size) && r.holder.readU32(total)) {
        used = size;
        capacity = total;
    }
    return result;
}

unsigned int Work::getMixingVoiceSumSync(unsigned int& sum, unsigned int& capacity) {
    // The capacity is worked out here and not taken from the answer, so it is set even if the send
    // fails.
    capacity = getMixingVoiceCapacity(ContType_Void);
    Request r{};
    const unsigned int sent = request(EvtTyp_GetSequencerVoiceSum, r.holder, true);
    if (sent != ContSrvResult_Success) {
        return sent;
    }
    std::uint32_t result = ContSrvResult_BadArgument;
    std::uint32_t sample = 0;
    std::uint32_t mixingSum = 0;
    // The sample sum comes before the mixing sum in the answer and is read only to reach it.
    if (r.holder.readU32(result) && r.holder.readU32(sample) && r.holder.readU32(mixingSum)) {
        sum = mixingSum;
    }
    return result;
}

unsigned int Work::setCurrentMultiNumber(_ContType type, unsigned int number) {
    PresetContentsTable* table = nullptr;
    // Presets are valid as well as user contents. The table is not used further; what counts is
    // that the number has an id.
    if (getContentId(type, number, &table) == ModelPartId_Void) {
        return ContSrvResult_BadArgument;
    }
    Request r{type, number};
    return answered([&] { return request(EvtTyp_SetCurrentMultiNumber, r.holder, true); },
                    r.holder);
}

// Asks the server for the flag and returns 0 if the request fails or the answer is empty.
unsigned char Work::getLoadSaveFlag() {
    auto ask = [this](MemoryHolder& holder) {
        std::uint8_t flag = 0;
        if (request(EvtTyp_RequestLoadSaveFlag, holder, true) == ContSrvResult_Success) {
            holder.readU8(flag);
        }
        return flag;
    };
    // One caller at a time may use the shared flagHolder. A second caller does not wait for it but
    // asks with a holder of its own, so two answers never meet in one buffer.
    const std::unique_lock<std::mutex> own(flagLock, std::try_to_lock);
    if (!own.owns_lock()) {
        Request r{};
        return ask(r.holder);
    }
    // Emptied first: an answer that does not come leaves nothing of the last one to read.
    flagHolder.clear();
    // The lock is held until this call has returned, so the shared holder stays with this caller
    // while the answer is read.
    return ask(flagHolder);
}

unsigned int Work::checkCopyVoiceInMultiStore() {
    Request r{};
    // Only sent, not waited for: the returned value does not tell what the check found.
    return request(EvtTyp_CheckCopyVoiceInMultiStore, r.holder, false);
}

unsigned int Work::reflectNetworkSetup() {
    Request r{};
    r.holder.writeU8(1);
    return request(EvtTyp_ReflectNetworkSetup, r.holder, false);
}

// Passes the three values on in this order without waiting. The result of the send is dropped, so
// the caller does not learn of a failure; finishSmfLoad does the same.
void Work::finishSmfSave(unsigned int clientIndex, unsigned int requestId, _ContSrvResult result) {
    Request r{clientIndex, requestId, result};
    request(EvtTyp_FinishSmfSave, r.holder, false);
}

void Work::finishSmfLoad(unsigned int clientIndex, unsigned int requestId, _ContSrvResult result) {
    Request r{clientIndex, requestId, result};
    request(EvtTyp_FinishSmfLoad, r.holder, false);
}

} // namespace ContSrv_vst_rack_qx
