#pragma once

#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "memapi/TMemProxy_vst_rack_qx.h"
#include "widgets/common/TBufferedWidget.h"
#include "widgets/curves/EqBandData.h"
#include "widgets/curves/EqCurveAxes.h"
#include "widgets/plural/PluralNotifiers.h"

#include <QColor>
#include <QCursor>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QWidget>

#include <initializer_list>

// The base of the equaliser editors: over a background image, one thin response curve per band,
// the dragged band's curve in its highlight colour and the total curve of all bands, with a
// handle per band at (frequency, gain). Dragging a handle moves the band's frequency sideways
// and its gain up and down; with Alt held it drags the band's Q (one step per two pixels up).
// Every band parameter has its own notifier (one per part of the ";"-separated address list);
// the curve's own proxy is bound to the first part and observes all of them. The variants say
// which part is which parameter of which band, the filter types and the colours. Qt class name
// "CEqCurve".
class CEqCurve : public TBufferedWidget<QWidget>, public TMemProxy_vst_rack_qx {
    Q_OBJECT
    Q_INTERFACES(TMemProxy_vst_rack_qx)
    Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
    Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
    Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)
    Q_PROPERTY(QPixmap pixmap READ background WRITE setPixmap)
    Q_PROPERTY(QPixmap handleImage READ handles WRITE setHandleImage)
    Q_PROPERTY(int nHandleImages MEMBER nHandleImages)
    Q_PROPERTY(QPixmap crossLrCursorPixmap READ crossLrCursor WRITE setCrossLrCursorPixmap)
    Q_PROPERTY(
        QPixmap crossUpDownCursorPixmap READ crossUpDownCursor WRITE setCrossUpDownCursorPixmap)
    Q_PROPERTY(QPixmap upDownCursorPixmap READ upDownCursor WRITE setUpDownCursorPixmap)
    Q_PROPERTY(QPixmap crossCursorPixmap READ crossCursor WRITE setCrossCursorPixmap)
    Q_PROPERTY(int crossLrCursorPixmapCount MEMBER crossLrCursorPixmapCount WRITE
                   setCrossLrCursorPixmapCount)
    Q_PROPERTY(int crossUpDownCursorPixmapCount MEMBER crossUpDownCursorPixmapCount WRITE
                   setCrossUpDownCursorPixmapCount)
    Q_PROPERTY(
        int upDownCursorPixmapCount MEMBER upDownCursorPixmapCount WRITE setUpDownCursorPixmapCount)
    Q_PROPERTY(
        int crossCursorPixmapCount MEMBER crossCursorPixmapCount WRITE setCrossCursorPixmapCount)
    Q_PROPERTY(int bandCount MEMBER bandCount WRITE setBandCount)
    Q_PROPERTY(int gainMin MEMBER gainMin WRITE setGainMin)
    Q_PROPERTY(int gainMax MEMBER gainMax WRITE setGainMax)
    Q_PROPERTY(int realgainMin MEMBER realgainMin WRITE setRealgainMin)
    Q_PROPERTY(int realgainMax MEMBER realgainMax WRITE setRealgainMax)
    Q_PROPERTY(QRect graphArea MEMBER graphArea WRITE setGraphArea)
    Q_PROPERTY(double ratioValue MEMBER ratioValue WRITE setRatioValue)

