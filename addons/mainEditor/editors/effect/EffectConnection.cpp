#include "addons/mainEditor/editors/effect/EffectConnection.h"

#include <QColor>
#include <QFont>
#include <QPainter>

namespace {

const QColor DrumKeyNameColor(255, 102, 0, 255);

QPixmap image(const char* name) {
    QPixmap pixmap;
    // load() keeps decoded images in the pixmap cache, so a wiring drawn again is not decoded
    // again.
    pixmap.load(QLatin1String(":/img/editor/") + QLatin1String(name));
    return pixmap;
}

constexpr unsigned typeBit(int type) {
    return 1u << type;
}
constexpr unsigned kAllTypes = 0x3f;
constexpr unsigned kSendTypes = kAllTypes & ~typeBit(EffectConnection::TypeMultiCommon);
constexpr unsigned kDrumTypes = typeBit(EffectConnection::TypeDrumVoice);

struct KnobPlace {
    QPoint at;
    // The sends sit further right in the drum diagram, after the drum key's own sends.
    QPoint atInDrum;
    bool centre;
    unsigned types;
};

// Indexed by EffectConnection::Knob.
constexpr KnobPlace kKnobs[EffectConnection::kKnobCount] = {
    {{217, 27}, {217, 27}, false, kDrumTypes}, {{217, 67}, {217, 67}, false, kDrumTypes},
    {{230, 41}, {230, 41}, false, kDrumTypes}, {{230, 81}, {230, 81}, false, kDrumTypes},
    {{243, 34}, {258, 34}, false, kSendTypes}, {{243, 74}, {258, 74}, false, kSendTypes},
    {{346, 54}, {346, 54}, false, kAllTypes},  {{387, 34}, {387, 34}, true, kAllTypes},
    {{387, 74}, {387, 74}, true, kAllTypes},   {{363, 34}, {363, 34}, false, kAllTypes},
    {{363, 74}, {363, 74}, false, kAllTypes},
};

struct TypePicture {
    const char* background;
    const char* overlay;
    QPoint overlayAt;
};

// Indexed by EffectConnection::Type.
const TypePicture kTypePictures[] = {
    {"kolq_bak_lcd_mul_com.png", "kolq_efc_lcd_wire_5.png", {31, 7}},
    {"kolq_efc_bak_lcd_normal.png", "kolq_efc_arw_normal.png", {64, 11}},
    {"kolq_efc_bak_lcd_drum.png", "kolq_efc_arw_normal.png", {64, 11}},
    {"kolq_efc_bak_lcd_mul_com.png", "kolq_efc_arw_sample.png", {8, 38}},
    {"kolq_bak_lcd_adhbus.png", nullptr, {}},
    {"kolq_efc_bak_lcd_mul_com.png", "kolq_efc_arw_hbus.png", {8, 38}},
};

constexpr QPoint kDrumKeyNameAt{18, 5};
constexpr QSize kDrumKeyNameSize{18, 8};

} // namespace

EffectConnection::EffectConnection(QWidget* parent) : CBgFrame_vst_rack_qx(parent, nullptr) {
    setupUi(this);
    levels[KnobChorusPan] = 63;
    levels[KnobReverbPan] = 63;
    knobLeft = image("kolq_efc_knb_left.png");
    knobCenter = image("kolq_efc_knb_center.png");
    ledStrip = image("kolq_nsw_efc_lcd.png");
    const char* const colours[] = {"ore", "gre", "blu"};
    for (int output = 0; output < 3; ++output) {
        const QString name = QStringLiteral("kolq_efc_arw_%1_").arg(QLatin1String(colours[output]));
        arrows[0][output] = image(qPrintable(name + QLatin1String("off.png")));
        arrows[1][output] = image(qPrintable(name + QLatin1String("on.png")));
    }
}

