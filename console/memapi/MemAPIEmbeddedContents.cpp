#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "tools/contents/MemContents.h"

#include <QByteArray>

void J5VIMemAPI_vst_rack_qx::registerEmbeddedContents(bool presets) {
    using namespace J5V_MemContents_vst_rack_qx;
    const MemContent* table = presets ? g_memPresetContents : g_memUserTemplateContents;
    const unsigned int count = presets ? g_memPresetContentsCount : g_memUserTemplateContentsCount;
    const QByteArray root = (m_basePath + QLatin1Char('/')).toLocal8Bit();
    // The presets refer to the library's bytes; the user template is copied, so that the user
    // can change it.
    for (unsigned int i = 0; i < count; ++i)
        J5VAssistant_vst_rack_qx::appendContents((root + table[i].path).constData(), table[i].data,
                                                 static_cast<unsigned long>(table[i].size),
                                                 presets);
}
