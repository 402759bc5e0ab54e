#pragma once

#include "addons/mainEditor/shell/MainEditorWindowFwd.h"
#include "addons/mainEditor/trees/TreeLinks.h"
#include "addons/mainEditor/trees/TreePageHooks.h"
#include "ui_TreeMultiCommon.h"
#include "widgets/frames/CBgFrame.h"

#include <QColor>
#include <QHash>
#include <QPoint>
#include <QPointer>

#include <array>
#include <cstdint>

class CEditEventFilter;
class CEditor;
class CExpress;
class CTreeOtherEventFilter;
class CTreeRadioEventFilter;
class J5VIMemAPI_vst_rack_qx;
class MultiCommonControllerAssign;
class MultiCommonEffect;
class MultiCommonMasterFXEQ;
class MultiCommonMicroTuning;
class MultiCommonMultiName;

// The multi-common tree: the global settings (Master FX/EQ in voice mode, Controller Assign,
// Micro Tuning) and, in multi mode, the mixing's common pages (Effect, Master FX/EQ, Multi
// Name). It owns the five pages and hands the checked one to the window's edit area.
class TreeMultiCommon : public CBgFrame_vst_rack_qx, public Ui::TreeMultiCommon {
    Q_OBJECT

public:
    enum GlobalSettingsEditor { GlobalMasterFXEQ, ControllerAssign, MicroTuning, NoGlobalPage };
    enum MultiCommonEditor { Effect, MultiMasterFXEQ, MultiName, NoMultiPage };
    enum Group { GlobalSettingsGroup, MultiCommonGroup, NoGroup };

    struct KeepState {
        std::int32_t editorGroup = NoGroup;
        std::int32_t globalSettingsPage = NoGlobalPage;
        std::int32_t multiCommonPage = NoMultiPage;
        std::int32_t effectSelection = 2;
    };
    static const QColor LinkLineColor;

    TreeMultiCommon(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* mainEditor);
    ~TreeMultiCommon() override;

    void initialize(J5VIMemAPI_vst_rack_qx* api);
    void refresh();
    void saveState(KeepState& state) const;
    void loadState(const KeepState& state);

    void editorSelected(GlobalSettingsEditor page);
    void editorSelected(MultiCommonEditor page);

    CEditor* currentPage() const { return currentEditor; }
    MultiCommonEffect* effectPage() const;
    MultiCommonMasterFXEQ* masterPage() const;
    QPoint linkFrom() const { return linkStart; }
    QPoint linkTo() const { return linkEnd; }
    QString imageOf(QObject* button) const { return imageName.value(button); }
    // The arrow keys on the tabs and page buttons move the focus between them.
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void compareMode(bool on);
    void voiceMode(bool on);
    void selected(bool checked = true);
    void globalSettingsSelected(bool checked = true);
    void multiCommonSelected(bool checked = true);
    void globalSettingsClicked(bool checked = true);
    void multiCommonClicked(bool checked = true);
    void updateEditFlag();

private:
    // One of the two groups: its tab, its three page buttons and the page it last opened.
    struct GroupButtons {
        CRadioButton_vst_rack_qx* tab;
        CRadioButton_vst_rack_qx* pages[3];
    };
    GroupButtons groupButtons(Group group) const;
    void groupSelected(Group group, bool checked);
    void pageSelected(Group group, int page);
    CEditor* pageEditor(Group group, int page);
    void buttonStateChange(CRadioButton_vst_rack_qx* button, bool on);
    void link(CRadioButton_vst_rack_qx* tab, CRadioButton_vst_rack_qx* page);
    void initializeEditor(CEditor* editor);
    template <class Page> void createEditor(QPointer<Page>& slot);
    void rememberEffectSelection();
    // The five pages, in the order they are created.
    std::array<CEditor*, 5> editors() const;

    MainEditorIEditorExtensions_vst_rack_qx* mainEditor;
    J5VIMemAPI_vst_rack_qx* memApi = nullptr;
    bool active = false;
    bool voiceOn = false;
    int effectSelection = 2;
    bool compareOn = false;
    QPointer<CEditor> currentEditor;
    TreePageHooks::EditFlagNotifiers editFlags;
    int editorGroup = NoGroup;
    int globalSettingsPage = NoGlobalPage;
    int multiCommonPage = NoMultiPage;
    QPoint linkStart;
    QPoint linkEnd;
    QPointer<CExpress> linkLayer;
    TreeLinks::Shown linkShown;
    QHash<QObject*, QString> imageName;
    QPointer<MultiCommonEffect> multiCommonEffect;
    QPointer<MultiCommonMasterFXEQ> multiCommonMasterFXEQ;
    QPointer<MultiCommonControllerAssign> multiCommonControllerAssign;
    QPointer<MultiCommonMicroTuning> multiCommonMicroTuning;
    QPointer<MultiCommonMultiName> multiCommonMultiName;
    CEditEventFilter* editEventFilter = nullptr;
    CTreeOtherEventFilter* otherEventFilter = nullptr;
    CTreeRadioEventFilter* radioEventFilter = nullptr;
};
