#include "cma/jobs/JobTools.h"

#include "cma/assistant/GeneralStateManagementTool.h"
#include "cma/assistant/GroupIdManagementTool.h"
#include "cma/jobs/JobResult.h"
#include "cma/jobs/ModelValues.h"
#include "cma/model/CoreModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/send/SendMessageTools.h"

#include "contsrv/clients/Work.h"
#include "contsrv/content/ContSrvResult.h"
#include "contsrv/content/ContentInfo.h"
#include "contsrv/files/Data.h"
#include "contsrv/files/DataFile.h"
#include "contsrv/waveform/WaveformData.h"
#include "contsrv/waveform/WaveformFile.h"
#include "syssrv/modelsrv/ModelConstants.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

using namespace ContSrv_vst_rack_qx;

namespace {

constexpr unsigned char multiBankLsb(unsigned int bank) {
    return MultiParameterModel::multiBankSelTable[bank][1];
}
constexpr unsigned int multiBankSize = 128;
constexpr unsigned int userArpeggioBase = 8192;

// Voice common 8-bit parameters of the categories, and the multi's.
constexpr unsigned int voiceCategory1Main = 0;
constexpr unsigned int voiceCategory1Sub = 1;
constexpr unsigned int voiceCategory2Main = 2;
constexpr unsigned int voiceCategory2Sub = 3;
constexpr unsigned int multiCategoryMain = 0;
constexpr unsigned int multiCategorySub = 1;
constexpr unsigned int noCategory = 0xFFFFFFFFu;

constexpr unsigned char kindPreset = 0;
constexpr unsigned char kindUser = 1;

} // namespace

JobTools::JobTools(CoreModel* models, SendMessageTools* messages,
                   GeneralStateManagementTool* states, ActionStateManagementTool* actions,
                   GroupIdManagementTool* groups, RecevedMidiCtrlManagementTool* receivedControl,
                   Work* work, EvtSrv_vst_rack_qx::EventPortManager* manager)
    : models_(models), messages_(messages), states_(states), actions_(actions), groups_(groups),
      receivedControl_(receivedControl), work_(work), manager_(manager),
      multiCompare_(std::make_unique<Data>()) {
    for (auto& buffer : voiceCompare_) {
        buffer = std::make_unique<Data>();
    }
}

JobTools::~JobTools() = default;

unsigned int JobTools::currentState() const {
    return states_ != nullptr ? states_->current() : 0;
}

bool JobTools::isStateVoice() const {
    return states_ != nullptr && states_->isStateVoice();
}

bool JobTools::isStateMulti() const {
    return states_ != nullptr && states_->isStateMulti();
}

bool JobTools::isStateDemo() const {
    return states_ != nullptr && states_->isStateDemo();
}

unsigned int JobTools::currentGroupId() const {
    return groups_ != nullptr ? groups_->current() : GroupId_UserEdit;
}

void JobTools::initMmsEventPort(EvtSrv_vst_rack_qx::EventPort* port, unsigned int clientIndex) {
    mmsPort_ = port;
    mmsClientPortIndex_ = clientIndex;
}

VoiceParameterModel* JobTools::voiceOf(unsigned int part) const {
    return models_ != nullptr ? models_->voice(part & 0x0F) : nullptr;
}

DataFile* JobTools::openContentDataFile(const char* path, unsigned int mode) {
    if (path == nullptr) {
        return nullptr;
    }
    if (mode == OpenMode_ReadWrite) {
        return new DataFile(path, mode);
    }
    return work_ != nullptr ? work_->openDataFile(path, mode) : nullptr;
}

DataFile* JobTools::openContentDataFile(_ContType type, unsigned int number, unsigned int mode) {
    std::string path;
    if (work_ != nullptr) {
        // A failure leaves the path empty, which no file of the store answers to.
        work_->getDataFilePath(type, number, path);
    }
    return openContentDataFile(path.c_str(), mode);
}

Data* JobTools::catchContentData(DataFile* file) {
    return file != nullptr ? file->openData() : nullptr;
}

unsigned int JobTools::releaseContentData(DataFile* file, Data* data) {
    if (file == nullptr) {
        delete data;
        return ContSrvResult_InvalidArgument;
    }
    return file->closeData(data);
}

unsigned int JobTools::closeContentDataFile(DataFile* file) {
    if (work_ == nullptr) {
        delete file;
        return ContSrvResult_BadArgument;
    }
    return work_->closeDataFile(file, ContType_Void);
}

WaveformFile* JobTools::openWaveformDataFile(unsigned int number, unsigned int mode) {
    return work_ != nullptr ? work_->openWaveformFile(number, mode) : nullptr;
}

WaveformData* JobTools::catchWaveformData(WaveformFile* file) {
    if (file == nullptr) {
        return nullptr;
    }
    if (!file->isOpen()) {
        file->setResult(ContSrvResult_InvalidArgument);
        return nullptr;
    }
    if (file->getSize() > 0xFFFFFFFFu) {
        file->setResult(ContSrvResult_BadFormat);
        return nullptr;
    }
    return file->readWaveformData().release();
}

