#pragma once

#include <cstdint>
#include <vector>

#include "addons/effects/toolkit/panes/YPane.h"

// A pane that holds other panes (not owned) in order of addition: later ones draw on top and
// win the hit test. Sub-pane rectangles are in the view's coordinates, whose origin is the
// view's own top-left in its super view.
class YView : public YPane {
public:
    YView(YGuiEditor* editor, const YRect& rect);
    // Detaches the sub-panes without deleting them.
    ~YView() override;

    void DoUpdate(YCanvas* canvas, std::uint64_t time, const YRect& rect) override;
    void DoDraw(YCanvas* canvas, std::uint64_t time) override;
    // A sub-pane under where, never the view itself.
    YPane* DoHitTest(YEvent* event, const YPoint& where, std::int64_t buttons,
                     std::int64_t modifiers, std::uint64_t time) override;

    virtual bool AddSubPane(YPane* pane);
    virtual bool RemoveSubPane(YPane* pane);
    virtual void RemoveAllSubPane();
    virtual bool HasSubPane(const YPane* pane) const;
    virtual std::int64_t GetNumSubPanes() const;
    // In order of addition; null outside 0..GetNumSubPanes() - 1.
    virtual YPane* GetSubPane(std::int64_t index) const {
        return index < 0 || index >= GetNumSubPanes() ? nullptr
                                                      : subPanes_[static_cast<std::size_t>(index)];
    }
    virtual void GetSubPaneOffset(YPoint& point) const { GetOffset(point); }
    // Grows the view (never shrinks it) until every sub-pane fits.
    virtual void AutoResize();
    virtual void UpdateSubPane(YPane* pane, YCanvas* canvas, std::uint64_t time, const YRect& rect);
    virtual void UpdateAllSubPane(YCanvas* canvas, std::uint64_t time, const YRect& rect);
    virtual void DrawSubPane(YPane* pane, YCanvas* canvas, std::uint64_t time);
    virtual void DrawAllSubPane(YCanvas* canvas, std::uint64_t time);

private:
    std::vector<YPane*> subPanes_;
};
