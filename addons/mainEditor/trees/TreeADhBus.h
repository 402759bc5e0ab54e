#pragma once

#include "addons/mainEditor/shell/MainEditorWindowFwd.h"
#include "addons/mainEditor/trees/TreePageHooks.h"
#include "ui_TreeADhBus.h"
#include "widgets/frames/CBgFrame.h"

#include <QPointer>

#include <cstdint>

class ADhBusEffect;
class CEditEventFilter;
class CEditor;
class CPartEditor;
class CTreeOtherEventFilter;
class CTreeRadioEventFilter;
class J5VIMemAPI_vst_rack_qx;

// The tree of an audio-input part (the A/D input or an hBus strip): one tab and one page, the
// part's effect page, which the tree owns and hands to the window's edit area when selected.
class TreeADhBus : public CBgFrame_vst_rack_qx, public Ui::TreeADhBus {
    Q_OBJECT

public:
    struct KeepState {
        std::int32_t effectSelection = 2;
    };

    TreeADhBus(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* mainEditor);
    ~TreeADhBus() override;

    void initialize(J5VIMemAPI_vst_rack_qx* api);
    void refresh();
    void saveState(KeepState& state) const;
    void loadState(const KeepState& state);
    void createADhBusEffect();
    void initializeEditor(CPartEditor* editor);

    int part() const { return currentPart; }
    ADhBusEffect* effect() const;

public slots:
    void setPart(int part);
    void compareMode(bool on);
    void voiceMode(bool on);
    void selected(bool checked = true);
    void updateEditFlag();

private:
    MainEditorIEditorExtensions_vst_rack_qx* mainEditor;
    J5VIMemAPI_vst_rack_qx* memApi = nullptr;
    int currentPart = -1;
    int effectSelection = 2;
    bool compareOn = false;
    QPointer<CEditor> currentEditor;
    TreePageHooks::EditFlagNotifiers editFlags;
    QPointer<ADhBusEffect> effectEditor;
    CEditEventFilter* editEventFilter = nullptr;
    CTreeRadioEventFilter* radioEventFilter = nullptr;
    CTreeOtherEventFilter* otherEventFilter = nullptr;
};
