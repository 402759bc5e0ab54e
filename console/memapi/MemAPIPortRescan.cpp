// Rescanning the ports and reflecting the MIDI and audio port preferences.
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/maps/EditorValues.h"
#include "console/memapi/MemAPIConstants.h"
#include "console/ports/CMidiPortNameManager.h"
#include "console/ports/PortPreferenceIds.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "genericeditor/IClientServices.h"
#include "genericeditor/IPrefsQuery.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "platform/qtoptserver/TMarshallEvent_vst_rack_qx.h"
#include "utilities/ThreadFunctions.h"
#include "vst/plugin/VstIVstConnect.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>

namespace {

using namespace EditorValues;

// A host names one audio port in more than one way ("Device|Out - 12", "Out 12"): the part
// after the last '|', with a number after " - " read as after a blank.
QString normalisedAudioPort(const QString& identifier) {
    static const QRegularExpression numbered(QStringLiteral(" - ([0-9]+)$"));
    QString name = identifier.section(QLatin1Char('|'), -1);
    name.replace(numbered, QStringLiteral(" \\1"));
    return name;
}

} // namespace

void J5VIMemAPI_vst_rack_qx::MAPI_portRescan() {
    if (NS_Utilities_vst_rack_qx::mainThreadRunning()) {
        // The timer goes with the Qt side, so a rescan never outlives the instance.
        if (m_qself)
            QTimer::singleShot(kPortRescanDelayMs, m_qself, [this] { MAPI_doPortRescan(); });
        return;
    }
    if (QObject* dispatcher = CAppServervst_rack_qx::s_marshallDispatcher)
        QCoreApplication::postEvent(dispatcher,
                                    new TMarshallEvent_vst_rack_qx(m_qself, &portRescan_bridge));
}

void J5VIMemAPI_vst_rack_qx::portRescan_bridge(QObject* object) {
    auto* qtSide = qobject_cast<J5VQObject*>(object);
    if (qtSide && qtSide->deviceMemApi())
        qtSide->deviceMemApi()->MAPI_portRescan();
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_doPortRescan() {
    IPrefsQuery* prefs = MAPI_prefs();
    if (MAPI_closingDown(false) != E_FAIL || !prefs)
        return E_FAIL;
    // The user may have chosen other ports in another instance meanwhile.
    QSettings settings(QSettings::UserScope,
                       QLatin1String(J5VMemAPIConstants::kSettingsOrganisation),
                       QLatin1String(J5VMemAPIConstants::kSettingsApplication));
    prefs->getDefaultPreferences(settings);
    MAPI_reflectionMidiAudioPortPreferences(false);
    if (!MAPI_isEditorPortConnection())
        return S_OK;
    if (m_qself)
        emit m_qself->portReconfigured();
    IClientServices* services = MAPI_cs();
    if (!services)
        return S_OK;
    QWidget* mainWidget = nullptr;
    if (services->CS_mainWidget(&mainWidget) >= 0 && mainWidget)
        MAPI_openSyncDialog(preference(kPrefSyncWhenConnected, 0) != 0, true, true);
    return S_OK;
}

void J5VIMemAPI_vst_rack_qx::MAPI_reflectionMidiAudioPortPreferences(bool autoSet) {
    bool chosen = false;
    if (autoSet) {
        chosen = MAPI_portPrefsAutoSettting();
        // The outputs follow the port type the setting may have changed; that is no edit.
        m_busyEffectBypass = true;
        MAPI_initializeOutputSelect();
        m_busyEffectBypass = false;
    } else if (m_portNameManager) {
        // The manager is read under the API mutex; renewing replaces every list.
        ApiLocker lock(*this);
        m_portNameManager->renew();
    }
    writeEditorValue(kEditFlag, kEditFlagAll, 0, 0);
    writeEditorValue(kEditFlag, kEditFlagMulti, 0, 0);
    // Ports another instance holds are skipped only when a setting was asked for and found no
    // free instrument: the stored ones are then what this instance waits for.
    MAPI_setPortsFromPreferences(autoSet && !chosen);
}

int J5VIMemAPI_vst_rack_qx::getAudioInputPortFromIdentifier(
    const std::vector<VSTiAudioPort::AudioPortInfo>* list, const QString& identifier) const {
    if (!list)
        return -1;
    const std::string exact = identifier.toStdString();
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].identifier == exact)
            return static_cast<int>(i);
    const QString wanted = normalisedAudioPort(identifier);
    if (wanted.isEmpty())
        return -1;
    for (std::size_t i = 0; i < list->size(); ++i)
        if (normalisedAudioPort(QString::fromStdString((*list)[i].identifier)) == wanted)
            return static_cast<int>(i);
    return -1;
}
