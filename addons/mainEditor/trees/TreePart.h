#pragma once

#include "addons/mainEditor/editors/base/CPartEditor.h"
#include "addons/mainEditor/shell/MainEditorWindowFwd.h"
#include "addons/mainEditor/trees/PartTreePayload.h"
#include "addons/mainEditor/trees/TreeLinks.h"
#include "addons/mainEditor/trees/TreePartPages.h"
#include "ui_TreePart.h"
#include "widgets/frames/CBgFrame.h"

#include <QColor>
#include <QHash>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QStringList>

#include <array>
#include <cstdint>

class CEditEventFilter;
class CEditor;
class CElementEditor;
class CExpress;
class CPartEditor;
class CSimpleNotifier;
class CTreeOtherEventFilter;
class CTreeRadioEventFilter;
class J5VIMemAPI_vst_rack_qx;
class QLabel;
class QMimeData;

// The navigation tree of one part: the part-common node with its five pages, the element tabs
// (or the drum-key node) with the element pages, and the all-elements node. A click on a node or
// page hands its page, bound to the current part and element, to the window's edit area; the
// tree owns the twelve pages, keeps their edit flags, compare mode and voice type in step, draws
// the link line from the checked node to the checked page, masks the element switches during a
// compare and copies or pastes whole nodes and pages through the clipboard.
class TreePart : public CBgFrame_vst_rack_qx, public Ui::TreePart {
    Q_OBJECT

public:
    enum Group { PartCommonGroup, ElementGroup, ElementAllGroup, NoGroup };
    enum PartCommonEditor { General, Arpeggiator, ControlSet, LFO, Effect, NoPartCommonPage };
    enum ElementEditor { OscillatorPitch, Filter, Amplitude, LFOEQ, NoElementPage };
    enum FilterEditor { FilterTypeFEG, FilterScale, NoFilterPage };
    enum AmplitudeEditor { AmplitudeLevelPanAEG, AmplitudeScale, NoAmplitudePage };
    // What Copy and Paste act on: the node or page last clicked or reached by Left and Right.
    enum CopySource {
        CopyPartCommonNode,
        CopyPartCommonPage,
        CopyElementNode,
        CopyElementPage,
        CopyElementAllNode,
        CopyNothing
    };

    struct KeepState {
        std::int32_t editorGroup = NoGroup;
        std::int32_t partCommonPage = NoPartCommonPage;
        std::int32_t elementPage = NoElementPage;
        std::int32_t filterPage = NoFilterPage;
        std::int32_t amplitudePage = NoAmplitudePage;
        std::int32_t currentElement = 0;
        std::int32_t effectSelection = 0;
    };

    static const QColor LinkLineColor;
    static const QColor DrumKeySelectColor;
    static const QRect EditorSelectRect;
    static const QRect EditorSelectSubRect;
    static constexpr int kFlashMs = 500;

    TreePart(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* mainEditor);
    ~TreePart() override;

    void initialize(J5VIMemAPI_vst_rack_qx* api);
    void refresh();
    void saveState(KeepState& state) const;
    // Values outside their ranges change nothing.
    void loadState(const KeepState& state);
    bool canCopy() const;
    bool canPaste() const;
    void doCopy();
    void doPaste();

    // The payload of mimeType in data fits the current voice type (normal or drum).
    bool isEnableMimeData(const QMimeData* data, const char* mimeType) const;
    // Null for a list without entries.
    QMimeData* createMimeData(const ParameterList& list, const char* mimeType) const;
    // The whole payload of mimeType, or an empty list; otherMode tells whether it was copied in
    // the other editor mode, written whenever a payload was read.
    ParameterList parseMimeData(const QMimeData* data, const char* mimeType, bool* otherMode) const;
    void getParameterList(QObject* root, ParameterList& list, const QStringList& excluded) const;
    void setParameterList(QObject* root, const ParameterList& list, const QStringList& excluded);

