// Writes pictures of the window's compare masks and of the mode bar's online bands for a person
// to look at: the whole window during a mixing and during a voice compare, and the bar in each
// online state and while a synchronisation request waits, stacked top to bottom.
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/tests/pictures/PictureProgram.h"
#include "console/maps/EditorValues.h"
#include "console/tests/support/PortSetup.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/WindowPicture.h"
#include "widgets/buttons/COnOffButton.h"

#include <QPainter>
#include <QTest>

#include <cstdio>

using namespace console_test;

namespace {

void settle() {
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
}

bool writePicture(const QImage& picture, const QString& folder, const char* name) {
    const QString path = QStringLiteral("%1/%2.png").arg(folder, QLatin1String(name));
    return window_picture::write(picture, path.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char** argv) {
    QApplication& app = testApplication();
    const QString folder = pictureFolder(argc, argv, "main_editor_command_pictures");
    if (folder.isEmpty())
        return 2;
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(&app);
    FreshPortEnvironment environment;
    bool ok = true;
    {
        HostPreferences prefs;
        EditorInstance editor(&prefs);
        J5VIMemAPI_vst_rack_qx* api = editor.api;
        auto set = [api](short element, short param, short channel, int value) {
            api->MAPI_setIndParam(element, param, channel, value, ~0u, IMemAPI::kPostNotify);
        };
        MainEditorIEditorExtensions_vst_rack_qx window(false, nullptr, nullptr);
        window.EX_postInitialize(api);
        window.show();
        ok = QTest::qWaitForWindowExposed(&window);
        settle();

        set(215, 1, 0, 1);
        window.doMultiCompare();
        settle();
        if (!window.isMultiCompareOn())
            std::fprintf(stderr, "the mixing compare did not start\n");
        ok = window.isMultiCompareOn() &&
             writePicture(window_picture::capture(window), folder, "compare-mixing") && ok;
        window.doMultiCompare();

        set(215, 4, 0, 1);
        window.selectMultiPart(0);
        window.doVoiceCompare();
        settle();
        if (!window.isVoiceCompareOn())
            std::fprintf(stderr, "the voice compare did not start\n");
        ok = window.isVoiceCompareOn() &&
             writePicture(window_picture::capture(window), folder, "compare-voice") && ok;
        window.doVoiceCompare();
        settle();

        ModeSync* bar = window.modeBar();
        QImage bands(bar->width(), bar->height() * ModeSync::kBandCount, QImage::Format_ARGB32);
        QPainter painter(&bands);
        for (int band = 0; band < ModeSync::kBandCount; ++band) {
            if (band < ModeSync::kPendingBand) {
                set(EditorValues::kEditorState, EditorValues::kOnline, 0, band);
            } else {
                // Offline, with the request held until the instrument is known.
                set(EditorValues::kEditorState, EditorValues::kOnline, 0, 1);
                api->MAPI_trySetSyncReadyFlag();
                QTest::mouseClick(bar->btnOnline, Qt::LeftButton);
            }
            settle();
            if (bar->shownBand() != band) {
                std::fprintf(stderr, "the bar shows band %d for band %d\n", bar->shownBand(), band);
                ok = false;
            }
            painter.drawImage(0, bar->height() * band, bar->grab().toImage());
        }
        painter.end();
        api->MAPI_resetSyncReadyFlag();
        ok = writePicture(bands, folder, "mode-bar-bands") && ok;
    }
    server->release();
    return ok ? 0 : 1;
}
