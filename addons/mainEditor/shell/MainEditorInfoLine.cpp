// The information line below the trees: the parameter under the mouse with its value, the text
// a view registered for a control without a parameter, or the idle message (empty, or the name
// of the running compare). An undo or redo report holds the line while its timer runs.
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "widgets/text/CLabelDisplay.h"

#include <QTimer>

#include <array>
#include <utility>

using W = MainEditorIEditorExtensions;

namespace {

constexpr short kVoiceCommonElement = 59;
constexpr int kControllerSets = 6;
constexpr short kFirstSetSource = 36;
constexpr short kFirstSetDestination = 37;
constexpr short kSetStride = 3;

// The assignable controllers and the source value a controller set names each by.
struct Assignable {
    short element;
    short param;
    int source;
};
constexpr std::array<Assignable, 4> kAssignables = {
    {{14, 1, 10}, {14, 2, 11}, {37, 27, 7}, {37, 28, 8}}};

short sourceParam(int set) {
    return static_cast<short>(kFirstSetSource + kSetStride * set);
}

short destinationParam(int set) {
    return static_cast<short>(kFirstSetDestination + kSetStride * set);
}

} // namespace

void W::showInfoText(const QString& text) {
    if (!tree)
        return;
    // Not searched for: the line is told to hide while the pane's trees are being destroyed,
    // when a search would walk their half-emptied child lists.
    if (CLabelDisplay* info = tree->infoLine())
        info->setText(text);
}

QString W::describeParam(short element, short param, short channel, QString& lastPath) const {
    QString text;
    QString path;
    api->MAPI_getParamPath(element, param, channel, path);
    if (path != lastPath) {
        if (!path.isEmpty())
            text += path + QLatin1Char('\n');
        lastPath = path;
    }
    QString name;
    api->MAPI_getParamName(element, param, channel, name, nullptr);
    if (!name.isEmpty())
        text += name + QLatin1Char('\n');
    const int value = api->MAPI_getIndParam(element, param, channel, false, nullptr);
    QString shown;
    api->MAPI_getDisplayStringForValue(channel, 0, &shown, nullptr, value, 0, element, param);
    text += QStringLiteral("  ") + shown + QLatin1Char('\n');
    return text;
}

// The notifiers are the window's children, and the line is often cleared while Qt walks a copy
// of those (a hovered control that leaves as the window hides): one deleted at once would be a
// dangling entry of that walk. Silenced now, they go when the event loop runs next.
void W::clearInfoNotifiers() {
    for (QList<CSimpleNotifier*>* notifiers : {&valueNotifiers, &controllerSetNotifiers}) {
        for (CSimpleNotifier* notifier : std::as_const(*notifiers)) {
            notifier->blockSignals(true);
            notifier->deleteLater();
        }
        notifiers->clear();
    }
    infoSource = 0;
}

void W::hideInfo() {
    shownMessage.clear();
    clearInfoNotifiers();
    if (!(infoTimer && infoTimer->isActive()))
        showInfoText(idleMessage);
    infoProxy = nullptr;
}

void W::showInfoParam(TMemProxy* proxy) {
    hideInfo();
    infoProxy = proxy;
    updateInfo(true);
}

void W::showInfoMessage(const QString& message) {
    hideInfo();
    shownMessage = message;
    updateInfo(false);
}

void W::appendInfoMessageList(TMemProxy_vst_rack_qx* proxy, const QString& text) {
    if (!proxy)
        return;
    infoMessages.insert(proxy, text);
    if (proxy == infoProxy) {
        hideInfo();
        infoProxy = proxy;
        updateInfo(true);
    }
}

void W::removeInfoMessageList(TMemProxy_vst_rack_qx* proxy) {
    if (!infoMessages.contains(proxy))
        return;
    if (proxy == infoProxy)
        hideInfo();
    infoMessages.remove(proxy);
}

void W::setInfoHideMessage(const QString& message) {
    idleMessage = message;
    if (!(infoTimer && infoTimer->isActive()) && shownMessage.isEmpty() && valueNotifiers.isEmpty())
        showInfoText(idleMessage);
}

int W::assignableSource() const {
    const QList<IMemAPI::TSingleAddress*> own = infoProxy->getAddressList();
    if (own.isEmpty())
        return 0;
    for (const Assignable& knob : kAssignables)
        if (own.first()->element == knob.element && own.first()->param == knob.param)
            return knob.source;
    return 0;
}

QString W::targetLines() const {
    const int source = infoSource;
    if (source == 0)
        return {};
    const short channel = static_cast<short>(comparedVoicePart());
    QStringList targets;
    for (int set = 0; set < kControllerSets; ++set) {
        if (api->MAPI_getIndParam(kVoiceCommonElement, sourceParam(set), channel, false, nullptr) !=
            source)
            continue;
        const short param = destinationParam(set);
        const int destination =
            api->MAPI_getIndParam(kVoiceCommonElement, param, channel, false, nullptr);
        QString shown;
        if (destination > 0 &&
            api->MAPI_getDisplayStringForValue(channel, 0, &shown, nullptr, destination, 0,
                                               kVoiceCommonElement, param) == S_OK &&
            !shown.isEmpty())
            targets << shown;
    }
    if (targets.isEmpty())
        return {};
    // Two targets share a line.
    QString text = QStringLiteral("Target");
    for (qsizetype i = 0; i < targets.size(); ++i) {
        if (i % 2 == 0)
            text += QLatin1Char('\n');
        text += QStringLiteral("  ") + targets.at(i);
    }
    return text + QLatin1Char('\n');
}

void W::updateInfo(bool updateParam) {
    if (infoTimer && infoTimer->isActive())
        return;
    if (!shownMessage.isEmpty()) {
        showInfoText(shownMessage);
        return;
    }
    if (infoProxy == nullptr || api == nullptr) {
        showInfoText(idleMessage);
        return;
    }
    if (const auto found = infoMessages.constFind(infoProxy); found != infoMessages.constEnd()) {
        shownMessage = found.value();
        showInfoText(shownMessage);
        return;
    }
    if (updateParam) {
        clearInfoNotifiers();
        for (const IMemAPI::TSingleAddress* address : infoProxy->getAddressList())
            valueNotifiers << CSimpleNotifier::Create(*api, this, address, address->channel,
                                                      "1updateInfo()");
        infoSource = valueNotifiers.isEmpty() ? 0 : assignableSource();
        if (infoSource != 0) {
            const int channel = comparedVoicePart();
            for (const char* kind : {"Source", "Destination"})
                for (int set = 1; set <= kControllerSets; ++set)
                    controllerSetNotifiers << CSimpleNotifier::Create(
                        *api, this,
                        QStringLiteral("FEkVoiceCommonParam8/kControllerSet%1%2")
                            .arg(set)
                            .arg(QLatin1String(kind)),
                        channel, "1updateInfo()");
        }
    }
    if (valueNotifiers.isEmpty()) {
        showInfoText(idleMessage);
        return;
    }
    QString text;
    QString lastPath;
    for (CSimpleNotifier* notifier : valueNotifiers) {
        const QList<IMemAPI::TSingleAddress*> address = notifier->getAddressList();
        if (!address.isEmpty())
            text += describeParam(address.first()->element, address.first()->param,
                                  address.first()->channel, lastPath);
    }
    showInfoText(text + targetLines());
}
