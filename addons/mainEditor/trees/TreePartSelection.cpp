// The part tree's selection: which node and page are checked, the images that show it, the
// link line between them and the page handed to the window's edit area.
#include "addons/mainEditor/editors/base/CPartEditor.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/trees/TreeLinks.h"
#include "addons/mainEditor/trees/TreePageHooks.h"
#include "addons/mainEditor/trees/TreePart.h"
#include "widgets/frames/CExpress.h"

namespace {

// Turns every updates switch of the tree off for a scope and back on when it was on.
class HeldTree {
public:
    explicit HeldTree(QWidget* tree) : tree(tree), wasOn(tree->updatesEnabled()) {
        if (wasOn)
            tree->setUpdatesEnabled(false);
    }
    ~HeldTree() {
        if (wasOn)
            tree->setUpdatesEnabled(true);
    }
    HeldTree(const HeldTree&) = delete;
    HeldTree& operator=(const HeldTree&) = delete;

private:
    QWidget* tree;
    bool wasOn;
};

} // namespace

void TreePart::selected(bool checked) {
    active = checked;
    if (!checked) {
        rememberEffectSelection();
        hide();
        return;
    }
    if (drumVoice) {
        if (selectDrumPartCommon->isChecked())
            partCommonSelected(true);
        else if (selectDrumKey->isChecked())
            partElementSelected(true);
    } else if (selectNormalPartCommon->isChecked()) {
        partCommonSelected(true);
    } else if (selectNormalElement->isChecked()) {
        partElementSelected(true);
    } else if (selectNormalElementAll->isChecked()) {
        partElementAllSelected(true);
    }
    show();
    copySource = CopyNothing;
    if (mainEditor)
        mainEditor->updateMenuEnable(false);
}

void TreePart::rememberEffectSelection() {
    if (editorGroup == PartCommonGroup && partCommonPage == Effect)
        effectSelection =
            TreePageHooks::effectSelectionOf(page(TreePage::PartCommonEffect), effectSelection);
}

void TreePart::treeAreaSelected() {
    rememberEffectSelection();
    if (mainEditor) {
        mainEditor->lastArea = MainEditorIEditorExtensions_vst_rack_qx::AreaTree;
        mainEditor->updateMenuEnable(false);
    }
}

void TreePart::partCommonSelected(bool checked) {
    {
        HeldTree held(this);
        if (checked) {
            partElementSelected(false);
            selectNormalPartCommon->setChecked(true);
            selectDrumPartCommon->setChecked(true);
            if (drumVoice && selectPartCommonLFO->isChecked()) {
                selectPartCommonGeneral->setChecked(true);
                selectPartCommonLFO->setChecked(false);
            }
            treeAreaSelected();
        }
        buttonStateChange(selectPartCommonGeneral, checked, true);
        buttonStateChange(selectPartCommonArpeggiator, checked, true);
        const bool controlSet = selectPartCommonControlSet->isChecked();
        labelStateChange(labelPartCommonRcvControlSet, checked, controlSet);
        labelStateChange(labelPartCommonControlSet, checked, controlSet);
        buttonStateChange(selectPartCommonLFO, checked, true);
        buttonStateChange(selectPartCommonEffect, checked, true);
    }
    if (!checked)
        return;
    const QAbstractButton* pages[] = {selectPartCommonGeneral, selectPartCommonArpeggiator,
                                      selectPartCommonControlSet, selectPartCommonLFO,
                                      selectPartCommonEffect};
    for (int p = 0; p < NoPartCommonPage; ++p)
        if (pages[p]->isChecked()) {
            editorSelected(static_cast<PartCommonEditor>(p));
            return;
        }
}

