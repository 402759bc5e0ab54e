#include "addons/effects/toolkit/storage/HPX_StorageRecords.h"

void InitStorageParameter(HPX_Storage_Parameter& record) {
    record = HPX_Storage_Parameter{};
}

void InitStorageBank(HPX_Storage_Bank& record) {
    record = HPX_Storage_Bank{};
}
