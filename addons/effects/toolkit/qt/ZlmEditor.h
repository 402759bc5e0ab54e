#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include <QString>
#include <QWidget>

#include "addons/effects/toolkit/common/YPoint.h"
#include "addons/effects/toolkit/qt/Ui_ZlmEditor.h"
#include "addons/effects/toolkit/qt/YJ5VEventImp.h"
#include "addons/effects/toolkit/qt/YJ5VWrapper.h"

class CMeterNotifier;
class CSimpleNotifier;
class IMemAPI;
class J5VIMemAPI_vst_rack_qx;
class YEffect;
class YEvent;
class YGuiEditor;
class YJ5VOnscreenCanvasImp;
class YJ5VParameterStorage;

// The Qt widget one effect editor of the toolkit lives in. It turns Qt's input, timer and paint
// events into the layout editor's calls, and connects the effect's sixteen instrument
// parameters and its level meter to the memory API through the notifiers its window binding
// gives it: an edit of a bound parameter becomes one undo step per gesture and a write of the
// memory API; the instrument's values come back through the notifiers into the effect, whose
// controls show them at the next idle pass (every 30 ms).
//
// A subclass builds its effect, storage and layout in its constructor (handing them to the
// wrapper and to setToolkit, then calling hpxInit) and calls hpxTerm in its destructor.
class ZlmEditor : public QWidget, public Ui::ZlmEditor {
    Q_OBJECT

public:
    // The instrument's parameter block a window edits.
    enum EAssignBlock {
        kVoiceInsertion = 0,
        kChorus = 1,
        kReverb = 2,
        kAdInsertion = 3,
        kMaster = 4,
    };
    static constexpr int kBoundParameters = 16;
    static constexpr int kTickMs = 30;

    ZlmEditor(QWidget* parent, const char* name, Qt::WindowFlags flags, EAssignBlock block);
    ~ZlmEditor() override;

    virtual void hpxInit(int width, int height);
    virtual void hpxTerm();
    // Keeps the API only as the device memory API (null for any other kind).
    virtual void setMemAPI(IMemAPI* api);
    // Index 0..15; the notifier's range becomes the parameter's when it differs.
    virtual void setParameterNotifier(int index, CSimpleNotifier* notifier);
    // The meter runs while the widget is shown.
    virtual void setMeterNotifier(CMeterNotifier* notifier);
    // An edit of memory-API index 0..15 in the instrument's units: one undo step per run of
    // edits on one parameter, then the write.
    virtual void parameterNotifier(int index, int value);
    // The instrument's value of memory-API index 0..15.
    virtual void parameterChanged(int index, int value);
    // Shows the information of the bound control under the pointer (or being dragged), or
    // hides what is shown.
    virtual void parameterInfoChanged(bool show);
    // A 7-bit meter level as 0..1.
    virtual float J5VMeterToHPXMeter(int value);

    static std::int64_t J5VKnobModeToHPXDialEditMode(int mode);
    static std::int64_t J5VSliderModeToHPXSliderEditMode(int mode);
    // The end of a key or wheel run that starts at time (ms).
    static std::uint64_t UndoNextTime(std::uint64_t time);
    // The toolkit key code of a Qt key; 0 for keys the toolkit does not know.
    static std::int64_t toolkitKeyCode(int qtKey);

    // The window's binding to its block: the memory API, a notifier for each of the sixteen
    // parameters "<parameterBlock>/kParameter1" to "16" and, when meterAddress is given, the
    // block's meter notifier (made when the window is shown, since a meter asks the instrument
    // as soon as it exists). The API the widget holds already changes nothing; another one
    // replaces the notifiers of the first (which would otherwise keep writing beside the new).
    // A block the instrument's vocabulary does not know binds nothing: the window keeps the
    // API, makes no notifier or meter, is disabled and names the block in unknownBlock.
    void bindPlacement(IMemAPI* api, const char* parameterBlock, const char* meterAddress);
    // Whether the API resolves the block's first parameter address.
    static bool blockKnown(IMemAPI& api, const char* parameterBlock);
    // The parameter block of the last binding when the API did not know it; empty otherwise.
    const QString& unknownBlock() const { return unknownBlock_; }

