// Writes one picture of every control family of the effect toolkit in its normal, pressed and
// disabled looks, drawn through the Qt layer from the effect add-ons' strips and panels. The
// window is real (under Xvfb) when the platform is xcb; the picture is grabbed from it.
#include "addons/effects/toolkit/dials/YAnimDial.h"
#include "addons/effects/toolkit/drawing/YOnscreenCanvas.h"
#include "addons/effects/toolkit/layouts/YOldGuiEditor.h"
#include "addons/effects/toolkit/menus/YMatrixMenu.h"
#include "addons/effects/toolkit/meters/YVuMeter.h"
#include "addons/effects/toolkit/pictures/YPicture.h"
#include "addons/effects/toolkit/qt/YJ5VBitmapImp.h"
#include "addons/effects/toolkit/qt/YJ5VCanvasImp.h"
#include "addons/effects/toolkit/qt/YJ5VEventImp.h"
#include "addons/effects/toolkit/sliders/YAnimSliders.h"
#include "addons/effects/toolkit/tests/support/LayoutFixture.h"
#include "addons/effects/toolkit/texts/YTextEdit.h"
#include "utilities/fonts/ProductFonts.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cstdio>
#include <map>

namespace {

using namespace layout_tags;

// The images the picture's layout uses, by bitmap id.
const std::map<std::int64_t, const char*> kBitmaps = {
    {1, ":/img/zwah_bak_tch.png"}, {2, ":/img/zwah_knb.png"}, {3, ":/img/zwah_lsw.png"},
    {4, ":/img/zwah_sld.png"},     {5, ":/img/zwah_ssw.png"}, {6, ":/img/comp_tsw.png"},
    {7, ":/img/zwah_led.png"},     {8, ":/img/comp_vum.png"}, {9, ":/img/zwah_bak_top.png"},
    {10, ":/img/zwah_sld_dis.png"}};

class PictureHost : public RecordingEditorWrapper {
public:
    // An id missing from the table yields null instead of an image with an empty path; a known id
    // makes a new object on each call.
    YBitmapImp* HPX_CreateBitmapImp(std::int64_t id) override {
        const auto found = kBitmaps.find(id);
        return found == kBitmaps.end() ? nullptr
                                       : new YJ5VBitmapImp(id, QString::fromLatin1(found->second));
    }
};

// One control of each family on a wah panel.
class PictureLayout : public YOldHoverGuiEditor {
public:
    using YOldHoverGuiEditor::YOldHoverGuiEditor;
    // Several controls share a tag on purpose: the slider and the text edit use kHundred, the
    // rotary switch and the menu use kMode, and three controls use kTwo. One parameter value
    // therefore sets the look of all controls with that tag.
    void Open() override {
        MakeBackground(1);
        AddEditorControl(YAnimDial::Create(this, {20, 30, 42, 52}, kMix, GetBitmap(2), 31, 22, {},
                                           4, 30, 330, 11, 11));
        AddEditorControl(YAnimRotarySwitch::Create(this, {60, 22, 102, 59}, kMode, GetBitmap(3), 4,
                                                   37, {}, 4, 225, 315, 21, 18, nullptr, 0));
        auto* slider = YKnobSlider::Create(this, {120, 20, 133, 90}, {0, 0, 13, 10}, kHundred,
                                           nullptr, {}, GetBitmap(4), {}, 10);
        // The slider gets a second knob image, which the disabled look needs.
        slider->SetDisableKnobBitmap(GetBitmap(10), {});
        AddEditorControl(slider);
        AddEditorControl(YAnimSlideSwitch::Create(this, {150, 30, 178, 42}, {0, 0, 14, 12}, kTwo,
                                                  GetBitmap(5), 2, 12, {}, 5));
        AddEditorControl(YAnimToggleSwitch::Create(this, {200, 30, 260, 48}, kTwo, GetBitmap(6), 2,
                                                   18, {}, 0, 5, 20, 40));
        AddEditorControl(YDrawTextEdit::Create(this, {20, 100, 80, 112}, kHundred, {0, 0, 0}, 0x12,
                                               0, 0, YTextEdit::kEditDrag));
        AddEditorControl(YDrawMatrixMenu::Create(this, {90, 100, 150, 112}, kMode, {255, 255, 255},
                                                 {0, 0, 0}, 0x12, 0, 0, 4, 4));
        AddEditorControl(
            YAnimPicture::Create(this, {160, 100, 237, 124}, kTwo, GetBitmap(9), 1, 24, {}));
        // The two meters are registered under 0 and 1, matching the two channels of the level
        // buffer in the fixture.
        AddVuMeter(YAnimVuMeter::Create(this, {280, 30, 289, 39}, 0, GetBitmap(7), 8, 9, {}), 0);
        AddVuMeter(YAnimVuMeter::Create(this, {200, 125, 282, 159}, 1, GetBitmap(8), 31, 34, {}),
                   1);
        ShowMain();
    }
};

// Member order matters: host is built before the layout that takes its address, and surface before
// the canvas that draws on it. Destruction runs in reverse, so neither pointer outlives its
// target.
struct Fixture : LayoutFixture {
    PictureHost host;
    YVuBuffer levels{2, 0.0f};
    PictureLayout layout{&host};
    YJ5VOnscreenCanvasImp surface{YRect{0, 0, 312, 166}};
    YOnscreenCanvas canvas{&surface};

