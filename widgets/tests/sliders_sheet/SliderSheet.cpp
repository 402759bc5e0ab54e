// Draws the slider family in its states on one window and writes the window, as the window
// system shows it, to a PNG file for a person to look at: faders, twin and pixmap sliders, scroll
// bars, rows of switches and the step editor in every slope mode. It checks that the level
// fader's frame arrived in the file pixel for pixel, so a capture that shows nothing fails.
//
// Usage: widgets_sliders_sheet <output.png>
#include "utilities/fonts/ProductFonts.h"
#include "utilities/images/PixmapFunctions.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/plural/CPluralButtons.h"
#include "widgets/plural/CPluralSliders.h"
#include "widgets/scroll/CScrollBar.h"
#include "widgets/sliders/CFader.h"
#include "widgets/sliders/CPixmapSlider.h"
#include "widgets/sliders/CTwinSlider.h"
#include "widgets/tests/sheet/SheetCapture.h"

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <vector>

namespace {

// Builds a QPixmap, so it may only be called once the QApplication in main() exists.
QPixmap image(const char* path) {
    return NS_Utilities_vst_rack_qx::loadPixmap(QString::fromLatin1(path));
}

// Top left corner of the first level fader, in window pixels. faders() places by it and
// showsLevelFrame() looks there again, so both move together when it changes.
constexpr QPoint kLevelAt(30, 60);

// The window with all the controls. The constructor builds them in their resting states, and
// play() adds what needs a mouse on a shown window. Every control is created with the sheet as
// parent, which owns and deletes it; the pointers kept as members only refer to them.
class Sheet : public CBgFrame {
public:
    Sheet() {
        setWindowTitle(QStringLiteral("Sliders"));
        setFixedSize(1000, 1010);
        QPixmap background(size());
        background.fill(QColor(51, 51, 51));
        setBackgroundPixmap(background);
        setFont(QFont(QStringLiteral("KORAL QX font 8")));
        caption(QRect(10, 6, 600, 16), QStringLiteral("Sliders, scroll bars, rows: every state"));
        faders();
        twinsAndPixmap();
        scrollBars();
        buttonRows();
        stepEditors();
    }

    // What the mouse does once the window is shown: presses and the step editors' values.
    void play() {
        // Neither press is followed by a release, so both scroll bars are still held down when the
        // window is captured. The points lie near the top and the bottom end of a bar 13 wide and
        // 200 high.
        QTest::mousePress(pressedUp, Qt::LeftButton, Qt::NoModifier, QPoint(6, 4));
        QTest::mousePress(pressedDown, Qt::LeftButton, Qt::NoModifier, QPoint(6, 194));
        const int six[] = {100, 30, 70, 127, 10, 60};
        for (CPluralSliders* editor : editors) {
            for (int k = 0; k < editor->sliderCount; ++k) {
                // The table has six entries and is read only when the editor has six steps, so k
                // stays inside it. The 16-step editors get a spread pattern instead: 20, 57, 94,
                // then 131 % 128 = 3.
                const int v = editor->sliderCount == 6 ? six[k] : (k * 37 + 20) % 128;
                // Follows the geometry set in stepEditors(): the first slider starts at 9 and is
                // 11 wide, so its middle column is 14, and the pitch is 11 + 18 = 29. Vertically,
                // 3 is half the knob's height of 7; value 100 is pressed at y 33 and value 127 at
                // y 6. Changing the slider sizes there means changing this point too.
                const QPoint p(14 + 29 * k + 1, 130 - v + 3);
                QTest::mousePress(editor, Qt::LeftButton, Qt::NoModifier, p);
                QTest::mouseRelease(editor, Qt::LeftButton, Qt::NoModifier, p);
            }
        }
        // A guide line held across the first 16-step editor.
        CPluralSliders* guided = editors[4];
        // Index 4 is the first 16-step editor because stepEditors() appends the four 6-step ones
        // first. The button is not released, so the line is still being drawn at the capture.
        QTest::mousePress(guided, Qt::LeftButton, Qt::ShiftModifier, QPoint(40, 20));
        for (QPoint p : {QPoint(40, 20), QPoint(300, 110)}) {
            // The event is built by hand because QTest::mouseMove takes no modifiers, and the drag
            // has to carry Shift as well as the held left button.
            QMouseEvent e(QEvent::MouseMove, p, guided->mapToGlobal(p), Qt::NoButton,
                          Qt::LeftButton, Qt::ShiftModifier);
            QApplication::sendEvent(guided, &e);
        }
    }

