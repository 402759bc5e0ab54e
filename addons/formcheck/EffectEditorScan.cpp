/*
 * Walks the pane tree of an effect editor and redraws each shown pane into a Recorder, a canvas
 * without pixels that notes texts and bitmaps. The notes are moved from the editor's coordinates
 * to the form's and added to the scan as controls, texts and backgrounds. Text is laid out by a
 * real QPainter on a TextDevice, whose engine keeps the line boxes. Panes are visited in drawing
 * order, parent first, and scanEffectEditor relies on that order at the end to drop captions that
 * a later picture covers.
 */
#include "addons/formcheck/EffectEditorScan.h"

#include "addons/effects/toolkit/drawing/YOnscreenCanvas.h"
#include "addons/effects/toolkit/editor/YGuiEditor.h"
#include "addons/effects/toolkit/meters/YVuMeter.h"
#include "addons/effects/toolkit/panes/YView.h"
#include "addons/effects/toolkit/pictures/YPicture.h"
#include "addons/effects/toolkit/qt/YJ5VBitmapImp.h"
#include "addons/effects/toolkit/qt/ZlmEditor.h"
#include "addons/effects/toolkit/storage/YJ5VParameterStorage.h"
#include "addons/formcheck/BackgroundCaptions.h"
#include "addons/formcheck/FormObjects.h"
#include "addons/formcheck/KnownImages.h"
#include "utilities/fonts/ProductFonts.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <QTextOption>

#include <memory>
#include <typeinfo>

// The effect editors are modules with their own copy of the toolkit; their objects are reached
// here through the toolkit's virtual calls and found by their C++ types, which name-equal types
// of every copy share.
namespace form_check {

namespace {

// Built from width and height rather than from right and bottom, because QRect counts its right
// and bottom edges as inside the rectangle. Fractions are cut off.
QRect toQRect(const YRect& r) {
    return QRect(int(r.left), int(r.top), int(r.width()), int(r.height()));
}

// The toolkit's text flags as the platform layer draws them (YJ5VCanvasImp).
Qt::Alignment alignmentOf(std::int64_t flags) {
    static constexpr struct {
        std::int64_t bit;
        Qt::AlignmentFlag align;
    } kFlags[] = {{0x01, Qt::AlignLeft}, {0x02, Qt::AlignHCenter}, {0x04, Qt::AlignRight},
                  {0x08, Qt::AlignTop},  {0x10, Qt::AlignVCenter}, {0x20, Qt::AlignBottom}};
    Qt::Alignment alignment;
    // Bits add up: 0x12 is 0x02 and 0x10, centred both ways. Bits outside the table are ignored.
    for (const auto& f : kFlags)
        if ((flags & f.bit) != 0)
            alignment |= f.align;
    return alignment;
}

// The toolkit's texts as the platform layer draws them: the 7-pixel screen font.
QFont screenFont() {
    QFont font(ProductFonts::Screen7);
    // A size in pixels keeps the glyphs the same height whatever the resolution of the device.
    font.setPixelSize(7);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

struct Drawn {
    QString text;
    QRect rect;
    QRect clip;
    QPointF origin; // where its baseline starts
};

// A bitmap as it was placed: target is on the surface, source is the point inside the pixmap where
// the copy starts. Both are needed to tell a picture drawn whole from a cut-out.
struct DrawnBitmap {
    QPixmap pixmap;
    QRect target;
    QPoint source;
};

// A paint engine that keeps the line box of every text run.
class TextEngine : public QPaintEngine {
public:
    TextEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        const QRectF line(p.x(), p.y() - item.ascent(), item.width(),
                          item.ascent() + item.descent());
        // The box is kept without applying a transform, since the painter in Recorder::DrawText
        // sets none. The baseline start is kept beside it unrounded.
        runs.push_back({line.toAlignedRect(), p});
    }
    Type type() const override { return QPaintEngine::User; }
    std::vector<std::pair<QRect, QPointF>> runs;
};

class TextDevice : public QPaintDevice {
public:
    explicit TextDevice(const QPaintDevice* like) : like(like) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    // Mutable because paintEngine() is const but has to hand out an engine that can be written to.
    mutable TextEngine engine;

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
        case PdmHeight:
            // A nominal size: the layout follows the rectangle passed to drawText, not the device.
            return 4096;
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return like ? like->logicalDpiX() : 96;
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return like ? like->logicalDpiY() : 96;
        case PdmWidthMM:
        case PdmHeightMM:
            return 4096 * 254 / 960;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    const QPaintDevice* like;
};

// A toolkit surface that draws nothing and keeps the texts and whole bitmaps drawn on it, in its
// own coordinates; what an offscreen surface keeps comes along when it is copied.
class Recorder : public YCanvasImp {
public:
    // The widget is used for its resolution when texts are laid out, and offscreen recorders get
    // the same one.
    explicit Recorder(const QPaintDevice* like) : like(like) {}

