#include "addons/mainEditor/libraries/LibraryDocumentMarks.h"

#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include <algorithm>

namespace {

using namespace EditorValues;

constexpr std::array<short, 4> kMarks = {kEditFlagAll, kEditFlagGlobal, kEditFlagMulti,
                                         kEditFlagVst};

} // namespace

void LibraryDocumentMarks::take(J5VIMemAPI_vst_rack_qx& api) {
    for (std::size_t i = 0; i < kMarks.size(); ++i)
        marks[i] = api.MAPI_getIndParam(kEditFlag, kMarks[i], 0, false, nullptr);
    J5VAssistant_vst_rack_qx* device = api.MAPI_getJ5VAssistant();
    multiEditState = device ? device->multiEditState() : -1;
    document.clear();
    // The document is what Save would write: only worth keeping while a mark can go back.
    if (std::any_of(marks.begin(), marks.end(), [](int mark) { return mark == 0; }) &&
        !api.getJ5VEditorFileData(document))
        document.clear();
}

void LibraryDocumentMarks::putBackIfUnchanged(J5VIMemAPI_vst_rack_qx& api) const {
    J5VAssistant_vst_rack_qx* device = api.MAPI_getJ5VAssistant();
    if (document.isEmpty() || !device || multiEditState < 0)
        return;
    // Every write the panel made and gave back set the multi's edit state; compared with it as
    // it was, the rest tells whether anything else changed.
    const int stateNow = device->multiEditState();
    device->setMultiEditState(multiEditState);
    QByteArray now;
    if (!api.getJ5VEditorFileData(now) || now != document) {
        device->setMultiEditState(stateNow);
        return;
    }
    for (std::size_t i = 0; i < kMarks.size(); ++i)
        if (marks[i] == 0 && api.MAPI_getIndParam(kEditFlag, kMarks[i], 0, false, nullptr) != 0)
            api.MAPI_setIndParam(kEditFlag, kMarks[i], 0, 0, api.MAPI_dirtyAllFlags(nullptr),
                                 IMemAPI::kPostNotify);
}