void EffectConnection::setType(Type type) {
    diagramType = type;
    if (!drawing())
        return;
    QPixmap picture(size());
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        const TypePicture& look = kTypePictures[type];
        painter.drawPixmap(0, 0, image(look.background));
        if (look.overlay)
            painter.drawPixmap(look.overlayAt, image(look.overlay));
    }
    setDrawBackground(picture);
    if (type == TypeNormalVoice) {
        for (int element = 0; element < kElements; ++element) {
            drawElementSw(element);
            drawElementOut(element);
        }
    } else if (type == TypeDrumVoice) {
        drawDrumKeySw();
        drawDrumKeyName();
        drawDrumKeyOut();
    }
    for (int knob = 0; knob < kKnobCount; ++knob)
        if (knobShown(static_cast<Knob>(knob)))
            drawKnob(static_cast<Knob>(knob));
    flushDraw();
}

void EffectConnection::setPart(int part) {
    const bool crossesFirst = (currentPart == 0) != (part == 0);
    currentPart = part;
    if (crossesFirst && voiceWiring() && insertionSwitch && connection == 3) {
        drawInsertionConnect(
            image(part == 0 ? "kolq_efc_lcd_wire_9.png" : "kolq_efc_lcd_wire_9_off.png"));
        flushDraw();
    }
}

bool EffectConnection::knobShown(Knob knob) const {
    return drawing() && (kKnobs[knob].types & typeBit(diagramType)) != 0;
}

void EffectConnection::setLevel(Knob knob, int value) {
    // A level outside the seven-bit range would pick a knob frame that does not exist.
    if (value < 0 || value > kMaxLevel)
        return;
    levels[knob] = value;
    if (!knobShown(knob))
        return;
    drawKnob(knob);
    flushDraw();
}

void EffectConnection::drawKnob(Knob knob) {
    const KnobPlace& place = kKnobs[knob];
    const QPoint at = diagramType == TypeDrumVoice ? place.atInDrum : place.at;
    drawKnobFrame(at.x(), at.y(), place.centre ? knobCenter : knobLeft, levels[knob]);
}

void EffectConnection::setElementSw(int element, bool on) {
    if (!validElement(element))
        return;
    elementSwitches[element] = on;
    if (diagramType != TypeNormalVoice)
        return;
    drawElementSw(element);
    drawElementOut(element);
    flushDraw();
}

void EffectConnection::setElementOut(int element, int value) {
    if (!validElement(element) || !validOutput(value))
        return;
    elementOutputs[element] = value;
    if (diagramType != TypeNormalVoice)
        return;
    drawElementOut(element);
    flushDraw();
}

void EffectConnection::setDrumKeySw(bool on) {
    drumKeySwitch = on;
    if (diagramType != TypeDrumVoice)
        return;
    drawDrumKeySw();
    drawDrumKeyOut();
    flushDraw();
}

void EffectConnection::setDrumKeyName(QString name) {
    drumKeyText = std::move(name);
    if (diagramType != TypeDrumVoice)
        return;
    drawDrumKeyName();
    flushDraw();
}

void EffectConnection::setDrumKeyOut(int value) {
    if (!validOutput(value))
        return;
    drumKeyOutput = value;
    if (diagramType != TypeDrumVoice)
        return;
    drawDrumKeyOut();
    flushDraw();
}

void EffectConnection::setInsertionEffectSw(bool on) {
    insertionSwitch = on;
    if (drawWiring())
        flushDraw();
}

void EffectConnection::setEffectConnection(int type) {
    connection = type;
    if (drawWiring())
        flushDraw();
}

bool EffectConnection::drawWiring() {
    if (diagramType == TypeADhBusPart) {
        static const char* const wires[] = {nullptr, "kolq_efc_lcd_wire_6.png",
                                            "kolq_efc_lcd_wire_7.png"};
        if (!insertionSwitch)
            drawArrowInsertionConnect(image("kolq_efc_lcd_wire_8.png"));
        else if (connection == 1 || connection == 2)
            drawArrowInsertionConnect(image(wires[connection]));
        return true;
    }
    if (!voiceWiring())
        return false;
    static const char* const wires[] = {"kolq_efc_lcd_wire_3.png", "kolq_efc_lcd_wire_1.png",
                                        "kolq_efc_lcd_wire_2.png"};
    if (!insertionSwitch)
        drawInsertionConnect(image("kolq_efc_lcd_wire_4.png"));
    else if (connection >= 0 && connection <= 2)
        drawInsertionConnect(image(wires[connection]));
    else if (connection == 3)
        drawInsertionConnect(
            image(currentPart == 0 ? "kolq_efc_lcd_wire_9.png" : "kolq_efc_lcd_wire_9_off.png"));
    return true;
}