    YCanvasImp* CreateOffscreenCanvasImp(const YRect&) override {
        // The recorder owns its offscreen surfaces, so the returned pointer is valid as long as
        // this recorder lives. What is drawn there counts once it is copied back through
        // DrawCanvasCopy.
        offscreen.push_back(std::make_unique<Recorder>(like));
        return offscreen.back().get();
    }
    void BeginDrawing() override {}
    void EndDrawing() override {}
    void SetClipRect(const YRect& rect) override { clip = toQRect(rect); }
    // A null rectangle stands for no clip; DrawText then takes the text's own rectangle instead.
    void ResetClip() override { clip = QRect(); }
    void SetColor(const YColor&) override {}
    void SetPenWidth(std::int64_t) override {}
    void SetPenStyle(std::int64_t) override {}
    void MoveTo(const YPoint&) override {}
    void LineTo(const YPoint&) override {}
    void FrameRect(const YRect&) override {}
    void FillRect(const YRect&) override {}
    void FramePoly(const YPoint*, std::int64_t) override {}
    void FillPoly(const YPoint*, std::int64_t) override {}
    void SetFont(std::int64_t, std::int64_t) override {}
    std::int64_t GetFontHeight() override { return 0; }
    std::int64_t GetTextWidth(const char*) override { return 0; }
    void DrawText(const char* text, const YRect& rect, std::int64_t flags) override {
        if (text == nullptr)
            return;
        // Laid out as the platform layer lays it out: the 7-pixel screen font in the rectangle.
        TextDevice device(like);
        {
            // The inner scope ends the painter before the runs are read.
            QPainter painter(&device);
            painter.setFont(screenFont());
            QTextOption option;
            // With no flags the default alignment of QTextOption stays in force.
            if (flags != 0)
                option.setAlignment(alignmentOf(flags));
            painter.drawText(QRectF(toQRect(rect)), QString::fromLatin1(text), option);
        }
        const QRect area = clip.isNull() ? toQRect(rect) : clip;
        // A text that wraps gives several runs. Each becomes an entry of its own with its own box,
        // but carries the whole string.
        for (const auto& [run, origin] : device.engine.runs)
            texts.push_back({QString::fromLatin1(text), run, area, origin});
    }
    void DrawCanvasCopy(YCanvasImp* source, const YRect& target,
                        const YPoint& sourcePoint) override {
        // A surface of another kind has no notes to take over, so the copy is skipped.
        auto* from = dynamic_cast<Recorder*>(source);
        if (!from)
            return;
        // The shift takes the source point to the target's corner: with a target at (30, 40) and a
        // source point of (5, 0), a text at (10, 3) lands at (35, 43).
        const QPoint by =
            toQRect(target).topLeft() - QPoint(int(sourcePoint.x), int(sourcePoint.y));
        for (const Drawn& d : from->texts)
            texts.push_back({d.text, d.rect.translated(by), d.clip.translated(by), d.origin + by});
        // The target moves with the surface, but the source point stays, as it is counted inside
        // the pixmap.
        for (const DrawnBitmap& b : from->bitmaps)
            bitmaps.push_back({b.pixmap, b.target.translated(by), b.source});
    }
    void DrawCanvasTransparent(YCanvasImp* source, const YRect& target, const YPoint& sourcePoint,
                               const YColor&) override {
        // The transparent colour, like the blend level in the next method, changes pixels but not
        // positions, so a plain copy records the same.
        DrawCanvasCopy(source, target, sourcePoint);
    }
    void DrawCanvasAlphablend(YCanvasImp* source, const YRect& target, const YPoint& sourcePoint,
                              unsigned char) override {
        DrawCanvasCopy(source, target, sourcePoint);
    }
    void DrawBitmapCopy(YBitmapImp* source, const YRect& target,
                        const YPoint& sourcePoint) override {
        // The pixmap can be had from the Qt bitmap class; a bitmap of another class is left out.
        if (auto* bitmap = dynamic_cast<YJ5VBitmapImp*>(source))
            bitmaps.push_back({bitmap->pixmap(), toQRect(target),
                               QPoint(int(sourcePoint.x), int(sourcePoint.y))});
    }
    void DrawBitmapTransparent(YBitmapImp* source, const YRect& target, const YPoint& sourcePoint,
                               const YColor&) override {
        DrawBitmapCopy(source, target, sourcePoint);
    }
    void DrawBitmapAlphablend(YBitmapImp* source, const YRect& target, const YPoint& sourcePoint,
                              unsigned char) override {
        DrawBitmapCopy(source, target, sourcePoint);
    }

