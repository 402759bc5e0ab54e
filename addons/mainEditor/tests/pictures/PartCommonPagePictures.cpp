// Writes pictures of the part general and arpeggiator pages for a person to look at: the
// general page in multi mode with the low EQ band marked, in voice mode and for a drum voice;
// the arpeggiator page with slot 3 current and its outline flashing, and with an outside clock.
#include "addons/mainEditor/editors/partcommon/PartCommonArpeggiator.h"
#include "addons/mainEditor/editors/partcommon/PartCommonGeneral.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/tests/pictures/PagePicture.h"
#include "addons/mainEditor/tests/pictures/PictureProgram.h"
#include "addons/mainEditor/tests/support/EditorSession.h"
#include "addons/mainEditor/tests/support/HoverEvents.h"
#include "console/maps/EditorValues.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"

#include <QTest>

#include <cstdio>

namespace {

void set(EditorSession& session, const char* address, int value) {
    QObject owner;
    const CSimpleNotifier* n =
        CSimpleNotifier::Create(*session.api, &owner, QLatin1String(address), 0, nullptr);
    session.api->MAPI_setIndParam(n->element(), n->param(), n->channel(), value, ~0u,
                                  IMemAPI::kPostNotify);
    QApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    EditorSession session;
    if (pictureFolder(argc, argv, "part_common_page_pictures").isEmpty())
        return 2;
    MainEditorIEditorExtensions_vst_rack_qx window;
    bool ok = true;
    const struct {
        const char* file;
        int mode;
        bool drum;
    } general[] = {
        {"page-general-multi.png", 1, false},
        {"page-general-voice.png", 0, false},
        {"page-general-drum.png", 1, true},
    };
    for (const auto& g : general) {
        set(session, "00kEditorState/kMode", g.mode);
        PartCommonGeneral page(&window);
        prepareAsTheTreesDo(page);
        page.initialize(session.api);
        page.setPart(2);
        page.setVoiceType(g.drum);
        hoverEnter(page.textLowFreq);
        ok = pagePicture(page, argv[1], g.file) && ok;
    }
    set(session, "00kEditorState/kMode", 1);
    {
        PartCommonArpeggiator page(&window);
        prepareAsTheTreesDo(page);
        page.initialize(session.api);
        page.setPart(2);
        page.btnArp3->click();
        QApplication::processEvents();
        page.doCopy();
        ok = pagePicture(page, argv[1], "page-arpeggiator.png") && ok;
    }
    {
        set(session, "00kSystemSeqParam8/kMidiSync", 2);
        set(session, "00kEditorState/kTempoInternalExternal", 1);
        PartCommonArpeggiator page(&window);
        prepareAsTheTreesDo(page);
        page.initialize(session.api);
        page.setPart(2);
        ok = pagePicture(page, argv[1], "page-arpeggiator-external-tempo.png") && ok;
    }
    return ok ? 0 : 1;
}
