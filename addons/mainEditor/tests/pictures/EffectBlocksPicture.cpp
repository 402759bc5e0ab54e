// Writes a picture of an effect page built on the shared effect form, for a person to look at:
// the normal output block with dim and bright arrows, the drum output block, the insertion
// block with its tabs, and the compare overlay of each kind, side by side in one window.
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/tests/pictures/PagePicture.h"
#include "addons/mainEditor/tests/pictures/PictureProgram.h"
#include "addons/mainEditor/tests/support/EditorSession.h"
#include "addons/mainEditor/tests/support/EffectTestPage.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "testsupport/WindowPicture.h"

#include <QLabel>
#include <QTest>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kCaption = 18;
constexpr int kGap = 8;
constexpr int kColumns = 3;
constexpr QSize kPage{515, 540};

struct Scene {
    const char* caption;
    bool drum;
    std::vector<int> soundingElements; // normal voice: elements whose arrows are bright
    bool drumKeyOn;
    EffectSuperClass::EffectSelect selection;
    int compareKind; // -1: no compare
};

// The part's voice type, as a voice change from the instrument writes it.
void writeVoiceType(J5VIMemAPI_vst_rack_qx* api, int part, bool drum) {
    CSimpleNotifier address;
    address.setNamedAddress(QStringLiteral("FEkVoiceCommon/kType"));
    api->MAPI_assignServerChannel(&address, static_cast<short>(part));
    api->MAPI_setIndParam(address.element(), address.param(), address.channel(), drum ? 1 : 0, ~0u,
                          IMemAPI::kPostNotify);
}

} // namespace

int main(int argc, char** argv) {
    EditorSession session;
    if (pictureFolder(argc, argv, "main_editor_pictures").isEmpty())
        return 2;
    const Scene scenes[] = {
        {"normal voice, every element off (dim arrows), chorus selected",
         false,
         {},
         false,
         EffectSuperClass::EffectChorus,
         -1},
        {"normal voice, elements 1, 3 and 4 on (bright arrows), insertion A",
         false,
         {0, 2, 3},
         false,
         EffectSuperClass::EffectInsertionA,
         -1},
        {"drum voice, key on (bright arrows), insertion B",
         true,
         {},
         true,
         EffectSuperClass::EffectInsertionB,
         -1},
        {"drum voice, key off (dim arrows), reverb",
         true,
         {},
         false,
         EffectSuperClass::EffectReverb,
         -1},
        {"mixing compare: white overlay, tabs on top",
         false,
         {0, 1},
         false,
         EffectSuperClass::EffectChorus,
         0},
        {"voice compare: light blue overlay, tabs on top",
         true,
         {},
         true,
         EffectSuperClass::EffectInsertionA,
         1},
    };
    QWidget sheet;
    sheet.setWindowTitle(QStringLiteral("effect blocks"));
    QPalette dark = sheet.palette();
    dark.setColor(QPalette::Window, QColor(51, 51, 51));
    dark.setColor(QPalette::WindowText, Qt::white);
    sheet.setPalette(dark);
    sheet.setAutoFillBackground(true);
    const int rows = (static_cast<int>(std::size(scenes)) + kColumns - 1) / kColumns;
    sheet.resize(kColumns * (kPage.width() + kGap) + kGap,
                 rows * (kPage.height() + kCaption + kGap) + kGap);

    std::vector<std::unique_ptr<MainEditorIEditorExtensions_vst_rack_qx>> shells;
    std::vector<EffectTestPage*> pages;
    int at = 0;
    for (const Scene& s : scenes) {
        const QPoint origin(kGap + (at % kColumns) * (kPage.width() + kGap),
                            kGap + (at / kColumns) * (kPage.height() + kCaption + kGap));
        // Each scene on a part of its own, holding the voice type the scene shows.
        const int part = at++;
        writeVoiceType(session.api, part, s.drum);
        auto* caption = new QLabel(QString::fromUtf8(s.caption), &sheet);
        caption->setGeometry(origin.x(), origin.y(), kPage.width(), kCaption);
        shells.push_back(std::make_unique<MainEditorIEditorExtensions_vst_rack_qx>());
        auto* page = new EffectTestPage(shells.back().get());
        page->setParent(&sheet);
        page->move(origin + QPoint(0, kCaption));
        prepareAsTheTreesDo(*page);
        // The chorus and reverb lists named from the vocabulary, as the page's own initialize
        // names them for the instrument's types.
        page->initialize(session.api);
        session.api->MAPI_assignServerPart(page, part);
        page->setVoiceType(s.drum);
        page->stackElementOut->setCurrentWidget(s.drum ? static_cast<QWidget*>(page->drum)
                                                       : static_cast<QWidget*>(page->normal));
        for (int e : s.soundingElements)
            page->normal->setElementSw(e, true);
        page->drum->setElementSw(s.drumKeyOn);
        page->setPart(part);
        page->effectSelect(s.selection);
        pages.push_back(page);
    }
    sheet.show();
    bool ok = QTest::qWaitForWindowExposed(&sheet);
    at = 0;
    for (const Scene& s : scenes) {
        EffectTestPage* page = pages[static_cast<std::size_t>(at++)];
        if (s.compareKind >= 0) {
            shells[static_cast<std::size_t>(at - 1)]->compareKind = s.compareKind;
            page->compareMode(true);
        }
    }
    // The controls paint into their buffers on the first passes.
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
    ok = window_picture::write(window_picture::capture(sheet),
                               QStringLiteral("%1/effect-blocks.png")
                                   .arg(QString::fromLocal8Bit(argv[1]))
                                   .toLocal8Bit()
                                   .constData()) &&
         ok;
    for (EffectTestPage* page : pages)
        ok = drawnInPixelFonts(*page, "effect-blocks.png") && ok;
    return ok ? 0 : 1;
}
