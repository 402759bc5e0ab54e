#pragma once

#include "ui_EffectConnection.h"
#include "widgets/frames/CBgFrame.h"

#include <QPixmap>
#include <QPoint>
#include <QString>

#include <array>

// The routing diagram every effect page shows beside its blocks: the part's sends, the chorus
// and reverb returns and pans, the drum key's sends and the wiring between the insertions. It
// takes no input; the page's dials, popups and notifiers drive it through the slots below. Every
// value is recorded whatever the diagram shows, so a later type change draws the whole routing
// state. A change repaints only its own item into the composed picture (erased from the type's
// clean picture first) and then hands the composed picture to the frame. Its Qt class name is
// "EffectConnection".
class EffectConnection : public CBgFrame_vst_rack_qx, public Ui::EffectConnection {
    Q_OBJECT

public:
    enum Type {
        TypeMultiCommon = 0,
        TypeNormalVoice = 1,
        TypeDrumVoice = 2,
        TypeSampleVoice = 3,
        TypeADhBusPart = 4,
        TypeHBusInput = 5
    };
    Q_ENUM(Type)

    // The levels and pans are seven-bit parameter values; a knob strip holds this many frames.
    static constexpr int kMaxLevel = 127;
    static constexpr int kKnobFrames = 21;
    static constexpr int kElements = 8;
    // Where the insertion wiring of voices and of the audio-input part is composed.
    static constexpr QPoint kVoiceWiringAt{108, 13};
    static constexpr QPoint kADhBusWiringAt{64, 7};

    // The knobs, in the order a type change draws them.
    enum Knob {
        KnobDrumKeySendChorus,
        KnobDrumKeySendReverb,
        KnobInsEfSendChorus,
        KnobInsEfSendReverb,
        KnobSendChorus,
        KnobSendReverb,
        KnobChorusToReverb,
        KnobChorusPan,
        KnobReverbPan,
        KnobChorusReturn,
        KnobReverbReturn,
        kKnobCount
    };

    explicit EffectConnection(QWidget* parent);

    // Chooses the diagram and draws all of it from the recorded state. A value outside the six
    // types is recorded, and the diagram then draws nothing until a known type is given.
    void setType(Type type);
    // The owner's current part: the wiring of connection 3 differs for the first part.
    void setPart(int part);

    int type() const { return diagramType; }
    int level(Knob knob) const { return levels[knob]; }
    int sendChorus() const { return levels[KnobSendChorus]; }
    int sendReverb() const { return levels[KnobSendReverb]; }
    int chorusReturn() const { return levels[KnobChorusReturn]; }
    int chorusPan() const { return levels[KnobChorusPan]; }
    int chorusToReverb() const { return levels[KnobChorusToReverb]; }
    int reverbReturn() const { return levels[KnobReverbReturn]; }
    int reverbPan() const { return levels[KnobReverbPan]; }
    int drumKeySendChorus() const { return levels[KnobDrumKeySendChorus]; }
    int drumKeySendReverb() const { return levels[KnobDrumKeySendReverb]; }
    int insEfSendChorus() const { return levels[KnobInsEfSendChorus]; }
    int insEfSendReverb() const { return levels[KnobInsEfSendReverb]; }
    bool elementSw(int element) const { return validElement(element) && elementSwitches[element]; }
    int elementOut(int element) const {
        return validElement(element) ? elementOutputs[element] : 0;
    }
    bool drumKeySw() const { return drumKeySwitch; }
    QString drumKeyName() const { return drumKeyText; }
    int drumKeyOut() const { return drumKeyOutput; }
    bool insertionEffectSw() const { return insertionSwitch; }
    int effectConnection() const { return connection; }
    int part() const { return currentPart; }

