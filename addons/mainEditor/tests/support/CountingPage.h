#pragma once

#include "addons/mainEditor/editors/base/CElementEditor.h"

#include <QEvent>

// A page that counts what the base does to it: suspensions, restarts and its own paints.
template <class Page> class Counting : public Page {
public:
    using Page::Page;
    int suspended = 0;
    int restarted = 0;
    int paints = 0;

protected:
    void suspendUpdate() override {
        ++suspended;
        Page::suspendUpdate();
    }
    void restartUpdate() override {
        ++restarted;
        Page::restartUpdate();
    }
    bool event(QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++paints;
        return Page::event(e);
    }
};

// An element page that counts, with its mode slot open to the tests.
class CountingPage : public Counting<CElementEditor> {
public:
    using CEditor::updateMode;
    using Counting<CElementEditor>::Counting;
};
