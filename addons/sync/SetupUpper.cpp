#include "addons/sync/SetupUpper.h"

#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/memapi/PreferenceIds.h"
#include "console/midi/J5VEditorMidiAddress.h"
#include "console/ports/CMidiPortNameManager.h"
#include "console/ports/PortPreferenceIds.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "genericeditor/IClientServices.h"
#include "genericeditor/IPrefsQuery.h"
#include "utilities/addonutils/J5V_Utils.h"
#include "utilities/text/FontFunctions.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/text/CLabelDisplay.h"

#include <QStackedWidget>

namespace {

const QColor kRed(255, 0, 0, 255);
const QColor kTextColor(204, 102, 0, 255);

constexpr int kPageHbus = 0;
constexpr int kPageUsb = 1;
constexpr int kPageUsbDetail = 2;

enum PortType { kUsbMerged = 0, kUsbDetail = 1, kHbus = kAsyncPortType };

bool isIncomplete(const QString& text) {
    return J5VEditorMidi_vst_rack_qx::kIncompletePortRE.match(text).hasMatch();
}

// One synchronisation row: its on switch, direction radios and the arrow it shows.
struct Row {
    COnOffButton* on;
    CRadioButton* pc;
    CRadioButton* qx;
    COnOffButton* toggle;
    CExpress* arrow;
    CLabelDisplay* text;
};

void drawRow(const Row& row, const QPixmap& icon, bool isOn) {
    row.arrow->setBackgroundPixmap(J5V_Utils::extractPixmap(icon, isOn ? 1 : 0, 2));
    row.pc->update();
    row.toggle->update();
    row.qx->update();
}

void toggleRow(const Row& row) {
    if (row.pc->isChecked())
        row.qx->click();
    else
        row.pc->click();
}

} // namespace

SetupUpper::SetupUpper(QWidget* parent, J5VIMemAPI_vst_rack_qx* api) : QFrame(parent), memApi(api) {
    portEnable = true;
    portNameManager = memApi != nullptr ? memApi->MAPI_getMidiPortNameManager() : nullptr;
    setupUi(this);
    NS_Utilities_vst_rack_qx::adjustFont(this);
    if (memApi != nullptr) {
        if (IClientServices* services = memApi->MAPI_cs()) {
            services->CS_updatePortInformation();
            if (portNameManager != nullptr)
                portNameManager->renew();
            memApi->MAPI_setPortsFromPreferences();
        }
    }
    iconRight = QPixmap(QStringLiteral(":/img/kolq_nsw_set_icon_r.png"));
    iconLeft = QPixmap(QStringLiteral(":/img/kolq_nsw_set_icon_l.png"));
    masterIcon = currentIcon = voiceIcon = &iconRight;

    const auto type =
        memApi != nullptr ? memApi->MAPI_getVSTHostType() : VSTHostType::kHostTypeNone;
    connect(btnHBUS, &QAbstractButton::toggled, this, &SetupUpper::updatePortType);
    connect(btnUsbDetail, &QAbstractButton::toggled, this, &SetupUpper::updatePortType);
    connect(btnMaster, &QAbstractButton::toggled, this, &SetupUpper::setMasterOnOff);
    connect(btnCurrent, &QAbstractButton::toggled, this, &SetupUpper::setCurrentOnOff);
    connect(btnVoice, &QAbstractButton::toggled, this, &SetupUpper::setVoiceOnOff);
    connect(btnMasterPC, &QAbstractButton::toggled, this, &SetupUpper::setMasterDirection);
    connect(btnCurrentPC, &QAbstractButton::toggled, this, &SetupUpper::setCurrentDirection);
    connect(btnVoicePC, &QAbstractButton::toggled, this, &SetupUpper::setVoiceDirection);
    connect(btnMasterToggle, &QAbstractButton::pressed, this, &SetupUpper::toggleMasterDirection);
    connect(btnCurrentToggle, &QAbstractButton::pressed, this, &SetupUpper::toggleCurrentDirection);
    connect(btnVoiceToggle, &QAbstractButton::pressed, this, &SetupUpper::toggleVoiceDirection);
    if (type == VSTHostType::kHostTypeStandalone)
        connect(lstKBInpPort, &QAbstractSlider::valueChanged, this, &SetupUpper::dataPortChanged);
    else
        lstKBInpPort->hide();
    for (CVPopup* list :
         {lstHBUSOutPort, lstAsync, lstUSBPort, lstInpPort4, lstOutPort1, lstOutPort4})
        connect(list, &QAbstractSlider::valueChanged, this, &SetupUpper::dataPortChanged);

    if (type == VSTHostType::kHostTypeDAW) {
        setupUpperBackground->setBackgroundPixmap(
            QPixmap(QStringLiteral(":/img/kolq_vst_bak_set_and_sync.png")));
        usbDetailBackground->setBackgroundPixmap(
            QPixmap(QStringLiteral(":/img/kolq_vst_bak_usb_detail.png")));
        usbBackground->setBackgroundPixmap(QPixmap(QStringLiteral(":/img/kolq_vst_bak_usb.png")));
        hBusBackground->setBackgroundPixmap(
            QPixmap(QStringLiteral(":/img/kolq_vst_bak_hbusasync.png")));
        const std::pair<QWidget*, int> moves[] = {
            {portTypeBackground, 25}, {lstHBUSOutPort, 34}, {lstAsync, 76},
            {lstUSBPort, 76},         {lstInpPort4, 76},    {lstOutPort1, 34},
            {lstOutPort4, 76},        {btnUsbDetail, 67},   {lstDeviceNumber, 46}};
        for (const auto& [widget, y] : moves)
            moveToY(widget, y);
        const QRect label = labelUsbDetail->geometry();
        labelUsbDetail->setGeometry(label.translated(0, btnUsbDetail->y() + 4 - label.y()));
    }

    btnUSB->click();
    btnUsbDetail->setChecked(false);
    btnMasterPC->click();
    btnCurrentPC->click();
    btnVoicePC->click();
    lblMessage1->setVisible(false);
    lblMessage2->setVisible(false);
    updatePortType();
    if (memApi != nullptr)
        if (J5VQObject* console = memApi->qself())
            connect(console, &J5VQObject::preferencesRestored, this,
                    &SetupUpper::loadRestoredPreferences);
}

