#pragma once

#include "memapi/TMemProxy_vst_rack_qx.h"
#include "widgets/common/TBufferedWidget.h"
#include "widgets/keyboards/KeyboardLayout.h"
#include "widgets/keyboards/SoundingNotes.h"
#include "widgets/plural/PluralNotifiers.h"

#include <QColor>
#include <QPointer>
#include <QSize>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QTimer;

// The editor's piano keyboard, drawn as highlights over the key picture that its parent paints.
// The mouse plays notes (keyOn and keyOff, the velocity growing down the key); notes received
// from the instrument light their keys. In drum mode the keys of a drum voice's elements
// select the element (a click) and switch elements on or off (a Shift drag), bound to a
// parameter of each of the 73 elements and to the editor's element selection; unbound, the
// element states are the keyboard's own. Qt class name "CKeyboard".
//
// receiveNoteOn and receiveNoteOff may be called on any thread (the MIDI reception's): they
// only mark notes and ask the Qt thread, through a queued signal, to repaint. Everything else
// belongs to the Qt thread.
class CKeyboard : public TBufferedWidget<QWidget>, public TMemProxy_vst_rack_qx {
    Q_OBJECT
    Q_INTERFACES(TMemProxy_vst_rack_qx)
    Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
    Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
    Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)
    Q_PROPERTY(QString elementNamedAddress READ elementNamedAddress WRITE setElementNamedAddress)
    Q_PROPERTY(int noteNumMin READ noteNumMin WRITE setNoteNumMin)
    Q_PROPERTY(int noteNumMax READ noteNumMax WRITE setNoteNumMax)
    Q_PROPERTY(int velocityMin READ velocityMin WRITE setVelocityMin)
    Q_PROPERTY(int velocityMax READ velocityMax WRITE setVelocityMax)
    Q_PROPERTY(int octaveWidth READ octaveWidth WRITE setOctaveWidth)
    Q_PROPERTY(QSize whiteKeySize READ whiteKeySize WRITE setWhiteKeySize)
    Q_PROPERTY(QSize blackKeySize READ blackKeySize WRITE setBlackKeySize)
    Q_PROPERTY(QColor pushKeyColor MEMBER pushKeyColor)
    Q_PROPERTY(QColor elementSelectKeyColor MEMBER elementSelectKeyColor)
    Q_PROPERTY(QColor elementOnKeyColor MEMBER elementOnKeyColor)
    Q_PROPERTY(int elementOnKeyColorAlpha MEMBER elementOnKeyColorAlpha)
    Q_PROPERTY(QColor disableKeyColor MEMBER disableKeyColor)
    Q_PROPERTY(int disableKeyColorAlpha MEMBER disableKeyColorAlpha)
    Q_PROPERTY(int drumKeyMin MEMBER drumKeyMin)
    Q_PROPERTY(int drumKeyMax MEMBER drumKeyMax)

