// Draws the value controls of the widget library in each of their states on one window, with
// their pop-up windows open, and writes the picture to a PNG file for a person to look at: the
// popup dial closed, growing and open with its label; label displays plain, trimmed, on three
// lines and disabled; text sliders plain, focused and editing; the spin button in every row and
// column; value popups closed and open with categories, current, hovered and pressed rows.
//
// Usage: value_controls_sheet <output.png>
#include "utilities/fonts/ProductFonts.h"
#include "utilities/images/PixmapFunctions.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/popups/CPopupDialChildPopup.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/popups/CVPopupPrivatePopup.h"
#include "widgets/spin/CSpinButton.h"
#include "widgets/tests/sheet/SheetCapture.h"
#include "widgets/text/CLabelDisplay.h"
#include "widgets/text/CTextSlider.h"

#include <QMouseEvent>
#include <QTimer>

namespace {

const QColor kValueText(204, 102, 0);
const QColor kListText(153, 153, 153);
const QColor kSelected(255, 102, 0);
const QColor kFocus(3, 148, 208);

QPixmap image(const char* path) {
    return NS_Utilities_vst_rack_qx::loadPixmap(QString::fromLatin1(path));
}

// The constructor places every control in its resting state; what needs a shown window waits for
// later. captureSheet() then calls prepare() before the capture, overlay() on the captured picture
// and showsControls() last. That order matters: prepare() keeps the focused look that overlay()
// draws, and the two set the flags that showsControls() requires.
class Sheet : public CBgFrame {
public:
    Sheet() {
        setWindowTitle(QStringLiteral("Value controls"));
        setFixedSize(820, 620);
        // Takes its measure from size(), so the fixed size has to be set before it.
        QPixmap background(size());
        background.fill(QColor(51, 51, 51));
        setBackgroundPixmap(background);
        setFont(QFont(QStringLiteral("KORAL QX font 8")));
        caption(QRect(10, 6, 400, 16), QStringLiteral("Value controls: every state"));
        popupDials(40);
        labels(180);
        textSliders(235);
        spinButtons(290);
        valuePopups(360);
    }

    // Runs what needs the window on screen: animations, focus, open lists and pointer states.
    // The dials outlive this part of the sheet: closed as the frame goes, they read their
    // clocks once more.
    ~Sheet() override {
        // The child dials are deleted by the base class, after the members of this class are gone.
        // The clocks set in prepare() capture this and read those members, so they are replaced by
        // empty ones here.
        growing->setAnimationClock({});
        opened->setAnimationClock({});
    }
    void prepare() {
        // Stepped clocks: one copy stops halfway, the other has grown and stays.
        growing->setAnimationClock([this] { return clockOf(growing); });
        opened->setAnimationClock([this] { return clockOf(opened); });
        growing->popupAction(true);
        opened->popupAction(true);
        growingAt = 100;
        fireTimer(*growing, "animationTimer");
        // The clock now stands at 100. Stopping the timer keeps further ticks away during the wait
        // that captureSheet() makes before it takes the picture.
        growing->findChild<QTimer*>(QStringLiteral("animationTimer"))->stop();
        openedAt = 200;
        fireTimer(*opened, "animationTimer");

        // One focus at a time: the focused slider's look is kept before the entry takes it.
        activateWindow();
        // The wait can time out where no window becomes active. The slider then gets no focus,
        // focusShown stays false and the sheet's check fails.
        if (QTest::qWaitForWindowActive(this)) {
            focused->setFocus(Qt::OtherFocusReason);
            // Lets the focus change and the repaint it causes be handled before the look is taken.
            QApplication::processEvents();
        }
        // Noted now, because the double click below moves the focus to the entry of the other
        // slider.
        focusShown = focused->hasFocus();
        focusedLook = focused->grab();
        QTest::mouseDClick(editing, Qt::LeftButton, Qt::NoModifier, QPoint(20, 6));

        for (int i = 0; i < 6; ++i) {
            CSpinButton* s = spins[i];
            // The six buttons are two groups of three: i % 3 picks normal, up or down, i / 3 the
            // image category. Button 4, for example, is row 1 of category 1 and gets the up key.
            const int row = i % 3;
            if (row != 0) {
                QKeyEvent key(QEvent::KeyPress, row == 1 ? Qt::Key_Up : Qt::Key_Down,
                              Qt::NoModifier);
                // Sent straight to the button, so it needs no focus and has been handled when the
                // call returns.
                QApplication::sendEvent(s, &key);
                // The click timer must not run out during the wait before the capture, or the
                // state brought on by the key could be over by then.
                s->findChild<QTimer*>(QStringLiteral("clickTimer"))->stop();
            }
        }
    }

