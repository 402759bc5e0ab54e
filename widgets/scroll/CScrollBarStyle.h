#pragma once

#include <QCommonStyle>
#include <QPixmap>
#include <QRect>

class QStyleOptionSlider;

// The style of the image scroll bar: lays out, draws and hit-tests a vertical scroll bar from an
// up and a down button (normal state above, pressed below) and a handle of an upper cap, a lower
// cap, a centre grip and a filler stretched over the gaps. The track is not painted. Any other
// control, or one without a widget, is the common style's.
class CScrollBarStyle : public QCommonStyle {
    Q_OBJECT

public:
    enum Image { kUp, kDown, kHandleUpper, kHandleLower, kHandleCenter, kHandleGap, kImages };

    void setImage(Image which, const QPixmap& image) { images[which] = image; }
    QPixmap image(Image which) const { return images[which]; }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     const QPoint& point,
                                     const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

    // The parts' rectangles for a scroll bar's option and size; all empty for an empty range.
    struct Layout {
        QRect subLine, addLine, groove, slider, subPage, addPage;
    };
    Layout layout(const QStyleOptionSlider& option, const QSize& size) const;

private:
    const QStyleOptionSlider* ours(ComplexControl control, const QStyleOptionComplex* option,
                                   const QWidget* widget) const;
    void drawButton(QPainter* painter, const QRect& target, const QPixmap& image,
                    bool pressed) const;
    void drawHandle(QPainter* painter, const QRect& handle) const;

    QPixmap images[kImages];
};
