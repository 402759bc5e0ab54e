/*
 * Puts contents into the content service's files from memory, removes them by pattern and reads
 * one back whole into a vector.
 */
#include "console/assistant/J5VAssistant_vst_rack_qx.h"

#include "contsrv/content/ContSrvResult.h"
#include "contsrv/files/File.h"
#include "contsrv/files/OpenMode.h"

#include <algorithm>

using ContSrv_vst_rack_qx::File;

void J5VAssistant_vst_rack_qx::appendContents(const char* path, const char* data,
                                              unsigned long size, bool readOnly) {
    if (readOnly)
        File::setFixedFile(path, data, size);
    else
        File::setFile(path, data, size);
}

void J5VAssistant_vst_rack_qx::removeContents(const char* pattern) {
    File::remove(pattern);
}

void J5VAssistant_vst_rack_qx::getContentsData(const char* path, std::vector<char>* out) {
    if (!out)
        return;
    // Cleared before the path is looked at, so a null path or a file that does not open leaves an
    // empty vector, not the earlier bytes.
    out->clear();
    if (!path)
        return;
    File file(path, ContSrv_vst_rack_qx::OpenMode_Read);
    if (!file.isOpen())
        return;
    // The vector gets its full size first, because fread writes into elements that must already
    // exist.
    out->assign(static_cast<std::size_t>(file.getSize()), '\0');
    file.fread(out->data(), out->size(), ContSrv_vst_rack_qx::ContSrvResult_ReadError);
}
