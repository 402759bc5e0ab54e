#pragma once

#include <QHash>
#include <QList>
#include <QObject>

#include <functional>

class CPopupDial;
class QEvent;
class QWidget;

// One handle set of an element page: the controls that each edit one point of a graph, and
// which of them the mouse is over or has its enlarged popup open. The point lit on the graph is
// that of the popup opened last, else of the control entered last, else none (-1); the graph
// hears of it only when it changes. The page owns the set, filters the controls' events into
// it and forwards the dials' popup signals.
class HandleSpotlight {
public:
    // light is told every new point index (-1 for none).
    explicit HandleSpotlight(std::function<void(int)> light);

    // Enters a control with the graph point it edits; an entry made again takes the new index.
    void append(QWidget* control, int handle);
    bool contains(const QObject* control) const;
    // Follows Enter and Leave of a registered control; anything else is ignored. Returns
    // whether the control is in this set.
    bool filter(QObject* watched, const QEvent* event);
    void popupOpened(CPopupDial* dial);
    void popupClosed(CPopupDial* dial);
    int lastSpotlight() const { return lit; }
    // Lights the point of the popup or control that now comes first, after entries were
    // given new indexes: a control under the mouse never keeps lighting a point it left.
    void refresh() { update(); }

private:
    void update();

    std::function<void(int)> light;
    QHash<const QObject*, int> handles;
    QList<QWidget*> hovered;
    QList<CPopupDial*> openPopups;
    int lit = -1;
};

// Registers each control of a page's set: every one filtered by the page, the dials' popup
// signals forwarded to the page's two popup slots.
template <class Page> struct HandleTargets {
    template <class Dial>
    static void append(Page* page, HandleSpotlight& set, Dial* dial, int handle,
                       void (Page::*opened)(Dial*), void (Page::*closed)(Dial*)) {
        set.append(dial, handle);
        dial->installEventFilter(page);
        QObject::connect(dial, &Dial::popupOpened, page, opened);
        QObject::connect(dial, &Dial::popupClosed, page, closed);
    }
    template <class Control>
    static void append(Page* page, HandleSpotlight& set, Control* c, int handle) {
        set.append(c, handle);
        c->installEventFilter(page);
    }
};
