#pragma once

#include "addons/mainEditor/shell/MainEditorWindowFwd.h"
#include "widgets/frames/CBgFrame.h"

#include <QLabel>

class CExpress;
class CSimpleNotifier;
class J5VIMemAPI_vst_rack_qx;
class QShowEvent;

// The base of every parameter page of the main editor: binds the page's controls to the memory
// API, follows the editor-state mode (voice or multi), lays the compare overlay over the page,
// holds the edit-flag indicators and suspends painting while the page is re-targeted. Its Qt
// class name is "CEditor". Pages are 515 by 540 pixels.
class CEditor : public CBgFrame_vst_rack_qx {
    Q_OBJECT

public:
    // Steps the page's update-suspend count up for its lifetime: only the outermost guard
    // suspends, only the last one to end restarts and repaints.
    class LateUpdater {
    public:
        explicit LateUpdater(CEditor* page);
        ~LateUpdater();
        LateUpdater(const LateUpdater&) = delete;
        LateUpdater& operator=(const LateUpdater&) = delete;

    private:
        CEditor* page;
    };

    // The page has no Qt parent until the shell shows it; its overlay is made hidden.
    explicit CEditor(MainEditorIEditorExtensions_vst_rack_qx* shell);
    ~CEditor() override;

    // Binds fixed channels of every control and leaves the placeholder channels unresolved,
    // then follows the editor-state mode.
    virtual void initialize(J5VIMemAPI_vst_rack_qx* api);
    virtual void refresh();
    // Covers the page with the compare colour of the shell's compare kind (on) or uncovers it,
    // and has the shell swallow or release the page's key input.
    virtual void compareMode(bool on);
    virtual bool canCopy();
    virtual bool canPaste();
    virtual void doCopy();
    virtual void doPaste();

    // The same steps as a LateUpdater's construction and destruction.
    void incUpdatesEnabled();
    void decUpdatesEnabled();

    // The indicators, each made hidden on its first request and kept from then on.
    CExpress* fileEditFlag();
    CExpress* globalEditFlag();
    CExpress* multiEditFlag();
    CExpress* voiceEditFlag();

    MainEditorIEditorExtensions_vst_rack_qx* shell() const { return owner; }
    J5VIMemAPI_vst_rack_qx* memAPI() const { return api; }
    QLabel* compareOverlay() const { return overlay; }
    // Tells the shell to unparent rather than delete the page when another replaces it.
    bool keepAlive() const { return keepAliveFlag; }
    bool isVoiceMode() const { return voiceMode; }
    int updateSuspendCount() const { return suspendCount; }

protected slots:
    virtual void suspendUpdate();
    virtual void restartUpdate();
    virtual void widgetShowHide();
    // Voice mode while the editor-state mode reads 0, multi mode otherwise; unchanged before
    // initialize.
    virtual void updateMode();

protected:
    void showEvent(QShowEvent* event) override;
    // Starts following the editor-state mode and reads it once.
    void followMode(J5VIMemAPI_vst_rack_qx* memApi);
    // Shows the overlay again, rebuilt, when it is shown: after the page was bound anew.
    void refreshCompareOverlay();
    // The two halves of covering the page: the overlay hidden, over the whole page and above
    // every child; then filled in the colour of the shell's compare kind and shown.
    void layCompareOverlay();
    void fillCompareOverlay();

private:
    enum class Indicator { File, Global, Multi, Voice };
    CExpress* indicator(Indicator which);

    MainEditorIEditorExtensions_vst_rack_qx* owner;
    J5VIMemAPI_vst_rack_qx* api = nullptr;
    QLabel* overlay;
    CExpress* indicators[4] = {nullptr, nullptr, nullptr, nullptr};
    bool keepAliveFlag = true;
    bool voiceMode = false;
    int suspendCount = 0;
    CSimpleNotifier* modeNotifier = nullptr;
};
