#pragma once

#include <QPainter>
#include <QPixmap>

#include "addons/effects/toolkit/drawing/YCanvasImp.h"

// A drawing surface in a pixmap: black, one-pixel, non-antialiased lines and the 7-pixel
// screen font. Drawing calls other than the copies act only between BeginDrawing and
// EndDrawing, as Qt's painter does.
class YJ5VCanvasImp : public YCanvasImp {
public:
    explicit YJ5VCanvasImp(const YRect& rect);
    YJ5VCanvasImp(const YJ5VCanvasImp&) = delete;
    YJ5VCanvasImp& operator=(const YJ5VCanvasImp&) = delete;
    // Ends an active painter first.
    ~YJ5VCanvasImp() override;

    YCanvasImp* CreateOffscreenCanvasImp(const YRect& rect) override;
    void BeginDrawing() override;
    void EndDrawing() override;
    void SetClipRect(const YRect& rect) override;
    void ResetClip() override;
    void SetColor(const YColor& color) override;
    void SetPenWidth(std::int64_t) override {}
    void SetPenStyle(std::int64_t) override {}
    void MoveTo(const YPoint& point) override;
    void LineTo(const YPoint& point) override;
    void FrameRect(const YRect&) override {}
    void FillRect(const YRect& rect) override;
    void FramePoly(const YPoint*, std::int64_t) override {}
    void FillPoly(const YPoint*, std::int64_t) override {}
    void SetFont(std::int64_t, std::int64_t) override {}
    std::int64_t GetFontHeight() override { return 0; }
    std::int64_t GetTextWidth(const char*) override { return 0; }
    // Flags: 0x01 left, 0x02 horizontal centre, 0x04 right, 0x08 top, 0x10 vertical centre,
    // 0x20 bottom.
    void DrawText(const char* text, const YRect& rect, std::int64_t flags) override;
    void DrawCanvasCopy(YCanvasImp* source, const YRect& target,
                        const YPoint& sourcePoint) override;
    // The colour and the alpha are ignored: the images' own alpha is what shows.
    void DrawCanvasTransparent(YCanvasImp* source, const YRect& target, const YPoint& sourcePoint,
                               const YColor&) override {
        DrawCanvasCopy(source, target, sourcePoint);
    }
    void DrawCanvasAlphablend(YCanvasImp* source, const YRect& target, const YPoint& sourcePoint,
                              unsigned char) override {
        DrawCanvasCopy(source, target, sourcePoint);
    }
    void DrawBitmapCopy(YBitmapImp* source, const YRect& target,
                        const YPoint& sourcePoint) override;
    void DrawBitmapTransparent(YBitmapImp* source, const YRect& target, const YPoint& sourcePoint,
                               const YColor&) override {
        DrawBitmapCopy(source, target, sourcePoint);
    }
    void DrawBitmapAlphablend(YBitmapImp* source, const YRect& target, const YPoint& sourcePoint,
                              unsigned char) override {
        DrawBitmapCopy(source, target, sourcePoint);
    }

    const QPixmap& pixmap() const { return surface_; }
    // Between BeginDrawing and EndDrawing.
    bool isDrawing() const { return open_; }

private:
    // Within a pass, opens the painter at its first use and starts the pass's state; true when
    // drawing may go on.
    bool ready();
    // Qt's clip set to the pass's clip for what is not clipped by hand, and dropped.
    void useQtClip();
    void dropQtClip();
    // The rectangle within the pass's clip.
    QRect clipped(const QRect& r) const;
    void drawPixmap(const QPixmap* source, const YRect& target, const YPoint& sourcePoint);

    QPainter painter_;
    QPixmap surface_;
    bool open_ = false;
    QRect clip_;
    bool clipOn_ = false;
    // Qt's clip, when set, is the pass's clip at the time.
    QRect qtClip_;
    bool qtClipOn_ = false;
    // The next drawing call starts a pass: it restores the starting state.
    bool fresh_ = false;
    int x_ = 0;
    int y_ = 0;
};

// The window surface of an effect widget.
class YJ5VOnscreenCanvasImp : public YJ5VCanvasImp {
public:
    using YJ5VCanvasImp::YJ5VCanvasImp;
};

// The surface of an off-screen canvas.
class YJ5VOffscreenCanvasImp : public YJ5VCanvasImp {
public:
    using YJ5VCanvasImp::YJ5VCanvasImp;
};
