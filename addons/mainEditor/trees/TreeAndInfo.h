#pragma once

#include "addons/mainEditor/shell/KeepState.h"
#include "addons/mainEditor/shell/MainEditorWindowFwd.h"
#include "addons/mainEditor/trees/TreeADhBus.h"
#include "addons/mainEditor/trees/TreeMultiCommon.h"
#include "addons/mainEditor/trees/TreePart.h"
#include "ui_TreeAndInfo.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/text/CLabelDisplay.h"

#include <QPointer>

class CTreeOtherEventFilter;
class J5VIMemAPI_vst_rack_qx;
class QAbstractButton;

// The left pane of the edit frame, 203 by 540: the slide-screen button, the multi-common, part
// and audio-input trees stacked at (0,31) of which only the selected one shows, and the info
// button over the info line where the window tells what the control under the mouse does.
// Copy and Paste reach the part tree while it is the selected one. Whether the info line shows
// is kept in preference 519.
class TreeAndInfo : public CBgFrame_vst_rack_qx, public Ui::TreeAndInfo {
    Q_OBJECT

public:
    static constexpr int kStateSize = 52;
    static constexpr int kInfoVisiblePreference = 519;
    enum SelectedTree { MultiCommonTree = 0, PartTree = 1, ADhBusTree = 2, NoTree = 3 };

    // The 13 ints the window stores among its saved state, in host byte order.
    struct KeepStateInts {
        std::int32_t selectedTree = NoTree;
        TreeMultiCommon::KeepState multiCommon;
        TreePart::KeepState part;
        TreeADhBus::KeepState adhBus;
    };
    static_assert(sizeof(KeepStateInts) == kStateSize);

    TreeAndInfo(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* mainEditor);
    ~TreeAndInfo() override;

    void initialize(J5VIMemAPI_vst_rack_qx* api);
    J5VIMemAPI_vst_rack_qx* memapi() const { return memApi; }
    void refresh();
    void forceUpdatesEnabled();
    // Exactly kStateSize bytes.
    void saveState(KeepState& state) const;
    // A state of another size is ignored; a first int outside 0-2 restores the trees' own
    // states and touches no tree's visibility.
    void loadState(const KeepState& state);
    bool canCopy() const;
    bool canPaste() const;
    void doCopy();
    void doPaste();
    QAbstractButton* slideButton() const;
    // The slide button's picture: its moving column while the screens slide, else its resting
    // one. Its rows stay the button's (off on the mixer screen, on on the edit screen).
    void showSlideMoving(bool moving);
    // The info line; null once the pane has begun to go.
    CLabelDisplay* infoLine() const { return infoGuard; }
    int currentTree() const { return selectedTree; }
    TreeMultiCommon* multiCommonTree() const { return treeMultiCommon; }
    TreePart* partTree() const { return treePart; }
    TreeADhBus* adhBusTree() const { return treeADhBus; }

public slots:
    void setMultiCommon();
    void setPart(int part);
    // The audio-input part, counted from 1.
    void setADhBus(int part);
    void compareMode(bool on);
    void voiceMode(bool on);
    void arpeggioLibraryOpen(bool on);
    void waveLibraryOpen(bool on, int element = -1);
    void infoVisible(bool on);

private:
    // Selects tree (showing it, hiding the other two) and tells the window about the change.
    void select(SelectedTree tree, bool tellWindow);

    MainEditorIEditorExtensions_vst_rack_qx* mainEditor;
    J5VIMemAPI_vst_rack_qx* memApi = nullptr;
    TreeMultiCommon* treeMultiCommon;
    TreePart* treePart;
    TreeADhBus* treeADhBus;
    int selectedTree = NoTree;
    CTreeOtherEventFilter* otherEventFilter = nullptr;
    QPointer<CLabelDisplay> infoGuard;
};
