// Draws the graph editors of the element pages in their states (every envelope type, the
// amplitude envelope with the half-damper switch off and on, the filter response of five
// types, the key scaling graph), the velocity sensitivity and depth graphs and the name editor
// idle and editing, on one window, and writes the window as the window system shows it to a
// PNG file for a person to look at. Each bound graph shows an element of its own of the first
// part, through the device memory API. It checks that the pitch envelope's closing line arrived
// in the picture, so a capture that shows nothing fails.
//
// Usage: widgets_graphs_sheet <output.png>
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/graphs/CDepth.h"
#include "widgets/graphs/CEnvelopeEdit.h"
#include "widgets/graphs/CFilterEdit.h"
#include "widgets/graphs/CScaleGraph.h"
#include "widgets/graphs/CVelocitySense.h"
#include "widgets/tests/sheet/DeviceSheet.h"
#include "widgets/text/CNameEditor.h"

#include <QPainter>

namespace {

// Each element has a parameter block of its own: element index i is addressed as block 63 + i.
constexpr short kElementBlock = 63; // kVoiceElementParam8
constexpr int kGraphW = 301;
constexpr int kGraphH = 77;
constexpr int kColumn = kGraphW + 24;
// The 34 pixels between two rows of graphs hold the caption of the lower one, which starts 16
// pixels above its graph.
constexpr int kRow = kGraphH + 34;
// Also the colour the final check looks for, so it has to stay distinct from the ground and from
// the handles.
const QColor kLine(230, 230, 230);
const QColor kGround(20, 24, 28);

// Builds the address string a graph is bound with: each name gets the block prefix and the parts
// are joined by semicolons, so two names a and b become
// FCkVoiceElementParam8/a;FCkVoiceElementParam8/b. The order of the names is kept.
QString list(std::initializer_list<const char*> names) {
    QStringList parts;
    for (const char* name : names)
        parts << QStringLiteral("FCkVoiceElementParam8/%1").arg(QLatin1String(name));
    return parts.join(QLatin1Char(';'));
}

const QString kPitch = list({"kPegHoldTime", "kPegHoldLevel", "kPegAttackTime", "kPegAttackLevel",
                             "kPegDecay1Time", "kPegDecay1Level", "kPegDecay2Time",
                             "kPegDecay2Level", "kPegReleaseTime", "kPegReleaseLevel"});
const QString kFilterEg =
    list({"kFegHoldTime", "kFegHoldLevel", "kFegAttackTime", "kFegAttackLevel", "kFegDecay1Time",
          "kFegDecay1Level", "kFegDecay2Time", "kFegDecay2Level", "kFegReleaseTime",
          "kFegReleaseLevel"});
const QString kAmplitude =
    list({"kAegInitLevel", "kAegAttackTime", "kAegAttackLevel", "kAegDecay1Time", "kAegDecay1Level",
          "kAegDecay2Time", "kAegDecay2Level", "kAegReleaseTime", "kAegSustainTime",
          "kHalfDamperSwitch"});
const QString kFilter = list({"kFilterResonance", "kFilterCutoffFrequency", "kDistance"});
const QString kScaling = list({"kFilterCutoffScalingBreakPoint1", "kFilterCutoffScalingOffset1",
                               "kFilterCutoffScalingBreakPoint2", "kFilterCutoffScalingOffset2",
                               "kFilterCutoffScalingBreakPoint3", "kFilterCutoffScalingOffset3",
                               "kFilterCutoffScalingBreakPoint4", "kFilterCutoffScalingOffset4"});

// A parameter of an element set to a fraction of its range.
struct Setting {
    short param;
    // 0 stands for the parameter's minimum and 1 for its maximum. The range is asked from the
    // device when the value is written, so the tables below hold no limits. In a range of 0 to
    // 127, 0.3 gives 38.
    double fraction;
};

// The constructor lays out and binds everything, going through cell() for the frames and
// bindElement() for the model. The child widgets have Qt parents and are deleted with the sheet,
// so nothing here deletes them.
class Sheet : public CBgFrame {
public:
    explicit Sheet(J5VIMemAPI_vst_rack_qx& device) : api(device) {
        setWindowTitle(QStringLiteral("Graphs"));
        // Three columns and five rows of cells give 999 by 635 pixels, with 40 pixels above for
        // the first captions and 40 below for the name editors. This comes first because the
        // background pixmap takes its size from size().
        setFixedSize(24 + 3 * kColumn, 40 + 5 * kRow + 40);
        QPixmap background(size());
        background.fill(QColor(51, 51, 51));
        setBackgroundPixmap(background);
        setFont(QFont(QStringLiteral("KORAL QX font 8")));

        // Times and levels of the pitch and filter envelopes, in address order.
        const std::vector<Setting> stages = {{67, 0.3}, {72, 0.5}, {68, 0.5}, {73, 0.95},
                                             {69, 0.6}, {74, 0.7}, {70, 0.4}, {75, 0.6},
                                             {71, 0.7}, {76, 0.5}};
        std::vector<Setting> filterStages;
        // The filter envelope's parameters lie 25 above the pitch envelope's, in the same order:
        // 67 becomes 92 and 76 becomes 101. The cast is needed because the sum is an int, which
        // braces do not narrow to short.
        for (const Setting& s : stages)
            filterStages.push_back({static_cast<short>(s.param + 25), s.fraction});
        const std::vector<Setting> amplitude = {{43, 0.2}, {38, 0.3}, {44, 0.95},
                                                {39, 0.5}, {45, 0.7}, {40, 0.5},
                                                {46, 0.5}, {42, 0.7}, {41, 0.4}};
        // The pointer is kept because showsClosingLine() reads this graph's points. The calls to
        // envelope() and filter() number their elements in call order: the six envelopes take 0 to
        // 5, the five filters 6 to 10.
        pitch = envelope(0, 0, CEnvelopeEdit::kPitch, kPitch, "Pitch envelope", stages);
        envelope(1, 0, CEnvelopeEdit::kFilter, kFilterEg, "Filter envelope", filterStages);
        // Parameter 40 is now in the list twice. The settings are written in order, so the
        // appended 1.0 replaces the 0.5 from the common list.
        std::vector<Setting> drum = amplitude;
        drum.push_back({40, 1.0}); // decay 2 held: the graph ends at the decay 1 level
        envelope(2, 0, CEnvelopeEdit::kDrumAmplitude, kAmplitude,
                 "Drum key amplitude, decay 2 held", drum);
        std::vector<Setting> kindOff = amplitude;
        // Parameter 33 is the half-damper switch: fraction 0 writes its minimum, off, and fraction
        // 1 below its maximum, on.
        kindOff.push_back({33, 0});
        std::vector<Setting> kindOn = amplitude;
        kindOn.push_back({33, 1});
        envelope(0, 1, CEnvelopeEdit::kAmplitude, kAmplitude, "Amplitude, half damper off",
                 kindOff);
        envelope(1, 1, CEnvelopeEdit::kAmplitude, kAmplitude, "Amplitude, half damper on", kindOn);
        envelope(2, 1, CEnvelopeEdit::kAmplitude, kAmplitude, "Amplitude, half damper on, disabled",
                 kindOn)
            ->setEnabled(false);

        // In these lists 85 is the cutoff, 87 the resonance and 90 the distance. A caption's
        // number is turned into a fraction by dividing by the range, as in 100 / 127.
        filter(0, 2, kLpf24D, "LPF24D, resonance 100", {{85, 0.75}, {87, 100 / 127.0}});
        filter(1, 2, kHpf12A, "HPF12A", {{85, 0.6}, {87, 0.3}});
        filter(2, 2, kBpfw, "Bpfw, resonance 127", {{85, 0.7}, {87, 1.0}});
        filter(0, 3, kDualLpf, "DualLPF, distance 180", {{85, 0.6}, {87, 0.5}, {90, 180 / 255.0}});
        filter(1, 3, kThru, "Thru: no handle, no curve", {{85, 0.6}});

        scale = new CScaleGraph(cell(2, 3, "Filter key scaling"));
        graphLook(*scale);
        scale->setNamedAddress(kScaling);
        // The key scaling graph takes the next free element by hand, as 0 to 10 went to the
        // envelopes and filters and the counter is not advanced here. Another envelope() or
        // filter() call would number its element 11 too and overwrite these values.
        bindElement(*scale, 11,
                    // The break points keep their order: the highest is moved first.
                    {{112, 0.9},
                     {111, 0.6},
                     {110, 0.35},
                     {109, 0.1},
                     {113, 0.2},
                     {114, 0.8},
                     {115, 0.4},
                     {116, 0.6}});

        // Three small graphs share this cell, each 96 wide at a step of 100. They are not bound to
        // the model: their values are set directly.
        QWidget* velocityCell = cell(0, 4, "Velocity: depth 64, 127; 0 at offset 96");
        for (int k = 0; k < 3; ++k) {
            auto* v = new CVelocitySense(velocityCell);
            v->setGeometry(k * 100, 0, 96, kGraphH);
            v->lineColor = kLine;
            v->depthValue(k == 0 ? 64 : k == 1 ? 127 : 0);
            // The first two graphs differ in depth at the same offset 64; the third has depth 0
            // with the offset moved to 96.
            v->offsetValue(k == 2 ? 96 : 64);
            v->offsetDrawLinePos(kGraphH / 2);
        }
        QWidget* depthCell = cell(1, 4, "Depth: type 0 at 127 and 20, type 1 at 100");
        // Laid out like the velocity graphs and also without a binding; k of 0 and 1 compare two
        // depths of one type, k of 2 shows the other type.
        for (int k = 0; k < 3; ++k) {
            auto* d = new CDepth(depthCell);
            d->setGeometry(k * 100, 0, 96, kGraphH);
            d->lineColor = kLine;
            d->setGraphType(k == 2 ? 1 : 0);
            d->setDepthParam(k == 0 ? 127 : k == 1 ? 20 : 100);
        }

        caption(QRect(24, 40 + 5 * kRow - 12, width(), 14),
                QStringLiteral("Name editor: idle (trimmed), editing with a selection"));
        // The fields start at y 601 and are 16 high, so they end at 617, inside the 635 of the
        // window.
        idle = nameField(QPoint(24, 40 + 5 * kRow + 6));
        idle->setTrancateMode(CNameEditor::TrancateBothSpaces);
        idle->setText(QStringLiteral("  Init Multi  "));
        editing = nameField(QPoint(24 + 200, 40 + 5 * kRow + 6));
        editing->setText(QStringLiteral("Drum Kit 2"));
    }