    CEditor* currentPage() const { return currentEditor; }
    CPartEditor* page(TreePage which) const { return editors[static_cast<int>(which)]; }
    int part() const { return currentPart; }
    int element() const { return currentElement; }
    bool isDrumVoice() const { return drumVoice; }
    int copyFrom() const { return copySource; }
    QLabel* flashFrame() const { return flashLabel; }
    int flashTimerId() const { return flashTimer; }
    QLabel* compareMask(bool drum) const { return drum ? drumSwitchMask : normalSwitchMask; }
    QPoint linkFrom() const { return linkStart; }
    QPoint linkTo() const { return linkEnd; }
    QString imageOf(QObject* control) const { return imageName.value(control); }
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void setPart(int part);
    void compareMode(bool on);
    void voiceMode(bool on);
    void arpeggioLibraryOpen(bool on);
    void waveLibraryOpen(bool on, int element = -1);
    void selected(bool checked = true);
    void partCommonSelected(bool checked = true);
    void partElementSelected(bool checked = true);
    void partElementFilterSelected(bool checked = true);
    void partElementAmplitudeSelected(bool checked = true);
    void partElementAllSelected(bool checked = true);
    void partCommonSelectClicked(bool checked = true);
    void partCommonEditorClicked(bool checked = true);
    void partElementSelectClicked(bool checked = true);
    void partElementEditorClicked(bool checked = true);
    void partElementFilterClicked(bool checked = true);
    void partElementAmplitudeClicked(bool checked = true);
    void partElementAllClicked(bool checked = true);

protected slots:
    void assignRelease(QObject* object);
    void clickDrumKey();
    void toggleDrumKey(bool checked);
    void updateVoiceChange(bool force = false);
    void updateEditFlag();
    void updateDrumKey();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void link(CRadioButton_vst_rack_qx* from, CRadioButton_vst_rack_qx* to);
    int getSelectedElement(CRadioButton_vst_rack_qx** button) const;
    void setEditorPartElement();
    void updateCompareMask();
    void buttonStateChange(CRadioButton_vst_rack_qx* button, bool selected, bool shown);
    void labelStateChange(CExpress* label, bool selected, bool shown);
    void frameStateChange(CBgFrame_vst_rack_qx* frame, bool selected, bool shown);
    // The new image name and whether it differs from what control shows; stores both.
    bool imageChange(QObject* control, bool selected, bool shown, QString& name);
    void editorSelected(PartCommonEditor page);
    void editorSelected(ElementEditor page);
    void editorSelected(FilterEditor page);
    void editorSelected(AmplitudeEditor page);
    void editorSelected(Group group);
    // One element page (with its sub-page where it has them) made current, unless it already
    // is for the same element button; which is null for a page that shows nothing.
    void selectElementPage(ElementEditor page, int* subPage, int sub,
                           CRadioButton_vst_rack_qx* target, const TreePage* which);
    // The last step of every page selection: edit flags, voice type, the edit area.
    void showCurrentEditor();
    void makeCurrent(TreePage which);
    void initializeEditor(CPartEditor* editor);
    void assignPartEditor(CPartEditor* editor, bool force);
    void assignElementEditor(CElementEditor* editor, bool force);
    void assign(CPartEditor* editor, bool force);
    CPartEditor* createEditor(TreePage which);
    bool checkSystemResources() const;
    void rememberEffectSelection();
    void treeAreaSelected();
    void holdUpdates();
    void releaseUpdates();
    int boundElement() const;

    // Copy and paste.
    struct CopyTarget {
        const char* mimeType = nullptr;
        TreePage first = TreePage::PartCommonGeneral;
        int count = 0;
        QWidget* flash = nullptr;
        QRect flashRect;
    };
    bool copyTarget(CopyTarget& target) const;
    const char* pasteMimeType() const;
    // The page's parameters into list; through a temporary page when it was never made.
    bool collect(TreePage which, ParameterList& list);
    // Writes the page's parameters; through a temporary page when it was never made.
    bool write(TreePage which, const ParameterList& list, bool otherMode);
    // Every Int of list that one of the pages shows lies within its parameter's range.
    bool withinRanges(TreePage first, int count, const ParameterList& list);
    template <typename Step> bool withPage(TreePage which, Step&& step);
    void flashWidget(QWidget* widget, const QRect& rect);
    void warnNoEditor();

    MainEditorIEditorExtensions_vst_rack_qx* mainEditor;
    J5VIMemAPI_vst_rack_qx* memApi = nullptr;
    int currentPart = 0;
    int currentElement = 0;
    int effectSelection = 0;
    bool active = false;
    bool compareOn = false;
    bool drumVoice = false;
    bool changingPart = false;
    QPointer<CEditor> currentEditor;
    QPointer<CEditor> heldEditor;
    CRadioButton_vst_rack_qx* linkedElementButton = nullptr;
    QLabel* normalSwitchMask = nullptr;
    QLabel* drumSwitchMask = nullptr;
    CSimpleNotifier* drumKeyNotifier = nullptr;
    CSimpleNotifier* editFlagAllNotifier = nullptr;
    CSimpleNotifier* editFlagGlobalNotifier = nullptr;
    CSimpleNotifier* editFlagMultiNotifier = nullptr;
    CSimpleNotifier* editFlagVoiceNotifier = nullptr;
    CSimpleNotifier* voiceChangeNotifier = nullptr;
    int copySource = CopyNothing;
    int editorGroup = NoGroup;
    int partCommonPage = NoPartCommonPage;
    int elementPage = NoElementPage;
    int filterPage = NoFilterPage;
    int amplitudePage = NoAmplitudePage;
    // Keyed by the editors as objects: a destroyed editor is known only as one.
    QHash<const QObject*, int> editorPart;
    QHash<const QObject*, int> editorElement;
    QPoint linkStart;
    QPoint linkEnd;
    int flashTimer = 0;
    QPointer<CExpress> linkLayer;
    TreeLinks::Shown linkShown;
    QPointer<QLabel> flashLabel;
    QHash<QObject*, QString> imageName;
    QHash<QObject*, bool> imageShown;
    std::array<QPointer<CPartEditor>, kTreePageCount> editors{};
    CEditEventFilter* editEventFilter = nullptr;
    CTreeOtherEventFilter* otherEventFilter = nullptr;
    CTreeRadioEventFilter* radioEventFilter = nullptr;
};
