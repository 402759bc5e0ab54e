#pragma once

#include "widgets/graphs/CGraphEdit.h"

#include <QPointer>

// One envelope generator of a voice element as a chain of points the user drags: the pitch and
// filter envelopes (hold, attack, decay 1, decay 2, release, each a time and a level), the
// amplitude envelope (initial level, three time/level points, the release after a sustain
// segment, and with the half-damper kind a sustain time and a filled area), and the drum key's
// amplitude envelope (attack, decay 1, decay 2). The address list names the parameters in the
// order the element pages give them; for the amplitude envelope its last address is the
// half-damper switch, which chooses between the two amplitude graphs. Qt class name
// "CEnvelopeEdit".
class CEnvelopeEdit : public CGraphEdit {
    Q_OBJECT
    Q_PROPERTY(EnvType envelopeType READ envelopeType WRITE setEnvelopeType)
    Q_PROPERTY(int alpha MEMBER alpha)

public:
    enum EnvType {
        kPitch = 0,
        kAmplitude = 1,
        kAmplitudeHalfDamper = 2,
        kFilter = 3,
        kDrumAmplitude = 4
    };
    Q_ENUM(EnvType)

    // The width of a time segment at its longest, and of the sustain segment.
    static constexpr int kPitchFilterSegment = 50;
    static constexpr int kAmplitudeSegment = 62;
    static constexpr int kSustainSegment = 45;

    explicit CEnvelopeEdit(QWidget* parent = nullptr, const char* name = nullptr);

    EnvType envelopeType() const { return type; }
    // An amplitude type follows the half-damper switch once it is bound: its value decides
    // between the two. Rebuilds the points on a change.
    void setEnvelopeType(EnvType envelope);
    // Builds the points afresh for the current type and reads them.
    void polish() override;
    void readyGraph(EnvType) { polish(); }
    // The parameters of the hovered point, else of the dragged one.
    QList<IMemAPI::TSingleAddress*> getAddressList() override;
    CSimpleNotifier_vst_rack_qx* kindNotifier() const { return kind; }

    // Alpha of the half-damper area.
    int alpha = 0;

public slots:
    void setAmplituedKind(int kind);
    // For the amplitude types the last address becomes the half-damper switch's notifier (an
    // earlier one is deleted); the others go to the base.
    void setNamedAddress(const QString&) override;
    void UpdatePoints(PointList&) override;
    void DrawLines(QPainter&, PointList&) override;

protected:
    // A disabled graph draws its half-damper area grey.
    void changeEvent(QEvent* event) override;

private:
    bool isAmplitude() const { return type == kAmplitude || type == kAmplitudeHalfDamper; }
    int segmentWidth() const;
    void buildPoints();
    void switchTo(EnvType envelope);

    EnvType type = kFilter;
    QPointer<CSimpleNotifier_vst_rack_qx> kind;
};

using CEnvelopeEdit_vst_rack_qx = CEnvelopeEdit;