    // Drawing helpers: each redraws one item from the recorded state into the composed picture
    // and publishes nothing; flushDraw() publishes.
    void drawKnob(Knob knob);
    void drawChorusToReverb() { drawKnob(KnobChorusToReverb); }
    void drawChorusPan() { drawKnob(KnobChorusPan); }
    void drawReverbPan() { drawKnob(KnobReverbPan); }
    void drawChorusReturn() { drawKnob(KnobChorusReturn); }
    void drawReverbReturn() { drawKnob(KnobReverbReturn); }
    void drawSendChorus() { drawKnobLeft(243, 34, levels[KnobSendChorus]); }
    void drawSendReverb() { drawKnobLeft(243, 74, levels[KnobSendReverb]); }
    void drawSendChorusDrum() { drawKnobLeft(258, 34, levels[KnobSendChorus]); }
    void drawSendReverbDrum() { drawKnobLeft(258, 74, levels[KnobSendReverb]); }
    void drawDrumKeySendChorus() { drawKnob(KnobDrumKeySendChorus); }
    void drawDrumKeySendReverb() { drawKnob(KnobDrumKeySendReverb); }
    void drawInsEfSendChorus() { drawKnob(KnobInsEfSendChorus); }
    void drawInsEfSendReverb() { drawKnob(KnobInsEfSendReverb); }
    void drawElementSw(int element);
    void drawElementOut(int element);
    void drawDrumKeySw();
    void drawDrumKeyName();
    void drawDrumKeyOut();
    void drawInsertionConnect(const QPixmap& wiring);
    void drawArrowInsertionConnect(const QPixmap& wiring);
    void flushDraw();
    // Replaces the clean and the composed picture; publishes nothing.
    void setDrawBackground(const QPixmap& picture);

    // Primitives on the composed picture. Each erases its rectangle from the clean picture
    // before drawing, so a lighter image never shows what lay there before.
    void drawOnOffPixmap(int x, int y, const QPixmap& strip, bool on);
    void drawCompositePixmap(int x, int y, const QPixmap& image);
    void drawKnobLeft(int x, int y, int value);
    void drawKnobCenter(int x, int y, int value);

public slots:
    void setElementSw(int element, bool on);
    void setElementOut1(int value) { setElementOut(0, value); }
    void setElementOut2(int value) { setElementOut(1, value); }
    void setElementOut3(int value) { setElementOut(2, value); }
    void setElementOut4(int value) { setElementOut(3, value); }
    void setElementOut5(int value) { setElementOut(4, value); }
    void setElementOut6(int value) { setElementOut(5, value); }
    void setElementOut7(int value) { setElementOut(6, value); }
    void setElementOut8(int value) { setElementOut(7, value); }
    void setElementOut(int element, int value);
    void setDrumKeySw(bool on);
    void setDrumKeyName(QString name);
    void setDrumKeyOut(int value);
    void setInsertionEffectSw(bool on);
    void setEffectConnection(int type);
    void setDrumKeySendChorus(int value) { setLevel(KnobDrumKeySendChorus, value); }
    void setDrumKeySendReverb(int value) { setLevel(KnobDrumKeySendReverb, value); }
    void setInsEfSendChorus(int value) { setLevel(KnobInsEfSendChorus, value); }
    void setInsEfSendReverb(int value) { setLevel(KnobInsEfSendReverb, value); }
    void setSendChorus(int value) { setLevel(KnobSendChorus, value); }
    void setSendReverb(int value) { setLevel(KnobSendReverb, value); }
    void setChorusToReverb(int value) { setLevel(KnobChorusToReverb, value); }
    void setChorusPan(int value) { setLevel(KnobChorusPan, value); }
    void setReverbPan(int value) { setLevel(KnobReverbPan, value); }
    void setChorusReturn(int value) { setLevel(KnobChorusReturn, value); }
    void setReverbReturn(int value) { setLevel(KnobReverbReturn, value); }

private:
    static bool validElement(int element) { return element >= 0 && element < kElements; }
    static bool validOutput(int value) { return value >= 0 && value <= 2; }
    // One of the six types has been given, so there is a composed picture to draw on.
    bool drawing() const { return diagramType >= TypeMultiCommon && diagramType <= TypeHBusInput; }
    bool voiceWiring() const {
        return diagramType == TypeNormalVoice || diagramType == TypeDrumVoice;
    }
    bool knobShown(Knob knob) const;
    // Records value when it is a seven-bit value and redraws the knob where the type shows it.
    void setLevel(Knob knob, int value);
    void drawKnobFrame(int x, int y, const QPixmap& strip, int value);
    void drawArrow(int x, int y, bool on, int output);
    // The wiring for the recorded switch and connection; false when the type has none.
    bool drawWiring();

    std::array<int, kKnobCount> levels{};
    std::array<bool, kElements> elementSwitches{};
    std::array<int, kElements> elementOutputs{};
    bool drumKeySwitch = false;
    QString drumKeyText;
    int drumKeyOutput = 0;
    bool insertionSwitch = false;
    int connection = 0;
    int currentPart = 0;
    int diagramType = -1;

    QPixmap composed;
    QPixmap clean;
    QPixmap knobLeft;
    QPixmap knobCenter;
    QPixmap ledStrip;
    // [switch off/on][output 0/1/2]
    std::array<std::array<QPixmap, 3>, 2> arrows;
};
