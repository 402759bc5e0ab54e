/*
 * Answers questions about names, lists and favourite marks from the tables of the content
 * service's Work object. A voice id packs three bytes, bank MSB, bank LSB and program number, and
 * the voice list and the favourite record both use that form. The name and list calls empty their
 * output first, so without the service nothing stale is left in it. Favourite marks live in two
 * places, the content table and the additional model's record; setting a mark writes the table
 * first, then the record.
 */
#include "console/assistant/J5VAssistant_vst_rack_qx.h"

#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModel.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "contsrv/clients/Work.h"
#include "contsrv/content/ContSrvResult.h"
#include "contsrv/content/ContentInfo.h"
#include "contsrv/content/ContentTypes.h"
#include "contsrv/files/DataFile.h"
#include "contsrv/files/OpenMode.h"

namespace {

using ContSrv_vst_rack_qx::_ContentInfo;
using ContSrv_vst_rack_qx::_ContType;
using ContSrv_vst_rack_qx::ContSrvResult_NoContent;
using ContSrv_vst_rack_qx::ContSrvResult_Success;
using ContSrv_vst_rack_qx::Work;
using Banks = CMA_vst_rack_qx::MultiParameterModel;

// Arpeggio ids beyond the instrument's preset arpeggios.
constexpr unsigned int kLastArpeggioId = 8191;
constexpr const char* kNoArpeggioName = "---";

// The favourite codes of the content tables: both marks, only the first, only the second, none.
unsigned int favoriteCode(bool first, bool second) {
    // The order of the tests matters: both marks have to be caught first, or a voice with the two
    // would come out as 2. getVoiceFavoritesFlag undoes this mapping, so the two must change
    // together.
    if (first && second)
        return 1;
    if (first)
        return 2;
    if (second)
        return 3;
    return 0;
}

// The additional model's favourite record for the voice: the voice first, then the code, whose
// change (forced, so also an unchanged code) sends the record to the instrument once.
template <typename Record>
void writeFavoriteRecord(Record& record, unsigned int id, unsigned int code) {
    // The casts keep the low eight bits after each shift. Id 66051, which is bank MSB 1, LSB 2 and
    // number 3, is written as 1, 2, 3 at indexes 0 to 2.
    record.set(static_cast<unsigned char>(id >> 16), 0, false);
    record.set(static_cast<unsigned char>(id >> 8), 1, false);
    record.set(static_cast<unsigned char>(id), 2, false);
    record.set(static_cast<unsigned char>(code), 3, true);
}

// The contents of a type in table order, keyed from firstKey on; skip leaves out that many
// entries at the front.
void listContents(Work* work, _ContType type, std::map<unsigned int, std::string>& list,
                  unsigned int firstKey, std::size_t skip = 0) {
    list.clear();
    std::vector<_ContentInfo> contents;
    if (!work || work->getContentInfoList(type, contents) != ContSrvResult_Success)
        return;
    // Keys are running numbers, not content numbers. With firstKey 1 and skip 1, contents[1] gets
    // key 1 and contents[2] key 2; a skip past the end leaves the list empty.
    unsigned int key = firstKey;
    for (std::size_t i = skip; i < contents.size(); ++i)
        list[key++] = contents[i].contentName;
}

} // namespace

void J5VAssistant_vst_rack_qx::getVoiceName(unsigned int id, std::string& name) {
    name.clear();
    if (Work* w = work())
        w->getContentName(ContSrv_vst_rack_qx::ContType_Voice, id, name);
}

// Leans towards true: with no service, or no path for the id, the voice counts as held. A path
// whose file will not open gives false.
bool J5VAssistant_vst_rack_qx::holdsVoice(unsigned int id) {
    // As a file dump of the slot reads it: a slot without its data file is sent as the empty
    // content.
    Work* w = work();
    std::string path;
    if (!w ||
        w->getDataFilePath(ContSrv_vst_rack_qx::ContType_Voice, id, path) != ContSrvResult_Success)
        return true;
    ContSrv_vst_rack_qx::DataFile* file =
        w->openDataFile(path.c_str(), ContSrv_vst_rack_qx::OpenMode_Read);
    if (!file)
        return false;
    w->closeDataFile(file, ContSrv_vst_rack_qx::ContType_Void);
    return true;
}

