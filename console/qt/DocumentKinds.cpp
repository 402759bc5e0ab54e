#include "console/qt/DocumentKinds.h"

#include "utilities/documents/TDocuSaveLoad.h"

namespace {

struct DocumentKind {
    const char* extension;
    const char* description;
};

constexpr DocumentKind kDocumentKinds[] = {
    {kKoralRackQxEditorFileExtension, "KORAL-RACK QX Editor Files"},
    {kKoralQxEditorFileExtension, "KORAL QX Editor Files"},
    {kKoralVtMpeFileExtension, "KORAL VT6/7/8 & LX6/LX8 Multi Part Editor Files"},
    {kKoralRackVtMpeFileExtension, "KORAL-RACK VT Multi Part Editor Files"},
};

} // namespace

void registerDocumentKinds(NS_Utilities_vst_rack_qx::TDocuSaveLoad& document) {
    for (const DocumentKind& kind : kDocumentKinds)
        document.DSL_registerExtension(QLatin1String(kind.extension),
                                       QLatin1String(kind.description));
}