SetupUpper::~SetupUpper() = default;

bool SetupUpper::standalone() const {
    return memApi != nullptr && memApi->MAPI_getVSTHostType() == VSTHostType::kHostTypeStandalone;
}

void SetupUpper::moveToY(QWidget* widget, int y) {
    widget->move(widget->x(), y);
}

QString SetupUpper::entryText(const CVPopup* popup) {
    return popup->labelEntries().value(popup->value());
}

void SetupUpper::updatePortType() {
    if (btnHBUS->isChecked()) {
        stackPortTypeBackground->setCurrentIndex(kPageHbus);
        btnUsbDetail->hide();
        labelUsbDetail->hide();
    } else {
        stackPortTypeBackground->setCurrentIndex(btnUsbDetail->isChecked() ? kPageUsbDetail
                                                                           : kPageUsb);
        btnUsbDetail->show();
        labelUsbDetail->show();
    }
    setUpdatesEnabled(false);
    dataPortChanged();
    setUpdatesEnabled(true);
}

void SetupUpper::portChanged(CVPopup* pVPopup) {
    const bool missing = entryText(pVPopup).contains(QLatin1Char('!'));
    pVPopup->setProperty("foregroundColor", missing ? kRed : kTextColor);
    pVPopup->setText(pVPopup->shownText());
    pVPopup->update();
}

