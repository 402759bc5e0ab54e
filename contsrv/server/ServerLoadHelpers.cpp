// Content lists, free numbers and memory checks of project loading.
#include "contsrv/content/ContentsServiceModel.h"
#include "contsrv/server/Server.h"
#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/modelsrv/ModelNodeVector.h"

#include <algorithm>
#include <mutex>
#include <set>

namespace ContSrv_vst_rack_qx {

namespace {
constexpr unsigned int BankSize = 128;
constexpr unsigned int DrumBankSize = 32;
} // namespace

// Collects the numbers in use once, then walks the sample voice range from its low end and stops
// at the first gap. The output is overwritten on each try, so after a failed search it holds the
// last occupied number and must not be used.
unsigned int Server::getUnusedSampleVoiceNumber(unsigned int& number) {
    if (model == nullptr) {
        return ContSrvResult_NoModel;
    }
    std::vector<_ContentInfo> voices;
    Interface::getContentInfoList(model->userVoices, voices);
    std::set<unsigned int> used;
    for (_ContentInfo const& voice : voices) {
        used.insert(voice.contentNumber);
    }
    // The range index is not yet a content number; getVoiceContentNumber converts it, and the
    // comparison uses the converted value. Both ends of the range are included.
    for (unsigned int k = VoiceRange_CurrentSample.first; k <= VoiceRange_CurrentSample.last; ++k) {
        number = getVoiceContentNumber(k);
        if (!used.contains(number)) {
            return ContSrvResult_Success;
        }
    }
    return ContSrvResult_NoFreeContentNumber;
}

unsigned int Server::getContentInfoList(_ContType type, std::vector<_ContentInfo>& list) {
    if (model == nullptr) {
        return ContSrvResult_NoModel;
    }
    // Types outside this span are refused before userTableOf is called, because its result is
    // dereferenced unchecked below.
    if (type < ContType_MultiTemplate || type > ContType_Song) {
        return ContSrvResult_BadArgument;
    }
    // Voices are read from their own table, so they have to branch off before userTableOf.
    if (type == ContType_Voice) {
        return Interface::getContentInfoList(model->userVoices, list);
    }
    return Interface::getContentInfoList(*model->userTableOf(type), list, false, 0);
}

// False for the special values that stand for a whole set of contents; any other value passes,
// whether or not such a content exists.
bool Server::isSingleContentNumber(unsigned int number) {
    return number != ContentNumber_All && number != ContentNumber_Bank1 &&
           number != ContentNumber_Bank2 && number != ContentNumber_Bank3 &&
           number != ContentNumber_BankDrum;
}

// Returns 0 for a bank the type does not have, such as the drum bank for performances, and for
// types without banks.
unsigned int Server::getUserBankSize(_ContType type, unsigned int bank) {
    const bool numbered =
        bank == ContentNumber_Bank1 || bank == ContentNumber_Bank2 || bank == ContentNumber_Bank3;
    if (type == ContType_Performance) {
        return numbered ? BankSize : 0;
    }
    if (type == ContType_Voice) {
        return numbered ? BankSize : bank == ContentNumber_BankDrum ? DrumBankSize : 0;
    }
    return 0;
}

unsigned int Server::getUserProgramNumber(_ContType type, unsigned int bank, unsigned int index) {
    const unsigned int i = std::min(index, getUserBankSize(type, bank));
    // Performance numbers run on through the banks: index 5 is 5 in the first bank, 5 + 128 = 133
    // in the second and 5 + 256 = 261 in the third. Voice banks start at their own range instead.
    if (type == ContType_Performance) {
        switch (bank) {
        case ContentNumber_Bank1:
            return i;
        case ContentNumber_Bank2:
            return i + BankSize;
        case ContentNumber_Bank3:
            return i + 2 * BankSize;
        default:
            return ContentNumber_Void;
        }
    }
    if (type == ContType_Voice) {
        switch (bank) {
        case ContentNumber_Bank1:
            return VoiceRange_Bank1.first + i;
        case ContentNumber_Bank2:
            return VoiceRange_Bank2.first + i;
        case ContentNumber_Bank3:
            return VoiceRange_Bank3.first + i;
        case ContentNumber_BankDrum:
            return VoiceRange_Drum.first + i;
        default:
            return ContentNumber_Void;
        }
    }
    return ContentNumber_Void;
}

// Songs and patterns are added together whatever the type; the type selects only the capacity they
// are measured against. An exact fit succeeds.
unsigned int Server::checkSequencerMemorySize(_ContType type, unsigned int additional) {
    std::string directory = getWorkDirectoryPath();
    // The first operand is widened so that the whole sum is formed in 64 bits and cannot wrap at
    // 32 before the comparison.
    const unsigned long long size =
        static_cast<unsigned long long>(getContentsSize(ContType_Song, directory)) +
        getContentsSize(ContType_Pattern, directory) + additional;
    return size > getContentsCapacity(type)
               ? static_cast<unsigned int>(ContSrvResult_SequenceMemoryFull)
               : static_cast<unsigned int>(ContSrvResult_Success);
}

// Removes by the numbers now in the entries, so they must be the final ones of the work area. Both
// callers hold the manager's mutex around it.
void Server::removeContentByMemoryFull(_ContType type,
                                       std::vector<ProjectFile::EntryElement>& entries) {
    for (ProjectFile::EntryElement const& entry : entries) {
        removeContent(type, entry.contentNumber);
    }
}

// Used after a chain or multi file has been extracted. If the total is too large, it is the song
// or pattern with the same number that is removed. The mutex is taken here, so load() calls this
// outside underLock.
unsigned int Server::checkCompanionMemorySize(_ContType type,
                                              std::vector<ProjectFile::EntryElement>& entries) {
    std::string directory = getWorkDirectoryPath();
    unsigned long long songs = getContentsSize(ContType_Song, directory);
    if (type != ContType_PatternChain) {
        const unsigned int fixed = getFixedDataFileSize(type, directory);
        // The subtraction is unsigned, so it stops at 0: 100 less 120 would otherwise become a
        // huge size and report full memory.
        songs = songs > fixed ? songs - fixed : 0;
    }
    const unsigned long long size = songs + getContentsSize(ContType_Pattern, directory);
    // Pattern chains and pattern multis both count as belonging to the pattern.
    const _ContType owner = type == ContType_SongMulti ? ContType_Song : ContType_Pattern;
    if (size <= getContentsCapacity(owner)) {
        return ContSrvResult_Success;
    }
    std::lock_guard<EvtSrv_vst_rack_qx::EventPortManager> hold(*getEventPortManager());
    removeContentByMemoryFull(owner, entries);
    return ContSrvResult_SequenceMemoryFull;
}

} // namespace ContSrv_vst_rack_qx
