// The mixer's edit marks around a voice library that auditions and is cancelled, for a person to
// look at: a just saved document (no mark), an audition in the open panel (the mixing's "G" and
// the file marks lit), and the same after Cancel, the document as it was and no mark lit. Each
// picture is checked for what its marks must show.
//
// Usage: library_cancel_pictures <folder> <suffix>
#include "addons/mainEditor/libraries/LibraryVoice.h"
#include "addons/mainEditor/tests/pictures/BoundWindowPicture.h"
#include "console/maps/EditorValues.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "utilities/fonts/ProductFonts.h"

#include <QTimerEvent>

#include <cstdio>

namespace {

constexpr int kPart = 2;

// The window's slide, stepped to its end by its own clock.
void slideToEnd(MainEditorIEditorExtensions_vst_rack_qx& window, qint64& clockMs) {
    if (!window.isSliding())
        return;
    clockMs += 1000;
    QTimerEvent tick(window.slideTimerId());
    QCoreApplication::sendEvent(&window, &tick);
}

int mark(J5VIMemAPI_vst_rack_qx& api) {
    return api.MAPI_getIndParam(EditorValues::kEditFlag, EditorValues::kEditFlagAll, 0, false,
                                nullptr);
}

} // namespace

int main(int argc, char** argv) {
    testApplication();
    if (argc != 3 || !ProductFonts::registerProductFonts()) {
        std::fprintf(stderr, "usage: library_cancel_pictures <folder> <suffix>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString suffix = QString::fromLocal8Bit(argv[2]);
    bool ok = true;
    const auto check = [&](bool holds, const char* what) {
        if (!holds)
            std::fprintf(stderr, "library_cancel_pictures: %s\n", what);
        ok = ok && holds;
    };
    {
        BoundWindowPicture picture;
        check(picture.exposed, "the window was not shown");
        MainEditorIEditorExtensions_vst_rack_qx& window = picture.window;
        J5VIMemAPI_vst_rack_qx& api = *picture.editor.api;
        qint64 clockMs = 0;
        window.setSlideClock([&] { return clockMs; });
        // A new document, as File > New makes it, just saved: nothing marked.
        check(api.MAPI_editorDataInit() == S_OK, "no new document");
        window.selectMultiPart(kPart);
        api.qself()->clearAllEditFlags();
        BoundWindowPicture::settle();
        check(mark(api) == 0, "the saved document is marked");
        ok = picture.write(folder, QStringLiteral("library-cancel-saved-") + suffix) && ok;

        window.voiceLibrary();
        slideToEnd(window, clockMs);
        LibraryVoice* panel = window.voiceLibraryPanel();
        check(panel != nullptr, "no voice library");
        if (panel != nullptr) {
            const int index = static_cast<int>(
                panel->categoryProgramList().indexOf(LibraryVoice::VoiceProgram{2, 7}));
            panel->currentList()->moveCursor(index);
            panel->currentList()->cursorCommit();
            BoundWindowPicture::settle();
            check(mark(api) == 1, "the audition marks nothing");
            ok = picture.write(folder, QStringLiteral("library-cancel-audition-") + suffix) && ok;

            window.cancel();
            slideToEnd(window, clockMs);
            BoundWindowPicture::settle();
            check(mark(api) == 0, "Cancel left the document marked");
            check(!api.qself()->DSL_documentDirty(), "Cancel left the document changed");
            ok = picture.write(folder, QStringLiteral("library-cancel-cancelled-") + suffix) && ok;
        }
    }
    return ok ? 0 : 1;
}
