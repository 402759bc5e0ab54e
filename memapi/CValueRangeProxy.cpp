#include "memapi/CValueRangeProxy.h"

#include <algorithm>

CValueRangeProxy::CValueRangeProxy(QObject* parent, const char* name)
    : CSimpleNotifier(parent, name) {}

void CValueRangeProxy::connectMemAPI() {
    CSimpleNotifier::connectMemAPI();
    if (!memAPIReady() || !memApi || rangeSet)
        return;
    low = memApi->MAPI_getIndParamMin(element(), param(), 0, nullptr);
    high = memApi->MAPI_getIndParamMax(element(), param(), 0, nullptr);
}

int CValueRangeProxy::clipWithinRange(int value) const {
    return std::min(std::max(value, low), high);
}

bool CValueRangeProxy::inActiveMode() const {
    return active;
}

void CValueRangeProxy::enableActiveMode() {
    active = true;
}

void CValueRangeProxy::disableActiveMode() {
    active = false;
}

void CValueRangeProxy::incValue() {
    const int current = getValue();
    if (current < high)
        setValue(current + 1);
}

void CValueRangeProxy::decValue() {
    const int current = getValue();
    if (current > low)
        setValue(current - 1);
}

void CValueRangeProxy::setRange(int l, int r) {
    low = l;
    high = r - 1;
    rangeSet = true;
}