void TreePart::partElementSelected(bool checked) {
    {
        HeldTree held(this);
        if (checked) {
            partCommonSelected(false);
            selectNormalElement->setChecked(true);
            selectDrumKey->setChecked(true);
            if (drumVoice) {
                selectElement1->setChecked(true);
                if (selectElementFilter->isChecked() && selectElementFilterScale->isChecked())
                    selectElementFilterTypeFEG->setChecked(true);
                if (selectElementAmplitude->isChecked() && selectElementAmplitudeScale->isChecked())
                    selectElementAmplitudeLevelPanAEG->setChecked(true);
            }
            treeAreaSelected();
        }
        for (CRadioButton_vst_rack_qx* tab :
             {selectElement1, selectElement2, selectElement3, selectElement4, selectElement5,
              selectElement6, selectElement7, selectElement8})
            buttonStateChange(tab, checked, true);
        const bool filter = selectElementFilter->isChecked();
        const bool amplitude = selectElementAmplitude->isChecked();
        buttonStateChange(selectElementOscillatorPitch, checked, true);
        buttonStateChange(selectElementFilter, checked, true);
        buttonStateChange(selectElementFilterTypeFEG, checked, filter);
        buttonStateChange(selectElementFilterScale, checked, filter);
        buttonStateChange(selectElementAmplitude, checked, true);
        buttonStateChange(selectElementAmplitudeLevelPanAEG, checked, amplitude);
        buttonStateChange(selectElementAmplitudeScale, checked, amplitude);
        buttonStateChange(selectElementLFOEQ, checked, true);
        frameStateChange(treeDrumKeyFilterSelect, checked, filter);
        frameStateChange(treeDrumKeyAmplitudeSelect, checked, amplitude);
    }
    if (!checked)
        return;
    if (selectElementOscillatorPitch->isChecked())
        editorSelected(OscillatorPitch);
    else if (selectElementFilter->isChecked())
        editorSelected(selectElementFilterScale->isChecked() ? FilterScale : FilterTypeFEG);
    else if (selectElementAmplitude->isChecked())
        editorSelected(selectElementAmplitudeScale->isChecked() ? AmplitudeScale
                                                                : AmplitudeLevelPanAEG);
    else if (selectElementLFOEQ->isChecked())
        editorSelected(LFOEQ);
}

void TreePart::partElementAllSelected(bool checked) {
    {
        HeldTree held(this);
        if (checked) {
            partCommonSelected(false);
            partElementSelected(false);
            selectNormalElementAll->setChecked(true);
            treeAreaSelected();
        }
    }
    if (checked)
        editorSelected(ElementAllGroup);
}

void TreePart::partElementFilterSelected(bool checked) {
    if (checked)
        selectElementFilter->setChecked(true);
    partElementSelected(checked);
}

void TreePart::partElementAmplitudeSelected(bool checked) {
    if (checked)
        selectElementAmplitude->setChecked(true);
    partElementSelected(checked);
}

void TreePart::partCommonSelectClicked(bool checked) {
    if (!checked)
        return;
    partCommonSelected(true);
    copySource = CopyPartCommonNode;
}

void TreePart::partCommonEditorClicked(bool checked) {
    if (!checked)
        return;
    partCommonSelected(true);
    copySource = CopyPartCommonPage;
}

void TreePart::partElementSelectClicked(bool checked) {
    if (!checked)
        return;
    partElementSelected(true);
    copySource = CopyElementNode;
}

void TreePart::partElementEditorClicked(bool checked) {
    if (!checked)
        return;
    partElementSelected(true);
    copySource = CopyElementPage;
}

void TreePart::partElementFilterClicked(bool checked) {
    if (!checked)
        return;
    selectElementFilter->setChecked(true);
    partElementSelected(true);
    copySource = CopyElementPage;
}

void TreePart::partElementAmplitudeClicked(bool checked) {
    if (!checked)
        return;
    selectElementAmplitude->setChecked(true);
    partElementSelected(true);
    copySource = CopyElementPage;
}

void TreePart::partElementAllClicked(bool checked) {
    if (!checked)
        return;
    partElementAllSelected(true);
    copySource = CopyElementAllNode;
}

bool TreePart::imageChange(QObject* control, bool selected, bool shown, QString& name) {
    name = TreeLinks::switchedImage(imageName.value(control), selected);
    const auto known = imageShown.constFind(control);
    if (known != imageShown.cend() && *known == shown && name == imageName.value(control))
        return false;
    imageName.insert(control, name);
    imageShown.insert(control, shown);
    return true;
}

void TreePart::buttonStateChange(CRadioButton_vst_rack_qx* button, bool selected, bool shown) {
    QString name;
    if (imageChange(button, selected, shown, name))
        button->setCombinedImage(shown ? TreeLinks::image(name) : QPixmap());
}

void TreePart::labelStateChange(CExpress* label, bool selected, bool shown) {
    QString name;
    if (!imageChange(label, selected, shown, name))
        return;
    const QSize size = label->geometry().size();
    label->setBackgroundPixmap(
        TreeLinks::image(name).copy(QRect(QPoint(0, shown ? size.height() : 0), size)));
}

void TreePart::frameStateChange(CBgFrame_vst_rack_qx* frame, bool selected, bool shown) {
    QString name;
    if (!imageChange(frame, selected, shown, name))
        return;
    frame->setBackgroundPixmap(
        shown ? TreeLinks::image(name).copy(QRect(QPoint(0, frame->height()), frame->size()))
              : QPixmap());
}

void TreePart::link(CRadioButton_vst_rack_qx* from, CRadioButton_vst_rack_qx* to) {
    const TreeLinks::Line line = TreeLinks::lineBetween(this, from, to);
    linkStart = line.start;
    linkEnd = line.end;
    TreeLinks::drawLine(linkLayer, size(), line, LinkLineColor, linkShown);
}

