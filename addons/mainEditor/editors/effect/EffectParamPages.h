#pragma once

#include "addons/mainEditor/editors/effect/EffectAddOnTable.h"
#include "addons/mainEditor/editors/effect/EffectParamSuperClass.h"

// The effect parameter page of a part's insertion effect A or B; its bindings follow the part
// and the insertion slot.
class EffectParamPartInsertion : public EffectParamSuperClass {
    Q_OBJECT

public:
    explicit EffectParamPartInsertion(QWidget* parent);
    // Shows the page for insertion block (0 = A, 1 = B) of part.
    void setPartBlock(int part, int block);
    int part() const { return currentPart; }
    int block() const { return currentBlock; }

protected:
    void assignAddOn() override;

private:
    int currentPart = -1;
    int currentBlock = -1;
};

// The page of insertion effect A or B of the audio-input part.
class EffectParamADInsertion : public EffectParamSuperClass {
    Q_OBJECT

public:
    explicit EffectParamADInsertion(QWidget* parent);
    void setBlock(int block);
    int block() const { return currentBlock; }

protected:
    void assignAddOn() override;

private:
    int currentBlock = -1;
};

// The page of the multi's chorus effect.
class EffectParamChorus : public EffectParamSuperClass {
    Q_OBJECT

public:
    explicit EffectParamChorus(QWidget* parent);
    // Voice mode and multi mode differ only in their images.
    void voiceMode(bool voice);
};

// The page of the multi's reverb effect.
class EffectParamReverb : public EffectParamSuperClass {
    Q_OBJECT

public:
    explicit EffectParamReverb(QWidget* parent);
    void voiceMode(bool voice);
};

// The page of the master effect.
class EffectParamMaster : public EffectParamSuperClass {
    Q_OBJECT

public:
    explicit EffectParamMaster(QWidget* parent);
};
