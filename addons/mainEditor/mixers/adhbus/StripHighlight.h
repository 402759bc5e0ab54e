#pragma once

class CExpress;
class QWidget;

// The selection highlight of an audio-input strip: a wide and a narrow picture, of which the
// one for the strip's layout shows while the strip is selected. Only a change repaints.
class StripHighlight {
public:
    StripHighlight(QWidget* strip, CExpress* wide, CExpress* narrow);

    void select(bool on);
    void stretch(bool wide);
    bool isSelected() const { return selected; }
    bool isStretched() const { return stretched; }

private:
    QWidget* strip;
    CExpress* wide;
    CExpress* narrow;
    bool selected = false;
    bool stretched;
};
