#pragma once

#include "widgets/frames/CBgFrame.h"

#include <QPixmap>
#include <QPoint>

#include <bitset>

// The effect parameter page's panel of sixteen cells in four rows of four: its background is
// the panel's ground, and the cell picture (the value's field) lies under each cell the effect
// type uses, framed by lines it shares with its neighbours, so that a slot without a parameter
// shows nothing at all. Its Qt class name is "CBgFrame", as the frame it extends.
class EffectParamPanel : public CBgFrame {
public:
    static constexpr int kCells = 16;

    EffectParamPanel(QWidget* parent, const char* name);

    // Where cell (0-based, in parameter order) lies on the panel.
    static QPoint cellOrigin(int cell) { return QPoint(94 * (cell % 4), 47 * (cell / 4)); }

    // The cell picture, and the shorter one of the bottom row: the rows stand 47 apart on a
    // panel 180 high, so the bottom row has 39 pixels for its cells, and a full cell there
    // would be cut through its frame.
    void setCellPixmap(const QPixmap& pixmap, const QPixmap& bottomRow);
    // Whether the cell picture is drawn under the cell; every cell is drawn at first.
    void setCellShown(int cell, bool shown);
    bool cellShown(int cell) const;

    void repaintScreenPrimitive(QPainter& painter) override;

private:
    QPixmap cell;
    QPixmap bottomCell;
    std::bitset<kCells> shown;
};
