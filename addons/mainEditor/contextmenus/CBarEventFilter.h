#pragma once

#include "addons/mainEditor/contextmenus/CMainEditorEventFilter.h"

// The menus of the mixers' strips: the entries that follow the selection (copy, paste and the
// voice commands only with a part selected, mixing initialise only outside voice mode). Each
// subclass first selects the strip under the mouse, found from the watched widget up its
// parents, so the entries follow that selection. Qt class name "CBarEventFilter".
class CBarEventFilter : public CMainEditorEventFilter {
    Q_OBJECT

public:
    CBarEventFilter(QWidget* target, QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // The frame whose right-click selects (multi common and voice strips); set by the mixer.
    QWidget* barFrame = nullptr;

protected:
    // Selects what the widget stands for and answers true, or answers false to go on upwards.
    virtual bool selectStrip(QWidget* widget);
};

// A part strip of the part mixers selects its part, while the part tab is shown.
class CPartBarEventFilter : public CBarEventFilter {
    Q_OBJECT

public:
    CPartBarEventFilter(QWidget* target, QObject* parent);

protected:
    bool selectStrip(QWidget* widget) override;
};

// An audio-input strip selects its part, while the audio-input tab is shown; the strips count
// their parts from 1, the window from 0.
class CADhBusBarEventFilter : public CBarEventFilter {
    Q_OBJECT

public:
    CADhBusBarEventFilter(QWidget* target, QObject* parent);

protected:
    bool selectStrip(QWidget* widget) override;
};

// The multi common strip (barFrame) selects the multi common.
class CMultiBarEventFilter : public CBarEventFilter {
    Q_OBJECT

public:
    CMultiBarEventFilter(QWidget* target, QObject* parent);

protected:
    bool selectStrip(QWidget* widget) override;
};

// The voice strip (barFrame) of the voice mixers selects the voice part.
class CVoiceBarEventFilter : public CBarEventFilter {
    Q_OBJECT

public:
    CVoiceBarEventFilter(QWidget* target, QObject* parent);

protected:
    bool selectStrip(QWidget* widget) override;
};
