#pragma once

#include "addons/common/EnterFrameAnimation.h"
#include "addons/sync/SetupForm.h"

#include <QFrame>

class J5VIMemAPI_vst_rack_qx;
class SetupUpper;

// The editor's preferences page: how knobs and sliders follow the mouse, the increment and
// decrement directions, the knob guide, the keyboard's fixed velocity and the start-up mode,
// under the port and sync-direction panel. OK stores everything and writes the whole store into
// the user's settings; Cancel, Close and Escape store nothing. A host state restored while the
// dialog is open shows in the panel (it loads itself again), so OK applies the project's rows
// and ports, with whatever the musician changes after.
class Setup : public QFrame, public Ui::setup {
    Q_OBJECT

public:
    explicit Setup(QWidget* parent);
    ~Setup() override;

    // Builds and loads the panel and the dialog's own values (on the GUI thread only).
    void initialize();
    void terminate() {}
    void loadPrefsFromMemAPI();
    void savePrefsToMemAPI();

    SetupUpper* upperPanel = nullptr;

    const EnterFrameAnimation& enterAnimation() const { return enterGlow; }
    int enterTimerId = 0;

public slots:
    virtual void accept();
    // Return and Enter: ends the velocity typing if it runs, else OK.
    void enter();
    // Escape: abandons the velocity typing if it runs, else Cancel.
    void cancel();

public:
    virtual J5VIMemAPI_vst_rack_qx* memapi() = 0;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    EnterFrameAnimation enterGlow;
};
