#include "vst/vstserver/CVSTObserverManager.h"

#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include <QMutexLocker>
#include <QString>

void CObserverManager::attach(CVSTObserver* observer) {
    if (!observer)
        return;
    QMutexLocker lock(&registryMutex);
    registry.insert(observer->getParamID(), observer);
}

void CObserverManager::detach(CVSTObserver* observer) {
    if (!observer)
        return;
    QMutexLocker lock(&registryMutex);
    registry.remove(observer->getParamID());
}

CVSTObserver* CObserverManager::registered(unsigned id) const {
    QMutexLocker lock(&registryMutex);
    return registry.value(id, nullptr);
}

bool CObserverManager::registryEmpty() const {
    QMutexLocker lock(&registryMutex);
    return registry.isEmpty();
}

CVSTObserverManager::CVSTObserverManager(J5VIMemAPI_vst_rack_qx* memoryApi)
    : memoryApi(memoryApi) {}

void CVSTObserverManager::attach(CVSTObserver* observer) {
    CObserverManager::attach(observer);
}

void CVSTObserverManager::detach(CVSTObserver* observer) {
    CObserverManager::detach(observer);
}

void CVSTObserverManager::clearObserverData() {
    QMutexLocker lock(&registryMutex);
    addressIndex.clear();
}

bool CVSTObserverManager::closingDown() const {
    return memoryApi && memoryApi->MAPI_closingDown(false) == S_OK;
}

CVSTObserver* CVSTObserverManager::searchObserver(unsigned id) const {
    if (registryEmpty() || closingDown())
        return nullptr;
    return registered(id);
}

CVSTObserver* CVSTObserverManager::searchObserver(int element, int index, int channel) const {
    if (registryEmpty() || closingDown())
        return nullptr;
    QMutexLocker lock(&registryMutex);
    const auto byElement = addressIndex.constFind(element);
    if (byElement == addressIndex.cend())
        return nullptr;
    const auto byIndex = byElement->constFind(index);
    if (byIndex == byElement->cend())
        return nullptr;
    const auto byChannel = byIndex->constFind(channel);
    if (byChannel == byIndex->cend())
        return nullptr;
    return registry.value(byChannel.value(), nullptr);
}

void CVSTObserverManager::connectSimpleNotifier() {
    QList<CVSTObserver*> observers;
    {
        QMutexLocker lock(&registryMutex);
        addressIndex.clear();
        observers = registry.values();
        for (CVSTObserver* observer : std::as_const(observers))
            addressIndex[observer->getElement()][observer->getIndex()][observer->getCh()] =
                observer->getParamID();
    }
    // The host learns the editor's values outside the lock: its callbacks may call back in.
    for (CVSTObserver* observer : std::as_const(observers)) {
        const int value = getVSTValue(observer->getParamID());
        observer->setFromVSTParam(value);
        observer->update(value);
    }
}

int CVSTObserverManager::getVSTValue(unsigned id) const {
    return memoryApi ? memoryApi->MAPI_getVSTParam(id, nullptr) : 0;
}

int CVSTObserverManager::getParamMin(unsigned id) const {
    return memoryApi ? memoryApi->MAPI_getVSTParamMin(id, nullptr) : 0;
}

int CVSTObserverManager::getParamMax(unsigned id) const {
    return memoryApi ? memoryApi->MAPI_getVSTParamMax(id, nullptr) : 0;
}

void CVSTObserverManager::getDisplayStringForValue(unsigned id, int value,
                                                   std::string& text) const {
    if (!memoryApi)
        return;
    QString display;
    memoryApi->MAPI_getVSTDisplayStringForValue(id, &display, value);
    const QByteArray bytes = display.toLocal8Bit();
    text.assign(bytes.constData());
}

bool CVSTObserverManager::modeAllows(const CVSTObserver& observer) const {
    const bool voiceMode = memoryApi->MAPI_isVoiceMode();
    const VstIObserver::ParamModeType mode = observer.modeAttribute();
    return mode == VstIObserver::kParamModeBoth ||
           (voiceMode && mode == VstIObserver::kParamModeVoice) ||
           (!voiceMode && mode == VstIObserver::kParamModeMulti);
}

bool CVSTObserverManager::canEditParameter(CVSTObserver* observer) const {
    return memoryApi && observer && modeAllows(*observer);
}

void CVSTObserverManager::setVSTValue(unsigned id, int value) {
    CVSTObserver* observer = searchObserver(id);
    if (!canEditParameter(observer))
        return;
    observer->setFromVSTParam(value);
    memoryApi->MAPI_setVSTParam(id, value);
}

void CVSTObserverManager::keyMouseEventFromEditor(int type, unsigned id) {
    CVSTObserver* observer = searchObserver(id);
    if (!observer)
        return;
    if (type == 2)
        observer->setMouseState(true);
    else if (type == 3)
        observer->setMouseState(false);
}

void CVSTObserverManager::valueChangedNotification(unsigned id) {
    CVSTObserver* observer = searchObserver(id);
    if (!canEditParameter(observer))
        return;
    const int value = memoryApi->MAPI_getVSTParam(id, nullptr);
    if (value == observer->getFromVSTParam())
        return;
    observer->setFromVSTParam(value);
    const unsigned editFlagId = memoryApi->MAPI_getVSTParamID(
        EditorValues::kEditFlag, EditorValues::kEditFlagVst, 0, nullptr);
    if (memoryApi->MAPI_getVSTParam(editFlagId, nullptr) != 0)
        observer->editUpdate(value);
    else
        observer->update(value);
}
