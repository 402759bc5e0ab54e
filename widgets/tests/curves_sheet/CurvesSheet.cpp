// Draws the equaliser curves, the LFO picture and the follow curve on one window, bound through
// the device memory API to parts with shaped values, and writes the window as the window system
// shows it to a PNG file for a person to look at: the master curve with a dragged and a spotlit
// band, the three-band curve, the two-band curve's types, the LFO with four, three and two
// handles and several waves (the user wave among them), and the follow curve. It checks that
// the master curve's own picture arrived in the file, so a capture that shows nothing fails.
//
// Usage: widgets_curves_sheet <output.png>
#include "console/maps/EditorValues.h"
#include "console/tests/support/RecordingMemAPI.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "utilities/fonts/ProductFonts.h"
#include "utilities/images/PixmapFunctions.h"
#include "widgets/curves/C2BandEqCurve.h"
#include "widgets/curves/C3BandEqCurve.h"
#include "widgets/curves/CFollow.h"
#include "widgets/curves/CMasterEqCurve.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/graphs/CCommonLFO.h"
#include "widgets/tests/curves/support/EqAddresses.h"
#include "widgets/tests/sheet/SheetCapture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include <cstdio>
#include <vector>

namespace {

QPixmap image(const char* path) {
    return NS_Utilities_vst_rack_qx::loadPixmap(QString::fromLatin1(path));
}

const QColor kSheetColour(51, 51, 51);
const QColor kPanelColour(18, 20, 28);
// A QRect built from two corner points includes both, so the area is 335 columns by 79 rows. Its
// middle row, (10 + 88) / 2 = 49, is the centre line curve() hands to panel().
const QRect kArea(QPoint(18, 10), QPoint(352, 88));

// A dark panel with the graph's area and its centre line, standing in for an editor page.
QPixmap panel(QSize size, const QRect& area, int centre) {
    QPixmap p(size);
    p.fill(kPanelColour);
    QPainter painter(&p);
    painter.fillRect(area, QColor(28, 32, 44));
    painter.setPen(QColor(70, 76, 92));
    painter.drawLine(area.left(), centre, area.right(), centre);
    return p;
}

// The constructor only lays out the controls and paints their captions; play() then binds them to
// parts and gives them values, and showsMaster() judges the captured picture afterwards.
class Sheet : public CBgFrame {
public:
    Sheet() {
        setWindowTitle(QStringLiteral("Curves"));
        setFixedSize(1000, 800);
        api->MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kOnline, 0,
                              EditorValues::kOnlineInStep, ~0u, IMemAPI::kPostNotify);
        QPixmap background(size());
        background.fill(kSheetColour);
        captions = background;
        setFont(QFont(QStringLiteral("KORAL QX font 8")));
        curves();
        lfos();
        follow();
        // Comes after curves(), lfos() and follow() because each of them paints its captions into
        // this pixmap.
        setBackgroundPixmap(captions);
    }
    ~Sheet() override {
        // The QWidget base would delete the children only after this body has run, when the memory
        // API and the server are already released. Deleting the direct children here takes the
        // bound curves inside the part frames with them while both still exist.
        qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
        api->Release();
        server->release();
    }

