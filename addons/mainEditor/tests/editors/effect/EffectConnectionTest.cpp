// The routing diagram, pixel by pixel: each item is compared with the clean picture of its type
// (built here from the images by name) with the expected image strip drawn over it, so a wrong
// knob frame, a wrong wire or a stale item shows as a mismatch at its place.
#include "addons/mainEditor/editors/effect/EffectConnection.h"
#include "testsupport/QtTestApplication.h"
#include "utilities/fonts/ProductFonts.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Type = EffectConnection::Type;

// Tests the routing diagram by building, from the image resources, the picture an area should show
// and comparing it with the diagram's background pixmap. The clean picture of a type is the base,
// one image or strip frame is drawn over a cut of it, and the same area is cut from the diagram;
// knob positions are read back by trying the frames in turn. The tests give the diagram a type
// first, because nothing is drawn without one, then call its setters. Where nothing may change,
// they compare the pixmap's cache key instead of pixels.
QPixmap artwork(const QString& name) {
    return QPixmap(QStringLiteral(":/img/editor/") + name);
}

// Images of different formats never compare equal in Qt, so the diagram's pixmap is brought to the
// format in which the expected pictures are painted.
QImage argb(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The type's background with its overlay, as the images give them.
QImage cleanPicture(Type type) {
    struct Look {
        const char* background;
        const char* overlay;
        QPoint at;
    };
    // The table is indexed by the Type value, so its rows must stand in the order of the enum. A
    // null overlay name marks a type without an overlay, and the point of that row is then not
    // read.
    static const Look looks[] = {
        {"kolq_bak_lcd_mul_com.png", "kolq_efc_lcd_wire_5.png", {31, 7}},
        {"kolq_efc_bak_lcd_normal.png", "kolq_efc_arw_normal.png", {64, 11}},
        {"kolq_efc_bak_lcd_drum.png", "kolq_efc_arw_normal.png", {64, 11}},
        {"kolq_efc_bak_lcd_mul_com.png", "kolq_efc_arw_sample.png", {8, 38}},
        {"kolq_bak_lcd_adhbus.png", nullptr, {}},
        {"kolq_efc_bak_lcd_mul_com.png", "kolq_efc_arw_hbus.png", {8, 38}},
    };
    QImage picture(502, 94, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels. Without the fill, any translucent part of a background
    // would blend with random content and the comparisons would fail now and then.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, artwork(QLatin1String(looks[type].background)));
    if (looks[type].overlay)
        painter.drawPixmap(looks[type].at, artwork(QLatin1String(looks[type].overlay)));
    return picture;
}

// What the clean picture shows at `at` with `source` of `image` drawn over it.
QImage expectedAt(const QImage& clean, QPoint at, const QPixmap& image, QRect source) {
    // The image is drawn over a cut of the clean picture and not over an empty area, so its
    // translucent pixels blend with the same background as in the diagram. The cut has the size of
    // the source, which is why the drawing starts at its own corner.
    QImage area = clean.copy(QRect(at, source.size()));
    QPainter painter(&area);
    painter.drawPixmap(QPoint(0, 0), image, source);
    return area;
}

QImage shownAt(const EffectConnection& diagram, QRect area) {
    return argb(diagram.backgroundPixmap()).copy(area);
}

bool shows(const EffectConnection& diagram, Type type, QPoint at, const QPixmap& image,
           QRect source = {}) {
    // Wires fill their whole image and leave the source out; the null rectangle then becomes the
    // full image. Strips of several frames have to name the frame they mean.
    if (source.isNull())
        source = image.rect();
    return shownAt(diagram, QRect(at, source.size())) ==
           expectedAt(cleanPicture(type), at, image, source);
}

// The frame of the knob strip the diagram shows at `at`, or -1 when none matches.
int knobFrameAt(const EffectConnection& diagram, Type type, QPoint at, const char* strip) {
    const QPixmap knobs = artwork(QLatin1String(strip));
    // The strip holds 21 frames one above the other. Frame 2 of a strip with frames 24 pixels high
    // would start at y 48.
    const int height = knobs.height() / 21;
    // The search runs upwards, so if two frames looked alike the lower number would be returned.
    for (int frame = 0; frame < 21; ++frame)
        if (shows(diagram, type, at, knobs, QRect(0, frame * height, knobs.width(), height)))
            return frame;
    return -1;
}

struct Diagram {
    Diagram() {
        // The drum key's name is drawn in the editor's own font.
        static const bool fonts = ProductFonts::registerProductFonts();
        (void)fonts;
    }
    // Members are initialized in the order they are declared, and a QWidget may only be made once
    // a QApplication exists, so the application has to stay ahead of the page. The diagram is a
    // child of the page and is deleted with it.
    QApplication& application = testApplication();
    QWidget page;
    EffectConnection* diagram = new EffectConnection(&page);
    // Qt gives a pixmap a new cache key when its content is replaced or painted on. An equal key
    // before and after a call therefore shows that no new picture was set, even one that would
    // look the same.
    qint64 published() const { return diagram->backgroundPixmap().cacheKey(); }
};

TEST(EffectConnectionTest, TheFormNamesSizesAndCastsTheFrame) {
    Diagram d;
    EXPECT_EQ(d.diagram->objectName(), QStringLiteral("EffectConnection"));
    EXPECT_EQ(d.diagram->size(), QSize(502, 94));
    EXPECT_EQ(d.diagram->font().family(), QStringLiteral("KORAL QX font 8"));
    EXPECT_STREQ(d.diagram->metaObject()->className(), "EffectConnection");
    EXPECT_NE(d.diagram->qt_metacast("Ui::EffectConnection"), nullptr);
    // Nothing is drawn before a type is given, whatever arrives.
    d.diagram->setChorusReturn(90);
    d.diagram->setInsertionEffectSw(true);
    // The two calls above must leave the pixmap null, yet the value given is kept, so a type set
    // later can draw from the recorded state. The pan was not touched and reads its starting
    // value, 63.
    EXPECT_TRUE(d.diagram->backgroundPixmap().isNull());
    EXPECT_EQ(d.diagram->chorusReturn(), 90);
    EXPECT_EQ(d.diagram->chorusPan(), 63);
}

TEST(EffectConnectionTest, AKnobShowsTheFrameOfItsValueAndIgnoresValuesOutsideSevenBits) {
    Diagram d;
    d.diagram->setType(EffectConnection::TypeMultiCommon);
    const struct {
        int value;
        int frame;
    } rows[] = {{0, 0}, {63, 10}, {64, 10}, {100, 16}, {127, 20}};
    // The 128 values share 21 frames, so neighbours such as 63 and 64 land on the same one. On a
    // scale from 0 to 20 the value 100 lies at about 15.7 and is expected at frame 16; 0 and 127
    // reach the two ends.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        d.diagram->setChorusReturn(row.value);
        EXPECT_EQ(knobFrameAt(*d.diagram, EffectConnection::TypeMultiCommon, {363, 34},
                              "kolq_efc_knb_left.png"),
                  row.frame);
    }
    // The last row left the value at 127. Values outside the range are dropped and not clamped: a
    // clamp would turn -1 into 0, which the value check would show.
    const qint64 before = d.published();
    for (int outside : {128, -1})
        d.diagram->setChorusReturn(outside);
    EXPECT_EQ(d.diagram->chorusReturn(), 127);
    EXPECT_EQ(d.published(), before);
    // The pan has its own strip of pictures, but it is divided into 21 frames in the same way, so
    // 0 has to show the first one.
    d.diagram->setReverbPan(0);
    EXPECT_EQ(knobFrameAt(*d.diagram, EffectConnection::TypeMultiCommon, {387, 74},
                          "kolq_efc_knb_center.png"),
              0);
}

TEST(EffectConnectionTest, EveryLevelIsRecordedAndTheSendsAreDrawnOnlyWhereTheTypeHasThem) {
    Diagram d;
    using Setter = void (EffectConnection::*)(int);
    // Each row ties a setter to the index under which its level is read back and to the knob's
    // place in both voice diagrams. The part sends stand 15 pixels further right in the drum
    // diagram, 258 against 243, while the returns keep their place.
    const struct {
        const char* name;
        Setter set;
        EffectConnection::Knob knob;
        QPoint atNormal; // null where the normal voice shows no such knob
        QPoint atDrum;
    } knobs[] = {
        {"send chorus",
         &EffectConnection::setSendChorus,
         EffectConnection::KnobSendChorus,
         {243, 34},
         {258, 34}},
        {"send reverb",
         &EffectConnection::setSendReverb,
         EffectConnection::KnobSendReverb,
         {243, 74},
         {258, 74}},
        {"chorus to reverb",
         &EffectConnection::setChorusToReverb,
         EffectConnection::KnobChorusToReverb,
         {346, 54},
         {346, 54}},
        {"chorus return",
         &EffectConnection::setChorusReturn,
         EffectConnection::KnobChorusReturn,
         {363, 34},
         {363, 34}},
        {"reverb return",
         &EffectConnection::setReverbReturn,
         EffectConnection::KnobReverbReturn,
         {363, 74},
         {363, 74}},
        {"drum key chorus",
         &EffectConnection::setDrumKeySendChorus,
         EffectConnection::KnobDrumKeySendChorus,
         {},
         {217, 27}},
        {"drum key reverb",
         &EffectConnection::setDrumKeySendReverb,
         EffectConnection::KnobDrumKeySendReverb,
         {},
         {217, 67}},
        {"insertion chorus",
         &EffectConnection::setInsEfSendChorus,
         EffectConnection::KnobInsEfSendChorus,
         {},
         {230, 41}},
        {"insertion reverb",
         &EffectConnection::setInsEfSendReverb,
         EffectConnection::KnobInsEfSendReverb,
         {},
         {230, 81}},
    };
    // In the multi-common diagram the sends only record; a later type shows them.
    d.diagram->setType(EffectConnection::TypeMultiCommon);
    qint64 before = d.published();
    d.diagram->setSendChorus(100);
    EXPECT_EQ(d.diagram->sendChorus(), 100);
    EXPECT_EQ(d.published(), before);
    // The new type is drawn from the recorded levels without another setter call: the 100 given
    // above appears as frame 16.
    d.diagram->setType(EffectConnection::TypeNormalVoice);
    EXPECT_EQ(knobFrameAt(*d.diagram, EffectConnection::TypeNormalVoice, {243, 34},
                          "kolq_efc_knb_left.png"),
              16);

    for (const auto& k : knobs) {
        SCOPED_TRACE(k.name);
        d.diagram->setType(EffectConnection::TypeNormalVoice);
        // Taken after the type change, which draws a picture of its own, so that only the setter
        // below can alter the key.
        before = d.published();
        (d.diagram->*k.set)(127);
        // The level has to be recorded even where the normal voice has no such knob; the drum
        // diagram below depends on it.
        EXPECT_EQ(d.diagram->level(k.knob), 127);
        if (k.atNormal.isNull())
            EXPECT_EQ(d.published(), before);
        else
            EXPECT_EQ(knobFrameAt(*d.diagram, EffectConnection::TypeNormalVoice, k.atNormal,
                                  "kolq_efc_knb_left.png"),
                      20);
        // No setter is called between the type change and the check, so frame 20 can only come
        // from the 127 recorded under the normal voice.
        d.diagram->setType(EffectConnection::TypeDrumVoice);
        EXPECT_EQ(knobFrameAt(*d.diagram, EffectConnection::TypeDrumVoice, k.atDrum,
                              "kolq_efc_knb_left.png"),
                  20);
        (d.diagram->*k.set)(40);
        // 40 lies at about 6.3 on the scale from 0 to 20. Going down from 127 also shows that the
        // old frame is cleared, because the area is compared with a clean background under the new
        // frame.
        EXPECT_EQ(knobFrameAt(*d.diagram, EffectConnection::TypeDrumVoice, k.atDrum,
                              "kolq_efc_knb_left.png"),
                  6);
        before = d.published();
        (d.diagram->*k.set)(128);
        // A setter that clamped would store 127 here. The earlier 40 has to survive, and the
        // picture must not be drawn again.
        EXPECT_EQ(d.diagram->level(k.knob), 40);
        EXPECT_EQ(d.published(), before);
    }
}

TEST(EffectConnectionTest, TheInsertionWiringFollowsSwitchConnectionAndFirstPart) {
    using Step = std::function<void(EffectConnection&)>;
    // The rows run in order on one diagram and each builds on the state left by those before it,
    // so they can't be reordered or run alone. The row for connection 0, for example, needs the
    // switch turned on one row earlier, and that switch stays on until the audio input is turned
    // off near the end.
    const struct {
        const char* name;
        Type type;
        Step step;
        const char* wire; // null: nothing is published
        QPoint at;
    } rows[] = {
        {"voice bypass", EffectConnection::TypeNormalVoice,
         [](EffectConnection& c) { c.setEffectConnection(2); }, "kolq_efc_lcd_wire_4.png",
         EffectConnection::kVoiceWiringAt},
        {"switched on", EffectConnection::TypeNormalVoice,
         [](EffectConnection& c) { c.setInsertionEffectSw(true); }, "kolq_efc_lcd_wire_2.png",
         EffectConnection::kVoiceWiringAt},
        {"connection 0", EffectConnection::TypeNormalVoice,
         [](EffectConnection& c) { c.setEffectConnection(0); }, "kolq_efc_lcd_wire_3.png",
         EffectConnection::kVoiceWiringAt},
        {"connection 3 first part", EffectConnection::TypeNormalVoice,
         [](EffectConnection& c) { c.setEffectConnection(3); }, "kolq_efc_lcd_wire_9.png",
         EffectConnection::kVoiceWiringAt},
        {"part 5", EffectConnection::TypeNormalVoice, [](EffectConnection& c) { c.setPart(5); },
         "kolq_efc_lcd_wire_9_off.png", EffectConnection::kVoiceWiringAt},
        {"part 2",
         EffectConnection::TypeNormalVoice,
         [](EffectConnection& c) { c.setPart(2); },
         nullptr,
         {}},
        {"part 0 again", EffectConnection::TypeNormalVoice,
         [](EffectConnection& c) { c.setPart(0); }, "kolq_efc_lcd_wire_9.png",
         EffectConnection::kVoiceWiringAt},
        {"drum voice connection 1", EffectConnection::TypeDrumVoice,
         [](EffectConnection& c) { c.setEffectConnection(1); }, "kolq_efc_lcd_wire_1.png",
         EffectConnection::kVoiceWiringAt},
        {"audio input connection 1", EffectConnection::TypeADhBusPart,
         [](EffectConnection& c) { c.setEffectConnection(1); }, "kolq_efc_lcd_wire_6.png",
         EffectConnection::kADhBusWiringAt},
        {"audio input connection 2", EffectConnection::TypeADhBusPart,
         [](EffectConnection& c) { c.setEffectConnection(2); }, "kolq_efc_lcd_wire_7.png",
         EffectConnection::kADhBusWiringAt},
        {"audio input off", EffectConnection::TypeADhBusPart,
         [](EffectConnection& c) { c.setInsertionEffectSw(false); }, "kolq_efc_lcd_wire_8.png",
         EffectConnection::kADhBusWiringAt},
        {"multi common has no wiring",
         EffectConnection::TypeMultiCommon,
         [](EffectConnection& c) { c.setInsertionEffectSw(true); },
         nullptr,
         {}},
    };
    Diagram d;
    // -1 is no type, so the first row always sets its own. Later rows call setType only when the
    // type differs from the row before, and the other steps work on the picture as it stands.
    int type = -1;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.type != type)
            d.diagram->setType(row.type);
        type = row.type;
        // Read after a possible type change, so a row that expects no new picture judges its step
        // alone.
        const qint64 before = d.published();
        row.step(*d.diagram);
        // Moving from part 5 to part 2 is such a case: neither is the first part, so the wiring
        // stays the same and there is nothing to draw.
        if (!row.wire) {
            EXPECT_EQ(d.published(), before);
            continue;
        }
        // The expected area holds the clean background and this wire only, so remains of the
        // previous wire would make the comparison fail.
        EXPECT_TRUE(shows(*d.diagram, row.type, row.at, artwork(QLatin1String(row.wire))));
    }
}

