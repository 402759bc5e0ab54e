#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "console/libraries/LibraryTables.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/qt/BusyCursor.h"
#include "console/vocabulary/DeviceAddresses.h"
#include "console/vocabulary/DisplayStringTables.h"

#include <map>
#include <string>

namespace {

using LibraryTables::List;
using Names = std::map<unsigned int, std::string>;

constexpr short kVoiceName = 1; // kVoiceCommon's name parameter
constexpr unsigned int kParts = 16;
constexpr const char* kNoAssign = "No Assign";
// Waveform keys above this are user waveforms; multi keys come in banks of 128.
constexpr unsigned int kLastPresetWave = 8192;
constexpr unsigned int kMultiBankSize = 128;
constexpr unsigned int kLastMultiBank = 2;

J5VAssistant_vst_rack_qx* device(ModelServiceAssistant_vst_rack_qx* assistant) {
    return dynamic_cast<J5VAssistant_vst_rack_qx*>(assistant);
}

HRESULT answer(const char* name, QString* text) {
    if (!name || !text)
        return E_FAIL;
    *text = QString::fromLatin1(name);
    return S_OK;
}

HRESULT answerList(List list, unsigned int index, QString* text) {
    return answer(LibraryTables::name(list, index), text);
}

// Content names are shown without the blanks that pad them in the contents.
QString contentName(const std::string& name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())).trimmed();
}

unsigned int voiceKey(const LibraryTables::VoiceBankInfo& bank, unsigned int number) {
    return bank.msb << 16 | bank.lsb << 8 | number;
}

// One name from the device assistant's contents; E_FAIL without it or without a text.
template <typename Read>
HRESULT answerContent(ModelServiceAssistant_vst_rack_qx* assistant, QString* text, Read read) {
    J5VAssistant_vst_rack_qx* contents = device(assistant);
    if (!contents || !text)
        return E_FAIL;
    std::string name;
    read(*contents, name);
    *text = contentName(name);
    return S_OK;
}

// A list of the device assistant's contents; empty without it.
template <typename Read>
Names contentNames(ModelServiceAssistant_vst_rack_qx* assistant, Read read) {
    Names names;
    if (J5VAssistant_vst_rack_qx* contents = device(assistant))
        read(*contents, names);
    return names;
}

void storeNumbered(const Names& names, QMap<unsigned int, QString>& list) {
    list.clear();
    for (const auto& [key, name] : names)
        list.insert(key, contentName(name));
}

// Splits each key into bank and number; split answers false for a key that has no bank.
template <typename Split>
void storeByBank(const Names& names, QMap<unsigned int, QMap<unsigned int, QString>>& list,
                 Split split) {
    for (const auto& [key, name] : names) {
        unsigned int bank = 0;
        unsigned int number = 0;
        if (split(key, bank, number))
            list[bank].insert(number, contentName(name));
    }
}

} // namespace

