#pragma once

#include "addons/mainEditor/editors/effect/EffectElementOutDrum.h"
#include "addons/mainEditor/editors/effect/EffectElementOutNormal.h"
#include "addons/mainEditor/editors/effect/EffectPartInsertion.h"
#include "addons/mainEditor/editors/effect/EffectSuperClass.h"
#include "addons/mainEditor/tests/support/CountingPage.h"

#include <vector>

// An effect page as the real ones are made on the base: the normal and drum output blocks in the
// element output stack, the insertion block over the insertion switches with its two tabs
// registered as selectors, and an effectSelect that keeps the contract. It counts the calls of
// effectSelect, the restarts and its own paints.
class EffectTestPage : public Counting<EffectSuperClass> {
public:
    explicit EffectTestPage(MainEditorIEditorExtensions_vst_rack_qx* shell)
        : Counting<EffectSuperClass>(shell), insertion(new EffectPartInsertion(this)) {
        stackElementOut->addWidget(normal);
        stackElementOut->addWidget(drum);
        insertion->move(82, 17);
        insertionEffectSwBackground->hide();
        appendEffectSelector(insertion->selectInsertionEffectA);
        appendEffectSelector(insertion->selectInsertionEffectB);
        connect(insertion->selectInsertionEffectA, &QAbstractButton::pressed, this,
                &EffectTestPage::effectSelectA);
        connect(insertion->selectInsertionEffectB, &QAbstractButton::pressed, this,
                &EffectTestPage::effectSelectB);
        for (int i = 0; i < 4; ++i)
            stackEffectParam->addWidget(new QWidget);
    }

    void effectSelect(EffectSelect which) override {
        selectCalls.push_back(which);
        if (which == selection())
            return;
        setSelection(which);
        LateUpdater late(this);
        stackEffectParam->hide();
        COnOffButton_vst_rack_qx* const tabs[] = {insertion->selectInsertionEffectA,
                                                  insertion->selectInsertionEffectB, selectChorus,
                                                  selectReverb};
        for (int t = 0; t < 4; ++t)
            tabs[t]->setCurrentImage(t == which ? 1 : 0);
        stackEffectParam->setCurrentIndex(which);
        if (!compareOverlay()->isHidden())
            compareMode(true);
    }

    EffectElementOutNormal* normal = new EffectElementOutNormal;
    EffectElementOutDrum* drum = new EffectElementOutDrum;
    EffectPartInsertion* insertion;
    std::vector<int> selectCalls;
};
