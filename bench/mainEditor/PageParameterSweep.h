#pragma once

#include "memapi/IMemAPI.h"
#include "memapi/TMemProxy_vst_rack_qx.h"

#include <QLatin1String>
#include <QObject>

#include <vector>

// The parameter views of a page whose named address begins with prefix ("FC" for the bound
// element, "FE" for the bound part).
inline std::vector<const TMemProxy_vst_rack_qx*> pageProxies(const QObject& page,
                                                             QLatin1String prefix) {
    std::vector<const TMemProxy_vst_rack_qx*> proxies;
    for (QObject* o : page.findChildren<QObject*>())
        if (auto* proxy = dynamic_cast<const TMemProxy_vst_rack_qx*>(o);
            proxy && proxy->namedAddress().startsWith(prefix))
            proxies.push_back(proxy);
    return proxies;
}

// Writes every proxy's parameter to its lowest or highest value with notification, as a
// received voice brings a whole block of changes.
inline void writeRangeEnds(IMemAPI& api, const std::vector<const TMemProxy_vst_rack_qx*>& proxies,
                           bool highest) {
    for (const TMemProxy_vst_rack_qx* p : proxies) {
        const int low = api.MAPI_getIndParamMin(p->element(), p->param(), p->channel(), nullptr);
        const int high = api.MAPI_getIndParamMax(p->element(), p->param(), p->channel(), nullptr);
        api.MAPI_setIndParam(p->element(), p->param(), p->channel(), highest ? high : low, ~0u,
                             IMemAPI::kPostNotify);
    }
}
