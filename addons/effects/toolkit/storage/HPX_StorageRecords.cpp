#include "addons/effects/toolkit/storage/HPX_StorageRecords.h"

#include <cstring>

void CopyTextOut(const char* text, char* buffer, std::int64_t length) {
    if (text == nullptr || buffer == nullptr || length < 1) {
        return;
    }
    std::strncpy(buffer, text, static_cast<std::size_t>(length));
    buffer[length] = '\0';
}

void InitStorageParameter(HPX_Storage_Parameter& record) {
    record = HPX_Storage_Parameter{};
}

void InitStorageBank(HPX_Storage_Bank& record) {
    record = HPX_Storage_Bank{};
}
