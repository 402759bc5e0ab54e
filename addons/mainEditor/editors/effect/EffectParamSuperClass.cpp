#include "addons/mainEditor/editors/effect/EffectParamSuperClass.h"

#include "addons/mainEditor/editors/effect/EffectCaptions.h"
#include "addons/mainEditor/editors/effect/NamedTravel.h"

#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "genericeditor/IClientServices.h"
#include "widgets/common/ControlBinding.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/text/CLabelDisplay.h"
#include "widgets/text/CTextSlider.h"

#include <QApplication>
#include <QMetaObject>
#include <QStackedWidget>
#include <QTimerEvent>

namespace {

// A burst of type values (the instrument rewrites template and parameters with the type) is
// handled once, after the last.
constexpr int kTypeDelayMs = 10;
constexpr HRESULT kNoEditor = static_cast<HRESULT>(0x80000008);

void setUndoList(QObject* widget, const QString& list) {
    widget->setProperty("undoNamedAddressList", list);
}

} // namespace

EffectParamSuperClass::EffectParamSuperClass(QWidget* parent)
    : CBgFrame_vst_rack_qx(parent, "EffectParamSuperClass") {
    setupUi(this);
    connect(effectType, &QAbstractSlider::valueChanged, this,
            &EffectParamSuperClass::typeChangeRequest);
    CVPopup* popup = effectType;
    connect(effectCategory, &CLabelDisplay::clicked, popup,
            [popup] { QMetaObject::invokeMethod(popup, "openConfirm"); });
    // The panel lies over the add-on area and is shown or hidden by itself. Out of the stack
    // nothing sizes it any more: it takes the whole area, or the stack's other page, the
    // add-on frame, shows through beside its first column of cells.
    effectParamBackground->setParent(this);
    effectParamBackground->setGeometry(stackParamAddOn->geometry());
    effectParamBackground->show();
}

EffectParamSuperClass::~EffectParamSuperClass() {
    stopTypeTimer();
    closeAddOn();
}

void EffectParamSuperClass::initialize(J5VIMemAPI_vst_rack_qx* memAPI) {
    api = memAPI;
    if (!api)
        return;
    api->MAPI_assignServer(this, -1, -1, -1);
    MainEditorIEditorExtensions_vst_rack_qx::setEffectCategoryTypeList(effectType, api, 0);
}

void EffectParamSuperClass::setElement(const QString& block) {
    QStringList parameters;
    for (int i = 0; i < kCells; ++i) {
        const QString address = block + QStringLiteral("/kParameter%1").arg(i + 1);
        effectDialParam[i]->setNamedAddress(address);
        effectTextParam[i]->setNamedAddress(address);
        parameters.append(address);
    }
    const QString list = parameters.join(QLatin1Char(';'));
    const QString type = block + QStringLiteral("/kTypeIndex");
    const QString preset = block + QStringLiteral("/kTemplateNumber");
    effectCategory->setNamedAddress(block + QStringLiteral("/kCategoryIndex"));
    setUndoList(effectCategory, type + QLatin1Char(';') + preset + QLatin1Char(';') + list);
    effectType->setNamedAddress(type);
    setUndoList(effectType, preset + QLatin1Char(';') + list);
    effectPreset->setNamedAddress(preset);
    setUndoList(effectPreset, list);
}

void EffectParamSuperClass::appendAddOn(int type, const QUuid& addOn, int subId) {
    if (!addOns.contains(type))
        addOns.insert(type, qMakePair(addOn, subId));
}

void EffectParamSuperClass::typeChangeRequest() {
    if (!isVisible())
        return;
    if (rebinding) {
        typeChange();
        return;
    }
    stopTypeTimer();
    typeTimer = startTimer(kTypeDelayMs);
}

void EffectParamSuperClass::typeChange() {
    stopTypeTimer();
    if (!api || !isVisible())
        return;
    const auto entry = addOns.constFind(effectType->value());
    QWidget* editor = nullptr;
    HRESULT result = kNoEditor;
    IClientServices* host = api->MAPI_cs();
    if (entry != addOns.constEnd() && host)
        result = host->CS_openEditor(entry->first, entry->second, &editor, nullptr, false);
    if (editor != addOnWidget) {
        closeAddOn();
        addOnWidget = editor;
    }
    if (result == S_OK && addOnWidget) {
        effectParamBackground->hide();
        stackParamAddOn->setCurrentWidget(effectAddOnBackground);
        // Centred in the area; a larger editor is clipped on both sides.
        const QPoint at((stackParamAddOn->width() - addOnWidget->width()) / 2,
                        (stackParamAddOn->height() - addOnWidget->height()) / 2);
        host->CS_reparent(addOnWidget, effectAddOnBackground, at, true);
        assignAddOn();
        return;
    }
    stackParamAddOn->setCurrentIndex(0);
    effectParamBackground->show();
    closeAddOn();
    showCells();
}

void EffectParamSuperClass::showCells() {
    for (int i = 0; i < kCells; ++i) {
        CPopupDial* dial = effectDialParam[i];
        QString name;
        bool inUse = false;
        const HRESULT found =
            api->MAPI_getParamName(dial->element(), dial->param(), dial->channel(), name, &inUse);
        const bool shown = found == S_OK && inUse;
        effectParamBackground->setCellShown(i, shown);
        if (shown) {
            CExpress* title = effectTitleParam[i];
            title->setText(EffectCaptions::fit(name, title->font(), effectParamBackground,
                                               title->geometry().width()));
            dial->process(nullptr, 0, 0);
            // The pointer turns over the values the parameter's names reach, so that the end of
            // its table ("20.0kHz" of a low-pass cutoff) stands at the end of the arc; values
            // past it are kept and show their number with the pointer at the end.
            dial->setTravelMaximum(
                effect_grid::namedTop(dial->minimum(), dial->maximum(), [dial](int value) {
                    return ControlBinding::displayText(*dial, dial->tableId(), value);
                }));
            dial->show();
            dial->updateDial();
            effectTextParam[i]->process(nullptr, 0, 0);
            effectTextParam[i]->show();
        } else {
            effectTitleParam[i]->setText(QString());
            dial->hide();
            effectTextParam[i]->hide();
        }
    }
}

void EffectParamSuperClass::assignAddOn() {
    if (api && addOnWidget)
        api->MAPI_assignServer(addOnWidget, -1, -1, -1);
}

void EffectParamSuperClass::closeAddOn() {
    if (!addOnWidget)
        return;
    QWidget* editor = addOnWidget;
    addOnWidget = nullptr;
    if (editor->hasFocus() || editor->isAncestorOf(QApplication::focusWidget()))
        setFocus(Qt::OtherFocusReason);
    delete editor;
}

void EffectParamSuperClass::stopTypeTimer() {
    if (typeTimer == 0)
        return;
    killTimer(typeTimer);
    typeTimer = 0;
}

void EffectParamSuperClass::showEvent(QShowEvent* event) {
    typeChange();
    CBgFrame_vst_rack_qx::showEvent(event);
}

void EffectParamSuperClass::hideEvent(QHideEvent* event) {
    CBgFrame_vst_rack_qx::hideEvent(event);
    closeAddOn();
}

void EffectParamSuperClass::timerEvent(QTimerEvent* event) {
    if (event->timerId() != typeTimer || typeTimer == 0)
        return;
    stopTypeTimer();
    typeChange();
}
