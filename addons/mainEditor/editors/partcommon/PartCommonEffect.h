#pragma once

#include "addons/mainEditor/editors/effect/EffectSuperClass.h"

#include <QPoint>

class CSimpleNotifier;
class EffectElementOutDrum;
class EffectElementOutNormal;
class EffectParamChorus;
class EffectParamPartInsertion;
class EffectParamReverb;
class EffectPartInsertion;

// The place of the insertion block on the page.
inline constexpr QPoint EffectPartInsertionPoint{82, 43};

// The effect page of one part: the routing diagram, the element outputs of a normal voice or the
// routing and sends of the selected drum key, the part's insertion effects A and B, its chorus
// and reverb sends and one parameter page (insertion A or B, chorus or reverb). What it shows
// follows the mode, the voice type, the part's output and insertion switch and the selected
// element or drum key. It works as well bound and never shown, as the part tree's copies use it.
// Qt class name "PartCommonEffect".
class PartCommonEffect : public EffectSuperClass {
    Q_OBJECT

public:
    static constexpr int kNotifiers = 22;

    explicit PartCommonEffect(MainEditorIEditorExtensions_vst_rack_qx* window);

    void initialize(J5VIMemAPI_vst_rack_qx* api) override;
    // Binds the blocks, pages and notifiers to part one by one (never the page as a whole)
    // under one update suspension, and names the insertion types of that part.
    void setPart(int part) override;
    // Shows element's (0-7) arrows bright in the block and the diagram while value is not 0.
    void elementSwChanged(int element, int value);

    EffectElementOutNormal* normalBlock() const { return normal; }
    EffectElementOutDrum* drumBlock() const { return drum; }
    EffectPartInsertion* partInsertion() const { return insertion; }
    EffectParamPartInsertion* insertionPage() const { return insertionParam; }
    EffectParamChorus* chorusPage() const { return chorus; }
    EffectParamReverb* reverbPage() const { return reverb; }
    CSimpleNotifier* notifier(int index) const { return notifiers[index]; }
    int drumKey() const { return selectedKey; }

public slots:
    void effectSelect(EffectSelect select) override;

protected slots:
    void widgetShowHide() override;
    void updateMode() override;
    void updateVoiceType() override;

private slots:
    void setEffectConnection(int connection);
    void drumKeyChanged(int value);
    void elementOutCurrentChanged(int value);
    void elementSwCurrentChanged(int value);
    void elementSwChanged1(int value);
    void elementSwChanged2(int value);
    void elementSwChanged3(int value);
    void elementSwChanged4(int value);
    void elementSwChanged5(int value);
    void elementSwChanged6(int value);
    void elementSwChanged7(int value);
    void elementSwChanged8(int value);

private:
    // The value of a notifier of the page, fallback while it does not exist or knows none.
    int notifierValue(int index, int fallback) const;
    // Binds the blocks and notifiers that follow the selected element or drum key.
    void bindDrumKey();

    int selectedKey = 0;
    int effectConnectionValue = 0;
    int currentRouting = 0;
    CSimpleNotifier* notifiers[kNotifiers] = {};
    EffectElementOutNormal* normal = nullptr;
    EffectElementOutDrum* drum = nullptr;
    EffectPartInsertion* insertion = nullptr;
    EffectParamPartInsertion* insertionParam = nullptr;
    EffectParamChorus* chorus = nullptr;
    EffectParamReverb* reverb = nullptr;
};