unsigned int JobTools::releaseWaveformData(WaveformFile* file, WaveformData* data) {
    return releaseContentData(file, data);
}

unsigned int JobTools::closeWaveformDataFile(WaveformFile* file) {
    if (work_ == nullptr) {
        delete file;
        return ContSrvResult_BadArgument;
    }
    return work_->closeWaveformFile(file);
}

unsigned int JobTools::getVoiceContentNumber(unsigned char msb, unsigned char lsb,
                                             unsigned char number) {
    return ((static_cast<unsigned int>(msb) << 8) + lsb) << 8 | number;
}

unsigned int JobTools::getVoiceContentNumber(unsigned char bankIndex, unsigned char number) {
    if (bankIndex >= MultiParameterModel::voiceBankSelSum) {
        return ContentNumber_Void;
    }
    const unsigned char* bank = MultiParameterModel::voiceBankSelTable[bankIndex];
    return getVoiceContentNumber(bank[0], bank[1], number);
}

unsigned int JobTools::getPerfContentNumber(unsigned char /*msb*/, unsigned char lsb,
                                            unsigned char number) {
    if (lsb < multiBankLsb(0)) {
        return ContentNumber_Void;
    }
    return (lsb - multiBankLsb(0)) * multiBankSize + number;
}

unsigned int JobTools::getPerfContentNumber(unsigned char bankIndex, unsigned char number) {
    if (bankIndex >= MultiParameterModel::multiBankSelSum) {
        return ContentNumber_Void;
    }
    return (multiBankLsb(bankIndex) - multiBankLsb(0)) * multiBankSize + number;
}

unsigned int JobTools::nameResult(unsigned int workResult) const {
    return workResult == ContSrvResult_Success || workResult == ContSrvResult_NoContent
               ? JOB::Result_Done
               : JOB::Result_Failed;
}

unsigned int JobTools::getVoiceContentName(unsigned int number, std::string& name) {
    if (work_ == nullptr) {
        return JOB::Result_Failed;
    }
    return nameResult(work_->getContentName(ContType_Voice, number, name));
}

unsigned int JobTools::getWaveformContentName(unsigned int number, unsigned char kind,
                                              std::string& name) {
    if (kind != kindPreset && kind != kindUser) {
        return JOB::Result_OutOfRange;
    }
    if (work_ == nullptr) {
        return JOB::Result_Failed;
    }
    const _ContType type = kind == kindPreset ? ContType_PresetWaveform : ContType_Waveform;
    return nameResult(work_->getContentName(type, number, name));
}

unsigned int JobTools::getArpeggioContentName(unsigned int number, std::string& name) {
    if (number < userArpeggioBase) {
        return getArpeggioContentName(number, kindPreset, name);
    }
    return getArpeggioContentName(number - userArpeggioBase, kindUser, name);
}

unsigned int JobTools::getArpeggioContentName(unsigned int number, unsigned char kind,
                                              std::string& name) {
    if (kind != kindPreset && kind != kindUser) {
        return JOB::Result_OutOfRange;
    }
    if (work_ == nullptr) {
        return JOB::Result_Failed;
    }
    const _ContType type = kind == kindPreset ? ContType_PresetArpeggio : ContType_Arpeggio;
    return nameResult(work_->getContentName(type, number, name));
}

unsigned int JobTools::getLastSampleVoiceNumber(unsigned int& number) {
    if (work_ == nullptr || work_->getLastSampleVoice(number) != ContSrvResult_Success ||
        number == ContentNumber_Void) {
        return JOB::Result_Failed;
    }
    return JOB::Result_Done;
}

unsigned int JobTools::storeContentName(_ContType type, unsigned int number,
                                        const std::string& name) {
    return work_->setContentName(type, number, name.c_str(), true) == ContSrvResult_Success
               ? JOB::Result_Done
               : JOB::Result_Failed;
}

unsigned int JobTools::setVoiceContentName(unsigned int number, unsigned int part, const char* name,
                                           unsigned char category1Main, unsigned char category1Sub,
                                           unsigned char category2Main,
                                           unsigned char category2Sub) {
    VoiceParameterModel* voice = name == nullptr ? voiceOf(part) : nullptr;
    if (work_ == nullptr || (name == nullptr && voice == nullptr)) {
        return JOB::Result_Failed;
    }
    std::string text = name != nullptr ? std::string(name) : nameOf(voice->common.name);
    if (name == nullptr) {
        ModelParams<unsigned char>& common = voice->common.param8;
        category1Main = valueOf(common, voiceCategory1Main);
        category1Sub = valueOf(common, voiceCategory1Sub);
        category2Main = valueOf(common, voiceCategory2Main);
        category2Sub = valueOf(common, voiceCategory2Sub);
    }
    work_->addCategoryString(text, category1Main, category1Sub, category2Main, category2Sub);
    return storeContentName(ContType_Voice, number, text);
}