    Fixture() {
        // The host must hold the storage and the level buffer before DoOpen, because opening the
        // layout builds the controls and meters that rely on them.
        host.storage = &storage;
        host.vuBuffer = &levels;
        layout.DoOpen({0, 0});
        // With four positions, 0.375 is the centre of the second one: (1 + 0.5) / 4.
        for (auto [tag, value] :
             {std::pair{kMix, 0.5f}, {kMode, 0.375f}, {kHundred, 0.6f}, {kTwo, 0.25f}}) {
            layout.SetEffectParameter(tag, value);
        }
        // ResetValue is used rather than SetValue because a queued level waits for Update or
        // DecFrame, and nothing here calls either.
        levels.ResetValue(0, 0.6f);
        levels.ResetValue(1, 0.4f);
    }
    // Idle runs before the draw, with the pointer at a point outside the panel. The pixmap is
    // returned by value, so it stays valid after the fixture that painted it is gone, as
    // normalLook needs with its temporary.
    QPixmap draw() {
        layout.DoIdle(&event, {-1, -1}, 0, 0, now);
        layout.DoDraw(&canvas, now);
        return surface.pixmap();
    }
};

// The looks, each from a fresh layout: values at rest; every control pressed and held (knobs
// and sliders moved by the press, the switches flipped, the toggle showing its pressed look);
// and every control disabled.
QPixmap normalLook() {
    return Fixture{}.draw();
}

QPixmap pressedLook() {
    Fixture f;
    // One point inside each of the dial, rotary switch, slider, slide switch and toggle, in that
    // order. Each is then dragged five pixels up and released there.
    const YPoint presses[] = {{40, 30}, {100, 40}, {126, 25}, {172, 36}, {225, 40}};
    for (const YPoint& p : presses) {
        f.press(p);
        f.drag({p.x, p.y - 5});
        f.release({p.x, p.y - 5});
    }
    f.levels.ResetValue(0, 1.0f);
    f.levels.ResetValue(1, 1.0f);
    // This press has to come last and stay without a release, so that the toggle is still held
    // when the picture is drawn.
    f.press({230, 40});
    f.drag({231, 40});
    return f.draw();
}

QPixmap disabledLook() {
    Fixture f;
    f.layout.SetCanvasEnabledByTag(YPane::kAnyTag, false);
    f.layout.WantUpdate(true);
    return f.draw();
}

} // namespace

int main(int argc, char** argv) {
    // Qt needs the application object before any pixmap or widget exists, so it is created ahead
    // of the fonts and the looks.
    QApplication app(argc, argv);
    if (argc < 2 || !ProductFonts::registerProductFonts()) {
        std::fprintf(stderr, "usage: effect_toolkit_picture <png>\n");
        return 2;
    }
    const QPixmap looks[] = {normalLook(), pressedLook(), disabledLook()};
    // Three panels of 166 pixels with two gaps of 6 make 510 rows; the looks start at 0, 172 and
    // 344. The size must follow the fixture's surface of 312 by 166.
    QPixmap sheet(312, 3 * 166 + 2 * 6);
    sheet.fill(QColor(40, 40, 40));
    {
        // The inner block ends the painter before the sheet is handed to the label.
        QPainter p(&sheet);
        for (int i = 0; i < 3; ++i) {
            p.drawPixmap(0, i * (166 + 6), looks[i]);
        }
    }
    QWidget window;
    auto* label = new QLabel(&window);
    label->setPixmap(sheet);
    auto* box = new QVBoxLayout(&window);
    // Without margins the window takes exactly the size of the sheet, which the size check at the
    // end depends on.
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(label);
    window.show();
    // Lets the window handle its pending show, layout and paint events before it is grabbed.
    QApplication::processEvents();
    const QString out = QString::fromLocal8Bit(argv[1]);
    // Saving does not create missing directories, so the target's directory is made first.
    QDir().mkpath(QFileInfo(out).absolutePath());
    const QPixmap grabbed = window.grab();
    // The conditional applies to the whole conjunction: 0 only if the file was written and the
    // grab has the sheet's size, otherwise 1.
    return grabbed.save(out) && grabbed.size() == sheet.size() ? 0 : 1;
}
