#include "addons/mainEditor/libraries/LibraryDocumentMarks.h"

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
    document.clear();
    // The document is what Save would write: only worth keeping while a mark can go back.
    if (std::any_of(marks.begin(), marks.end(), [](int mark) { return mark == 0; }) &&
        !api.getJ5VEditorFileData(document))
        document.clear();
}

void LibraryDocumentMarks::putBackIfUnchanged(J5VIMemAPI_vst_rack_qx& api) const {
    if (document.isEmpty())
        return;
    QByteArray now;
    if (!api.getJ5VEditorFileData(now) || now != document)
        return;
    for (std::size_t i = 0; i < kMarks.size(); ++i)
        if (marks[i] == 0 && api.MAPI_getIndParam(kEditFlag, kMarks[i], 0, false, nullptr) != 0)
            api.MAPI_setIndParam(kEditFlag, kMarks[i], 0, 0, api.MAPI_dirtyAllFlags(nullptr),
                                 IMemAPI::kPostNotify);
}