    // The focused slider's kept look and the two list windows, opened once the sheet is taken
    // (they take the focus).
    void overlay(QPainter& painter, const QPoint& origin) {
        // The live slider has lost the focus by now, so its kept look is laid over it. Subtracting
        // the sheet's origin turns screen coordinates into picture coordinates.
        painter.drawPixmap(focused->mapToGlobal(QPoint()) - origin, focusedLook);
        // Called by name through the meta object: a changed slot name or argument type would not
        // stop the build, only make the call fail at run time.
        QMetaObject::invokeMethod(hovered, "openConfirm", Q_ARG(bool, false));
        auto* hoverList = hovered->listWindow();
        pointer(*hoverList, QEvent::MouseMove, hoverList->rowRect(hoverList->rowsAbove() + 2),
                Qt::NoButton);
        // The list is a window of its own and so not part of the capture. It is drawn in before
        // the second list opens.
        drawOver(painter, origin, *hoverList);
        QMetaObject::invokeMethod(pressed, "openConfirm", Q_ARG(bool, false));
        auto* pressList = pressed->listWindow();
        const QRect below = pressList->rowRect(pressList->rowsAbove() + 2);
        // The move goes before the press, as with a real pointer, so the row has been hovered when
        // the button goes down.
        pointer(*pressList, QEvent::MouseMove, below, Qt::NoButton);
        pointer(*pressList, QEvent::MouseButtonPress, below, Qt::LeftButton);
        drawOver(painter, origin, *pressList);
        // Both lists must still be open at the end; showsControls() refuses the picture otherwise.
        listShown = hoverList->isVisible() && pressList->isVisible();
    }