public:
    // The forms set these by their setters, which store the value and draw nothing.
    void setCrossLrCursorPixmapCount(int value) { crossLrCursorPixmapCount = value; }
    void setCrossUpDownCursorPixmapCount(int value) { crossUpDownCursorPixmapCount = value; }
    void setUpDownCursorPixmapCount(int value) { upDownCursorPixmapCount = value; }
    void setCrossCursorPixmapCount(int value) { crossCursorPixmapCount = value; }
    void setBandCount(int value) { bandCount = value; }
    void setGainMin(int value) { gainMin = value; }
    void setGainMax(int value) { gainMax = value; }
    void setRealgainMin(int value) { realgainMin = value; }
    void setRealgainMax(int value) { realgainMax = value; }
    void setGraphArea(const QRect& value) { graphArea = value; }
    void setRatioValue(double value) { ratioValue = value; }

    // A band's values and limits as the memory API gives them.
    using BAND_DATA = EqBandLimits;
    // The parameters of one band; null where the address list gives none.
    struct BandNotifiers {
        CSimpleNotifier_vst_rack_qx* freq = nullptr;
        CSimpleNotifier_vst_rack_qx* gain = nullptr;
        CSimpleNotifier_vst_rack_qx* q = nullptr;
        CSimpleNotifier_vst_rack_qx* shape = nullptr;
    };
    using EQBand = int;
    enum Drag_State { kDragFreq = 0, kDragGain = 1, kDragQ = 2, kDragFreqGain = 3 };

    explicit CEqCurve(QWidget* parent = nullptr, const char* name = nullptr);
    ~CEqCurve() override;

    QSize sizeHint() const override { return pixmap.size(); }
    void setSpotlight(int band);
    int spotlightBand() const { return spotlight; }
    int activeBand() const { return active; }
    bool isPressed() const { return pressed; }
    Drag_State dragState() const { return drag; }
    int currentCursorCell() const { return cursorCell; }
    const QCursor& ownCursor() const { return cursor; }
    const QList<QRect>& handleRects() const { return rectArray; }
    EqBandData& bandData() { return eqData; }
    EqCurveAxes axes() const;

    // Fills data for n bands over the graph area's columns (see EqBandData::fill): a fresh
    // SEqData, or one this call filled before. Nothing for null.
    void init(SEqData* data, int n);
    // The band data the curve fills from its parameters and draws, and the one-band scratch of
    // each band's own curve: the curve takes data (made by init) and frees the records it held.
    // Nothing for null.
    void setEqData(SEqData* data);
    void setTempEqData(SEqData* data);
    // The cursor cells of the active band (see eqCursorCell) for frequency, gain, Q and
    // frequency-and-gain drags.
    int getCrossLrCursorPixmapIndex() const { return getCursorPixmapIndex(kDragFreq); }
    int getCrossUpDownCursorPixmapIndex() const { return getCursorPixmapIndex(kDragGain); }
    int getUpDownCursorPixmapIndex() const { return getCursorPixmapIndex(kDragQ); }
    int getCrossCursorPixmapIndex() const { return getCursorPixmapIndex(kDragFreqGain); }
    int getCursorPixmapIndex(Drag_State state) const;

    void setRectArray(QList<QRect>& rects) { rectArray += rects; }
    void setOnColorList(QList<QColor>& colours) { onColours += colours; }
    void setOffColorList(QList<QColor>& colours) { offColours += colours; }
    void setFreq(uchar index, EQBand band);
    void setValueBase(int q, int y);

    int getGainParameter(int band) const;
    int getFreqParameter(int band) const;
    int getQParameter(int band) const;
    int getGainDefaultParameter(int band) const;
    int getGainMaxParameter(int band) const;
    int getGainMinParameter(int band) const;
    int getQMaxParameter(int band) const;
    int getQMinParameter(int band) const;
    void setFreqParameter(int band, int value);
    void setGainParameter(int band, int value);
    void setQParameter(int band, int value);
    void setDefaultParameter(CSimpleNotifier_vst_rack_qx* notifier);
    void getBandData(BAND_DATA& data, int band) const;
    // Where a band's handle sits: the frequency value's column and the gain's row.
    QPoint handlePosition(int band) const;

    void connectMemAPI() override;
    void disconnectMemAPI() override;
    void polish() override;
    void repaintScreenPrimitive(QPainter& painter) override;

    virtual int getFreqMaxParameter(int band) const;
    virtual int getFreqMinParameter(int band) const;
    virtual void drawBoostLine(QPainter&) {}
    virtual bool isDrawEqLine() const { return true; }
    virtual bool isDrawHandle(int) const { return true; }
    virtual bool isSetTypeParameter() { return false; }
    virtual bool isSetShaParameter(int) { return false; }
    // Writes the Q that the pointer reached when the active band may drag its Q.
    virtual bool isSetQParameter(const QPoint& p);
    // Whether the active band may drag its Q; otherwise the cursor becomes the arrow.
    virtual bool isQCursor();
    virtual CSimpleNotifier_vst_rack_qx* getGainIndex(int band) const;
    virtual CSimpleNotifier_vst_rack_qx* getFreqIndex(int band) const;
    virtual CSimpleNotifier_vst_rack_qx* getQIndex(int band) const;
    virtual CSimpleNotifier_vst_rack_qx* getShaIndex(int band) const;
    // Every band parameter's notifier, in the order of the records a copy writes.
    virtual QList<CSimpleNotifier_vst_rack_qx*> getSimpleList() const { return listed; }
    // Gain values are steps of one dB around 64.
    virtual void setGain(uchar value, EQBand band);
    virtual void setQ(uchar value, EQBand band) = 0;
    virtual void setLinesColor() = 0;
    // The active band's parameters to their defaults: gain, frequency, Q, then a shape.
    virtual void setBandDefaultParameter();

    QPixmap background() const { return pixmap; }
    void setPixmap(const QPixmap& p) { pixmap = p; }
    QPixmap handles() const { return handleImage; }
    void setHandleImage(const QPixmap& p) { handleImage = p; }
    QPixmap crossLrCursor() const { return crossLrCursorPixmap; }
    void setCrossLrCursorPixmap(const QPixmap& p) { crossLrCursorPixmap = p; }
    QPixmap crossUpDownCursor() const { return crossUpDownCursorPixmap; }
    void setCrossUpDownCursorPixmap(const QPixmap& p) { crossUpDownCursorPixmap = p; }
    QPixmap upDownCursor() const { return upDownCursorPixmap; }
    void setUpDownCursorPixmap(const QPixmap& p) { upDownCursorPixmap = p; }
    QPixmap crossCursor() const { return crossCursorPixmap; }
    void setCrossCursorPixmap(const QPixmap& p) { crossCursorPixmap = p; }

    int nHandleImages = 1;
    int crossLrCursorPixmapCount = 0;
    int crossUpDownCursorPixmapCount = 0;
    int upDownCursorPixmapCount = 0;
    int crossCursorPixmapCount = 0;
    int bandCount = 0;
    int gainMin = 0;
    int gainMax = 0;
    int realgainMin = 0;
    int realgainMax = 0;
    QRect graphArea;
    double ratioValue = 1.0;