    // Shared by the level faders, the pixmap slider and the check in main(). As a member
    // initialiser it is loaded before the constructor body runs, which faders() relies on.
    QPixmap level = image("/img/common/kolq_sld_level_all.png");

private:
    void caption(const QRect& rect, const QString& text) {
        auto* label = new CExpress(this);
        label->setGeometry(rect);
        label->setForegroundColor(Qt::white);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setText(text);
    }

    void faders() {
        caption(QRect(30, 30, 700, 14), QStringLiteral("Level faders 0, 64, 127; knob faders "
                                                       "min, centre, max, flipped, disabled"));
        // The value 64 must stay second: showsLevelFrame() looks for frame 64 at the second fader,
        // 70 pixels right of the first.
        const int levels[] = {0, 64, 127};
        for (int i = 0; i < 3; ++i) {
            auto* f = new CFader(this);
            f->setGeometry(QRect(kLevelAt + QPoint(70 * i, 0), QSize(54, 15)));
            f->setOrientation(Qt::Horizontal);
            // The strip's frames are 52 x 9 and are drawn at offset (1, 3) inside the control;
            // showsLevelFrame() adds the same offset.
            f->entireSliderSize = QRect(1, 3, 52, 9);
            f->stripPixmap = level;
            f->setRange(0, 127);
            f->setValue(levels[i]);
        }
        struct Knob {
            int value;
            bool flip;
            bool enabled;
        } knobs[] = {{0, false, true},
                     {64, false, true},
                     {127, false, true},
                     {0, true, true},
                     {90, false, false}};
        for (int i = 0; i < 5; ++i) {
            auto* f = new CFader(this);
            f->setGeometry(250 + 40 * i, 50, 11, 100);
            f->setThumbImage(image("/img/common/kolq_fkb_s.png"));
            f->setFlipValues(knobs[i].flip);
            f->setRange(0, 127);
            f->setValue(knobs[i].value);
            f->setEnabled(knobs[i].enabled);
        }
    }

    void twinsAndPixmap() {
        caption(QRect(30, 160, 500, 14),
                QStringLiteral("Twin slider plain and wrapped; pixmap slider at 90"));
        // Each pair is low end, high end. In the second the low end, 100, lies above the high end,
        // 20, which makes the fill wrap round.
        const int ends[2][2] = {{20, 100}, {100, 20}};
        for (int i = 0; i < 2; ++i) {
            auto* twin = new CTwinSlider(this);
            twin->setGeometry(30 + 280 * i, 180, 135, 11);
            twin->setSliderImage(image("/img/common/kolq_skb_s.png"));
            twin->setMoveDomain(QRect(0, 0, 135, 11));
            twin->setEntireSliderSize(QRect(0, 0, 135, 11));
            twin->fillColor = QColor(255, 153, 0);
            twin->fillColorAlpha = 108;
            twin->fillRect = QRect(0, 0, 135, 11);
            // The ends are not bound to a parameter here, so nothing else gives them the range 0
            // to 127. It is set before the values, which are kept inside the range.
            for (CSliderChild* end : {twin->low(), twin->high()})
                end->setRange(0, 127);
            twin->low()->setValue(ends[i][0]);
            twin->high()->setValue(ends[i][1]);
            // Qt shows child widgets together with their parent unless they were hidden
            // explicitly, so without these calls the two ends would appear as controls of their
            // own.
            twin->low()->hide();
            twin->high()->hide();
        }
        auto* pixmap = new CPixmapSlider(this);
        pixmap->setGeometry(600, 180, 52, 9);
        pixmap->setCombinedImage(level);
        // One frame for each value from 0 to 127; the control is exactly one frame in size, 52 x
        // 9.
        pixmap->setnSubImages(128);
        pixmap->setRange(0, 127);
        pixmap->setValue(90);
    }

    // Builds one bar at the given x and returns it, so that scrollBars() can keep the two that
    // play() presses. With the range 0 to 100, the values 0, 50 and 100 put the handle at the top,
    // middle and bottom.
    CScrollBar* scrollBar(int x, int value) {
        auto* bar = new CScrollBar(this);
        bar->setGeometry(x, 230, 13, 200);
        bar->setScrollUpImage(image("/img/common/kolq_nsw_scr_up_2.png"));
        bar->setScrollDownImage(image("/img/common/kolq_nsw_scr_dow_2.png"));
        bar->setHandleUpperImage(image("/img/common/kolq_skb_up.png"));
        bar->setHandleLowerImage(image("/img/common/kolq_skb_dow.png"));
        bar->setHandleCenterImage(image("/img/common/kolq_skb_mid.png"));
        bar->setHandleGapImage(image("/img/common/kolq_skb_gap.png"));
        bar->setRange(0, 100);
        bar->setPageStep(10);
        bar->setValue(value);
        return bar;
    }

