// Choosing the entries of a project load and giving them their numbers in the work area.
#include "contsrv/content/ContentsServiceModel.h"
#include "contsrv/server/Server.h"
#include "contsrv/server/ServerLoadProjectParameter.h"
#include "syssrv/modelsrv/ModelNodeVector.h"

#include <set>

namespace ContSrv_vst_rack_qx {

namespace {

// Voices of multi templates, songs and patterns: 0x3F8000 to 0x3FFFFF; bit 7 marks a mixing
// voice, the others are sample voices.
bool isSequencerVoice(unsigned int number) {
    // Clearing the low 15 bits leaves the start of the block: 0x3F8180 becomes 0x3F8000 and
    // matches, while 0x400000 stays as it is and does not.
    return (number & ~0x7FFFu) == 0x3F8000u;
}
// Meaningful only for a number that isSequencerVoice accepts, since bit 7 is set in other voice
// numbers too. 0x3F8180 is a mixing voice, 0x3F8105 a sample voice.
bool isMixingVoice(unsigned int number) {
    return (number & 0x80u) != 0;
}

// The two overloads let checkVoiceContentSum read its numbers from file entries and from model
// entries alike.
unsigned int numberOf(ProjectFile::EntryElement const& entry) {
    return entry.contentNumber;
}
unsigned int numberOf(_ContentInfo const& info) {
    return info.contentNumber;
}

} // namespace

// Fills the load map for one type and calls itself for the types that belong to it. With
// ContentNumber_All the entries keep their stored numbers and the destination is not used; with a
// single source the entry receives the destination, and an unused destination is first replaced by
// a free number.
unsigned int Server::setLoadContentMap(LoadProjectParameter& item, _ContType type,
                                       unsigned int& destination, unsigned int source) {
    ProjectFile& container = *item.getFile();
    std::vector<ProjectFile::EntryElement> entries;
    unsigned int result = container.getEntryList(entries, type, source);
    if (result != ContSrvResult_Success) {
        return result;
    }
    if (source != ContentNumber_All) {
        if (entries.empty()) {
            return ContSrvResult_BadArgument;
        }
        if (destination == ContentNumber_Unused) {
            if (model == nullptr) {
                return ContSrvResult_NoModel;
            }
            // userTableOf is dereferenced below, so types outside the model's tables are refused
            // here. Voices are refused too: a single voice needs a definite destination from the
            // caller.
            if (type < ContType_MultiTemplate || type > ContType_Song || type == ContType_Voice) {
                return ContSrvResult_BadArgument;
            }
            const unsigned int unused = getUnusedContentNumber(*model->userTableOf(type),
                                                               type == ContType_Waveform ? 1 : 0);
            if (unused == ContentNumber_Void) {
                return ContSrvResult_NoFreeContentNumber;
            }
            // Written back through the reference, so the recursive calls below give the companion
            // entries the same number instead of searching for another, and the caller learns it
            // as well.
            destination = unused;
        }
        entries.front().contentNumber = destination;
        item.destinationNumber = destination;
    }
    // The map must get its copy before the switch, because setLoadContentMapRelated empties the
    // vector it is given.
    item.loadMap[type] = entries;
    switch (type) {
    case ContType_Voice:
        // A single voice brings along the waveforms it names. A load of all voices adds none here.
        return source != ContentNumber_All ? setLoadContentMapRelated(item, entries)
                                           : ContSrvResult_Success;
    case ContType_Waveform:
        // A waveform without its wave image fails the call, since load() extracts the two only as
        // a pair.
        return setLoadContentMap(item, ContType_WaveImage, destination, source);
    case ContType_Pattern:
        // The results are dropped on purpose of the flow: a pattern without a chain or multi entry
        // still loads, and the map then has no entry for that type.
        setLoadContentMap(item, ContType_PatternChain, destination, source);
        setLoadContentMap(item, ContType_PatternMulti, destination, source);
        return ContSrvResult_Success;
    case ContType_Song:
        // The song chain joins only a load of all songs, and there its failure ends the call,
        // unlike that of the song multi below.
        if (source == ContentNumber_All) {
            result = setLoadContentMap(item, ContType_SongChain, destination, source);
            if (result != ContSrvResult_Success) {
                return result;
            }
        }
        setLoadContentMap(item, ContType_SongMulti, destination, source);
        return ContSrvResult_Success;
    default:
        return ContSrvResult_Success;
    }
}

// Maps a range of numbers, typically a bank. Unlike the single load above, a range for which the
// container returns an empty list is no error.
unsigned int Server::setLoadContentMapMulti(LoadProjectParameter& item, _ContType type,
                                            unsigned int destinationFirst, unsigned int sourceFirst,
                                            unsigned int sourceLast) {
    std::vector<ProjectFile::EntryElement> entries;
    const unsigned int result =
        item.getFile()->getEntryList(entries, type, sourceFirst, sourceLast);
    if (result != ContSrvResult_Success) {
        return result;
    }
    if (destinationFirst != sourceFirst) {
        // Each entry keeps its place within its 128-entry bank.
        for (ProjectFile::EntryElement& entry : entries) {
            // The destination must be the first number of its bank. Entry 133 sent to a bank
            // starting at 256 becomes (133 & 127) + 256 = 261.
            entry.contentNumber = (entry.contentNumber & 0x7Fu) + destinationFirst;
        }
    }
    item.loadMap[type] = entries;
    return type == ContType_Voice ? setLoadContentMapRelated(item, entries) : ContSrvResult_Success;
}

// Adds the waveforms and wave images that the voices refer to by file name. The names are turned
// into stored numbers first, and the set drops duplicates, so a waveform shared by several voices
// is requested once. The voices vector is cleared on the way and is empty for the caller
// afterwards.
unsigned int Server::setLoadContentMapRelated(LoadProjectParameter& item,
                                              std::vector<ProjectFile::EntryElement>& voices) {
    ProjectFile& container = *item.getFile();
    std::set<unsigned int> waveforms;
    for (ProjectFile::EntryElement const& voice : voices) {
        for (std::string const& name : voice.relatedFileNames) {
            const unsigned int number = container.getContentNumber(ContType_Waveform, name.c_str());
            // A voice that names a waveform the container lacks stops the whole preparation,
            // before any waveform entry reaches the map.
            if (number == ContentNumber_Void) {
                return ContSrvResult_BadFormat;
            }
            waveforms.insert(number);
        }
    }
    voices.clear();
    std::vector<ProjectFile::EntryElement> entries;
    unsigned int result = container.getEntryList(entries, ContType_Waveform, waveforms);
    if (result != ContSrvResult_Success) {
        return result;
    }
    // Assignment replaces what the map held for this type. Should the wave images fail next, the
    // waveform list stays in the map, so the caller must drop the load on an error.
    item.loadMap[ContType_Waveform] = entries;
    entries.clear();
    result = container.getEntryList(entries, ContType_WaveImage, waveforms);
    if (result == ContSrvResult_Success) {
        item.loadMap[ContType_WaveImage] = entries;
    }
    return result;
}

// Checks whether the sequencer voices to be loaded fit beside those that stay in the model, with
// mixing and sample voices counted apart. Voices outside the sequencer block count for neither.
template <typename T>
unsigned int Server::checkVoiceContentSum(std::vector<T> const& list, _VoiceType voiceType,
                                          unsigned int destination) {
    if (model == nullptr) {
        return ContSrvResult_NoModel;
    }
    unsigned int mixing = 0;
    unsigned int sample = 0;
    auto count = [&](unsigned int number) {
        if (isSequencerVoice(number)) {
            ++(isMixingVoice(number) ? mixing : sample);
        }
    };
    for (T const& each : list) {
        count(numberOf(each));
    }
    // A load without sequencer voices cannot raise the totals, so it succeeds even if the model is
    // already at its limit.
    if (mixing == 0 && sample == 0) {
        return ContSrvResult_Success;
    }
    // The voices the load replaces do not count; every other voice of the model does.
    unsigned int first = 0;
    unsigned int last = 0;
    getVoiceContentNumberLimit(voiceType, destination, first, last);
    std::vector<_ContentInfo> voices;
    Interface::getContentInfoList(model->userVoices, voices);
    for (_ContentInfo const& voice : voices) {
        // For example, with 10 sample voices to load and 30 in the model, 4 of them inside the
        // limits, the total is 10 + 26 = 36.
        if (voice.contentNumber < first || voice.contentNumber > last) {
            count(voice.contentNumber);
        }
    }
    // Reaching the capacity exactly is allowed. When both kinds exceed their limits, the mixing
    // voices are the ones reported.
    if (mixing > getMixingVoiceCapacity(ContType_Void)) {
        return ContSrvResult_MixingVoicesFull;
    }
    if (sample > getSampleVoiceCapacity(ContType_Void)) {
        return ContSrvResult_NoRoomForVoices;
    }
    return ContSrvResult_Success;
}

// The template body is visible only in this source, so these instantiations provide it to other
// callers; a further element type needs its own line and a numberOf overload.
template unsigned int Server::checkVoiceContentSum(std::vector<ProjectFile::EntryElement> const&,
                                                   _VoiceType, unsigned int);
template unsigned int Server::checkVoiceContentSum(std::vector<_ContentInfo> const&, _VoiceType,
                                                   unsigned int);

// Without a voice list the answer is success, even when there is no model.
unsigned int Server::checkVoiceContentSum(LoadProjectParameter& item, _VoiceType voiceType,
                                          unsigned int destination) {
    auto voices = item.loadMap.find(ContType_Voice);
    return voices == item.loadMap.end()
               ? static_cast<unsigned int>(ContSrvResult_Success)
               : checkVoiceContentSum(voices->second, voiceType, destination);
}

// Prepares the loaded voices for their destination: shifts their numbers, points their file names
// to renumbered waveforms, and finally removes the model's voices that they replace.
unsigned int Server::setVoiceContentNumber(LoadProjectParameter& item, _VoiceType voiceType,
                                           unsigned int source, unsigned int destination) {
    auto voices = item.loadMap.find(ContType_Voice);
    // Returning here also skips the removal at the end, so a load without voices leaves the
    // existing ones in place.
    if (voices == item.loadMap.end()) {
        return ContSrvResult_Success;
    }
    if ((voiceType == VoiceType_Song || voiceType == VoiceType_Pattern) && destination != source) {
        // The voices move with their song or pattern.
        for (ProjectFile::EntryElement& voice : voices->second) {
            // A song or pattern owns 256 consecutive voice numbers. Moving down works through
            // unsigned wraparound: from source 3 to destination 1 the sum drops by 512, and
            // 0x3F8380 becomes 0x3F8180.
            voice.contentNumber += (destination - source) * 256;
        }
    }
    if (!item.waveformNumberMap.empty()) {
        ProjectFile& container = *item.getFile();
        for (ProjectFile::EntryElement& voice : voices->second) {
            for (std::string& name : voice.relatedFileNames) {
                // The container knows the stored file names, so the lookup has to come before the
                // name is overwritten below.
                const unsigned int stored =
                    container.getContentNumber(ContType_Waveform, name.c_str());
                auto renumbered = item.waveformNumberMap.find(stored);
                // A waveform that keeps its number is absent from the map, and its name stays as
                // stored.
                if (renumbered == item.waveformNumberMap.end()) {
                    continue;
                }
                std::string newName;
                const unsigned int result =
                    createDataFilename(ContType_Waveform, renumbered->second, newName);
                if (result != ContSrvResult_Success) {
                    return result;
                }
                name = newName;
            }
        }
    }
    unsigned int first = 0;
    unsigned int last = 0;
    getVoiceContentNumberLimit(voiceType, destination, first, last);
    // Comes last, so that a failed file name above returns before anything is removed from the
    // model.
    return removeVoiceContent(first, last, false);
}

} // namespace ContSrv_vst_rack_qx