void SetupUpper::dataPortChanged() {
    if (standalone())
        portChanged(lstKBInpPort);
    bool ok = false;
    bool hostWarning = false;
    if (btnHBUS->isChecked()) {
        portChanged(lstHBUSOutPort);
        portChanged(lstAsync);
        ok = lstAsync->value() > 0 && !entryText(lstAsync).contains(QLatin1Char('!'));
    } else if (btnUsbDetail->isChecked()) {
        for (CVPopup* list : {lstInpPort4, lstOutPort1, lstOutPort4})
            portChanged(list);
        hostWarning = entryText(lstInpPort4).contains(QLatin1Char('!')) ||
                      entryText(lstOutPort4).contains(QLatin1Char('!'));
        ok = !hostWarning && lstInpPort4->value() > 0 && lstOutPort4->value() > 0;
    } else {
        portChanged(lstUSBPort);
        hostWarning = isIncomplete(entryText(lstUSBPort));
        ok = !hostWarning && lstUSBPort->value() > 0;
    }
    lblMessage1->setVisible(hostWarning);
    lblMessage2->setVisible(!hostWarning && !ok);
    if (portEnable != ok) {
        portEnable = ok;
        emit updatePortEnable();
    }
}

void SetupUpper::setMasterOnOff(bool isOn) {
    drawRow({btnMaster, btnMasterPC, btnMasterQX, btnMasterToggle, labelMasterDirection,
             textMasterDirection},
            *masterIcon, isOn);
}

void SetupUpper::setCurrentOnOff(bool isOn) {
    drawRow({btnCurrent, btnCurrentPC, btnCurrentQX, btnCurrentToggle, labelCurrentDirection,
             textCurrentDirection},
            *currentIcon, isOn);
}

void SetupUpper::setVoiceOnOff(bool isOn) {
    drawRow(
        {btnVoice, btnVoicePC, btnVoiceQX, btnVoiceToggle, labelVoiceDirection, textVoiceDirection},
        *voiceIcon, isOn);
}

namespace {
QString directionText(bool isPC) {
    return isPC ? QStringLiteral("KORAL-RACK QX > PC") : QStringLiteral("PC > KORAL-RACK QX");
}
} // namespace

void SetupUpper::setMasterDirection(bool isPC) {
    masterIcon = isPC ? &iconLeft : &iconRight;
    textMasterDirection->setText(directionText(isPC));
    setMasterOnOff(btnMaster->isChecked());
}

void SetupUpper::setCurrentDirection(bool isPC) {
    currentIcon = isPC ? &iconLeft : &iconRight;
    textCurrentDirection->setText(directionText(isPC));
    setCurrentOnOff(btnCurrent->isChecked());
}

void SetupUpper::setVoiceDirection(bool isPC) {
    voiceIcon = isPC ? &iconLeft : &iconRight;
    textVoiceDirection->setText(directionText(isPC));
    setVoiceOnOff(btnVoice->isChecked());
}

void SetupUpper::toggleMasterDirection() {
    toggleRow({btnMaster, btnMasterPC, btnMasterQX, btnMasterToggle, labelMasterDirection,
               textMasterDirection});
}

void SetupUpper::toggleCurrentDirection() {
    toggleRow({btnCurrent, btnCurrentPC, btnCurrentQX, btnCurrentToggle, labelCurrentDirection,
               textCurrentDirection});
}

void SetupUpper::toggleVoiceDirection() {
    toggleRow({btnVoice, btnVoicePC, btnVoiceQX, btnVoiceToggle, labelVoiceDirection,
               textVoiceDirection});
}

void SetupUpper::loadPrefsFromMemAPI() {
    IPrefsQuery* prefs = memApi != nullptr ? memApi->MAPI_prefs() : nullptr;
    if (prefs == nullptr) {
        loadPortPrefsFromMemAPI();
        dataPortChanged();
        return;
    }
    const int type = prefs->getProperty(PortPreferenceIds::forHost(standalone()).portType).toInt();
    switch (type) {
    case kHbus:
        btnHBUS->click();
        break;
    case kUsbDetail:
        btnUSB->click();
        btnUsbDetail->setChecked(true);
        break;
    case kUsbMerged:
        btnUSB->click();
        btnUsbDetail->setChecked(false);
        break;
    default:
        return;
    }
    lstDeviceNumber->setValue(prefs->getProperty(kPrefDeviceNumberId).toInt());
    const struct {
        COnOffButton* on;
        CRadioButton* pc;
        CRadioButton* qx;
        int onId;
        int directionId;
    } rows[] = {{btnMaster, btnMasterPC, btnMasterQX, kPrefMasterOn, kPrefMasterDirection},
                {btnCurrent, btnCurrentPC, btnCurrentQX, kPrefCurrentOn, kPrefCurrentDirection},
                {btnVoice, btnVoicePC, btnVoiceQX, kPrefVoiceOn, kPrefVoiceDirection}};
    for (const auto& row : rows) {
        row.on->setChecked(prefs->getProperty(row.onId).toInt() != 0);
        (prefs->getProperty(row.directionId).toInt() != 0 ? row.pc : row.qx)->click();
    }
    btnAutoStart->setChecked(prefs->getProperty(kPrefSyncWhenConnected).toInt() != 0);
    loadPortPrefsFromMemAPI();
    dataPortChanged();
}