public slots:
    void process(const quint8*, int operation, quint32 extra) override;
    void setNamedAddress(const QString&) override;
    void setUndoEnable(bool) override;
    void setNumDefaultKind(int) override;
    void memapiChangeEvent(int) {}
    void forceUpdateRecalc();

signals:
    void requestUpdateRecalc();
    void mouseOnHandle(int);

protected:
    // Reads the parts of a new address list into the band table and the copy list.
    virtual void readAddressList(const PluralNotifiers& parts) = 0;
    // The part and element lists: the Q first, then frequency and gain of each band, every part
    // with a notifier; the Q belongs to the band qBand, or to every band when qBand is -1.
    void readQFirstList(const PluralNotifiers& parts, int qBand);
    // Writes the Q the pointer reached, one step per two pixels up from the press.
    void writeQFromPoint(const QPoint& p);
    // Creates the band records, connects, and fills the colours and handle rectangles.
    void polishEx();
    void drawEQLine(const SEqData& data, const QColor& colour, QPainter& painter);
    void readyDrawEQLine(const QList<QColor>& colours, QPainter& painter, int band);
    void drawHandles(QPainter& painter, int band, int x, int y);
    int valueOf(const CSimpleNotifier_vst_rack_qx* n) const;
    int bandAt(const QPoint& p) const;
    bool validBand(int band) const { return band >= 0 && band < bandCount; }
    bool isOuterBand(int band) const { return band == 0 || band == bandCount - 1; }
    void setArrowCursor() { cursor = QCursor(Qt::ArrowCursor); }
    // Whether the information panel may name the active band's parameters.
    bool addressesShown() const {
        return memApi && connected && memAPIReady() && active >= 0 && bandCount != 0;
    }
    // The address entries of the given notifiers, those that exist.
    static QList<IMemAPI::TSingleAddress*>
    addressesOf(std::initializer_list<CSimpleNotifier_vst_rack_qx*> parts);

    void paintEvent(QPaintEvent*) override {}
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void leaveEvent(QEvent*) override {}

    QList<BandNotifiers> bandTable;
    QList<CSimpleNotifier_vst_rack_qx*> listed;
    PluralNotifiers notifiers;
    QList<QColor> onColours;
    QList<QColor> offColours;
    QPixmap pixmap;
    QPixmap handleImage;
    QPixmap crossLrCursorPixmap;
    QPixmap crossUpDownCursorPixmap;
    QPixmap upDownCursorPixmap;
    QPixmap crossCursorPixmap;

private:
    void hoverAt(const QPoint& p);
    void showOwnCursor();
    void mouseCursorKind();
    void setMouseStatus(const QPixmap& image, int count, Drag_State state);
    void writeIfBound(CSimpleNotifier_vst_rack_qx* n, int value);

    EqBandData eqData;
    EqBandData scratch;
    QList<QRect> rectArray;
    QPoint grabOffset{-100, -100};
    QPoint pressPoint{-1, -1};
    bool firstMovePending = false;
    bool shiftAtPress = false;
    bool optionAtPress = false;
    Drag_State drag = kDragFreqGain;
    int qAtPress = 0;
    int centreOffsetAtPress = 0;
    QCursor cursor{Qt::ArrowCursor};
    bool pressed = false;
    int active = -1;
    int spotlight = -1;
    bool recalcPending = false;
    int cursorCell = -1;
    // The drawn polyline, kept so that a repaint of an unchanged width allocates nothing.
    QPolygon line;
};

inline void CEqCurve::setUndoEnable(bool enable) {
    TMemProxy_vst_rack_qx::setUndoEnable(enable);
}
inline void CEqCurve::setNumDefaultKind(int kinds) {
    TMemProxy_vst_rack_qx::setNumDefaultKind(kinds);
}

using CEqCurve_vst_rack_qx = CEqCurve;