TEST(EffectConnectionTest, AnElementArrowShowsItsOutputInTheColourOfItsSwitch) {
    Diagram d;
    d.diagram->setType(EffectConnection::TypeNormalVoice);
    const QPixmap led = artwork(QStringLiteral("kolq_nsw_efc_lcd.png"));
    auto lowerHalf = [](const QPixmap& arrow) {
        // An arrow image holds two pictures, one above the other. The elements checked in this
        // test, 3 and 7 counted from 0, both use the lower one.
        return QRect(0, arrow.height() / 2, arrow.width(), arrow.height() / 2);
    };
    const QPixmap greenOn = artwork(QStringLiteral("kolq_efc_arw_gre_on.png"));
    const QPixmap greenOff = artwork(QStringLiteral("kolq_efc_arw_gre_off.png"));
    const QPixmap orangeOff = artwork(QStringLiteral("kolq_efc_arw_ore_off.png"));
    // Before any setter is called the element is off and its output has the orange arrow. Further
    // down, output 1 is green and output 2 is blue.
    EXPECT_TRUE(shows(*d.diagram, EffectConnection::TypeNormalVoice, {32, 38}, orangeOff,
                      lowerHalf(orangeOff)));

    d.diagram->setElementSw(3, true);
    d.diagram->setElementOut(3, 1);
    EXPECT_TRUE(shows(*d.diagram, EffectConnection::TypeNormalVoice, {32, 38}, greenOn,
                      lowerHalf(greenOn)));
    EXPECT_TRUE(
        shows(*d.diagram, EffectConnection::TypeNormalVoice, {5, 37}, led, QRect(0, 9, 9, 9)));

    // Switching off changes the arrow from the bright to the dim set but keeps the colour of
    // output 1. The LED strip goes back from its second frame, at y 9, to its first.
    d.diagram->setElementSw(3, false);
    EXPECT_TRUE(shows(*d.diagram, EffectConnection::TypeNormalVoice, {32, 38}, greenOff,
                      lowerHalf(greenOff)));
    EXPECT_TRUE(
        shows(*d.diagram, EffectConnection::TypeNormalVoice, {5, 37}, led, QRect(0, 0, 9, 9)));

    // Outputs end at 2 and elements run from 0 to 7, so the three calls below each step just
    // outside a range. They must leave both the recorded output and the picture alone.
    const qint64 before = d.published();
    d.diagram->setElementOut(3, 3);
    d.diagram->setElementOut(8, 1);
    d.diagram->setElementSw(-1, true);
    EXPECT_EQ(d.diagram->elementOut(3), 1);
    EXPECT_EQ(d.published(), before);

    // The drum voice has no element arrows: the switch is recorded and shown later.
    d.diagram->setType(EffectConnection::TypeDrumVoice);
    // The number in this setter's name counts from 1 while elementOut counts from 0, so it writes
    // element 7.
    d.diagram->setElementOut8(2);
    EXPECT_EQ(d.diagram->elementOut(7), 2);
    d.diagram->setType(EffectConnection::TypeNormalVoice);
    const QPixmap blueOff = artwork(QStringLiteral("kolq_efc_arw_blu_off.png"));
    EXPECT_TRUE(shows(*d.diagram, EffectConnection::TypeNormalVoice, {32, 82}, blueOff,
                      lowerHalf(blueOff)));
}

