#pragma once

#include "contsrv/content/Configuration.h"
#include "contsrv/files/File.h"
#include "contsrv/files/OpenMode.h"
#include "tools/contents/MemContents.h"

#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace factory_contents_test {

using J5V_MemContents_vst_rack_qx::MemContent;

// An editor instance's root in the in-memory store, as the console names its first instance.
inline constexpr char kInstanceRoot[] = "/KORAL-RACK QX VST1";

inline std::span<const MemContent> presetRecords() {
    return {J5V_MemContents_vst_rack_qx::g_memPresetContents,
            J5V_MemContents_vst_rack_qx::g_memPresetContentsCount};
}

inline std::span<const MemContent> userTemplateRecords() {
    return {J5V_MemContents_vst_rack_qx::g_memUserTemplateContents,
            J5V_MemContents_vst_rack_qx::g_memUserTemplateContentsCount};
}

inline std::string registeredName(const MemContent& record) {
    return std::string(kInstanceRoot) + "/" + record.path;
}

// Registers the records under the instance's root as the console does: the preset contents as
// read-only files over the library's bytes, the user template as writable copies.
inline void registerUserTemplate() {
    for (const MemContent& record : userTemplateRecords()) {
        ContSrv_vst_rack_qx::File::setFile(registeredName(record).c_str(), record.data,
                                           record.size);
    }
}

inline void registerEmbeddedContents() {
    for (const MemContent& record : presetRecords()) {
        ContSrv_vst_rack_qx::File::setFixedFile(registeredName(record).c_str(), record.data,
                                                record.size);
    }
    registerUserTemplate();
}

inline void removeEmbeddedContents() {
    ContSrv_vst_rack_qx::File::remove((std::string(kInstanceRoot) + "*").c_str());
}

// Where the store keeps a path relative to the instance's root.
inline std::string inStore(const std::string& relative) {
    return std::string(kInstanceRoot) + "/" + relative;
}

inline std::string printed(const char* format, unsigned int number) {
    char text[64];
    std::snprintf(text, sizeof text, format, number);
    return text;
}

// A content table as the content service reads it; result receives the reader's result.
inline std::vector<ContSrv_vst_rack_qx::_ContentInfo> readTable(const std::string& path,
                                                                unsigned int* result = nullptr) {
    Configuration_vst_rack_qx table(path.c_str(), ContSrv_vst_rack_qx::OpenMode_Read);
    if (result != nullptr) {
        *result = table.getResult();
    }
    std::vector<ContSrv_vst_rack_qx::_ContentInfo>* list = nullptr;
    table.getContentInfo(list);
    return *list;
}

} // namespace factory_contents_test
