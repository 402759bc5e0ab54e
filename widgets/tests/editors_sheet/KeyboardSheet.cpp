// Draws the keyboards over the keyboard panel's picture in each of their states (notes sounding,
// drum mode with every drum-key colour, the drum-key chooser) on one window, and writes the
// window as the window system shows it to a PNG file for a person to look at. The drum mode is
// bound through the device memory API to a part's elements. It checks that the sounding keys'
// colour arrived in the picture, so a capture that shows nothing fails.
//
// Usage: widgets_keyboards_sheet <output.png>
#include "utilities/images/PixmapFunctions.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/keyboards/CDrumKeyboard.h"
#include "widgets/tests/sheet/DeviceSheet.h"

namespace {

constexpr int kPart = 0;
constexpr int kPanelRow = 135;
// Where the keys of the panel's picture begin.
const QPoint kKeysInPanel(312, 47);
const QColor kPush(0, 255, 255);

constexpr short kVoiceElementParam8 = 63;
constexpr short kElementAssign = 1;
constexpr short kEditorState = 216;
constexpr short kSelectElement = 10;

void panelKeyboard(CKeyboard& keyboard) {
    keyboard.setGeometry(QRect(kKeysInPanel, QSize(677, 59)));
    keyboard.setNoteNumMin(21);
    keyboard.setNoteNumMax(108);
    keyboard.setOctaveWidth(91);
    keyboard.setWhiteKeySize(QSize(13, 55));
    keyboard.setBlackKeySize(QSize(10, 32));
    keyboard.pushKeyColor = kPush;
    keyboard.elementSelectKeyColor = QColor(110, 64, 0);
    keyboard.setElementSelectOnKeyColor(QColor(255, 180, 80));
    keyboard.elementOnKeyColor = QColor(0, 153, 204);
    keyboard.elementOnKeyColorAlpha = 127;
    keyboard.disableKeyColor = QColor(51, 51, 51);
    keyboard.disableKeyColorAlpha = 179;
}

class Sheet : public CBgFrame {
public:
    explicit Sheet(J5VIMemAPI_vst_rack_qx& device) : api(device) {
        setWindowTitle(QStringLiteral("Keyboards"));
        setFixedSize(1034, 40 + 4 * kPanelRow);
        QPixmap background(size());
        background.fill(QColor(51, 51, 51));
        setBackgroundPixmap(background);
        setFont(QFont(QStringLiteral("KORAL QX font 8")));

        caption(0, QStringLiteral("Keyboard: C3, E3, G3 received, C2 held with the mouse"));
        sounding = new CKeyboard(panel(0));
        panelKeyboard(*sounding);

        caption(1, QStringLiteral("Drum mode: elements on (C1, E1, F#1, C2), A1 selected, "
                                  "outside the drum keys grey"));
        caption(2, QStringLiteral("Drum mode: C2 selected while it is on"));
        for (int row : {1, 2}) {
            CBgFrame* drumPanel = panel(row);
            auto* drums = new CKeyboard(drumPanel);
            panelKeyboard(*drums);
            drums->setNamedAddress(QStringLiteral("FCkVoiceElementParam8/kElementAssign"));
            drums->setElementNamedAddress(QStringLiteral("00kEditorState/kSelectElement"));
            drums->setDrumMode(true);
            api.MAPI_assignServerPart(drumPanel, kPart);
            drums->setPart(kPart);
            drumRows.append(drums);
        }
        for (int element : {0, 4, 6, 12})
            api.MAPI_setIndParam(static_cast<short>(kVoiceElementParam8 + element), kElementAssign,
                                 kPart, 1, ~0u, IMemAPI::kPostNotify);
        select(9);

        caption(3, QStringLiteral("Drum-key chooser: keys switched on (C1 to B1), E2 sounds"));
        chooser = new CDrumKeyboard(panel(3));
        panelKeyboard(*chooser);
        chooser->elementOnKeyColor = QColor(0, 255, 255);
        chooser->pushKeyColor = QColor(255, 128, 255);
        for (int element = 0; element < 12; ++element)
            chooser->setElementOnOff(element, true);
    }

    void prepare() {
        for (int note : {60, 64, 67})
            sounding->receiveNoteOn(0, note, 100);
        QTest::mousePress(sounding, Qt::LeftButton, Qt::NoModifier, QPoint(120, 43));
        chooser->receiveNoteOn(0, 40, 100);
        QCoreApplication::processEvents();
    }

    CKeyboard* sounding = nullptr;
    // Both show the one selection of the editor: the second row is drawn again over the
    // picture once C2 is selected.
    QList<CKeyboard*> drumRows;
    CDrumKeyboard* chooser = nullptr;
    J5VIMemAPI_vst_rack_qx& api;

    void select(int element) {
        api.MAPI_setIndParam(kEditorState, kSelectElement, 0, element, ~0u, IMemAPI::kPostNotify);
        QCoreApplication::processEvents();
    }

private:
    // A frame with the keyboard panel's picture, in its row.
    CBgFrame* panel(int row) {
        auto* frame = new CBgFrame(this);
        frame->setGeometry(10, 40 + row * kPanelRow, 1014, 109);
        frame->setBackgroundPixmap(
            NS_Utilities_vst_rack_qx::loadPixmap(QStringLiteral("/img/lower/kolq_bak_key.png")));
        return frame;
    }
    void caption(int row, const QString& text) {
        auto* label = new CExpress(this);
        label->setGeometry(QRect(10, 22 + row * kPanelRow, width() - 20, 16));
        label->setForegroundColor(Qt::white);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setText(text);
    }
};

// The sounding notes' colour where the received C3 lies in the first panel.
bool showsSoundingKeys(const QImage& window, const Sheet& sheet) {
    QRect upper;
    QRect lower;
    sheet.sounding->getKeyRectangles(60, upper, lower);
    const QPoint p = sheet.sounding->mapTo(&sheet, lower.center());
    return window.pixelColor(p).rgb() == kPush.rgb();
}

} // namespace

int main(int argc, char** argv) {
    return runDeviceSheet<Sheet>(argc, argv, "widgets_keyboards_sheet", showsSoundingKeys,
                                 [](Sheet& sheet, QPainter& onShot, const QPoint& origin) {
                                     sheet.select(12);
                                     drawOver(onShot, origin, *sheet.drumRows[1]->parentWidget());
                                 });
}