    // Brings the second name field into its editing state; the first is left without focus, so one
    // picture shows both looks. Read as start and length, 5 and 3 cover the word Kit in Drum Kit
    // 2.
    void prepare() {
        editing->setFocus(Qt::MouseFocusReason);
        editing->setSelection(5, 3);
    }

    CEnvelopeEdit* pitch = nullptr;
    CScaleGraph* scale = nullptr;

private:
    // Places a caption and a dark frame at a grid position and returns the frame as the parent for
    // a graph, which can then use coordinates from 0, 0. Column 2, row 3 lies at x 24 + 650 = 674
    // and y 40 + 333 = 373.
    QWidget* cell(int column, int row, const char* text) {
        const QPoint at(24 + column * kColumn, 40 + row * kRow);
        caption(QRect(at - QPoint(0, 16), QSize(kColumn, 14)), QLatin1String(text));
        auto* frame = new CBgFrame(this);
        frame->setGeometry(QRect(at, QSize(kGraphW, kGraphH)));
        QPixmap ground(frame->size());
        ground.fill(kGround);
        frame->setBackgroundPixmap(ground);
        return frame;
    }
    void caption(const QRect& rect, const QString& text) {
        auto* label = new CExpress(this);
        label->setGeometry(rect);
        label->setForegroundColor(Qt::white);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setText(text);
    }
    static void graphLook(CGraphEdit& graph) {
        graph.setGeometry(0, 0, kGraphW, kGraphH);
        graph.setLineColor(kLine);
        graph.handleColor = QColor(255, 180, 80);
        graph.setIsShowHideHandle(false);
        // The drawing area is the whole widget, so a point's yPos can be read as a widget
        // coordinate; showsClosingLine() depends on that.
        graph.graphRect = QRect(0, 0, kGraphW, kGraphH);
    }
    // The next element for envelope() and filter(). Sharing one would let the later graph's
    // settings overwrite those of the earlier one.
    int element = 0;
    // Writes the settings to the element's block, then assigns the graph to that element of part
    // 0. In this order the model already holds the final values when the graph is attached.
    void bindElement(CGraphEdit& graph, int index, const std::vector<Setting>& settings) {
        for (const Setting& s : settings) {
            const auto block = static_cast<short>(kElementBlock + index);
            const int lo = api.MAPI_getIndParamMin(block, s.param, 0, nullptr);
            const int hi = api.MAPI_getIndParamMax(block, s.param, 0, nullptr);
            // The cast drops the fraction of a step, so the value stays within lo and hi for
            // fractions from 0 to 1.
            api.MAPI_setIndParam(block, s.param, 0, lo + static_cast<int>(s.fraction * (hi - lo)),
                                 ~0u, IMemAPI::kPostNotify);
        }
        api.MAPI_assignServerPartElement(&graph, 0, index);
    }
    // Creates the graph in its cell, sets its type and addresses and then binds it to the next
    // element. The graph is returned so that the caller can keep it or disable it.
    CEnvelopeEdit* envelope(int column, int row, CEnvelopeEdit::EnvType type,
                            const QString& addresses, const char* text,
                            const std::vector<Setting>& settings) {
        auto* graph = new CEnvelopeEdit(cell(column, row, text));
        graphLook(*graph);
        graph->alpha = 50;
        graph->setEnvelopeType(type);
        graph->setNamedAddress(addresses);
        bindElement(*graph, element++, settings);
        return graph;
    }
    void filter(int column, int row, EFilterType type, const char* text,
                const std::vector<Setting>& settings) {
        auto* graph = new CFilterEdit(cell(column, row, text));
        graphLook(*graph);
        graph->setNamedAddress(kFilter);
        // The type is given to the graph directly, since the bound addresses cover only resonance,
        // cutoff and distance.
        graph->setType(type);
        bindElement(*graph, element++, settings);
    }
    CNameEditor* nameField(const QPoint& at) {
        auto* field = new CNameEditor(this);
        field->setGeometry(QRect(at, QSize(160, 16)));
        field->setMaxLength(20);
        field->setBaseColor(QColor(20, 20, 20));
        field->setTextColor(QColor(230, 230, 230));
        field->setHighlightColor(QColor(0, 153, 204));
        field->setHighlightedTextColor(Qt::white);
        return field;
    }

    // Held by reference, so the device has to outlive the sheet.
    J5VIMemAPI_vst_rack_qx& api;
    CNameEditor* idle = nullptr;
    CNameEditor* editing = nullptr;
};

// The pitch envelope's closing line at the release level, at the graph's right edge.
bool showsClosingLine(const QImage& window, const Sheet& sheet) {
    const CGraphEdit::GraphPoint& release = sheet.pitch->points().back();
    // x is 299, one pixel inside the right edge of the 301 wide graph. mapTo() turns the point
    // into sheet coordinates, which are used as pixels of the picture one to one.
    const QPoint p = sheet.pitch->mapTo(&sheet, QPoint(kGraphW - 2, release.yPos));
    // The colours must match exactly: a blended pixel or the bare ground counts as a missing line.
    return window.pixelColor(p).rgb() == kLine.rgb();
}

} // namespace

int main(int argc, char** argv) {
    return runDeviceSheet<Sheet>(argc, argv, "widgets_graphs_sheet", showsClosingLine);
}
