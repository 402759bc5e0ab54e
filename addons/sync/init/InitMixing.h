#pragma once

#include "addons/common/EnterFrameAnimation.h"
#include "addons/sync/init/InitMixingForm.h"

#include <QFrame>
#include <QHash>

#include <array>

class J5VIMemAPI_vst_rack_qx;

// Initialises the current mixing: to the normal or GM start values for the chosen parts, master
// and hBus audio-input part, or wholly from one of the initial multi templates, optionally with
// the initialised parts routed to the hBus outputs. Start runs it and closes; Close and Escape
// change nothing.
class InitMixing : public QFrame, public Ui::initMixing {
    Q_OBJECT

public:
    static constexpr int kParts = 16;
    // The template popup's first two entries; the initial templates follow.
    static constexpr int kNormal = 0;
    static constexpr int kGM = 1;
    static constexpr int kHBusOutput = 1;

    // The choices the add-on keeps from one opening to the next.
    struct KeepState {
        std::int32_t templateIndex = 0;
        std::int32_t outputIndex = 0;
        bool master = false;
        std::array<bool, kParts> parts{};
        bool hbus = false;
    };

    explicit InitMixing(QWidget* parent);

    // Lists the initial templates and takes over the editor's mixer selection and the loaded
    // choices. Does nothing without a memory API.
    void initialize();
    void terminate() {}
    void allOnOff(bool on);
    // An automatic preselection the user never touched is not kept: the loaded switches are.
    void saveState(KeepState& state) const;
    // Shown by initialize.
    void loadState(const KeepState& state);
    bool isSelectPatternTemplate() const;

    // The template number behind a template popup index (2 and up).
    const QHash<int, unsigned int>& templateNumberMap() const { return templateNumbers; }
    bool preselected() const { return partPreselected; }
    const EnterFrameAnimation& enterAnimation() const { return enterGlow; }
    int enterTimerId = 0;

public slots:
    // Start, Return and Enter; nothing while Start is hidden.
    virtual void accept();
    void allClicked() { allOnOff(true); }
    void clearClicked() { allOnOff(false); }
    void buttonChanged();
    void changedInitializeTemplate();

public:
    virtual J5VIMemAPI_vst_rack_qx* memapi() = 0;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    bool partPreselected = false;
    QHash<int, unsigned int> templateNumbers;
    KeepState loadedState;
    bool stateLoaded = false;
    EnterFrameAnimation enterGlow;
};
