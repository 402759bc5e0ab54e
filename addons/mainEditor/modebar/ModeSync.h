#pragma once

#include "addons/mainEditor/shell/MainEditorWindowFwd.h"

#include <QFrame>
#include <QPointer>

class CBgFrame;
class COnOffButton;
class CRadioButton;
class CSimpleNotifier;
class J5VIMemAPI_vst_rack_qx;
class QLabel;
class QPixmap;

namespace Ui {
// The form of the bar: the two mode buttons on their background and the online button.
class ModeSync {
public:
    void setupUi(QFrame* bar);

    CBgFrame* bgMode = nullptr;
    CRadioButton* btnVoice = nullptr;
    CRadioButton* btnMulti = nullptr;
    CBgFrame* bgOnline = nullptr;
    COnOffButton* btnOnline = nullptr;
};
} // namespace Ui

// The bar above the mixers that switches between voice and multi mode and shows and changes
// the online state. A click on the online button goes offline when online, and otherwise asks
// the memory API for the synchronisation dialog; while that request waits, the lighter band
// shows. During a compare a translucent cover in the compare colour swallows every click.
class ModeSync : public QFrame, public Ui::ModeSync {
    Q_OBJECT

public:
    // The numbered preference that starts a synchronisation by itself.
    static constexpr int kAutoSyncPreference = 566;
    static constexpr int kBandCount = 4;
    static constexpr int kPendingBand = 3;

    ModeSync(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* mainWindow);
    ~ModeSync() override;

    void initialize(J5VIMemAPI_vst_rack_qx* api);
    J5VIMemAPI_vst_rack_qx* memapi() const { return api; }
    // The band of the online picture shown: 0 to 2 by the online state, 3 while pending.
    int shownBand() const { return band; }
    bool isPending() const { return pending; }
    const QLabel* compareCover() const { return overlay; }

public slots:
    void compareMode(bool on);
    void onlineClicked();
    void onlineChanged(int online);
    void syncCompleted();

private:
    void connectSyncEnd(bool connect);
    void drawOnline();

    MainEditorIEditorExtensions_vst_rack_qx* window = nullptr;
    J5VIMemAPI_vst_rack_qx* api = nullptr;
    int onlineState = 0;
    bool pending = false;
    int band = -1;
    QPointer<CSimpleNotifier> onlineNotifier;
    QPixmap* onlineImage = nullptr;
    QLabel* overlay = nullptr;
};
