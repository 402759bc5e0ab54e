#include "contsrv/content/Configuration.h"

#include "contsrv/content/ContentTableFormat.h"

using namespace ContSrv_vst_rack_qx;

Configuration_vst_rack_qx::Configuration_vst_rack_qx(char const* path, unsigned int openMode,
                                                     std::vector<ContentInfo>* list)
    : File(path, openMode) {
    if (list != nullptr) {
        contentList = *list;
    } else if (!isEmptied()) {
        readConfigurationFile();
    }
}

Configuration_vst_rack_qx::~Configuration_vst_rack_qx() = default;

void Configuration_vst_rack_qx::readConfigurationFile() {
    ContentTableFormat::read(*this, contentList);
}

void Configuration_vst_rack_qx::writeConfigurationFile() {
    ContentTableFormat::write(*this, contentList);
}

unsigned int Configuration_vst_rack_qx::getContentInfo(std::vector<ContentInfo>*& list) {
    list = &contentList;
    return ContSrvResult_Success;
}

unsigned int Configuration_vst_rack_qx::setContentInfo(std::vector<ContentInfo>* list) {
    if (list != nullptr) {
        contentList.swap(*list);
    }
    writeConfigurationFile();
    return ContSrvResult_Success;
}

Configuration_vst_rack_qx::Temporary::Temporary(char const* path, unsigned int openMode)
    : File(path, openMode) {}

Configuration_vst_rack_qx::Temporary::~Temporary() = default;

void Configuration_vst_rack_qx::Temporary::write(std::vector<ContentInfo>& list) {
    ContentTableFormat::write(*this, list);
}