int TreePart::getSelectedElement(CRadioButton_vst_rack_qx** button) const {
    if (drumVoice) {
        if (button)
            *button = selectDrumKey;
        return 0;
    }
    CRadioButton_vst_rack_qx* tabs[] = {selectElement1, selectElement2, selectElement3,
                                        selectElement4, selectElement5, selectElement6,
                                        selectElement7, selectElement8};
    for (int n = 0; n < 8; ++n)
        if (tabs[n]->isChecked()) {
            if (button)
                *button = tabs[n];
            return n;
        }
    if (button)
        *button = nullptr;
    return 0;
}

void TreePart::makeCurrent(TreePage which) {
    currentEditor = createEditor(which);
}

void TreePart::showCurrentEditor() {
    if (!mainEditor)
        return;
    updateEditFlag();
    if (auto* editor = qobject_cast<CPartEditor*>(currentEditor.data()))
        editor->setVoiceType(drumVoice);
    mainEditor->edit(currentEditor);
}

void TreePart::editorSelected(PartCommonEditor page) {
    if (!active)
        return;
    if (!(currentEditor && editorGroup == PartCommonGroup && partCommonPage == page)) {
        editorGroup = PartCommonGroup;
        partCommonPage = page;
        CRadioButton_vst_rack_qx* pages[] = {selectPartCommonGeneral, selectPartCommonArpeggiator,
                                             selectPartCommonControlSet, selectPartCommonLFO,
                                             selectPartCommonEffect};
        if (page >= General && page < NoPartCommonPage) {
            link(drumVoice ? selectDrumPartCommon : selectNormalPartCommon, pages[page]);
            makeCurrent(
                static_cast<TreePage>(static_cast<int>(TreePage::PartCommonGeneral) + page));
        } else {
            link(nullptr, nullptr);
            currentEditor = nullptr;
        }
        setEditorPartElement();
    }
    showCurrentEditor();
}

void TreePart::selectElementPage(ElementEditor page, int* subPage, int sub,
                                 CRadioButton_vst_rack_qx* target, const TreePage* which) {
    if (!active)
        return;
    CRadioButton_vst_rack_qx* button = nullptr;
    currentElement = getSelectedElement(&button);
    const bool same = currentEditor && button == linkedElementButton &&
                      editorGroup == ElementGroup && elementPage == page &&
                      (!subPage || *subPage == sub);
    if (!same) {
        linkedElementButton = button;
        editorGroup = ElementGroup;
        elementPage = page;
        if (subPage)
            *subPage = sub;
        if (which) {
            link(button, target);
            makeCurrent(*which);
        } else {
            link(nullptr, nullptr);
            currentEditor = nullptr;
        }
    }
    // Another element under the same page rebinds it; the same one is skipped by the records.
    setEditorPartElement();
    showCurrentEditor();
}

void TreePart::editorSelected(ElementEditor page) {
    static constexpr TreePage kOscillatorPitch = TreePage::ElementOscillatorPitch;
    static constexpr TreePage kLFOEQ = TreePage::ElementLFOEQ;
    if (page == OscillatorPitch)
        selectElementPage(page, nullptr, 0, selectElementOscillatorPitch, &kOscillatorPitch);
    else if (page == LFOEQ)
        selectElementPage(page, nullptr, 0, selectElementLFOEQ, &kLFOEQ);
    else
        selectElementPage(page, nullptr, 0, nullptr, nullptr);
}

void TreePart::editorSelected(FilterEditor page) {
    static constexpr TreePage kPages[] = {TreePage::ElementFilterTypeFEG,
                                          TreePage::ElementFilterScale};
    const bool known = page == FilterTypeFEG || page == FilterScale;
    selectElementPage(Filter, &filterPage, page, selectElementFilter,
                      known ? &kPages[page] : nullptr);
}

void TreePart::editorSelected(AmplitudeEditor page) {
    static constexpr TreePage kPages[] = {TreePage::ElementAmplitudeLevelPanAEG,
                                          TreePage::ElementAmplitudeScale};
    const bool known = page == AmplitudeLevelPanAEG || page == AmplitudeScale;
    selectElementPage(Amplitude, &amplitudePage, page, selectElementAmplitude,
                      known ? &kPages[page] : nullptr);
}

void TreePart::editorSelected(Group group) {
    if (!active)
        return;
    if (!(currentEditor && editorGroup == group)) {
        editorGroup = group;
        link(nullptr, nullptr);
        if (group == ElementAllGroup)
            makeCurrent(TreePage::ElementAll);
        else
            currentEditor = nullptr;
        setEditorPartElement();
    }
    showCurrentEditor();
}
