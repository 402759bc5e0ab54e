#include "genericeditor/events/CompIMPServices.h"

#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "memapi/IMemAPI.h"
#include "utilities/ComFunctions.h"
#include "utilities/ModuleLocation.h"

#include <QDir>
#include <QUrl>

CompIMPServices::CompIMPServices(IUnknown* outer, const Y_GUID& factoryId, bool registerWithFactory)
    : HostComponent(outer, factoryId, registerWithFactory) {}

CompIMPInitialise_vst_rack_qx* CompIMPServices::root() const {
    return dynamic_cast<CompIMPInitialise_vst_rack_qx*>(outerObject());
}

IMemAPI* CompIMPServices::memApi() const {
    return root() ? root()->memapi() : nullptr;
}

QString CompIMPServices::moduleLocation() const {
    return NS_Utilities_vst_rack_qx::moduleLocation(nullptr);
}

HRESULT CompIMPServices::MPRecall(bool flag, IMPClientProgressHandler* progress, unsigned options) {
    IMemAPI* api = memApi();
    if (!api)
        return E_UNEXPECTED;
    return api->MAPI_totalRecall(nullptr, flag, options, progress, nullptr);
}

HRESULT CompIMPServices::MPTranslateErrorCode(int code, unsigned short** text) {
    if (!text || !root())
        return E_UNEXPECTED;
    *text = CreateOLEString(QString::number(code));
    return S_OK;
}

HRESULT CompIMPServices::MPTerminateRecall() {
    if (!root())
        return E_UNEXPECTED;
    if (IMemAPI* api = memApi())
        api->MAPI_cancelRecall();
    return E_ABORT;
}

HRESULT CompIMPServices::MPImageURL(unsigned short** offImage, unsigned short** onImage) {
    const QUrl base = QUrl::fromLocalFile(QDir(moduleLocation()).absolutePath() + QLatin1Char('/'));
    if (onImage)
        *onImage =
            CreateOLEString(base.resolved(QUrl(QStringLiteral("icon_host_on.png"))).toString());
    if (offImage)
        *offImage =
            CreateOLEString(base.resolved(QUrl(QStringLiteral("icon_host_off.png"))).toString());
    return S_OK;
}

HRESULT CompIMPServices::MPRecallFeatureSet(unsigned* first, unsigned short** names,
                                            unsigned* second, bool* offline, unsigned* third) {
    IMemAPI* api = memApi();
    bool answeredWithFailure = false;
    if (api) {
        const HRESULT result = api->MAPI_recallFeatureSet(first, names, second, offline, third);
        if (result >= 0)
            return result;
        answeredWithFailure = true;
    }
    if (names)
        *names = CreateOLEString(QStringLiteral("All;Current"));
    if (second)
        *second = 0;
    if (first)
        *first = 1;
    if (offline)
        *offline = answeredWithFailure && api->MAPI_online() == 0;
    if (third)
        *third = 0;
    return S_OK;
}