void EffectConnection::drawElementSw(int element) {
    if (validElement(element))
        drawOnOffPixmap(5, 4 + 11 * element, ledStrip, elementSwitches[element]);
}

void EffectConnection::drawElementOut(int element) {
    if (validElement(element))
        drawArrow(32, 5 + 11 * element, elementSwitches[element], elementOutputs[element]);
}

void EffectConnection::drawDrumKeySw() {
    drawOnOffPixmap(5, 4, ledStrip, drumKeySwitch);
}

void EffectConnection::drawDrumKeyName() {
    QPixmap name(kDrumKeyNameSize);
    name.fill(Qt::transparent);
    {
        QPainter painter(&name);
        QFont font(QStringLiteral("KORAL QX font 7 Reg"));
        font.setPixelSize(7);
        // Only the font's strategy switches antialiasing off: the name, centred half a pixel
        // off the grid, would be drawn blurred.
        font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferQuality | QFont::NoAntialias));
        font.setWeight(QFont::Normal);
        font.setItalic(false);
        font.setUnderline(false);
        font.setStrikeOut(false);
        painter.setFont(font);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setPen(DrumKeyNameColor);
        // The name is drawn inside the pixmap, so what does not fit is cut at its right edge.
        painter.drawText(name.rect(), Qt::AlignLeft | Qt::AlignVCenter, drumKeyText);
    }
    drawCompositePixmap(kDrumKeyNameAt.x(), kDrumKeyNameAt.y(), name);
}

void EffectConnection::drawDrumKeyOut() {
    drawArrow(41, 5, drumKeySwitch, drumKeyOutput);
}

void EffectConnection::drawArrow(int x, int y, bool on, int output) {
    drawOnOffPixmap(x, y, arrows[on ? 1 : 0][output], true);
}

void EffectConnection::drawInsertionConnect(const QPixmap& wiring) {
    drawCompositePixmap(kVoiceWiringAt.x(), kVoiceWiringAt.y(), wiring);
}

void EffectConnection::drawArrowInsertionConnect(const QPixmap& wiring) {
    drawCompositePixmap(kADhBusWiringAt.x(), kADhBusWiringAt.y(), wiring);
}

void EffectConnection::flushDraw() {
    setBackgroundPixmap(composed);
}

void EffectConnection::setDrawBackground(const QPixmap& picture) {
    clean = picture;
    composed = picture;
    // The composed picture is drawn on; it must not share its pixels with the clean one.
    composed.detach();
}

void EffectConnection::drawOnOffPixmap(int x, int y, const QPixmap& strip, bool on) {
    if (composed.isNull())
        return;
    const int half = strip.height() / 2;
    const QRect area(x, y, strip.width(), half);
    QPainter painter(&composed);
    painter.drawPixmap(area.topLeft(), clean, area);
    painter.drawPixmap(area.topLeft(), strip, QRect(0, on ? half : 0, strip.width(), half));
}

void EffectConnection::drawCompositePixmap(int x, int y, const QPixmap& image) {
    if (composed.isNull())
        return;
    QPainter painter(&composed);
    painter.drawPixmap(QPoint(x, y), clean, QRect(QPoint(x, y), image.size()));
    painter.drawPixmap(x, y, image);
}

void EffectConnection::drawKnobLeft(int x, int y, int value) {
    drawKnobFrame(x, y, knobLeft, value);
}

void EffectConnection::drawKnobCenter(int x, int y, int value) {
    drawKnobFrame(x, y, knobCenter, value);
}

void EffectConnection::drawKnobFrame(int x, int y, const QPixmap& strip, int value) {
    if (composed.isNull() || value < 0 || value > kMaxLevel)
        return;
    const int height = strip.height() / kKnobFrames;
    const int frame = value * kKnobFrames / (kMaxLevel + 1);
    const QRect area(x, y, strip.width(), height);
    QPainter painter(&composed);
    painter.drawPixmap(area.topLeft(), clean, area);
    painter.drawPixmap(area.topLeft(), strip, QRect(0, frame * height, strip.width(), height));
}
