#pragma once

#include "widgets/scroll/CScrollBarStyle.h"

#include <QPixmap>
#include <QScrollBar>

#include <memory>

// The vertical scroll bar of the editor's lists, drawn entirely from images by a style of its
// own; the track is left unpainted, so the list's background shows through. Qt class name
// "CScrollBar".
class CScrollBar : public QScrollBar {
    Q_OBJECT
    Q_PROPERTY(QPixmap scrollUpImage READ scrollUpImage WRITE setScrollUpImage)
    Q_PROPERTY(QPixmap scrollDownImage READ scrollDownImage WRITE setScrollDownImage)
    Q_PROPERTY(QPixmap handleUpperImage READ handleUpperImage WRITE setHandleUpperImage)
    Q_PROPERTY(QPixmap handleLowerImage READ handleLowerImage WRITE setHandleLowerImage)
    Q_PROPERTY(QPixmap handleCenterImage READ handleCenterImage WRITE setHandleCenterImage)
    Q_PROPERTY(QPixmap handleGapImage READ handleGapImage WRITE setHandleGapImage)

public:
    explicit CScrollBar(QWidget* parent = nullptr);
    ~CScrollBar() override;

    QPixmap scrollUpImage() const { return images[CScrollBarStyle::kUp]; }
    QPixmap scrollDownImage() const { return images[CScrollBarStyle::kDown]; }
    QPixmap handleUpperImage() const { return images[CScrollBarStyle::kHandleUpper]; }
    QPixmap handleLowerImage() const { return images[CScrollBarStyle::kHandleLower]; }
    QPixmap handleCenterImage() const { return images[CScrollBarStyle::kHandleCenter]; }
    QPixmap handleGapImage() const { return images[CScrollBarStyle::kHandleGap]; }
    void setScrollUpImage(const QPixmap& p) { setImage(CScrollBarStyle::kUp, p); }
    void setScrollDownImage(const QPixmap& p) { setImage(CScrollBarStyle::kDown, p); }
    void setHandleUpperImage(const QPixmap& p) { setImage(CScrollBarStyle::kHandleUpper, p); }
    void setHandleLowerImage(const QPixmap& p) { setImage(CScrollBarStyle::kHandleLower, p); }
    void setHandleCenterImage(const QPixmap& p) { setImage(CScrollBarStyle::kHandleCenter, p); }
    void setHandleGapImage(const QPixmap& p) { setImage(CScrollBarStyle::kHandleGap, p); }

    CScrollBarStyle* imageStyle() const { return barStyle.get(); }

protected:
    bool event(QEvent* e) override;

private:
    // Images written after the polish reach the style too, so a list that changes its look
    // later is drawn with the new pictures.
    void setImage(CScrollBarStyle::Image which, const QPixmap& image);

    std::unique_ptr<CScrollBarStyle> barStyle = std::make_unique<CScrollBarStyle>();
    QPixmap images[CScrollBarStyle::kImages];
};

using CScrollBar_vst_rack_qx = CScrollBar;
