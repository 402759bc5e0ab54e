/*
 * Builds the about box in two steps. The constructor lays out the form and connects both ways of
 * closing; initialize writes the texts afterwards, because it asks memapi, which is pure virtual
 * here and can't be called while this class is still being constructed.
 */
#include "addons/about/about.h"

#include "addons/common/DialogShortcut.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "utilities/text/FontFunctions.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"

about::about(QWidget* parent) : QFrame(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setupUi(this);
    NS_Utilities_vst_rack_qx::adjustFont(this);
    connect(closeButton, &QAbstractButton::clicked, this, &about::dismiss);
    installShortcut(this, QStringLiteral("Escape"), &about::dismiss);
}

void about::initialize() {
    // Written ahead of the null check, so the early return below can't skip it.
    labelCopyright->setText(QLatin1String(kRightsLine));
    J5VIMemAPI_vst_rack_qx* api = memapi();
    if (api == nullptr)
        return;
    QString title = QLatin1String(kTitle);
    const bool standalone = api->MAPI_getVSTHostType() == VSTHostType::kHostTypeStandalone;
    if (standalone) {
        aboutBackground->setBackgroundPixmap(
            QPixmap(QStringLiteral(":/img/kolq_vst_standalone_bak_about.png")));
        // The program is no plug-in: the title loses "VST", the space before it stays.
        title.remove(QStringLiteral("VST"), Qt::CaseSensitive);
    } else {
        // The plug-in title ends in "VST" and needs a space before "Ver."; the standalone title
        // already ends in one. Both get a single space: "Editor VST Ver.1.6.6" and "Editor
        // Ver.1.6.6".
        title += QLatin1Char(' ');
    }
    labelVersion->setText(title + QStringLiteral("Ver.") + QLatin1String(kVersion));
    labelPlugInInfo->setText(standalone ? QString() : QLatin1String(kTrademarkLine));
}