void J5VAssistant_vst_rack_qx::getVoiceList(std::map<unsigned int, std::string>& list) {
    list.clear();
    Work* w = work();
    if (!w)
        return;
    // Each row is one bank, and voiceProgramNumberSum is indexed by the same row, so the two
    // tables have to stay in step.
    for (unsigned int row = 0; row < Banks::voiceBankSelSum; ++row) {
        const unsigned int msb = Banks::voiceBankSelTable[row][0];
        const unsigned int lsb = Banks::voiceBankSelTable[row][1];
        for (unsigned int number = 0; number < Banks::voiceProgramNumberSum[row]; ++number) {
            const unsigned int id = msb << 16 | lsb << 8 | number;
            std::string name;
            const unsigned int result =
                w->getContentName(ContSrv_vst_rack_qx::ContType_Voice, id, name);
            // An empty user slot answers with its initial name.
            if (result == ContSrvResult_Success || result == ContSrvResult_NoContent)
                list[id] = name;
        }
    }
}

// Both flags keep the caller's values when the content information cannot be had or the code is
// outside 0 to 3.
void J5VAssistant_vst_rack_qx::getVoiceFavoritesFlag(unsigned int id, bool& first, bool& second) {
    Work* w = work();
    _ContentInfo info;
    if (!w || w->getContentInformation(ContSrv_vst_rack_qx::ContType_Voice, id, info) !=
                  ContSrvResult_Success)
        return;
    switch (info.favoriteFlag) {
    case 0:
        first = second = false;
        break;
    case 1:
        first = second = true;
        break;
    case 2:
        first = true;
        second = false;
        break;
    case 3:
        first = false;
        second = true;
        break;
    default:
        break;
    }
}

void J5VAssistant_vst_rack_qx::setVoiceFavoritesFlag(unsigned int id, bool first, bool second) {
    Work* w = work();
    CMA_vst_rack_qx::CoreModel* set = models();
    if (!w || !set)
        return;
    const unsigned int code = favoriteCode(first, second);
    w->setContentFavoriteFlag(ContSrv_vst_rack_qx::ContType_Voice, id, code, true);
    asEditorEdit([&] { writeFavoriteRecord(set->additional()->favorite.param8, id, code); });
}

void J5VAssistant_vst_rack_qx::clearAllVoiceFavoritesFlag(bool send) {
    Work* w = work();
    CMA_vst_rack_qx::CoreModel* set = models();
    if (!w || !set)
        return;
    std::vector<_ContentInfo> voices;
    if (w->getContentInfoList(ContSrv_vst_rack_qx::ContType_Voice, voices) != ContSrvResult_Success)
        return;
    for (std::size_t i = 0; i < voices.size(); ++i) {
        const unsigned int id = voices[i].contentNumber;
        // The table is written once, with the last entry.
        w->clearContentFavoriteFlag(ContSrv_vst_rack_qx::ContType_Voice, id,
                                    i + 1 == voices.size());
        // The same record is rewritten for each voice. From the second voice on its code is
        // already 0, so the forced write in writeFavoriteRecord is what still gets it sent. With
        // send false only the content table changes.
        if (send)
            asEditorEdit([&] { writeFavoriteRecord(set->additional()->favorite.param8, id, 0); });
    }
}

void J5VAssistant_vst_rack_qx::getArpeggioName(unsigned int id, std::string& name) {
    name.clear();
    // Id 8191 is still looked up, 8192 gives the dashes. The test comes before the service is
    // asked, so the dashes appear without one too.
    if (id > kLastArpeggioId) {
        name = kNoArpeggioName;
        return;
    }
    if (Work* w = work())
        w->getContentName(ContSrv_vst_rack_qx::ContType_PresetArpeggio, id, name);
}

void J5VAssistant_vst_rack_qx::getArpeggioList(std::map<unsigned int, std::string>& list) {
    listContents(work(), ContSrv_vst_rack_qx::ContType_PresetArpeggio, list, 1);
}

void J5VAssistant_vst_rack_qx::getWaveName(unsigned int bank, unsigned int id, std::string& name) {
    name.clear();
    Work* w = work();
    if (w && bank == 0)
        w->getContentName(ContSrv_vst_rack_qx::ContType_PresetWaveform, id, name);
}

void J5VAssistant_vst_rack_qx::getWaveList(std::map<unsigned int, std::string>& list) {
    // The first preset waveform of the list is not offered.
    listContents(work(), ContSrv_vst_rack_qx::ContType_PresetWaveform, list, 1, 1);
}

void J5VAssistant_vst_rack_qx::getMultiList(std::map<unsigned int, std::string>& list) {
    // Keys start at 0 here and in getInitializeList, while the arpeggio and waveform lists start
    // at 1.
    listContents(work(), ContSrv_vst_rack_qx::ContType_PresetMultiTemplate, list, 0);
}

void J5VAssistant_vst_rack_qx::getInitializeList(std::map<unsigned int, std::string>& list) {
    listContents(work(), ContSrv_vst_rack_qx::ContType_InitialMultiTemplate, list, 0);
}
