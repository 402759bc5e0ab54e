#pragma once

#include "widgets/graphs/CGraphEdit.h"
#include "widgets/graphs/LfoWaveTables.h"

#include <QList>
#include <QPolygon>
#include <QTimer>

// The LFO picture: handles for the LFO's times, dragged sideways (delay, fade-in, hold and
// fade-out for a part's LFO, key-on delay and fade-in for an element's), the envelope they make
// as guide lines, and inside it several cycles of the selected wave with its phase, speed, play
// mode and, for the user wave, its steps. The wave settings come from neighbouring controls
// through the slots; only the dragged times are written. While the hold time is at its maximum
// the fade-out handle goes ("HOLD": the envelope stays open). Qt class name "CCommonLFO".
class CCommonLFO : public CGraphEdit {
    Q_OBJECT
    Q_PROPERTY(HANDLEMODE handleCount MEMBER handleMode WRITE setHandleCount)
    Q_PROPERTY(QColor lfoLineColor MEMBER lfoLineColor WRITE setLfoLineColor)

public:
    // The forms set these by their setters, which store the value and draw nothing.
    void setLfoLineColor(const QColor& value) { lfoLineColor = value; }

    enum HANDLEMODE { k2Handle = 2, k3Handle = 3, k4Handle = 4 };
    Q_ENUM(HANDLEMODE)
    void setHandleCount(HANDLEMODE value) { handleMode = value; }

    explicit CCommonLFO(QWidget* parent = nullptr, const char* name = nullptr);

    // Builds one handle per time of the mode, as far as the address list has notifiers for.
    void InitGraph(HANDLEMODE mode);
    HANDLEMODE handles() const { return handleMode; }
    int waveKind() const { return kind; }
    int phaseOffset() const { return phase; }
    float interval() const { return entriesPerTwoPixels; }
    int stepCount() const { return userStepCount; }
    const QList<int>& userWaveValues() const { return userValueList; }
    bool graphUpdatePending() const { return updatePending; }

    // The user wave's 256 entries from the step values, the step count and the slope.
    void createUserTable(LfoWaves::Table& table) const;
    // The wave of the current kind rotated by the phase, and the level it keeps after its first
    // cycle in play mode 1.
    void rotatedWave(LfoWaves::Table& wave, LfoWaves::Table& afterWave) const;
    // The cycles of the wave from the left edge, one sample per interval / 2 entries.
    void createBasicVirtualGraph(QPolygon& polygon, const LfoWaves::Table& wave,
                                 const LfoWaves::Table& afterWave) const;
    void pointCalculation(QPolygon& polygon, int x, int v) const;
    // The raw cycles shaped by the envelope: nothing before the delay, the fade-in and fade-out
    // ramps, the hold unchanged.
    void calculationGraphDraw(const QPolygon& raw, const QPolygon& points, QPolygon& out) const;
    // The envelope's points for the shaping: the handles, or in modes 2 and 3 the first two and
    // the hold handle or the right edge.
    void envelopePoints(QPolygon& points) const;

    void polish() override;
    void UpdatePoints(PointList& list) override;
    void DrawLines(QPainter& painter, PointList& list) override;
    void createValueText(const GraphPoint& point, QString& text) override;
    void drawHandle(QPainter& painter) override;
    void checkHandleValue() override;
    QList<IMemAPI::TSingleAddress*> getAddressList() override;

    void process(const quint8* data, int operation, quint32 extra) override;

public slots:
    void changeWave(int);
    void changeInterval(int);
    void changePhase(int);
    void changePlaymode(int);
    void userValues(QList<int>&);
    void userSlope(int);
    void userStep(int);
    void graphUpdate();
    void changeSpeed(bool);
    void changeTempoSpeed(int);

private:
    void redrawWave();

    int kind = 15;
    int phase = 0;
    int userStepCount = 0;
    int userSlopeMode = 0;
    HANDLEMODE handleMode = k4Handle;
    QColor lfoLineColor{204, 102, 0, 255};
    float entriesPerTwoPixels = 1.0f;
    QList<int> userValueList = QList<int>(16, 0);
    int playMode = 0;
    int tempoSpeedIndex = 0;
    bool updatePending = false;
    // While a reset in three-handle mode runs, the hold time's switch waits.
    bool holdSwitchHeld = false;
    QTimer* updateTimer = nullptr;
    // Kept between repaints so that a repaint of an unchanged width allocates nothing.
    LfoWaves::Table wave{};
    LfoWaves::Table afterWave{};
    QPolygon raw;
    QPolygon envelope;
    QPolygon shaped;
};

using CCommonLFO_vst_rack_qx = CCommonLFO;
