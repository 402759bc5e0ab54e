#pragma once

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "utilities/fonts/ProductFonts.h"
#include "widgets/tests/sheet/SheetCapture.h"

#include <cstdio>
#include <functional>

// The program of a sheet whose controls are bound through a device memory API: makes the
// application, the product fonts, the application server and the memory API, builds the sheet
// (a widget made from the memory API, with prepare() bringing its controls into their states),
// captures it to the PNG file its one argument names and checks the picture. Answers the exit
// code.
template <class Sheet>
int runDeviceSheet(int argc, char** argv, const char* program,
                   const std::function<bool(const QImage&, const Sheet&)>& check,
                   const std::function<void(Sheet&, QPainter&, const QPoint&)>& overlay = {}) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.png>\n", program);
        return 2;
    }
    ProductFonts::registerProductFonts();
    int owner = 0;
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(&owner);
    auto* api = new J5VIMemAPI_vst_rack_qx;
    int result = 0;
    {
        Sheet sheet(*api);
        SheetOverlay drawOn;
        if (overlay)
            drawOn = [&](QPainter& onShot, const QPoint& origin) {
                overlay(sheet, onShot, origin);
            };
        result = captureSheet(
            sheet, argv[1], [&] { sheet.prepare(); }, drawOn,
            [&](const QImage& shot) { return check(shot, sheet); });
    }
    api->Release();
    server->release();
    return result;
}
