// Writes pictures of the window's compare masks and of the mode bar's online bands for a person
// to look at: the whole window during a mixing and during a voice compare, and the bar in each
// online state and while a synchronisation request waits, stacked top to bottom.
#include "addons/mainEditor/tests/pictures/BoundWindowPicture.h"
#include "addons/mainEditor/tests/pictures/PictureProgram.h"
#include "console/maps/EditorValues.h"
#include "widgets/buttons/COnOffButton.h"

#include <QPainter>

#include <cstdio>

int main(int argc, char** argv) {
    testApplication();
    const QString folder = pictureFolder(argc, argv, "main_editor_command_pictures");
    if (folder.isEmpty())
        return 2;
    bool ok = true;
    {
        BoundWindowPicture picture;
        MainEditorIEditorExtensions_vst_rack_qx& window = picture.window;
        J5VIMemAPI_vst_rack_qx* api = picture.editor.api;
        auto set = [api](short element, short param, short channel, int value) {
            api->MAPI_setIndParam(element, param, channel, value, ~0u, IMemAPI::kPostNotify);
        };
        const auto settle = &BoundWindowPicture::settle;
        ok = picture.exposed;

        set(215, 1, 0, 1);
        window.doMultiCompare();
        settle();
        if (!window.isMultiCompareOn())
            std::fprintf(stderr, "the mixing compare did not start\n");
        ok = window.isMultiCompareOn() && picture.write(folder, QStringLiteral("compare-mixing")) &&
             ok;
        window.doMultiCompare();

        set(215, 4, 0, 1);
        window.selectMultiPart(0);
        window.doVoiceCompare();
        settle();
        if (!window.isVoiceCompareOn())
            std::fprintf(stderr, "the voice compare did not start\n");
        ok = window.isVoiceCompareOn() && picture.write(folder, QStringLiteral("compare-voice")) &&
             ok;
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
        ok = BoundWindowPicture::write(bands, folder, QStringLiteral("mode-bar-bands")) && ok;
    }
    return ok ? 0 : 1;
}
