// Writes pictures of the part-common pages for a person to look at: the controller-set page in
// multi mode with control change on and per-element destinations, the LFO page with the user
// wave and a saw-up template on eight steps, the part effect page for a normal and a drum voice,
// and the audio-input effect page with its reverb and with its chorus (at its first type and
// template: values with their units, no cell for a slot the type leaves empty).
#include "addons/mainEditor/editors/partcommon/ADhBusEffect.h"
#include "addons/mainEditor/editors/partcommon/PartCommonControlSet.h"
#include "addons/mainEditor/editors/partcommon/PartCommonEffect.h"
#include "addons/mainEditor/editors/partcommon/PartCommonLFO.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/tests/pictures/PagePicture.h"
#include "addons/mainEditor/tests/pictures/PictureProgram.h"
#include "addons/mainEditor/tests/support/EditorSession.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"

#include <QTest>

#include <cstdio>

namespace {

// Sets a parameter of a bound control or of a page's notifier, as the instrument would.
struct Writer {
    J5VIMemAPI_vst_rack_qx* api;
    void operator()(const TMemProxy_vst_rack_qx& proxy, int value) const {
        api->MAPI_setIndParam(proxy.element(), proxy.param(), proxy.channel(), value, ~0u,
                              IMemAPI::kPostNotify);
        QApplication::processEvents();
    }
    void operator()(QObject* page, const char* address, int value) const {
        for (CSimpleNotifier* n : page->findChildren<CSimpleNotifier*>())
            if (n->namedAddress() == QLatin1String(address))
                (*this)(*n, value);
    }
};

} // namespace

int main(int argc, char** argv) {
    EditorSession session;
    if (pictureFolder(argc, argv, "part_effect_page_pictures").isEmpty())
        return 2;
    const Writer set{session.api};
    session.api->MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kMode, 0, 1, ~0u,
                                  IMemAPI::kPostNotify);
    MainEditorIEditorExtensions_vst_rack_qx window;
    bool ok = true;
    {
        PartCommonControlSet page(&window);
        prepareAsTheTreesDo(page);
        page.initialize(session.api);
        page.setPart(0);
        set(*page.ctrlChangeBtn, 1);
        set(*page.controlSource2, 1);
        set(*page.controlSource4, 5);
        set(*page.controllerSetDestination1, 45);
        set(*page.controllerSetDestination3, 60);
        set(*page.controllerSetDepth1, 100);
        set(*page.controllerSetDepth2, 20);
        ok = pagePicture(page, argv[1], "page-controller-set.png") && ok;
    }
    {
        PartCommonLFO page(&window);
        prepareAsTheTreesDo(page);
        page.initialize(session.api);
        page.setPart(0);
        set(*page.lfoWave, 12);
        set(*page.lfoTotalStep, 4);
        set(*page.lfoBox1Destination, 33);
        page.show();
        QTest::mouseClick(page.templateSawup, Qt::LeftButton);
        // The step editor and the graph each coalesce their redraws on a timer; fire both.
        page.userLfo->sliderUpdate();
        page.lfoGraph->graphUpdate();
        ok = pagePicture(page, argv[1], "page-lfo.png") && ok;
    }
    for (bool drum : {false, true}) {
        // The part holds the voice type the page shows, as after a voice change.
        {
            CSimpleNotifier type;
            type.setNamedAddress(QStringLiteral("FEkVoiceCommon/kType"));
            session.api->MAPI_assignServerChannel(&type, 0);
            set(type, drum ? 1 : 0);
        }
        PartCommonEffect page(&window);
        prepareAsTheTreesDo(page);
        page.initialize(session.api);
        page.setPart(0);
        page.setVoiceType(drum);
        set(&page, "FEkMultiPartParam8/kInsertionSwitch", 1);
        set(&page, "FE00kVoiceElementParam8/kElementAssign", 1);
        set(&page, "FE02kVoiceElementParam8/kElementAssign", 1);
        set(&page, "FE02kVoiceElementParam8/kInsertionEffectSwitch", 2);
        set(&page, "00kEditorState/kSelectElement", 3);
        page.effectSelect(EffectSuperClass::EffectInsertionA);
        ok = pagePicture(page, argv[1], drum ? "page-effect-drum.png" : "page-effect-normal.png") &&
             ok;
    }
    {
        ADhBusEffect page(&window);
        prepareAsTheTreesDo(page);
        page.initialize(session.api);
        page.setPart(0);
        page.effectSelect(EffectSuperClass::EffectReverb);
        ok = pagePicture(page, argv[1], "page-effect-audio-input.png") && ok;
        page.effectSelect(EffectSuperClass::EffectChorus);
        ok = pagePicture(page, argv[1], "page-effect-audio-input-chorus.png") && ok;
    }
    return ok ? 0 : 1;
}