TEST(EffectConnectionTest, TheDrumKeyNameIsCutAtItsAreaAndShownAfterATypeChange) {
    Diagram direct;
    // The text is far wider than the 18 pixels of its area, so without a cut it would run on
    // towards the arrow.
    const QString name = QStringLiteral("C#-1 WWWWWWWW");
    const QRect nameArea(18, 5, 18, 8);
    // These 5 columns, x 36 to 40, fill the gap between the end of the name area and the arrow.
    // They have to match the clean background exactly.
    const QRect rightOfName(36, 5, 5, 8); // up to the drum key arrow at x 41
    const QImage clean = cleanPicture(EffectConnection::TypeDrumVoice);
    direct.diagram->setType(EffectConnection::TypeDrumVoice);
    direct.diagram->setDrumKeyName(name);
    // Asks only that something was drawn, so the test doesn't depend on the exact shape of the
    // letters.
    EXPECT_NE(shownAt(*direct.diagram, nameArea), clean.copy(nameArea));
    EXPECT_EQ(shownAt(*direct.diagram, rightOfName), clean.copy(rightOfName));

    Diagram later;
    later.diagram->setType(EffectConnection::TypeNormalVoice);
    const qint64 before = later.published();
    later.diagram->setDrumKeyName(name);
    EXPECT_EQ(later.published(), before);
    later.diagram->setType(EffectConnection::TypeDrumVoice);
    // The name recorded under the normal voice must give the same pixels as one set while the drum
    // voice was already shown.
    EXPECT_EQ(shownAt(*later.diagram, nameArea), shownAt(*direct.diagram, nameArea));

    // The drum key's switch lights its LED and turns its arrow to the bright set.
    later.diagram->setDrumKeyOut(2);
    later.diagram->setDrumKeySw(true);
    const QPixmap blueOn = artwork(QStringLiteral("kolq_efc_arw_blu_on.png"));
    // The drum key's arrow frames are 7 pixels high, and this one, starting at y 7, is the second.
    EXPECT_TRUE(shows(*later.diagram, EffectConnection::TypeDrumVoice, {41, 5}, blueOn,
                      QRect(0, 7, 11, 7)));
    EXPECT_TRUE(shows(*later.diagram, EffectConnection::TypeDrumVoice, {5, 4},
                      artwork(QStringLiteral("kolq_nsw_efc_lcd.png")), QRect(0, 9, 9, 9)));
}

} // namespace
