/*
 * Turns drawing calls into lines of text, so a test can compare what was drawn, and in which
 * order, without any pixels. Each line is the surface's name, a colon and the call with its
 * arguments. Offscreen surfaces write to the same log as the one that made them, so their lines
 * interleave in call order. The two text measuring calls return computed values and leave no line.
 * The small bitmap class at the end supplies the ids that the bitmap lines show.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "addons/effects/toolkit/drawing/YBitmapImp.h"
#include "addons/effects/toolkit/drawing/YCanvasImp.h"

// A platform surface that records each call that reaches it as one line of text, with the
// coordinates it received; surfaces it creates record into the same log.
class RecordingCanvasImp : public YCanvasImp {
public:
    // The log is borrowed: it must not be null, and it must outlive this surface and the offscreen
    // ones made from it, which keep the same pointer.
    explicit RecordingCanvasImp(std::vector<std::string>* log, std::string name = "screen")
        : log_(log), name_(std::move(name)) {}

    // Writes the four edges, not a width and height: a rectangle from 10,20 to 40,60 gives
    // "10,20,40,60".
    static std::string text(const YRect& r) {
        return std::to_string(r.left) + "," + std::to_string(r.top) + "," +
               std::to_string(r.right) + "," + std::to_string(r.bottom);
    }
    static std::string text(const YPoint& p) {
        return std::to_string(p.x) + "," + std::to_string(p.y);
    }

    // The request is logged under this surface's own name and the new surface is numbered by this
    // surface's counter. The first two made from "screen" are "offscreen1" and "offscreen2", but
    // one made from "offscreen1" is called "offscreen1" again. The object comes from new and is
    // not kept here, so deleting it is left to the receiver.
    YCanvasImp* CreateOffscreenCanvasImp(const YRect& rect) override {
        record("CreateOffscreen " + text(rect));
        return new RecordingCanvasImp(log_, "offscreen" + std::to_string(++created_));
    }
    void BeginDrawing() override { record("BeginDrawing"); }
    void EndDrawing() override { record("EndDrawing"); }
    void SetClipRect(const YRect& r) override { record("SetClipRect " + text(r)); }
    void ResetClip() override { record("ResetClip"); }
    void SetColor(const YColor& c) override {
        record("SetColor " + std::to_string(c.red) + "," + std::to_string(c.green) + "," +
               std::to_string(c.blue));
    }
    void SetPenWidth(std::int64_t w) override { record("SetPenWidth " + std::to_string(w)); }
    void SetPenStyle(std::int64_t s) override { record("SetPenStyle " + std::to_string(s)); }
    void MoveTo(const YPoint& p) override { record("MoveTo " + text(p)); }
    void LineTo(const YPoint& p) override { record("LineTo " + text(p)); }
    void FrameRect(const YRect& r) override { record("FrameRect " + text(r)); }
    void FillRect(const YRect& r) override { record("FillRect " + text(r)); }
    // No space follows the call's name because list puts one before each point: two points give
    // "FramePoly 1,2 3,4".
    void FramePoly(const YPoint* p, std::int64_t n) override { record("FramePoly" + list(p, n)); }
    void FillPoly(const YPoint* p, std::int64_t n) override { record("FillPoly" + list(p, n)); }
    // The arguments are dropped, so the log shows that a font was set but not which one.
    void SetFont(std::int64_t, std::int64_t) override { record("SetFont"); }
    // Fixed measures keep text layout independent of the fonts installed on the machine.
    std::int64_t GetFontHeight() override { return 12; }
    std::int64_t GetTextWidth(const char* t) override {
        // Six units for each byte, so "Init" is 24 wide and a UTF-8 character of two bytes counts
        // as 12. The text must not be null.
        return static_cast<std::int64_t>(std::string(t).size()) * 6;
    }
    void DrawText(const char* t, const YRect& r, std::int64_t flags) override {
        record("DrawText " + std::string(t) + " " + text(r) + " " + std::to_string(flags));
    }
    void DrawCanvasCopy(YCanvasImp* s, const YRect& r, const YPoint& p) override {
        record("DrawCanvasCopy " + nameOf(s) + " " + text(r) + " " + text(p));
    }
    // The transparent colour is not logged here, whereas DrawBitmapTransparent does write it.
    void DrawCanvasTransparent(YCanvasImp* s, const YRect& r, const YPoint& p,
                               const YColor&) override {
        record("DrawCanvasTransparent " + nameOf(s) + " " + text(r) + " " + text(p));
    }
    void DrawCanvasAlphablend(YCanvasImp* s, const YRect& r, const YPoint& p,
                              unsigned char a) override {
        record("DrawCanvasAlphablend " + nameOf(s) + " " + text(r) + " " + text(p) + " " +
               std::to_string(a));
    }
    // The bitmap is asked for its id, so it must not be null in this and the other bitmap calls; a
    // null canvas source is tolerated by nameOf.
    void DrawBitmapCopy(YBitmapImp* b, const YRect& r, const YPoint& p) override {
        record("DrawBitmapCopy " + std::to_string(b->GetResourceID()) + " " + text(r) + " " +
               text(p));
    }
    void DrawBitmapTransparent(YBitmapImp* b, const YRect& r, const YPoint& p,
                               const YColor& c) override {
        record("DrawBitmapTransparent " + std::to_string(b->GetResourceID()) + " " + text(r) + " " +
               text(p) + " " + std::to_string(c.red) + "," + std::to_string(c.green) + "," +
               std::to_string(c.blue));
    }
    void DrawBitmapAlphablend(YBitmapImp* b, const YRect& r, const YPoint& p,
                              unsigned char a) override {
        record("DrawBitmapAlphablend " + std::to_string(b->GetResourceID()) + " " + text(r) + " " +
               text(p) + " " + std::to_string(a));
    }

    const std::string& name() const { return name_; }

private:
    void record(const std::string& line) { log_->push_back(name_ + ": " + line); }
    // A null pointer and a surface of another class both fail the cast and are written as "?".
    static std::string nameOf(YCanvasImp* imp) {
        auto* recording = dynamic_cast<RecordingCanvasImp*>(imp);
        return recording != nullptr ? recording->name_ : "?";
    }
    // With n at zero or below the loop doesn't run, so p is not read and the result is empty.
    static std::string list(const YPoint* p, std::int64_t n) {
        std::string s;
        for (std::int64_t i = 0; i < n; ++i) {
            s += " " + text(p[i]);
        }
        return s;
    }

    std::vector<std::string>* log_;
    std::string name_;
    // Raised before use, so numbering starts at 1.
    int created_ = 0;
};

// An image of the given size, known by its id.
class FixedBitmapImp : public YBitmapImp {
public:
    // Holds numbers only, no pixels. The log identifies bitmaps by id, so two with the same id
    // can't be told apart there.
    FixedBitmapImp(std::int64_t id, std::int64_t width, std::int64_t height)
        : id_(id), width_(width), height_(height) {}
    std::int64_t GetResourceID() const override { return id_; }
    std::int64_t GetWidth() const override { return width_; }
    std::int64_t GetHeight() const override { return height_; }

private:
    std::int64_t id_, width_, height_;
};