    // Binds every part's controls, gives the parameters their values, and drags a band.
    void play() {
        // The index in parts is the part number: 0 holds the equaliser curves, 1 the upper LFO
        // pair and 2 the lower pair. Binding goes first because set() passes over a control that
        // is not ready.
        for (int part = 0; part < static_cast<int>(parts.size()); ++part)
            api->MAPI_assignServerPart(parts[part], part);
        // Gains are stored as 64 + dB, so the five bands stand at +6, -5, 0, -7 and +4 dB, all
        // within the drag limits of 12 dB either way.
        const int masterGains[] = {70, 59, 64, 57, 68};
        for (int b = 0; b < 5; ++b) {
            set(master->getGainIndex(b), masterGains[b]);
            set(master->getQIndex(b), 12 + 8 * b);
        }
        set(master->getShaIndex(4), 1);
        set(three->getGainIndex(0), 72);
        set(three->getGainIndex(1), 56);
        set(three->getQIndex(1), 20);
        set(three->getGainIndex(2), 70);
        // The four curves sit on one part with the same addresses, so each round writes the same
        // parameters again; the pictures differ only by the type given in curves().
        for (C2BandEqCurve* c : twoBands) {
            set(c->getGainIndex(0), 74);
            set(c->getGainIndex(1), 58);
            set(c->getQIndex(0), 12);
        }
        // The values step by 14 from 24, so four times become 24, 38, 52 and 66 and an element's
        // two times 24 and 38. The hold time is raised to 127 after this loop, which would
        // otherwise put it back to 52.
        for (CCommonLFO* l : lfoList) {
            const QList<CSimpleNotifier_vst_rack_qx*> n = l->getSimpleNotifireList();
            for (int k = 0; k < n.size(); ++k)
                set(n[k], 24 + 14 * k);
        }
        // The second part's hold time at its maximum: three handles and the envelope open.
        const QList<CSimpleNotifier_vst_rack_qx*> held = lfoList[1]->getSimpleNotifireList();
        set(held[2], 127);

        master->setSpotlight(4);
        // The curve corrects the pointer by one left and three up, so the event is sent at the
        // handle plus (1, 3) to land on it. Index 2 is band 3 of the caption.
        const QPoint handle = master->handlePosition(2) + QPoint(1, 3);
        QTest::mousePress(master, Qt::LeftButton, Qt::NoModifier, handle);
        // Rows count downwards, so -22 pulls the handle up towards more gain. No release follows,
        // which leaves the band held in the captured picture.
        const QPoint to = handle + QPoint(18, -22);
        QMouseEvent drag(QEvent::MouseMove, to, master->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(master, &drag);
    }

    // The master curve's opaque pixels where it lies on the captured sheet.
    bool showsMaster(const QImage& shot) {
        master->flushErasePixmap(true);
        const QImage own = master->doubleBufferPixmap().toImage();
        const QPoint origin = master->mapTo(this, QPoint());
        int compared = 0;
        // Only fully opaque pixels are compared, since others blend with what lies beneath and
        // differ by nature. The mask drops the alpha byte, so just the colours have to agree.
        for (int y = 0; y < own.height(); ++y)
            for (int x = 0; x < own.width(); ++x)
                if (qAlpha(own.pixel(x, y)) == 255) {
                    ++compared;
                    if ((shot.pixel(origin + QPoint(x, y)) & 0xFFFFFF) !=
                        (own.pixel(x, y) & 0xFFFFFF))
                        return false;
                }
        // An empty picture has no opaque pixel to disagree with and would pass the loop, so more
        // than 1000 of the 37000 pixels must have been compared.
        return compared > 1000;
    }

private:
    // A null or unready control is skipped silently, so a missing binding shows up only as an
    // unchanged picture.
    void set(CSimpleNotifier_vst_rack_qx* n, int v) {
        if (n && n->memAPIReady())
            api->MAPI_setIndParam(n->element(), n->param(), n->channel(), v,
                                  api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
    }
    // The order of the calls fixes the part numbers that play() assigns, so a new frame belongs
    // after the existing ones unless the parts are meant to shift.
    QWidget* partFrame(const QRect& geometry) {
        auto* frame = new QWidget(this);
        frame->setGeometry(geometry);
        parts.push_back(frame);
        return frame;
    }
    // Takes sheet coordinates with y as the text's baseline, whereas curve() and lfo() take
    // positions inside their frame. The first LFO at 18 in a frame at 420 starts at row 438, six
    // below its caption at 432.
    void caption(int x, int y, const QString& text) {
        QPainter painter(&captions);
        painter.setPen(Qt::white);
        painter.setFont(QFont(QStringLiteral("KORAL QX font 8")));
        painter.drawText(QPoint(x, y), text);
    }
    template <class Curve>
    Curve* curve(QWidget* frame, QPoint at, const QString& addresses, int bands,
                 const char* handles) {
        auto* c = new Curve(frame);
        c->setGeometry(QRect(at, QSize(370, 100)));
        c->bandCount = bands;
        c->graphArea = kArea;
        // The axis spans 24 dB each way while drags stop at 12 dB, so a handle stays within the
        // middle half of the graph's height.
        c->gainMin = -24;
        c->gainMax = 24;
        c->realgainMin = -12;
        c->realgainMax = 12;
        c->setPixmap(panel(c->size(), kArea, 49));
        c->setHandleImage(image(handles));
        c->nHandleImages = bands;
        c->setNamedAddress(addresses);
        return c;
    }

    void curves() {
        QWidget* part0 = partFrame(QRect(0, 0, 1000, 400));
        caption(20, 20, QStringLiteral("Master EQ: band 3 dragged, band 5 spotlit (peaking)"));
        master = curve<CMasterEqCurve>(part0, QPoint(20, 26), eq_addresses::kMaster, 5,
                                       "/img/editor/kolq_mkr_eq_5.png");
        // Spreads the master's frequency values over the axis indexes: 4 lands on index 16 and 58
        // on 232.
        master->ratioValue = 4.0;
        caption(410, 20, QStringLiteral("Three-band part EQ"));
        three = curve<C3BandEqCurve>(part0, QPoint(410, 26), eq_addresses::kThreeBand, 3,
                                     "/img/editor/kolq_mkr_eq_3.png");
        const int types[] = {0, 1, 2, 5};
        const char* names[] = {"shelving", "peaking", "boost +16", "flat"};
        // Fills a grid of two columns and two rows: i = 3 gives (410, 286), and its 100 rows end
        // above the frame's lower edge at 400.
        for (int i = 0; i < 4; ++i) {
            const QPoint at(20 + 390 * (i % 2), 156 + 130 * (i / 2));
            caption(
                at.x(), at.y() - 6,
                QStringLiteral("Two-band element EQ, type %1 (%2)").arg(types[i]).arg(names[i]));
            C2BandEqCurve* c = curve<C2BandEqCurve>(part0, at, eq_addresses::kTwoBand, 2,
                                                    "/img/editor/kolq_mkr_eq_2.png");
            c->setTypeParameter(types[i]);
            twoBands.push_back(c);
        }
    }

    CCommonLFO* lfo(QWidget* frame, QPoint at, const QString& addresses,
                    CCommonLFO::HANDLEMODE mode) {
        auto* l = new CCommonLFO(frame);
        l->setGeometry(QRect(at, QSize(464, 100)));
        // The property is set by name, and Qt turns an undeclared name into a dynamic property
        // without an error, so the string must match the class exactly.
        l->setProperty("handleCount", mode);
        l->setShowHideHandle(true);
        l->handleColor = QColor(255, 204, 0);
        l->setLineColor(QColor(150, 150, 160));
        l->textColor = Qt::white;
        l->setBackgroundPixmap(panel(l->size(), QRect(0, 0, 464, 100), 50));
        l->setNamedAddress(addresses);
        // The list follows the order of the calls, and play() picks the hold picture by index, so
        // adding or moving an LFO also affects the swap at the end of lfos().
        lfoList.push_back(l);
        return l;
    }

    void lfos() {
        const QString& partTimes = eq_addresses::kPartLfoTimes;
        QWidget* part1 = partFrame(QRect(0, 420, 1000, 380));
        caption(20, 432, QStringLiteral("LFO, four handles: triangle, phase 90 degrees"));
        CCommonLFO* a = lfo(part1, QPoint(20, 18), partTimes, CCommonLFO::k4Handle);
        a->changeWave(0);
        a->changeInterval(24);
        a->changePhase(1);
        caption(510, 432, QStringLiteral("LFO, four handles: user wave, 8 steps, slope up"));
        CCommonLFO* u = lfo(part1, QPoint(510, 18), partTimes, CCommonLFO::k4Handle);
        u->changeWave(12);
        // The argument is not the step count itself: 4 goes with the eight steps of the caption
        // and the eight values below.
        u->userStep(4);
        u->userSlope(1);
        QList<int> steps{127, 20, 90, 63, 0, 110, 40, 75};
        u->userValues(steps);
        u->graphUpdate();
        u->changeInterval(12);

        QWidget* part2 = partFrame(QRect(0, 560, 1000, 120));
        caption(20, 572, QStringLiteral("LFO, three handles (hold at maximum): square"));
        // Built with four handles like the others; it shows three only once play() sets the hold
        // time to its maximum.
        CCommonLFO* h = lfo(part2, QPoint(20, 18), partTimes, CCommonLFO::k4Handle);
        h->changeWave(6);
        h->changeInterval(20);
        caption(510, 572, QStringLiteral("LFO, two handles (element): saw, played once"));
        CCommonLFO* e =
            lfo(part2, QPoint(510, 18), eq_addresses::kElementLfoTimes, CCommonLFO::k2Handle);
        e->changeWave(0);
        e->changeInterval(6);
        e->changePlaymode(1);
        // The hold picture is the second LFO in the list.
        std::swap(lfoList[1], lfoList[2]);
    }

    // These curves take their values directly and have no addresses, so they hang on the sheet
    // itself and play() leaves them alone. Column 120 is the middle of the 240 wide curve, and 20
    // is under half its 80 rows, so the line rises to the right.
    void follow() {
        caption(20, 702, QStringLiteral("Follow curve: centre key at 120, sensitivity 20"));
        auto* f = new CFollow(this);
        f->setGeometry(20, 708, 240, 80);
        f->setLineColor(QColor(255, 255, 255));
        f->centerNotePos(120);
        f->sensitivityParam(20);
        caption(560, 702, QStringLiteral("centre key at 30, sensitivity 70"));
        auto* g = new CFollow(this);
        g->setGeometry(560, 708, 240, 80);
        g->setLineColor(QColor(255, 255, 255));
        g->centerNotePos(30);
        g->sensitivityParam(70);
    }

    // Members are initialised in declaration order before the constructor body, so the server
    // exists before the memory API and both are ready when the body first uses api.
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(this);
    console_test::RecordingMemAPI* api = new console_test::RecordingMemAPI;
    QPixmap captions;
    // The pointers from here down own nothing; the Qt parents delete the widgets.
    std::vector<QWidget*> parts;
    CMasterEqCurve* master = nullptr;
    C3BandEqCurve* three = nullptr;
    std::vector<C2BandEqCurve*> twoBands;
    std::vector<CCommonLFO*> lfoList;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: widgets_curves_sheet <output.png>\n");
        return 2;
    }
    // Must precede the sheet, whose constructor already paints captions in a product font; Qt
    // would quietly substitute another one if it were not registered.
    ProductFonts::registerProductFonts();
    Sheet sheet;
    // The sheet is a local that outlives this call, so both lambdas may hold it by reference, and
    // it is destroyed before the application it depends on.
    return captureSheet(
        sheet, argv[1], [&] { sheet.play(); }, nullptr,
        [&](const QImage& shot) { return sheet.showsMaster(shot); });
}
