#include "genericeditor/ui/CUserInterfaceServer.h"
#include "utilities/DocumentLaunch.h"

namespace {

// The editor bundle's reverse-domain identifier: the title of the help warning.
const char kEditorBundleIdentifier[] = "com.orvane.KORAL-RACK-QX";

} // namespace

HRESULT CUserInterfaceServer::CS_showHelp(const QString& name) {
    // The name comes from an add-on and becomes part of a path: one that could leave the help
    // folder opens nothing.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1String(".."))) {
        qWarning("Help document \"%s\" refused: not a plain name.", qPrintable(name));
        return S_OK;
    }
    QString identifier = QString::fromLatin1(kEditorBundleIdentifier);
    // The main widget names the editor whose host may end the message that a missing document
    // shows.
    NS_Utilities_vst_rack_qx::ShowHelpDocumentation(
        identifier, mainWidgetPtr, NS_Utilities_vst_rack_qx::helpDocumentFileName(name),
        &identifier);
    return S_OK;
}
