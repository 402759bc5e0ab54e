// Draws every control of the widget library in each of its states on one window and writes the
// window, as the window system shows it, to a PNG file for a person to look at. It runs on any
// platform plugin: under Xvfb it captures a real X window, on the offscreen platform its backing
// store. It checks that an opaque picture of the sheet arrived in the file pixel for pixel, so a
// capture that shows nothing fails.
//
// Usage: widgets_sheet <output.png>
#include "utilities/fonts/ProductFonts.h"
#include "utilities/images/PixmapFunctions.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/dials/CDial.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/frames/CFocusFrame.h"
#include "widgets/tests/sheet/SheetCapture.h"

#include <cstdio>

namespace {

// The step from one state to the next and from one row to the next. Columns count from 0 and rows
// from 1.
constexpr int kColumn = 130;
constexpr int kRow = 56;

QPixmap image(const char* path) {
    return NS_Utilities_vst_rack_qx::loadPixmap(QString::fromLatin1(path));
}

// The constructor fills a grid of five rows, one for each kind of control, and cellAt() alone
// decides where a cell lies. Most states are set through the controls' own setters. The pressed
// radio button is the exception: it is collected in pressed, and main() presses it once the window
// is on screen.
class Sheet : public CBgFrame {
public:
    Sheet() {
        setWindowTitle(QStringLiteral("Widgets"));
        // Room for five columns and five rows, 680 by 320. It has to come before the background
        // and the title, which are measured from size() and width().
        setFixedSize(30 + 5 * kColumn, 40 + 5 * kRow);
        QPixmap background(size());
        background.fill(QColor(51, 51, 51));
        setBackgroundPixmap(background);
        setFont(QFont(QStringLiteral("KORAL QX font 8")));
        caption(QRect(10, 6, width() - 20, 16), QStringLiteral("Widget library: every state"),
                Qt::AlignLeft | Qt::AlignVCenter);
        onOffRow(1);
        radioRow(2);
        dialRow(3);
        tipRow(4);
        labelRow(5);
    }

    // Where a state of a row stands.
    static QPoint cellAt(int column, int row) {
        // Cell (1, 1) is at (160, 40). It is static so that showsCheckedButton() finds the same
        // spot without a sheet at hand.
        return QPoint(30 + column * kColumn, 40 + (row - 1) * kRow);
    }

private:
    CExpress* caption(const QRect& rect, const QString& text,
                      Qt::Alignment alignment = Qt::AlignCenter) {
        auto* label = new CExpress(this);
        label->setGeometry(rect);
        label->setForegroundColor(Qt::white);
        label->setAlignment(alignment);
        label->setText(text);
        return label;
    }
    void stateCaption(int column, int row, const QString& text) {
        // Starts 20 left of the cell and 30 below its top. The width is 4 less than a column, so
        // neighbouring captions never touch.
        caption(QRect(cellAt(column, row) + QPoint(-20, 30), QSize(kColumn - 4, 14)), text,
                Qt::AlignLeft | Qt::AlignVCenter);
    }