int J5VIMemAPI_vst_rack_qx::MAPI_getCategoryFromType(short element, short param, short channel,
                                                     short type) const {
    ApiLocker lock(*this);
    J5VAssistant_vst_rack_qx* assistant = device(this->assistant());
    void* const* part = AddressMaps::find(m_maps.typePart, element, param, channel);
    if (!assistant || !part || !*part)
        return 0;
    return assistant->getCategoryFromType(*part, type);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getVoiceBankFromMSBLSB(unsigned int msb, unsigned int lsb,
                                                            unsigned int* bank) const {
    unsigned int found = 0;
    if (!bank || !LibraryTables::voiceBankFromMsbLsb(msb, lsb, found))
        return E_FAIL;
    *bank = found;
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getVoiceMSBLSBFromBank(unsigned int bank, unsigned int* msb,
                                                            unsigned int* lsb) const {
    const LibraryTables::VoiceBankInfo* info = LibraryTables::voiceBank(bank);
    if (!info || !msb || !lsb)
        return E_FAIL;
    *msb = info->msb;
    *lsb = info->lsb;
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getVoiceBankName(unsigned int bank, QString* text) const {
    const LibraryTables::VoiceBankInfo* info = LibraryTables::voiceBank(bank);
    return answer(info ? info->name : nullptr, text);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getVoiceBankShortName(unsigned int bank, QString* text) const {
    const LibraryTables::VoiceBankInfo* info = LibraryTables::voiceBank(bank);
    return answer(info ? info->shortName : nullptr, text);
}

bool J5VIMemAPI_vst_rack_qx::holdsBankVoice(VoiceBank::Bank bank, int number) const {
    const LibraryTables::VoiceBankInfo* info = LibraryTables::voiceBank(bank);
    J5VAssistant_vst_rack_qx* contents = device(assistant());
    return !info || !contents || number < 0 ||
           contents->holdsVoice(voiceKey(*info, static_cast<unsigned int>(number)));
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getVoiceName(unsigned int bank, unsigned int number,
                                                  QString* text) const {
    const LibraryTables::VoiceBankInfo* info = LibraryTables::voiceBank(bank);
    if (!info)
        return E_FAIL;
    return answerContent(assistant(), text, [&](J5VAssistant_vst_rack_qx& a, std::string& name) {
        a.getVoiceName(voiceKey(*info, number), name);
    });
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getVoiceName(unsigned int part, QString* text) const {
    if (part >= kParts || !text || !device(assistant()))
        return E_FAIL;
    const short channel = static_cast<short>(part);
    const int value = readValue(DeviceAddresses::kVoiceCommon, kVoiceName, channel);
    MAPI_getDisplayStringForValue(channel, 0, text, nullptr, value, 0,
                                  DeviceAddresses::kVoiceCommon, kVoiceName);
    return S_OK;
}

HRESULT
J5VIMemAPI_vst_rack_qx::MAPI_getVoiceList(
    QMap<unsigned int, QMap<unsigned int, QString>>& list) const {
    list.clear();
    const Names names = contentNames(
        assistant(), [](J5VAssistant_vst_rack_qx& a, Names& names) { a.getVoiceList(names); });
    const bool voiceMode = MAPI_isVoiceMode();
    storeByBank(
        names, list, [voiceMode](unsigned int key, unsigned int& bank, unsigned int& number) {
            number = key & 0xFF;
            return LibraryTables::voiceBankFromMsbLsb(key >> 16 & 0xFF, key >> 8 & 0xFF, bank) &&
                   !(voiceMode && bank == VoiceBank::kMV);
        });
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getVoiceFavoritesFlag(unsigned int bank, unsigned int number,
                                                           bool* first, bool* second) const {
    J5VAssistant_vst_rack_qx* assistant = device(this->assistant());
    const LibraryTables::VoiceBankInfo* info = LibraryTables::voiceBank(bank);
    if (!assistant || !info || !first || !second)
        return E_FAIL;
    assistant->getVoiceFavoritesFlag(voiceKey(*info, number), *first, *second);
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_setVoiceFavoritesFlag(unsigned int bank, unsigned int number,
                                                           bool first, bool second) {
    J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant();
    const LibraryTables::VoiceBankInfo* info = LibraryTables::voiceBank(bank);
    if (!assistant || !info)
        return E_FAIL;
    assistant->setVoiceFavoritesFlag(voiceKey(*info, number), first, second);
    // An edit of the favourite marks only: the voices keep where they came from.
    m_consent.favouritesEdited();
    writeEditorValue(DeviceAddresses::kEditFlag, DeviceAddresses::kEditFlagAll, 0, 1);
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_clearAllVoiceFavoritesFlag() {
    J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant();
    if (!assistant)
        return S_OK;
    BusyCursor busy;
    assistant->clearAllVoiceFavoritesFlag(!m_stopSendMidi);
    m_consent.favouritesEdited();
    writeEditorValue(DeviceAddresses::kEditFlag, DeviceAddresses::kEditFlagAll, 0, 1);
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getVoiceCategoryName(unsigned int index, QString* text) const {
    const char* name = index < static_cast<unsigned int>(DisplayStringTables::kCategoryCount)
                           ? DisplayStringTables::voiceCategoryName(static_cast<int>(index))
                           : nullptr;
    if (!text)
        return E_FAIL;
    if (!name) {
        *text = QString::fromLatin1(kNoAssign);
        return E_FAIL;
    }
    return answer(name, text);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getVoiceSubCategoryName(unsigned int main, unsigned int index,
                                                             QString* text) const {
    const bool inRange = main < static_cast<unsigned int>(DisplayStringTables::kCategoryCount) &&
                         index < static_cast<unsigned int>(DisplayStringTables::kSubCategoryCount);
    if (!text)
        return E_FAIL;
    if (!inRange) {
        *text = QString::fromLatin1(kNoAssign);
        return E_FAIL;
    }
    return answer(
        DisplayStringTables::voiceSubCategoryName(static_cast<int>(main), static_cast<int>(index)),
        text);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getVoiceCategoryMediumName(unsigned int index,
                                                                QString* text) const {
    return answerList(LibraryTables::VoiceCategoryMedium, index, text);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getVoiceCategoryShortName(unsigned int index,
                                                               QString* text) const {
    return answerList(LibraryTables::VoiceCategoryShort, index, text);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getArpeggioBankName(unsigned int index, QString* text) const {
    return answerList(LibraryTables::ArpeggioBank, index, text);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getArpeggioName(unsigned int number, QString* text) const {
    return answerContent(assistant(), text, [&](J5VAssistant_vst_rack_qx& a, std::string& name) {
        a.getArpeggioName(number, name);
    });
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getArpeggioList(QMap<unsigned int, QString>& list) const {
    const Names names = contentNames(
        assistant(), [](J5VAssistant_vst_rack_qx& a, Names& names) { a.getArpeggioList(names); });
    storeNumbered(names, list);
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getArpeggioCategoryName(unsigned int index,
                                                             QString* text) const {
    return answerList(LibraryTables::ArpeggioCategory, index, text);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getArpeggioSubCategoryName(unsigned int index,
                                                                QString* text) const {
    return answerList(LibraryTables::ArpeggioSubCategory, index, text);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getWaveBankName(unsigned int index, QString* text) const {
    return answerList(LibraryTables::WaveBank, index, text);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getWaveName(unsigned int bank, unsigned int number,
                                                 QString* text) const {
    if (bank > 1)
        return E_FAIL;
    return answerContent(assistant(), text, [&](J5VAssistant_vst_rack_qx& a, std::string& name) {
        a.getWaveName(bank, number, name);
    });
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getWaveList(
    QMap<unsigned int, QMap<unsigned int, QString>>& list) const {
    list.clear();
    const Names names = contentNames(
        assistant(), [](J5VAssistant_vst_rack_qx& a, Names& names) { a.getWaveList(names); });
    storeByBank(names, list, [](unsigned int key, unsigned int& bank, unsigned int& number) {
        bank = key > kLastPresetWave ? 1 : 0;
        number = bank ? key - kLastPresetWave : key;
        return true;
    });
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getWaveCategoryName(unsigned int index, QString* text) const {
    return answerList(LibraryTables::WaveCategory, index, text);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getMultiBankName(unsigned int index, QString* text) const {
    return answerList(LibraryTables::MultiBank, index, text);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getMultiList(
    QMap<unsigned int, QMap<unsigned int, QString>>& list) const {
    list.clear();
    const Names names = contentNames(
        assistant(), [](J5VAssistant_vst_rack_qx& a, Names& names) { a.getMultiList(names); });
    storeByBank(names, list, [](unsigned int key, unsigned int& bank, unsigned int& number) {
        bank = key / kMultiBankSize < kLastMultiBank ? key / kMultiBankSize : kLastMultiBank;
        number = key - bank * kMultiBankSize;
        return true;
    });
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getPhraseName(unsigned int number, QString* text) const {
    return answer(LibraryTables::phraseName(number), text);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getPhraseList(QMap<unsigned int, QString>& list) const {
    list.clear();
    for (unsigned int number = 1; number <= LibraryTables::kPhraseCount; ++number)
        list.insert(number, QString::fromLatin1(LibraryTables::phraseName(number)));
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getPhraseCategoryName(unsigned int index,
                                                           QString* text) const {
    return answerList(LibraryTables::PhraseCategory, index, text);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getInitializeList(QMap<unsigned int, QString>& list) const {
    const Names names = contentNames(
        assistant(), [](J5VAssistant_vst_rack_qx& a, Names& names) { a.getInitializeList(names); });
    storeNumbered(names, list);
    return S_OK;
}

int J5VIMemAPI_vst_rack_qx::MAPI_getVoiceBankType(VoiceBank::Bank bank) {
    const LibraryTables::VoiceBankInfo* info = LibraryTables::voiceBank(bank);
    return info && info->drum ? 1 : 0;
}

bool J5VIMemAPI_vst_rack_qx::MAPI_canStoreVoiceBank(VoiceBank::Bank bank) {
    const LibraryTables::VoiceBankInfo* info = LibraryTables::voiceBank(bank);
    return info && info->canStore;
}
