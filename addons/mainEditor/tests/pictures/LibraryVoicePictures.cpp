// The voice library as a person sees it, over the factory contents of the device memory API:
// the category view, the bank view with two voices selected, a user voice being renamed in
// place, and the picture a drag of several voices shows. Each picture is checked for what it
// must show.
//
// Usage: library_voice_pictures <folder>
#include "addons/mainEditor/libraries/LibraryVoice.h"
#include "addons/mainEditor/tests/pictures/LibraryPictureWindow.h"
#include "addons/mainEditor/tests/pictures/PictureProgram.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "widgets/text/CNameEditor.h"

#include <QApplication>

#include <cstdio>

using namespace library_pictures;

namespace {

// Gives the record's position in the list, or -1 when it is absent. The callers use that position
// as the item index in the bank view, so records and items must keep the same order.
int indexOf(const QList<LibraryVoice::VoiceProgram>& records, quint32 bank, quint32 number) {
    return static_cast<int>(records.indexOf(LibraryVoice::VoiceProgram{bank, number}));
}

// One panel goes through all three pictures, each step building on the state before it. After a
// failed check the steps still run, but && skips the later pictures.
bool views(J5VIMemAPI_vst_rack_qx* api, const QString& folder) {
    PanelWindow panelWindow;
    auto* panel = new LibraryVoice(&panelWindow.window, nullptr);
    panel->initialize(api);
    panel->setPart(0);
    panel->categoryView()->allOpen();
    panelWindow.place(panel);
    bool ok = panel->categoryView()->getCursorItem() >= 0 &&
              shownAndWritten(panelWindow.window, folder + "/library-voice-category.png");

    panel->doBank();
    CLibraryList* banks = panel->bankView();
    banks->allClose();
    const int first = indexOf(panel->bankProgramList(), 8, 1);
    const int second = indexOf(panel->bankProgramList(), 8, 3);
    banks->moveCursor(first);
    // moveCursor takes an item, moveAfter a line. Lines depend on which folders are open, so the
    // line is asked for only after the cursor move has opened the bank. The third argument acts as
    // a control click, adding the second voice to the first.
    banks->moveAfter(banks->getItemLine(second), false, true, false);
    ok = ok && banks->getSelectItemList() == QList<int>{first, second} &&
         shownAndWritten(panelWindow.window, folder + "/library-voice-bank.png");

    panel->doRename(second);
    CNameEditor* editor = panel->renameEditor();
    ok = ok && editor && editor->isVisible();
    if (editor)
        editor->setText(QStringLiteral("My Voice"));
    ok = ok && shownAndWritten(panelWindow.window, folder + "/library-voice-rename.png");
    // Ends the rename without committing "My Voice". The slot is looked up by name at run time, so
    // renaming it would not fail the build here.
    QMetaObject::invokeMethod(panel, "nameEditorAbort");
    return ok;
}

bool dragPicture(const QString& path) {
    QStringList names;
    for (int i = 1; i <= 15; ++i)
        names << QStringLiteral("User Voice %1").arg(i, 3, 10, QLatin1Char('0'));
    const QPixmap picture = LibraryVoice::dragPicture(names);
    // Rows fade from the first to the fifteenth.
    const QImage image = picture.toImage();
    const int firstAlpha = qAlpha(image.pixel(1, 1));
    const int lastAlpha = qAlpha(image.pixel(1, image.height() - 2));
    // Sampled one pixel inside the top and bottom edges: of 255, 192 is about three quarters
    // opaque and 12 about a twentieth.
    if (firstAlpha != 192 || lastAlpha != 12) {
        std::fprintf(stderr, "the rows' alphas are %d and %d\n", firstAlpha, lastAlpha);
        return false;
    }
    // The 24 extra pixels leave a margin of 12 on each side. The opaque grey, the same as
    // PanelWindow's, lets the translucent rows be seen blended.
    QImage shown(image.size() + QSize(24, 24), QImage::Format_ARGB32);
    shown.fill(QColor(51, 51, 51));
    QPainter painter(&shown);
    painter.drawImage(12, 12, image);
    // Finishes painting before the image is read for writing.
    painter.end();
    return window_picture::write(shown, path.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QString folder = pictureFolder(argc, argv, "library_voice_pictures");
    if (folder.isEmpty())
        return 2;
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(&application);
    J5VIMemAPI_vst_rack_qx* api = deviceMemApi();
    // The && order keeps a null api away from views. The panel views makes is gone when it
    // returns, before the api is released below.
    bool ok =
        api != nullptr && views(api, folder) && dragPicture(folder + "/library-voice-drag.png");
    if (api)
        api->Release();
    server->release();
    if (ok)
        std::printf("pictures written to %s\n", argv[1]);
    return ok ? 0 : 1;
}