    void onOffRow(int row) {
        const QPixmap four = image("/img/sync/kolq_nsw_on_offline.png");
        const char* states[] = {"off", "on", "pressed", "disabled"};
        for (int i = 0; i < 4; ++i) {
            auto* b = new COnOffButton(this);
            b->setGeometry(QRect(cellAt(i, row), QSize(76, 15)));
            b->setnSubImages(4);
            b->setCombinedImage(four);
            b->setChecked(i == 1);
            // Gives the pressed look through a setter, so this row needs no mouse and no shown
            // window.
            b->setClicked(i == 2);
            b->setEnabled(i != 3);
            stateCaption(i, row, QStringLiteral("on/off %1").arg(QLatin1String(states[i])));
        }
    }
    void radioRow(int row) {
        const QPixmap wave = image("/img/editor/kolq_nsw_lfo_wav_3.png");
        const char* states[] = {"unchecked", "checked", "pressed", "disabled"};
        for (int i = 0; i < 4; ++i) {
            auto* holder = new QWidget(this); // radio buttons of one parent exclude each other
            holder->setGeometry(QRect(cellAt(i, row), QSize(19, 19)));
            auto* b = new CRadioButton(holder);
            b->setGeometry(0, 0, 19, 19);
            b->setnSubImages(2);
            b->setCombinedImage(wave);
            b->setChecked(i == 1);
            b->setEnabled(i != 3);
            // No setter is used for the pressed look here; the button is only noted, and a real
            // mouse press follows in main().
            if (i == 2)
                pressed.append(b);
            stateCaption(i, row, QStringLiteral("radio %1").arg(QLatin1String(states[i])));
        }
    }
    CDial* dial(int column, int row, int value) {
        auto* d = new CDial(this);
        d->setGeometry(QRect(cellAt(column, row), QSize(31, 31)));
        d->setCombinedImage(image("/img/common/kolq_knb_l_left.png"));
        d->setnSubImages(121);
        d->setRange(0, 127);
        d->setValue(value);
        return d;
    }
    void dialRow(int row) {
        dial(0, row, 0);
        stateCaption(0, row, QStringLiteral("dial 0"));
        dial(1, row, 64);
        stateCaption(1, row, QStringLiteral("dial 64"));
        dial(2, row, 127);
        stateCaption(2, row, QStringLiteral("dial 127"));
        dial(3, row, 127)->setEnabled(false);
        stateCaption(3, row, QStringLiteral("dial disabled"));
        // Has the same value as the first dial of the row, so any difference between the two comes
        // from the inversion.
        CDial* inverted = dial(4, row, 0);
        inverted->setInverted(true);
        stateCaption(4, row, QStringLiteral("inverted 0"));
    }
    void tipRow(int row) {
        CDial* d = dial(0, row, 100);
        d->setNumberToolTip(true);
        // The text is written by hand to match the dial's value, since nobody turns the dial here.
        d->tip()->setTipText(QStringLiteral("100"));
        d->tip()->show();
        stateCaption(1, row, QStringLiteral("dial with tip"));
        auto* focus = new CFocusFrame(this, "focusFrame");
        focus->setFrameShape(QFrame::Box);
        focus->setGeometry(QRect(cellAt(3, row), QSize(60, 24)));
        stateCaption(3, row, QStringLiteral("focus frame"));
    }
    void labelRow(int row) {
        CExpress* filled = caption(QRect(cellAt(0, row), QSize(90, 14)), QStringLiteral("Label"));
        filled->setBackgroundColor(QColor(3, 148, 208));
        CExpress* trimmed = caption(QRect(cellAt(1, row), QSize(60, 14)),
                                    QStringLiteral("A rather long multi name"));
        // The ending that stands for the cut part of a name too long for its 60 columns.
        trimmed->setTrimLabel(QStringLiteral(".."));
        trimmed->setTrim(true);
        CExpress* under = caption(QRect(cellAt(2, row), QSize(50, 14)), QString());
        under->setBackgroundColor(QColor(255, 102, 0));
        // Made after the label it covers, and a later child lies above an earlier one. Shifted by
        // (25, 4), it hides 25 by 10 pixels of the other label, so a wrong stacking order shows in
        // the picture.
        CExpress* over =
            caption(QRect(cellAt(2, row) + QPoint(25, 4), QSize(50, 14)), QStringLiteral("on top"));
        over->setBackgroundColor(QColor(0, 100, 0));
        stateCaption(0, row, QStringLiteral("label"));
        stateCaption(1, row, QStringLiteral("trimmed label"));
        stateCaption(2, row, QStringLiteral("overlapping labels"));
    }

public:
    // Public because main() presses these buttons. The list does not own them; their holders do.
    QList<CRadioButton*> pressed;
};

// The opaque pixels of the checked on/off button's picture, found where it stands.
bool showsCheckedButton(const QImage& window) {
    const QPixmap strip = image("/img/sync/kolq_nsw_on_offline.png");
    // The strip stacks four pictures of 76 by 15, so the second one, the checked state, starts at
    // row 15.
    const QImage cell = strip.copy(0, 15, 76, 15).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x) {
            const QColor want = cell.pixelColor(x, y);
            // Pixels that are not fully opaque blend with what lies behind them, so their colour
            // in the window cannot be told from the picture alone.
            if (want.alpha() != 255)
                continue;
            // Column 1 of row 1 is the button that onOffRow() checks. Picture and sheet
            // coordinates agree, because captureSheet() compares their sizes before it calls this
            // check.
            const QColor got = window.pixelColor(Sheet::cellAt(1, 1) + QPoint(x, y));
            if (got.rgb() != want.rgb())
                return false;
        }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // QApplication has already taken its own options out of argc, so -platform offscreen beside
    // the file name does not count here.
    if (argc != 2) {
        std::fprintf(stderr, "usage: widgets_sheet <output.png>\n");
        return 2;
    }
    // Has to run before the sheet is built, as the constructor picks its font by name.
    ProductFonts::registerProductFonts();
    Sheet sheet;
    // The presses run as the prepare step, after the window is exposed and before the capture.
    // This sheet has no overlay, so nullptr takes its place and the picture is written as
    // captured.
    return captureSheet(
        sheet, argv[1],
        [&] {
            // Pressed and never released, so each button is still held down when the picture is
            // taken. The point (10, 12) lies well inside the button of 19 by 19.
            for (CRadioButton* b : sheet.pressed)
                QTest::mousePress(b, Qt::LeftButton, Qt::NoModifier, QPoint(10, 12));
        },
        nullptr, showsCheckedButton);
}
