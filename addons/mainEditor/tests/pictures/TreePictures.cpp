// Writes pictures of the left pane for a person to look at: the part tree of a normal voice
// with element 3's filter scale page selected, of a drum voice, during a voice compare, the
// pane with its info line, the multi-common tree in multi and voice mode, and the audio-input
// tree.
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/tests/pictures/PictureProgram.h"
#include "addons/mainEditor/tests/support/EditorSession.h"
#include "addons/mainEditor/trees/TreeAndInfo.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "testsupport/WindowPicture.h"

#include <QTest>

#include <cstdio>

namespace {

void click(QAbstractButton* button) {
    QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
    QTest::mouseRelease(button, Qt::LeftButton, {}, button->rect().center());
}

void writeNamed(IMemAPI& api, const QString& name, int channel, int value) {
    CSimpleNotifier address;
    address.setNamedAddress(name);
    api.MAPI_assignServerChannel(&address, channel);
    api.MAPI_setIndParam(address.element(), address.param(), address.channel(), value, ~0u,
                         IMemAPI::kPostNotify);
    QApplication::processEvents();
}

// Shows the pane alone in a window, lets it paint and writes widget to folder/file.
bool picture(QWidget& pane, QWidget& widget, const char* folder, const char* file) {
    pane.show();
    bool ok = QTest::qWaitForWindowExposed(&pane);
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
    const QImage image = widget.grab().toImage();
    return window_picture::write(image,
                                 QStringLiteral("%1/%2")
                                     .arg(QString::fromLocal8Bit(folder), QLatin1String(file))
                                     .toLocal8Bit()
                                     .constData()) &&
           ok;
}

} // namespace

int main(int argc, char** argv) {
    EditorSession session;
    if (pictureFolder(argc, argv, "tree_pictures").isEmpty())
        return 2;
    bool ok = true;
    MainEditorIEditorExtensions_vst_rack_qx window;
    TreeAndInfo* pane = window.treeAndInfo();
    pane->setParent(nullptr);
    pane->initialize(session.api);
    pane->setPart(0);
    TreePart* tree = pane->partTree();
    click(tree->selectElement3);
    click(tree->selectElementFilter);
    click(tree->selectElementFilterScale);
    ok = picture(*pane, *tree, argv[1], "tree-part-normal.png") && ok;

    window.compareKind = 1;
    tree->compareMode(true);
    ok = picture(*pane, *tree, argv[1], "tree-part-compare.png") && ok;
    tree->compareMode(false);

    // The line as the window writes it for a hovered control: element 3's first filter break
    // point, with its path, name and value.
    pane->infoButton->setChecked(true);
    window.EX_postInitialize(session.api);
    CSimpleNotifier* breakPoint = CSimpleNotifier::Create(
        *session.api, &window,
        QStringLiteral("FE02kVoiceElementParam8/kFilterCutoffScalingBreakPoint1"), 0, nullptr);
    window.showInfoParam(breakPoint);
    ok = picture(*pane, *pane, argv[1], "tree-info-pane.png") && ok;

    writeNamed(*session.api, QStringLiteral("FEkVoiceCommon/kType"), 1, 1);
    writeNamed(*session.api, QStringLiteral("00kEditorState/kSelectElement"), 0, 37);
    pane->setPart(1);
    click(tree->selectDrumKey);
    ok = picture(*pane, *tree, argv[1], "tree-part-drum.png") && ok;

    pane->setMultiCommon();
    TreeMultiCommon* common = pane->multiCommonTree();
    click(common->selectMultiCommon);
    click(common->selectMultiCommonMasterFXEQ);
    ok = picture(*pane, *common, argv[1], "tree-multi-common.png") && ok;
    common->voiceMode(true);
    click(common->selectGlobalSettingsMicroTuning);
    ok = picture(*pane, *common, argv[1], "tree-multi-common-voice.png") && ok;
    common->voiceMode(false);

    pane->setADhBus(2);
    ok = picture(*pane, *pane->adhBusTree(), argv[1], "tree-audio-input.png") && ok;
    delete pane;
    return ok ? 0 : 1;
}
