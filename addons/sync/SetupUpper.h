#pragma once

#include "addons/sync/SetupUpperForm.h"

#include <QFrame>
#include <QPixmap>
#include <QStringList>
#include <QUuid>

#include <cstdint>

class CMidiPortNameManager;
class IPrefsQuery;
class J5VIMemAPI_vst_rack_qx;

// The panel in which the user chooses how the editor reaches the instrument (merged USB, the
// USB ports one by one, or hBus with the asynchronous port), the device number, and what the
// automatic synchronisation moves in which direction. It loads and saves its choices in the
// memory API's preferences, the standalone host and the other hosts under their own ids, and
// tells its owner through updatePortEnable() when the chosen connection becomes usable or stops
// being so. A host state restored while the panel is shown brings rows and ports of its own: the
// panel loads them again, so that whatever its owner applies or starts with is what the musician
// sees, never what the panel read before the restore; its owner hears of it through
// restoredPreferencesLoaded().
class SetupUpper : public QFrame, public Ui::setupUpper {
    Q_OBJECT

public:
    SetupUpper(QWidget* parent, J5VIMemAPI_vst_rack_qx* memApi);
    ~SetupUpper() override;

    // Every control from the preferences, then validates. A stored port type other than 0, 1
    // and 2 stops the load there, without validating.
    void loadPrefsFromMemAPI();
    // Every control into the preferences; takes the editor offline when the connection changed
    // and re-opens the ports. True when the ports opened.
    bool savePrefsToMemAPI();
    void loadPortPrefsFromMemAPI();
    void savePortPrefsToMemAPI();

    // The chosen port type has its needed ports assigned and none of them is missing.
    bool portEnable = true;

    // The per-kind port choices (each a load and a save of its popups).
    void loadKbInPortPrefs(IPrefsQuery* prefs);
    void loadUSBMergedPrefs(IPrefsQuery* prefs);
    void loadUSBDetailPrefs(IPrefsQuery* prefs);
    void loadHBUSPortPrefs(IPrefsQuery* prefs);
    void loadAsyncPortPrefs(IPrefsQuery* prefs);
    void saveKbInPortPrefs(IPrefsQuery* prefs);
    void saveUSBMergedPrefs(IPrefsQuery* prefs);
    void saveUSBDetailPrefs(IPrefsQuery* prefs);
    void saveHBUSPortPrefs(IPrefsQuery* prefs);
    void saveAsyncPortPrefs(IPrefsQuery* prefs);

    // Entry index of a stored port in its popup's list: 0 for "Not Assigned" (a null identity),
    // -1 when it is not present.
    int getDefaultPortIndex(const QUuid& guid, const QString& name, bool output);
    int getDefaultUSBPortIndex(const QUuid& guid, const QString& name, bool output);
    int getDefaultHBUSPortIndex(const QUuid& guid, const QString& name, bool output);
    int getDefaultUSBVSTOutPortIndex(const QString& identifier, const QString& name);
    int getDefaultHBUSVSTOutPortIndex(const QString& identifier, const QString& name);
    int getDefaultAsyncPortIndex(unsigned long long deviceGuid, unsigned int portId);

    // The entry a popup shows as chosen (its label at its value).
    static QString entryText(const CVPopup* popup);

signals:
    void updatePortEnable();
    // The panel shows the preferences a host state brought.
    void restoredPreferencesLoaded();

public slots:
    void updatePortType();
    void setMasterOnOff(bool isOn);
    void setCurrentOnOff(bool isOn);
    void setVoiceOnOff(bool isOn);
    void setMasterDirection(bool isPC);
    void setCurrentDirection(bool isPC);
    void setVoiceDirection(bool isPC);
    void toggleMasterDirection();
    void toggleCurrentDirection();
    void toggleVoiceDirection();
    void portChanged(CVPopup* pVPopup);
    void dataPortChanged();

private:
    // On the console's preferencesRestored(): every control from the restored preferences.
    void loadRestoredPreferences();
    bool standalone() const;
    void moveToY(QWidget* widget, int y);
    // Gives a popup its entries and chooses index, appending remembered when index is -1.
    static void choose(CVPopup* popup, QStringList entries, int index, const QString& remembered,
                       bool rememberedEmpty);
    void loadGuidPort(IPrefsQuery* prefs, CVPopup* popup, const QStringList& entries, int guidId,
                      int nameId, bool output,
                      int (SetupUpper::*rule)(const QUuid&, const QString&, bool));
    void loadIdentifierPort(IPrefsQuery* prefs, CVPopup* popup, const QStringList& entries,
                            int identifierId, int nameId,
                            int (SetupUpper::*rule)(const QString&, const QString&));

    J5VIMemAPI_vst_rack_qx* memApi;
    QPixmap iconRight;
    QPixmap iconLeft;
    const QPixmap* masterIcon;
    const QPixmap* currentIcon;
    const QPixmap* voiceIcon;
    CMidiPortNameManager* portNameManager = nullptr;
};