public:
    static constexpr int kElements = 73;
    // How long after the last received note-on the drum key it played becomes the selection.
    static constexpr int kSelectDelayMs = 100;
    // A milliseconds clock; the tests step their own.
    using Clock = std::function<std::int64_t()>;

    explicit CKeyboard(QWidget* parent = nullptr, const char* name = nullptr);
    ~CKeyboard() override;

    // Registers the keyboard under the keys of every element parameter and of the selection.
    void connectMemAPI() override;
    void disconnectMemAPI() override;
    QString namedAddress() const override { return TMemProxy_vst_rack_qx::namedAddress(); }
    bool isUndoEnable() const override { return TMemProxy_vst_rack_qx::isUndoEnable(); }
    int numDefaultKind() const override { return TMemProxy_vst_rack_qx::numDefaultKind(); }

    const KeyboardLayout& layout() const { return keys; }
    int noteNumMin() const { return keys.noteNumMin; }
    void setNoteNumMin(int note) { keys.noteNumMin = note; }
    int noteNumMax() const { return keys.noteNumMax; }
    void setNoteNumMax(int note) { keys.noteNumMax = note; }
    int velocityMin() const { return keys.velocityMin; }
    void setVelocityMin(int v) { keys.velocityMin = v; }
    int velocityMax() const { return keys.velocityMax; }
    void setVelocityMax(int v) { keys.velocityMax = v; }
    int octaveWidth() const { return keys.octaveWidth; }
    void setOctaveWidth(int pixels) { keys.octaveWidth = pixels; }
    QSize whiteKeySize() const { return keys.whiteKeySize; }
    void setWhiteKeySize(const QSize& size) { keys.whiteKeySize = size; }
    QSize blackKeySize() const { return keys.blackKeySize; }
    void setBlackKeySize(const QSize& size) { keys.blackKeySize = size; }
    QString elementNamedAddress() const { return selectAddress; }
    // Replaces the element-select notifier (the earlier one is deleted).
    void setElementNamedAddress(const QString& address);
    // The colour of the selected element key while that element is on.
    void setElementSelectOnKeyColor(const QColor& colour) { elementSelectOnKeyColor = colour; }
    QColor elementSelectOnKeyColorValue() const { return elementSelectOnKeyColor; }

    void setDrumMode(bool on);
    bool drumMode() const { return drum; }
    // Binds element notifier i to element i of the part, through the device memory API.
    void setPart(int part);

    // The selected element's note; -1 unless bound with a selection.
    int getSelectElementValue() const;
    void setSelectElementValue(int note);
    // Selects the element of a note in the element range and repaints.
    void setMouseElement(int note);
    // 1 or 0 for a note in the element range, -1 otherwise.
    int getElementOnOffStateValue(int note) const;
    void setElementOnOffStateValue(int note, int value);
    void setElementOnOff(int element, bool on);

    int convertNoteToElement(int note) const;
    bool checkNoteRange(int note) const { return keys.inNoteRange(note); }
    bool checkElementRange(int note) const { return note >= drumKeyMin && note <= drumKeyMax; }
    int limitElement(int note) const;
    int getKeyCodeFromNote(int note) const { return keys.keyCode(note); }
    static bool isBlackKey(KEY_CODE code) { return KeyboardLayout::isBlackKey(code); }
    static int getWhiteKeyNumber(KEY_CODE code) { return KeyboardLayout::whiteKeyNumber(code); }
    bool getKeyRectangles(int note, QRect& upper, QRect& lower) const {
        return keys.keyRectangles(note, upper, lower);
    }
    int getKeyFromPos(const QPoint& point) const { return keys.keyFromPos(point); }
    int getKeyFromPosCalcWidthArea(const QPoint& point) const {
        return keys.keyFromPosWidthArea(point);
    }
    int calculationVelocity(const QPoint& point) const { return keys.velocity(point); }
    // Switches every key hit between the two points (the end excluded) to the drag's value.
    void interpolation(const QPoint& from, const QPoint& to);
    void drawKey(int note, const QColor& colour, QPainter& painter) const;
    void reDraw();
    // Releases the held note (keyOff) and plays the new one (keyOn); the same note again only
    // when forced.
    void setMouseNote(int note, const QPoint& point, bool force);

    bool isNoteOn(int note) const { return sounding.isOn(note); }
    int pressedNote() const { return pressed; }
    int lastReceivedNote() const { return lastReceived.load(); }
    QTimer* selectionTimer() const { return selectTimer; }
    void setClock(Clock clock) { now = std::move(clock); }

    void polish() override;
    void repaintScreenPrimitive(QPainter& painter) override;

    QColor pushKeyColor{Qt::black};
    QColor elementSelectKeyColor{Qt::black};
    QColor elementOnKeyColor{Qt::black};
    int elementOnKeyColorAlpha = 255;
    QColor disableKeyColor{Qt::black};
    int disableKeyColorAlpha = 255;
    int drumKeyMin = 24;
    int drumKeyMax = 96;
    // Set while the editor compares: a Shift-click then switches no drum key on or off.
    bool compareFlag = false;

    // The proxy's setters are no slots of the keyboard: a form writes them as properties.
    void setNamedAddress(const QString& address) override;
    void setUndoEnable(bool enable) override { TMemProxy_vst_rack_qx::setUndoEnable(enable); }
    void setNumDefaultKind(int kinds) override { TMemProxy_vst_rack_qx::setNumDefaultKind(kinds); }

public slots:
    void receiveNoteOn(int ch, int note, int velocity);
    void receiveNoteOff(int ch, int note, int velocity);
    void allNoteOff();
    void valueChange();
    // Only a copy acts: one record per element parameter, in drum mode.
    void process(const quint8*, int operation, quint32 extra) override;
    void elementSelectChange();
    void allOnOff(bool on);
    void forceUpdateRecalc();
    void slotRecieveNoteOn();
    void slotRecieveNoteOff();

signals:
    void keyOn(int key, int velocity);
    void keyOff(int key, int velocity);
    void elementOnOffChanged();
    void emitRecieveNoteOn();
    void emitRecieveNoteOff();

protected slots:
    void slotSelectElement();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent*) override {}

    // The point of a mouse event in key coordinates.
    static QPoint keyPoint(const QMouseEvent& event);
    // 1 when the element at the note is off (the drag switches on), else 0.
    int dragValueAt(int note) const;
    bool bound() const { return memApi && connected; }
    bool elementOn(int element) const { return elementStates[static_cast<std::size_t>(element)]; }

    int dragValue = 0;
    QPoint lastDragPoint{0, 0};
    QPoint lastMousePos{0, 0};
    bool dragPaint = false;

private:
    // The notifier of an element's on/off parameter; null when there is none.
    CSimpleNotifier_vst_rack_qx* elementNotifier(int element) const;
    // The element index of a note in the element range, -1 otherwise.
    int elementOf(int note) const;
    void writeValue(const CSimpleNotifier_vst_rack_qx& target, int value);
    bool shiftPaints(const QMouseEvent& event) const;

    KeyboardLayout keys;
    SoundingNotes sounding;
    NoteRepaintThrottle noteOnThrottle;
    NoteRepaintThrottle noteOffThrottle;
    Clock now;
    int pressed = -1;
    std::atomic<int> lastReceived{-1};
    bool drum = false;
    // Absent while the keyboard has no element address.
    std::optional<PluralNotifiers> elementNotifiers;
    QPointer<CSimpleNotifier_vst_rack_qx> selectNotifier;
    QString selectAddress;
    std::array<bool, kElements> elementStates{};
    QColor elementSelectOnKeyColor{Qt::black};
    QTimer* selectTimer;
};

using CKeyboard_vst_rack_qx = CKeyboard;
