// Draws the designer form of every control, made by the code uic generates from it, each control
// as the form's properties configured it and bound through the device memory API to the first
// part, its first element and the instrument's defaults, and writes the window as the window
// system shows it to a PNG file for a person to look at. It checks that every control's place
// in the picture shows more than one colour, so a capture that shows nothing fails; the
// keyboards are left out, since with no note sounding they leave the keyboard picture their
// parent paints as it is.
//
// Usage: widgets_form_sheet <output.png>
#include "ui_ControlsForm.h"
#include "widgets/tests/sheet/DeviceSheet.h"

namespace {

class Sheet : public CBgFrame {
public:
    explicit Sheet(J5VIMemAPI_vst_rack_qx& device) {
        ui.setupUi(this);
        device.MAPI_assignServer(this, 0, 0, 0);
    }
    void prepare() {}

    Ui::ControlsForm ui;
};

bool everyControlShows(const QImage& shot, const Sheet& sheet) {
    bool shows = true;
    for (const QWidget* control : sheet.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->inherits("CKeyboard"))
            continue;
        const QRect place = control->geometry() & shot.rect();
        const QRgb first = shot.pixel(place.topLeft());
        bool varies = false;
        for (int y = place.top(); y <= place.bottom() && !varies; ++y)
            for (int x = place.left(); x <= place.right() && !varies; ++x)
                varies = shot.pixel(x, y) != first;
        if (!varies) {
            std::fprintf(stderr, "%s shows one colour only\n", qPrintable(control->objectName()));
            shows = false;
        }
    }
    return shows;
}

} // namespace

int main(int argc, char** argv) {
    return runDeviceSheet<Sheet>(argc, argv, "widgets_form_sheet", everyControlShows);
}