    // The value popup's list window lies where it should and holds its rows.
    bool showsControls(const QImage& shot) const {
        // The corner of the popup's selectRect, in sheet coordinates. The pixel tested is 105 to
        // the right and 1 down, still inside the rectangle of 107 by 11 but near its right end,
        // away from the start of the text. With the popup at (370, 485) that is (475, 489). The
        // closed popup's own background is set to black, so the selection colour there comes from
        // the list drawn over it.
        const QPoint select = hovered->mapTo(const_cast<Sheet*>(this), QPoint(0, 3));
        // The current row lies over the select rectangle in the selection colour.
        return listShown && focusShown &&
               shot.pixelColor(select + QPoint(105, 1)).rgb() == kSelected.rgb() &&
               opened->popupWidget() && opened->popupWidget()->isVisible();
    }

private:
    // Any dial other than growing reads openedAt, so a third dial given this clock would share
    // that time.
    qint64 clockOf(const CPopupDial* d) const { return d == growing ? growingAt : openedAt; }
    // Runs what hangs on the timer at once, without waiting for the interval. It goes through the
    // meta object because timeout is a private signal of QTimer, which other code cannot emit
    // directly. The timer is found by its object name, so that name has to match.
    static void fireTimer(QObject& owner, const char* name) {
        QMetaObject::invokeMethod(owner.findChild<QTimer*>(QLatin1String(name)), "timeout");
    }
    // Sends a mouse event to the middle of a rectangle given in the widget's own coordinates. A
    // move reports no button held, a press reports its own button as held as well.
    static void pointer(QWidget& w, QEvent::Type type, const QRect& at, Qt::MouseButton button) {
        const QPointF p = at.center();
        QMouseEvent e(type, p, w.mapToGlobal(p), button,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::MouseButtons(button),
                      Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    }
    CExpress* caption(const QRect& rect, const QString& text) {
        auto* label = new CExpress(this);
        label->setGeometry(rect);
        label->setForegroundColor(Qt::white);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setText(text);
        return label;
    }
    // Reads the widget's position and height, so call it only after setGeometry(). The dials pass
    // 40 instead of 4 to leave room for the open popup: 76 + 23 + 40 puts their captions at 139.
    void under(const QWidget& w, const QString& text, int dy = 4) {
        caption(QRect(w.x(), w.y() + w.height() + dy, 150, 12), text);
    }

    CPopupDial* popupDial(int x, int y, int v) {
        auto* d = new CPopupDial(this);
        d->setGeometry(x, y, 23, 23);
        d->setCombinedImage(image("/img/common/kolq_knb_s_left.png"));
        d->setnSubImages(121);
        d->setPopupImage(image("/img/common/kolq_knb_pop_up.png"));
        d->setPopupLabelRect(QRect(22, 76, 51, 12));
        d->setPopupLabelColor(QColor(51, 254, 255));
        d->setRange(0, 127);
        d->setValue(v);
        // The label is set by hand as the distance from 64: a value of 100 shows 36, and 30 shows
        // -34.
        d->setPopupLabelText(QStringLiteral("%1").arg(v - 64));
        // The copies take no focus, so that they stay open beside the focused controls.
        d->setFocusPolicy(Qt::NoFocus);
        return d;
    }
    void popupDials(int top) {
        under(*popupDial(40, top + 36, 30), QStringLiteral("popup dial closed"), 40);
        growing = popupDial(200, top + 36, 64);
        under(*growing, QStringLiteral("growing (half)"), 40);
        opened = popupDial(360, top + 36, 100);
        under(*opened, QStringLiteral("open with its label"), 40);
    }

    CLabelDisplay* label(int x, int y, int w, int h, const QString& text) {
        auto* l = new CLabelDisplay(this);
        l->setGeometry(x, y, w, h);
        l->setForegroundColor(kValueText);
        l->setText(text);
        return l;
    }
    void labels(int top) {
        under(*label(30, top, 60, 13, QStringLiteral("64")), QStringLiteral("label"));
        CLabelDisplay* trimmed = label(150, top, 60, 13, QStringLiteral("Very long name"));
        trimmed->setTrim(true);
        under(*trimmed, QStringLiteral("trimmed"));
        CLabelDisplay* lines = label(270, top - 24, 60, 40, QStringLiteral("Attack{Decay}Release"));
        lines->setLineSpace(1);
        lines->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Placed by hand because this label starts 24 higher and is 40 tall. At top + 17 the
        // caption lines up with those under the neighbouring labels of 13 rows, which end up at 13
        // + 4.
        caption(QRect(270, top + 17, 100, 12), QStringLiteral("three lines"));
        CLabelDisplay* picture = label(430, top, 34, 17, QString());
        picture->setcombinedImage(image("/img/common/kolq_nsw_incdec.png"));
        picture->setnSubImages(3);
        picture->setEnabled(false);
        under(*picture, QStringLiteral("disabled, image"));
        CLabelDisplay* fill = label(560, top, 60, 13, QStringLiteral("Off"));
        fill->setBackgroundColor(kFocus);
        fill->setEnabled(false);
        under(*fill, QStringLiteral("disabled, fill"));
    }

    CTextSlider* slider(int x, int y) {
        auto* s = new CTextSlider(this);
        s->setGeometry(x, y, 60, 13);
        s->setForegroundColor(kValueText);
        s->setBackgroundColor(QColor(0, 0, 0));
        s->setAlignment(Qt::AlignCenter);
        s->setRange(0, 127);
        s->setValue(100);
        // A printf format without decimals, so the value 100 reads as 100.
        s->setFormatLabel(QStringLiteral("%.0f"));
        return s;
    }
    void textSliders(int top) {
        under(*slider(30, top), QStringLiteral("text slider"));
        focused = slider(150, top);
        focused->setEnableFocusRect(true);
        under(*focused, QStringLiteral("focused"));
        editing = slider(270, top);
        // Only this slider is made editable; the double click in prepare() opens its entry.
        editing->setEditable(true);
        under(*editing, QStringLiteral("editing"));
    }

    void spinButtons(int top) {
        const char* rows[] = {"normal", "up", "down"};
        for (int i = 0; i < 6; ++i) {
            auto* s = new CSpinButton(this);
            s->setGeometry(30 + i * 80, top, 17, 17);
            s->setCombinedImage(image("/img/common/kolq_nsw_incdec.png"));
            s->setnImageCategories(2);
            s->setRange(0, 10);
            // The middle of the range, so the up key and the down key both have room to step.
            s->setValue(5);
            s->setCurrentImage(i / 3);
            under(*s, QStringLiteral("%1 %2").arg(QLatin1String(rows[i % 3])).arg(i / 3));
            spins[i] = s;
        }
    }

    // Both kinds share the look set first and differ in list size, background picture and labels.
    // Properties are set by name: a misspelt one raises no error, Qt just stores it as a dynamic
    // property that the control never reads.
    CVPopup* valuePopup(int x, int y, bool categories) {
        auto* p = new CVPopup(this);
        p->setGeometry(x, y, 126, 17);
        p->setProperty("selectRect", QRect(0, 3, 107, 11));
        // Starts at 109, two columns after the select rectangle ends, and reaches the popup's
        // right edge at 126.
        p->setProperty("spinRect", QRect(109, 0, 17, 17));
        p->setProperty("spinImage", image("/img/common/kolq_nsw_incdec.png"));
        p->setProperty("itemUpImage", image("/img/common/kolq_pdm_arw_up_l.png"));
        p->setProperty("itemDownImage", image("/img/common/kolq_pdm_arw_dow_l.png"));
        p->setProperty("textOffset", QPoint(3, 0));
        p->setProperty("foregroundColor", kValueText);
        p->setProperty("backgroundColor", QColor(0, 0, 0));
        p->setProperty("popupForegroundColor", kListText);
        p->setProperty("oddLineColor", QColor(31, 31, 31));
        p->setProperty("evenLineColor", QColor(58, 58, 58));
        p->setProperty("selectForegroundColor", QColor(Qt::white));
        p->setProperty("selectBackgroundColor", kSelected);
        p->setProperty("focusForegroundColor", QColor(Qt::white));
        p->setProperty("focusBackgroundColor", kFocus);
        if (categories) {
            p->setProperty("popupGeometry", QRect(-59, -115, 186, 249));
            p->setProperty("popupBackgroundPixmap", image("/img/common/kolq_pdm_ll.png"));
            // Matches the 17 labels below, so the whole list fits without scrolling.
            p->setProperty("popupItems", 17);
            // Parts the category from the item: Rev:Hall 1 is Hall 1 in category Rev. Labels
            // themselves are parted by semicolons, which leaves commas free for names such as
            // Delay L,C,R.
            p->setProperty("categorySplit", QStringLiteral(":"));
            p->setProperty("categoryWidth", 38);
            p->setProperty("categoryHSpacer", 5);
            p->setProperty("categoryTextOffset", QPoint(3, 0));
            p->setProperty("categorizeWidth", 3);
            p->setProperty("partitionColor", QColor(120, 120, 120));
            p->setProperty("categorizeColor", kSelected);
            p->setLabels(QStringLiteral("Rev:Hall 1;Rev:Hall 2;Rev:Room 1;Rev:Room 2;Rev:Stage;"
                                        "Rev:Plate;Dly:Delay L,R;Dly:Delay L,C,R;Dly:Echo;"
                                        "Cho:Chorus;Cho:Celeste;Flg:Flanger;Flg:Symphonic;"
                                        "Dst:Distortion;Dst:Overdrive;Dyn:Compressor;"
                                        "Dyn:Noise Gate"));
        } else {
            p->setProperty("popupGeometry", QRect(-2, -75, 129, 173));
            p->setProperty("popupBackgroundPixmap", image("/img/common/kolq_pdm_l.png"));
            p->setLabels(QStringLiteral("Off;Mono;Stereo;Poly;Legato;Unison;Split;Layer"));
        }
        return p;
    }
    void valuePopups(int top) {
        CVPopup* closed = valuePopup(30, top + 40, true);
        closed->setValue(4);
        under(*closed, QStringLiteral("value popup closed"));
        caption(QRect(30, top + 90, 240, 12), QStringLiteral("right: its list, with categories;"));
        caption(QRect(30, top + 104, 240, 12), QStringLiteral("current and hovered rows"));
        hovered = valuePopup(370, top + 125, true);
        // Values count labels from 0, so 5 is the sixth one, Rev:Plate.
        hovered->setValue(5);
        caption(QRect(515, top + 30, 150, 12), QStringLiteral("no categories,"));
        caption(QRect(515, top + 44, 150, 12), QStringLiteral("first item current,"));
        caption(QRect(515, top + 58, 150, 12), QStringLiteral("no up arrow,"));
        caption(QRect(515, top + 72, 150, 12), QStringLiteral("a row pressed"));
        pressed = valuePopup(680, top + 125, false);
        pressed->setValue(0);
    }

    // The pointers to controls own nothing: the sheet is the parent of each control and deletes
    // it.
    CPopupDial* growing = nullptr;
    CPopupDial* opened = nullptr;
    CTextSlider* focused = nullptr;
    CTextSlider* editing = nullptr;
    CSpinButton* spins[6] = {};
    CVPopup* hovered = nullptr;
    CVPopup* pressed = nullptr;
    // The times that the stepped clocks answer. They move only when prepare() sets them.
    qint64 growingAt = 0;
    qint64 openedAt = 0;
    QPixmap focusedLook;
    // Both flags start false, so the check fails unless overlay() and prepare() have run and
    // reached their states.
    bool listShown = false;
    bool focusShown = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Counted after the application is made, because QApplication takes the options it knows, such
    // as -platform offscreen, out of argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: value_controls_sheet <output.png>\n");
        return 2;
    }
    // Comes before the sheet, whose constructor asks for a font by its name.
    ProductFonts::registerProductFonts();
    // Declared after the application, so it is destroyed first, while the application its widgets
    // need still exists.
    Sheet sheet;
    return captureSheet(
        sheet, argv[1], [&] { sheet.prepare(); },
        [&](QPainter& painter, const QPoint& origin) { sheet.overlay(painter, origin); },
        [&](const QImage& shot) { return sheet.showsControls(shot); });
}