    std::vector<Drawn> texts;
    std::vector<DrawnBitmap> bitmaps;

private:
    const QPaintDevice* like;
    QRect clip;
    std::vector<std::unique_ptr<Recorder>> offscreen;
};

QString className(const YPane* pane) {
    // Dereferencing gives the name of the pane's actual class, not of YPane, so the pane must not
    // be null. For example 8YPicture becomes YPicture.
    const char* name = typeid(*pane).name();
    // The mangled name of a class at namespace scope: its length, then the name.
    while (*name >= '0' && *name <= '9')
        ++name;
    return QString::fromLatin1(name);
}

// Carries what the visit of the panes shares: the scan to fill, the editor's corner in the form
// and the editor's path, which begins the name of each pane.
class Walk {
public:
    Walk(ZlmEditor* editor, QWidget* form, FormScan& scan)
        : editor(editor), scan(scan), at(formRect(editor, form).topLeft()),
          owner(path(editor, form)) {}

    void pane(YPane* pane) {
        // A hidden pane ends the descent, so its sub-panes are left out even if they are
        // themselves marked as shown.
        if (pane == nullptr || !pane->IsShow())
            return;
        // The view is drawn before its sub-panes, so the backgrounds enter the scan from the
        // bottom up.
        draw(pane);
        if (auto* view = dynamic_cast<YView*>(pane))
            for (std::int64_t i = 0; i < view->GetNumSubPanes(); ++i)
                this->pane(view->GetSubPane(i));
    }

private:
    // What the pane draws by itself, at its place in the editor.
    void draw(YPane* pane) {
        YPoint origin;
        pane->GetEditorOffset(origin);
        YRect size;
        pane->GetSize(size);
        const QRect rect = toQRect(size).translated(int(origin.x), int(origin.y));
        // A new recorder for each pane ties what it holds to that pane's name and tag.
        Recorder recorder(editor);
        {
            YOnscreenCanvas canvas(&recorder);
            // With this origin the pane's drawing lands in the editor's coordinates, so adding the
            // editor's corner is enough to reach the form's. For a view, the qualified call to
            // YPane::DoDraw below bypasses the view's own override; the walk then draws the
            // sub-panes separately.
            canvas.SetOrigin(origin);
            // A view's own picture only: its panes come one by one.
            if (dynamic_cast<YView*>(pane))
                pane->YPane::DoDraw(&canvas, 0);
            else
                pane->DoDraw(&canvas, 0);
        }
        const std::int64_t tag = pane->GetTag();
        const YJ5VParameterStorage* storage = editor->storage();
        // Pictures and meters are ruled out even when their tag falls in the parameter range. The
        // storage is tested before it is asked for its count, since an editor may have none.
        const bool control = dynamic_cast<YControl*>(pane) && !dynamic_cast<YPicture*>(pane) &&
                             !dynamic_cast<YVuMeter*>(pane) && storage && tag >= 0 &&
                             tag < storage->GetNumParameters();
        const QString who = QStringLiteral("%1/%2:%3").arg(owner, className(pane)).arg(tag);
        if (control) {
            // The array starts zeroed and the call is given 63 of its 64 bytes, so the name stays
            // terminated.
            char name[64] = {};
            storage->GetParameterName(tag, name, sizeof name - 1);
            scan.controls.push_back({editor,
                                     pane,
                                     rect.translated(at),
                                     QStringLiteral("effect:%1").arg(tag),
                                     who,
                                     QString::fromLatin1(name),
                                     {},
                                     {}});
        }
        for (const Drawn& d : recorder.texts) {
            // A text without a letter, such as -12.0, is kept in the scan but not marked like a
            // caption; nor is a text drawn by a parameter control, whatever it says.
            const bool letters =
                std::any_of(d.text.begin(), d.text.end(), [](QChar c) { return c.isLetter(); });
            scan.texts.push_back({d.text,
                                  d.rect.translated(at),
                                  d.clip.translated(at),
                                  who,
                                  editor,
                                  !control && letters,
                                  false,
                                  false,
                                  {}});
            // The same font that DrawText laid the run out with, so font and box belong together.
            scan.texts.back().font = screenFont();
            scan.texts.back().origin = d.origin + at;
        }
        // A 20x160 strip shown through a 20x20 target fails the size test and is skipped, as is a
        // copy that starts inside the pixmap.
        for (const DrawnBitmap& b : recorder.bitmaps) {
            // A picture drawn whole is a background whose captions it carries.
            if (b.source != QPoint() || b.target.size() != b.pixmap.size())
                continue;
            const QString image = imagePathOf(b.pixmap);
            // A picture drawn whole but not found in the table becomes a finding, so its captions
            // do not go unchecked in silence.
            if (image.isEmpty()) {
                scan.findings << QStringLiteral("%1 draws a picture of %2x%3 that no image of "
                                                "the table has: its captions are unknown")
                                     .arg(who)
                                     .arg(b.pixmap.width())
                                     .arg(b.pixmap.height());
                continue;
            }
            addBackground(scan, image, b.target.translated(at), editor, editor);
            // addBackground adds exactly one background, so the last entry is the one just made.
            scan.backgrounds.back().controlNames = parameterNames();
        }
    }

