#include "contsrv/content/ContentRequestLayout.h"

#include "contsrv/content/ContentEventType.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace ContSrv_vst_rack_qx {

namespace {

using F = PayloadField;
using R = ReplyForm;
using EvtSrv_vst_rack_qx::EventHeaderSize;
using EvtSrv_vst_rack_qx::MemoryHolder;

constexpr ContentRequestLayout Layouts[] = {
    {EvtTyp_RequestHostList, 0, {}, {}, R::None},
    {EvtTyp_RequestSharedDirectoryList, 3, {F::String, F::String, F::String}, {}, R::None},
    {EvtTyp_MountSharedDirectory, 4, {F::String, F::String, F::String, F::String}, {}, R::None},
    {EvtTyp_RemountSharedDirectory, 1, {F::String}, {}, R::Result},
    {EvtTyp_RemountAllSharedDirectory, 0, {}, {}, R::Result},
    {EvtTyp_UnmountSharedDirectory, 2, {F::String, F::String}, {}, R::None},
    {EvtTyp_UnmountAllSharedDirectory, 0, {}, {}, R::Result},
    {EvtTyp_RequestStorageDeviceList, 0, {}, {}, R::StringList},
    {EvtTyp_GetStorageDeviceCapacity, 1, {F::String}, {}, R::Result},
    {EvtTyp_FormatStorageDevice, 3, {F::String, F::String, F::String}, {}, R::Result},
    {EvtTyp_CheckDirectory, 1, {F::String}, {}, R::Result},
    {EvtTyp_RequestFileList, 1, {F::String}, {}, R::FileList},
    {EvtTyp_MakeDirectory, 2, {F::String, F::U32}, {}, R::Result},
    {EvtTyp_RemoveDirectory, 1, {F::String}, {}, R::None},
    {EvtTyp_RenameDirectory, 2, {F::String, F::String}, {}, R::Result},
    {EvtTyp_RemoveProject, 1, {F::String}, {}, R::None},
    {EvtTyp_RenameProject, 2, {F::String, F::String}, {}, R::Result},
    {EvtTyp_CopyProject, 2, {F::String, F::String}, {}, R::Result},
    {EvtTyp_OpenProject, 1, {F::String}, {}, R::Result},
    {EvtTyp_RequestContentsList, 2, {F::U32, F::U32}, {}, R::ContentList},
    {EvtTyp_LoadContent, 4, {F::U32, F::U32, F::U32, F::U32}, {}, R::Result},
    {EvtTyp_CancelLoad, 1, {F::U32}, {}, R::Result},
    {EvtTyp_CloseProject, 1, {F::U32}, {}, R::Result},
    {EvtTyp_LoadGenericFormat, 5, {F::String, F::U32, F::U32, F::U32, F::U32}, {}, R::Result},
    {EvtTyp_LoadFactoryData, 1, {F::U32}, {}, R::Result},
    {EvtTyp_LoadDemoData, 1, {F::U32}, {}, R::Result},
    {EvtTyp_SaveContent, 2, {F::String, F::U32}, {}, R::Result},
    {EvtTyp_CancelSave, 1, {F::U32}, {}, R::Result},
    {EvtTyp_SaveGenericFormat, 4, {F::String, F::U32, F::U32, F::U32}, {}, R::Result},
    {EvtTyp_CopyContent, 3, {F::U32, F::U32, F::U32}, {}, R::Result},
    {EvtTyp_RenameContent, 4, {F::U32, F::U32, F::String, F::U8}, {}, R::Result},
    {EvtTyp_RemoveContent, 2, {F::U32, F::U32}, {}, R::Result},
    {EvtTyp_MoveContentToUndo, 2, {F::U32, F::U32}, {}, R::Result},
    {EvtTyp_ExecuteUndoContent, 2, {F::U32, F::U32}, {}, R::Result},
    {EvtTyp_DestroyUndoContent, 1, {F::U32}, {}, R::None},
    {EvtTyp_OverwriteConfig, 1, {F::U32}, {}, R::None},
    {EvtTyp_OverwriteFavoriteFile, 0, {}, {}, R::None},
    {EvtTyp_RequestKeybankList, 1, {F::U32}, {}, R::Result},
    {EvtTyp_RequestContentsSize, 1, {F::U32}, {}, R::Result},
    {EvtTyp_ReflectNetworkSetup, 1, {F::U8}, {}, R::None},
    {EvtTyp_FinishSmfSave, 3, {F::U32, F::U32, F::U32}, {}, R::None},
    {EvtTyp_FinishSmfLoad, 3, {F::U32, F::U32, F::U32}, {}, R::None},
    {EvtTyp_SetLastSampleVoice, 1, {F::U32}, {}, R::None},
    {EvtTyp_RequestLastSampleVoice, 0, {}, {}, R::Value},
    {EvtTyp_RequestLoadSaveFlag, 0, {}, {}, R::Flag},
    {EvtTyp_SetCurrentMultiNumber, 2, {F::U32, F::U32}, {}, R::Result},
    {EvtTyp_GetSequencerVoiceSum, 0, {}, {}, R::Result},
    {EvtTyp_SystemAlert, 1, {F::String}, {}, R::None},
    {EvtTyp_RestartUsbDriver, 0, {}, {}, R::None},
    // Action and device path, then the mount point, then file-system type and volume label.
    {EvtTyp_ChangedStorageDevice,
     2,
     {F::String, F::String, F::String, F::String, F::String},
     {1, 2},
     R::None},
    {EvtTyp_CheckCopyVoiceInMultiStore, 0, {}, {}, R::None},
};

bool skipField(PayloadField field, MemoryHolder& request) {
    if (field != PayloadField::String) {
        return request.getReadOffset(4) != EvtSrv_vst_rack_qx::InvalidReadOffset;
    }
    std::uint32_t length = 0;
    if (!request.readU32(length) || length > request.getRemainingLength()) {
        return false;
    }
    if (length == 0) {
        return true;
    }
    const unsigned int at = request.getReadOffset(length);
    if (at == EvtSrv_vst_rack_qx::InvalidReadOffset) {
        return false;
    }
    return std::memchr(request.getData() + at, '\0', length) == nullptr;
}

bool skipFields(const ContentRequestLayout& layout, MemoryHolder& request) {
    unsigned int next = 0;
    for (; next < layout.required; ++next) {
        if (!skipField(layout.fields[next], request)) {
            return false;
        }
    }
    for (unsigned char group : layout.optionalGroups) {
        if (group == 0 || request.getRemainingLength() == 0) {
            break;
        }
        for (unsigned int end = next + group; next < end; ++next) {
            if (!skipField(layout.fields[next], request)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

const ContentRequestLayout* findContentRequestLayout(unsigned int type) {
    const auto* found = std::find_if(std::begin(Layouts), std::end(Layouts),
                                     [type](const auto& layout) { return layout.type == type; });
    return found == std::end(Layouts) ? nullptr : found;
}

bool holdsContentRequest(const ContentRequestLayout& layout, MemoryHolder& request) {
    request.seek(EventHeaderSize, 0);
    const bool holds = skipFields(layout, request);
    request.seek(EventHeaderSize, 0);
    return holds;
}

void writeRefusedReply(const ContentRequestLayout& layout, MemoryHolder& reply) {
    reply.clear();
    switch (layout.reply) {
    case ReplyForm::Result:
        reply.writeU32(15);
        return;
    case ReplyForm::StringList:
    case ReplyForm::FileList:
        reply.writeU32(0);
        return;
    case ReplyForm::ContentList:
        reply.writeU32(0xFFFFFFFFu);
        return;
    case ReplyForm::None:
    case ReplyForm::Value:
    case ReplyForm::Flag:
        return;
    }
}

} // namespace ContSrv_vst_rack_qx
