#include "addons/sync/Setup.h"

#include "addons/common/DialogShortcut.h"
#include "addons/sync/EditorPreferenceIds.h"
#include "addons/sync/SetupUpper.h"
#include "addons/sync/SyncFormStyles.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/memapi/UserPreferences.h"
#include "genericeditor/IPrefsQuery.h"
#include "utilities/ThreadFunctions.h"
#include "utilities/editors/LeavingControl.h"
#include "utilities/text/FontFunctions.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/text/CTextSlider.h"

#include <QTimerEvent>
#include <algorithm>

namespace {

// The start-up modes as the preference holds them.
constexpr int kVoiceMode = 0;
constexpr int kMultiMode = 5;

// A widget limits what it is given to its range (a stored value may be anything).
void setLimited(QAbstractSlider* slider, int value) {
    slider->setValue(std::clamp(value, slider->minimum(), slider->maximum()));
}

} // namespace

Setup::Setup(QWidget* parent)
    : QFrame(parent), enterGlow(QPixmap(QStringLiteral(":/img/kolq_bak_enter.png"))) {
    setupUi(this);
    connect(btnClose, &QAbstractButton::clicked, this, &QWidget::close);
    connect(btnCancel, &QAbstractButton::clicked, this, &QWidget::close);
    // They leave without applying: a value being typed is dropped, not sent.
    for (QWidget* leave : {static_cast<QWidget*>(btnClose), static_cast<QWidget*>(btnCancel)})
        NS_Utilities_vst_rack_qx::markLeavingControl(leave);
    connect(btnOK, &QAbstractButton::clicked, this, &Setup::accept);
    NS_Utilities_vst_rack_qx::adjustFont(this);
    txtVelocity->setRange(1, 127);
    txtVelocity->setValue(1);
    installShortcut(this, QStringLiteral("Escape"), &Setup::cancel);
    installShortcut(this, QStringLiteral("Return"), &Setup::enter);
    installShortcut(this, QStringLiteral("Enter"), &Setup::enter);
    enterTimerId = startTimer(EnterFrameAnimation::kIntervalMs);
}

Setup::~Setup() = default;

void Setup::initialize() {
    if (!NS_Utilities_vst_rack_qx::mainThreadRunning())
        return;
    upperPanel = new SetupUpper(this, memapi());
    upperPanel->move(225, 81);
    upperPanel->show();
    loadPrefsFromMemAPI();
    upperPanel->loadPrefsFromMemAPI();
}

void Setup::loadPrefsFromMemAPI() {
    IPrefsQuery* prefs = memapi() != nullptr ? memapi()->MAPI_prefs() : nullptr;
    if (prefs == nullptr)
        return;
    btnKnobGuid->setChecked(prefs->getProperty(EditorPreferenceIds::kKnobGuide).toInt() != 0);
    setLimited(lstKnobMouseControl, prefs->getProperty(EditorPreferenceIds::kKnobMouse).toInt());
    setLimited(lstSliderMouseControl,
               prefs->getProperty(EditorPreferenceIds::kSliderMouse).toInt());
    setLimited(lstIncDecAction, prefs->getProperty(EditorPreferenceIds::kIncDec).toInt());
    (prefs->getProperty(EditorPreferenceIds::kFixedVelocity).toInt() != 0 ? btnVelocityFix
                                                                          : btnVelocityFree)
        ->click();
    setLimited(txtVelocity, prefs->getProperty(EditorPreferenceIds::kVelocity).toInt());
    lstStartupMode->setValue(
        prefs->getProperty(EditorPreferenceIds::kStartupMode).toInt() != 0 ? 1 : 0);
}

void Setup::savePrefsToMemAPI() {
    IPrefsQuery* prefs = memapi() != nullptr ? memapi()->MAPI_prefs() : nullptr;
    if (prefs == nullptr)
        return;
    prefs->setProperty(EditorPreferenceIds::kKnobGuide, btnKnobGuid->isChecked());
    prefs->setProperty(EditorPreferenceIds::kKnobMouse, lstKnobMouseControl->value());
    prefs->setProperty(EditorPreferenceIds::kSliderMouse, lstSliderMouseControl->value());
    prefs->setProperty(EditorPreferenceIds::kIncDec, lstIncDecAction->value());
    prefs->setProperty(EditorPreferenceIds::kFixedVelocity, btnVelocityFix->isChecked());
    prefs->setProperty(EditorPreferenceIds::kVelocity, txtVelocity->value());
    prefs->setProperty(EditorPreferenceIds::kStartupMode,
                       lstStartupMode->value() != 0 ? kMultiMode : kVoiceMode);
}

void Setup::accept() {
    savePrefsToMemAPI();
    if (upperPanel != nullptr)
        upperPanel->savePrefsToMemAPI();
    J5VIMemAPI_vst_rack_qx* api = memapi();
    UserPreferences::write(api != nullptr ? api->MAPI_prefs() : nullptr);
    if (api != nullptr)
        api->MAPI_changeLatencyTrigger();
    close();
}

void Setup::enter() {
    if (txtVelocity->isEditing())
        txtVelocity->acceptEditing();
    else
        btnOK->click();
}

void Setup::cancel() {
    if (txtVelocity->isEditing())
        txtVelocity->abortEditing();
    else
        btnCancel->click();
}

void Setup::timerEvent(QTimerEvent* event) {
    if (!glowEnterFrame(event, enterTimerId, enterGlow, frameEnter))
        QFrame::timerEvent(event);
}