    // The names stand in parameter order; an editor without storage gives an empty list.
    QStringList parameterNames() const {
        QStringList out;
        if (const YJ5VParameterStorage* storage = editor->storage())
            for (std::int64_t i = 0; i < storage->GetNumParameters(); ++i) {
                char name[64] = {};
                storage->GetParameterName(i, name, sizeof name - 1);
                out << QString::fromLatin1(name);
            }
        return out;
    }

    ZlmEditor* editor;
    FormScan& scan;
    QPoint at;
    QString owner;
};

} // namespace

bool scanEffectEditor(QWidget* widget, QWidget* form, FormScan& scan) {
    auto* editor = dynamic_cast<ZlmEditor*>(widget);
    // Leaves before anything is added, so on false the scan is unchanged.
    if (!editor || !editor->guiEditor() || !editor->guiEditor()->rootView())
        return false;
    // Marks where this editor's backgrounds begin, so the covering test below leaves those of
    // earlier scans alone.
    const size_t first = scan.backgrounds.size();
    Walk(editor, form, scan).pane(editor->guiEditor()->rootView());
    // A picture drawn later over an earlier one (a disabled look over the panel) hides the
    // earlier one's captions under it.
    for (size_t later = first; later < scan.backgrounds.size(); ++later)
        for (size_t earlier = first; earlier < later; ++earlier) {
            // These references stay valid through the loop, because entries are erased from the
            // texts and not from the backgrounds.
            const FormBackground& over = scan.backgrounds[later];
            const FormBackground& under = scan.backgrounds[earlier];
            // A caption goes when the later picture covers it completely. Under a picture at (0,
            // 0) of 100x50, a caption 30 wide at x 10 is dropped, while one at x 90 reaches past
            // the edge and stays. Texts the panes draw themselves are not marked as background and
            // are kept.
            std::erase_if(scan.texts, [&](const FormText& t) {
                return t.background && t.source == under.object && t.owner == under.image &&
                       over.rect.contains(t.rect);
            });
        }
    return true;
}

} // namespace form_check