unsigned int JobTools::setPerformanceContentName(unsigned int number, const char* name,
                                                 unsigned char categoryMain,
                                                 unsigned char categorySub) {
    MultiParameterModel* multi = name == nullptr ? multiModel() : nullptr;
    if (work_ == nullptr || (name == nullptr && multi == nullptr)) {
        return JOB::Result_Failed;
    }
    std::string text = name != nullptr ? std::string(name) : nameOf(multi->common.name);
    if (name == nullptr) {
        categoryMain = valueOf(multi->common.param8, multiCategoryMain);
        categorySub = valueOf(multi->common.param8, multiCategorySub);
    }
    work_->addCategoryString(text, categoryMain, categorySub, noCategory, noCategory);
    return storeContentName(ContType_Performance, number, text);
}

unsigned int JobTools::setTemplateName(unsigned int number, const char* name) {
    MultiParameterModel* multi = name == nullptr ? multiModel() : nullptr;
    if (work_ == nullptr || (name == nullptr && multi == nullptr)) {
        return JOB::Result_Failed;
    }
    return storeContentName(ContType_MultiTemplate, number,
                            name != nullptr ? std::string(name) : nameOf(multi->common.name));
}

unsigned int JobTools::setRelatedWaveformFile(unsigned int voiceNumber,
                                              std::vector<unsigned int>& waveforms) {
    if (work_ == nullptr) {
        return JOB::Result_Failed;
    }
    return work_->setRelatedWaveformFiles(voiceNumber, waveforms, true) == ContSrvResult_Success
               ? JOB::Result_Done
               : JOB::Result_Failed;
}

unsigned int JobTools::mixingResult(unsigned int workResult) {
    switch (workResult) {
    case ContSrvResult_Success:
    case ContSrvResult_BadArgument:
        return workResult;
    case ContSrvResult_MixingVoicesFull:
        if (messages_ != nullptr) {
            messages_->sendPopupMixingVoiceFull();
        }
        return JOB::Result_MixingVoiceFull;
    default:
        return JOB::Result_ContentServiceFailed;
    }
}

unsigned int JobTools::copyMixingVoice(_ContType srcType, unsigned int srcNumber,
                                       unsigned int srcPart, _ContType dstType,
                                       unsigned int dstNumber, unsigned int dstPart) {
    if (work_ == nullptr) {
        return JOB::Result_ContentServiceFailed;
    }
    return mixingResult(
        work_->copyMixingVoice(srcType, srcNumber, srcPart, dstType, dstNumber, dstPart));
}

unsigned int JobTools::copyMixingVoiceAll(_ContType srcType, unsigned int srcNumber,
                                          _ContType dstType, unsigned int dstNumber) {
    return copyMixingVoice(srcType, srcNumber, ContentNumber_All, dstType, dstNumber,
                           ContentNumber_All);
}

unsigned int JobTools::removeMixingVoice(_ContType type, unsigned int number, unsigned int part) {
    if (work_ == nullptr) {
        return JOB::Result_ContentServiceFailed;
    }
    const unsigned int result = work_->removeMixingVoice(type, number, part);
    return result == ContSrvResult_Success || result == ContSrvResult_BadArgument
               ? result
               : JOB::Result_ContentServiceFailed;
}

unsigned int JobTools::checkMixingVoiceStoreSpace(bool notify) {
    unsigned int used = 0;
    unsigned int capacity = 0;
    if (work_ == nullptr || work_->getMixingVoiceSum(ContType_MultiTemplate, ContentNumber_All,
                                                     used, capacity) != ContSrvResult_Success) {
        return JOB::Result_ContentServiceFailed;
    }
    if (used < capacity) {
        return JOB::Result_Done;
    }
    if (notify && messages_ != nullptr) {
        messages_->sendPopupMixingVoiceFull();
    }
    return JOB::Result_MixingVoiceFull;
}

unsigned int JobTools::setCurrentMultiNumber(unsigned int number) {
    if (work_ != nullptr) {
        work_->setCurrentMultiNumber(ContType_MultiTemplate, number);
    }
    return JOB::Result_Done;
}

unsigned int JobTools::checkCopyVoiceInMultiStore() {
    if (work_ != nullptr) {
        work_->checkCopyVoiceInMultiStore();
    }
    return JOB::Result_Done;
}

unsigned int JobTools::checkPresenceOfMixVoiceContent(unsigned int voiceNumber) {
    _ContentInfo info;
    if (work_ == nullptr ||
        work_->getContentInformation(ContType_Voice, voiceNumber, info) != ContSrvResult_Success) {
        return JOB::Result_ContentServiceFailed;
    }
    return JOB::Result_Done;
}

} // namespace CMA_vst_rack_qx