bool SetupUpper::savePrefsToMemAPI() {
    IPrefsQuery* prefs = memApi != nullptr ? memApi->MAPI_prefs() : nullptr;
    if (prefs != nullptr) {
        const int type =
            !btnUSB->isChecked() ? kHbus : (btnUsbDetail->isChecked() ? kUsbDetail : kUsbMerged);
        const PortPreferenceIds& ids = PortPreferenceIds::forHost(standalone());
        const bool wasUsb = prefs->getProperty(ids.portType).toInt() != kHbus;
        const QVariant input4 = prefs->getProperty(ids.editorInput);
        const QVariant output4 = prefs->getProperty(ids.editorOutput);
        const QVariant async = prefs->getProperty(ids.asyncDeviceGuid);

        prefs->setProperty(ids.portType, type);
        prefs->setProperty(kPrefDeviceNumberId, lstDeviceNumber->value());
        prefs->setProperty(kPrefCurrentOn, btnCurrent->isChecked());
        prefs->setProperty(kPrefCurrentDirection, btnCurrentPC->isChecked());
        prefs->setProperty(kPrefVoiceOn, btnVoice->isChecked());
        prefs->setProperty(kPrefVoiceDirection, btnVoicePC->isChecked());
        prefs->setProperty(kPrefSyncWhenConnected, btnAutoStart->isChecked());
        prefs->setProperty(kPrefMasterOn, btnMaster->isChecked());
        prefs->setProperty(kPrefMasterDirection, btnMasterPC->isChecked());
        savePortPrefsToMemAPI();

        const bool isUsb = btnUSB->isChecked();
        bool changed = isUsb != wasUsb;
        if (!changed && isUsb)
            changed = prefs->getProperty(ids.editorInput) != input4 ||
                      prefs->getProperty(ids.editorOutput) != output4;
        else if (!changed)
            changed = prefs->getProperty(ids.asyncDeviceGuid) != async;
        if (changed)
            memApi->MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kOnline, 0,
                                     EditorValues::kOnlineNone, memApi->MAPI_dirtyAllFlags(nullptr),
                                     IMemAPI::kPostNotify);
    }
    return memApi != nullptr && memApi->MAPI_setPortsFromPreferences() >= 0;
}

void SetupUpper::loadRestoredPreferences() {
    loadPrefsFromMemAPI();
    emit restoredPreferencesLoaded();
}

void SetupUpper::loadPortPrefsFromMemAPI() {
    IPrefsQuery* prefs = memApi != nullptr ? memApi->MAPI_prefs() : nullptr;
    if (prefs == nullptr)
        return;
    if (standalone())
        loadKbInPortPrefs(prefs);
    loadUSBMergedPrefs(prefs);
    loadUSBDetailPrefs(prefs);
    loadHBUSPortPrefs(prefs);
    loadAsyncPortPrefs(prefs);
}

void SetupUpper::savePortPrefsToMemAPI() {
    IPrefsQuery* prefs = memApi != nullptr ? memApi->MAPI_prefs() : nullptr;
    if (prefs == nullptr)
        return;
    if (standalone())
        saveKbInPortPrefs(prefs);
    if (!btnUSB->isChecked()) {
        saveHBUSPortPrefs(prefs);
        saveAsyncPortPrefs(prefs);
    } else if (btnUsbDetail->isChecked()) {
        saveUSBDetailPrefs(prefs);
    } else {
        saveUSBMergedPrefs(prefs);
    }
}