    void scrollBars() {
        caption(QRect(30, 210, 260, 14),
                QStringLiteral("Scroll bars: top, middle, bottom, pressed"));
        scrollBar(30, 0);
        scrollBar(70, 50);
        scrollBar(110, 100);
        pressedUp = scrollBar(150, 50);
        pressedDown = scrollBar(190, 50);
    }

    void buttonRows() {
        caption(QRect(330, 210, 400, 14), QStringLiteral("Switch rows: parts 2 to 6 on; a column"));
        auto* row = new CPluralButtons(this);
        row->setGeometry(300, 240, 170, 20);
        row->buttonImage = image("/img/mixer/kolq_nsw_mute.png");
        row->subImages = 2;
        row->buttonCount = 8;
        row->setButtonInterval(20);
        for (int k = 2; k <= 6; ++k)
            row->setOn(true, k);
        auto* column = new CPluralButtons(this);
        column->setGeometry(500, 240, 20, 140);
        column->buttonImage = row->buttonImage;
        column->subImages = 2;
        column->buttonCount = 8;
        column->vertical = true;
        column->setButtonInterval(2);
        // Buttons count from 0, so 0 and 7 are the two ends of the column of eight.
        column->setOn(true, 0);
        column->setOn(true, 7);
    }

    void stepEditors() {
        caption(QRect(30, 440, 900, 14),
                QStringLiteral("Step editor, 6 and 16 steps: slope off, up, down, up and down; "
                               "a guide line"));
        for (int steps : {6, 16})
            for (int slope = 0; slope < 4; ++slope) {
                auto* editor = new CPluralSliders(this);
                const int i = static_cast<int>(editors.size());
                // The index is taken before the editor is appended, so it fills columns of four:
                // editor 5 goes to column 1, row 1, at (515, 597). The row pitch of 137 leaves 4
                // pixels between editors 133 high.
                editor->setGeometry(30 + 485 * (i / 4), 460 + 137 * (i % 4), 465, 133);
                editor->setSliderBackImage(image("/img/editor/kolq_bak_lfo_graph.png"));
                editor->setSliderImage(image("/img/common/kolq_fkb_s.png"));
                editor->setMinValue(0);
                editor->setMaxValue(127);
                editor->sliderCount = 16;
                editor->sliderInterval = 18;
                editor->sliderRect = QRect(0, 0, 11, 133);
                editor->sliderRange = QRect(0, 0, 11, 127);
                editor->knobSlider = QRect(0, 0, 11, 7);
                editor->startSliderPoint = QPoint(9, 0);
                editor->flipValues = true;
                // The argument is not the number of steps: 3 is passed for six steps and 6 for
                // sixteen. play() reads sliderCount afterwards to tell the two kinds apart.
                editor->sliderStepChange(steps == 6 ? 3 : 6);
                editor->sliderSlopeChange(slope);
                editors.push_back(editor);
            }
    }

public:
    // Filled by scrollBars() and stepEditors(). These initialisers run before the constructor
    // body, so they do not wipe what it stores, although they are written below it.
    CScrollBar* pressedUp = nullptr;
    CScrollBar* pressedDown = nullptr;
    std::vector<CPluralSliders*> editors;
};

// The level fader at 64 shows the strip's frame 64 where the sheet put it.
bool showsLevelFrame(const QImage& window, const QPixmap& strip) {
    const QImage frame =
        strip.copy(0, 64 * 9, 52, 9).toImage().convertToFormat(QImage::Format_ARGB32);
    // The second fader's corner plus the strip's offset inside it: (30 + 70 + 1, 60 + 3) = (101,
    // 63).
    const QPoint at = kLevelAt + QPoint(70 + 1, 3);
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const QColor want = frame.pixelColor(x, y);
            // Only fully opaque pixels are compared, since the others show a blend with the
            // background.
            if (want.alpha() == 255 && window.pixelColor(at + QPoint(x, y)).rgb() != want.rgb())
                return false;
        }
    // A strip that failed to load gives an empty frame, for which the loops compare nothing; it
    // must count as a failure.
    return !frame.isNull();
}

} // namespace

int main(int argc, char** argv) {
    // Comes before the argument check because QApplication removes the options Qt itself
    // understands from argc and argv, leaving the output path to be counted.
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: widgets_sliders_sheet <output.png>\n");
        return 2;
    }
    // Must precede the sheet, whose constructor picks its font by family name.
    ProductFonts::registerProductFonts();
    Sheet sheet;
    // play() is handed over as a callback because its presses need the window on screen. The
    // result is the program's exit code.
    return captureSheet(
        sheet, argv[1], [&] { sheet.play(); }, nullptr,
        [&](const QImage& shot) { return showsLevelFrame(shot, sheet.level); });
}
