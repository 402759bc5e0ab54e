#include "addons/import_store/VoiceCategory.h"

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

VoiceCategory VoiceCategory::of(const J5VIMemAPI_vst_rack_qx& api, const QStringList& pieces,
                                int at, const QString& none) {
    VoiceCategory c;
    c.main = c.sub = none;
    if (at >= pieces.size() - 1)
        return c;
    bool ok = false;
    const unsigned int code = pieces.at(at).toUInt(&ok);
    // A code that is no number names no category: it must not read as category 0.
    if (!ok)
        return c;
    c.code = code;
    if (api.MAPI_getVoiceCategoryName(code / 16, &c.main) != S_OK)
        c.main = none;
    if (api.MAPI_getVoiceSubCategoryName(code / 16, code % 16, &c.sub) != S_OK)
        c.sub = none;
    return c;
}