    J5VIMemAPI_vst_rack_qx* memapi() const { return memApi_; }
    CMeterNotifier* meterNotifier() const { return meter_; }
    CSimpleNotifier* notifier(int index) const;
    // Whether memory-API index is a parameter of the block's current effect type: an index the
    // type leaves unused has no range. True while the index is unbound, when nothing is known.
    bool parameterInUse(int index) const;
    YEffect* effect() const { return effect_; }
    YJ5VParameterStorage* storage() const { return storage_; }
    YGuiEditor* guiEditor() const { return editor_; }
    YJ5VWrapper& wrapper() { return wrapper_; }
    // The clock the events are stamped with; the widget's own unless one is given (not owned).
    void setClock(const YJ5VClock* clock) { clock_ = clock != nullptr ? clock : &ownClock_; }
    // The id of the 30 ms timer (0 before hpxInit).
    int tickTimerId() const { return tickTimer_; }

    void setVisible(bool visible) override;

signals:
    void startMeter();
    void stopMeter();

public slots:
    virtual void languageChange();
    virtual void parameter1Changed(int value) { parameterChanged(0, value); }
    virtual void parameter2Changed(int value) { parameterChanged(1, value); }
    virtual void parameter3Changed(int value) { parameterChanged(2, value); }
    virtual void parameter4Changed(int value) { parameterChanged(3, value); }
    virtual void parameter5Changed(int value) { parameterChanged(4, value); }
    virtual void parameter6Changed(int value) { parameterChanged(5, value); }
    virtual void parameter7Changed(int value) { parameterChanged(6, value); }
    virtual void parameter8Changed(int value) { parameterChanged(7, value); }
    virtual void parameter9Changed(int value) { parameterChanged(8, value); }
    virtual void parameter10Changed(int value) { parameterChanged(9, value); }
    virtual void parameter11Changed(int value) { parameterChanged(10, value); }
    virtual void parameter12Changed(int value) { parameterChanged(11, value); }
    virtual void parameter13Changed(int value) { parameterChanged(12, value); }
    virtual void parameter14Changed(int value) { parameterChanged(13, value); }
    virtual void parameter15Changed(int value) { parameterChanged(14, value); }
    virtual void parameter16Changed(int value) { parameterChanged(15, value); }
    virtual void meterChanged(int value);

protected:
    // What a subclass constructor built, the same objects it handed the wrapper.
    void setToolkit(YEffect* effect, YJ5VParameterStorage* storage, YGuiEditor* editor);
    // The last steps of a subclass constructor: opens the layout at the panel's origin, keeps
    // the three objects (setToolkit) and runs hpxInit at the layout's size.
    void openToolkit(YEffect* effect, YJ5VParameterStorage* storage, YGuiEditor* editor);

    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // One toolkit event at the pointer state the handler recorded.
    class ToolkitEvent;

    YPoint cursorPosition() const;
    void takeModifiers(Qt::KeyboardModifiers modifiers);
    void takeMouse(QMouseEvent* event, std::int64_t buttons);
    void sendKey(QKeyEvent* event, bool down);
    // The next edit starts a new undo step.
    void closeUndoRun();
    // The key and wheel runs: a run ends when its deadline has passed.
    void extendUndoRun(std::uint64_t time);
    void updateEditModes();
    // A Control-click on a bound control resets its parameter; true when it did.
    bool resetToDefault(const YPoint& where, Qt::MouseButton button);
    void updateWhenAsked();
    int boundIndexOf(const class YPane* pane) const;
    void showInformation(int index);
    void hideInformation();
    void dropBindings();
    void createMeter();

    YJ5VOnscreenCanvasImp* canvas_ = nullptr;
    bool pointerInside_ = false;
    YJ5VElapsedClock ownClock_;
    const YJ5VClock* clock_ = &ownClock_;
    YPoint position_{};
    std::int64_t buttons_ = 0;
    std::int64_t modifiers_ = 0;
    std::uint64_t lastEventTime_ = 0;
    std::int64_t dialEditMode_ = -1;
    std::int64_t sliderEditMode_ = -1;
    J5VIMemAPI_vst_rack_qx* memApi_ = nullptr;
    std::array<CSimpleNotifier*, kBoundParameters> notifiers_{};
    CMeterNotifier* meter_ = nullptr;
    // The meter address of a window bound while hidden.
    QString pendingMeter_;
    QString unknownBlock_;
    int informationIndex_ = -1;
    int undoIndex_ = -1;
    std::uint64_t undoDeadline_ = 0;
    int tickTimer_ = 0;
    YJ5VWrapper wrapper_{this};
    YEffect* effect_ = nullptr;
    YJ5VParameterStorage* storage_ = nullptr;
    YGuiEditor* editor_ = nullptr;
};
