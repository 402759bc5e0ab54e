// The tests' effect add-on: one editor per placement of the instrument's effect blocks.
#include "addons/effects/toolkit/tests/testeffect/TestEffectAddOn.h"
#include "addons/effects/toolkit/qt/ZlmEditorExtensions.h"
#include "addons/effects/toolkit/qt/ZlmEffectAddOn.h"
#include "addons/effects/toolkit/tests/testeffect/TestEffectEditor.h"

// Position in the list is the editor index, so the order must match the placements: index 0 is
// voice insertion and index 3 reverb. The 5 equals the number of creators. The first three use the
// variants with a meter, the last two those without.
const ZlmAddOnTable kZlmEffectAddOnTable = {
    kTestEffectGuid,
    "ZLM_Test_Effect",
    5,
    {createZlmWindow<ZlmInsertionEditorIEditorExtensionsWithMeter<TestEffectEditor>>,
     createZlmWindow<ZlmAdInsertionEditorIEditorExtensionsWithMeter<TestEffectEditor>>,
     createZlmWindow<ZlmMasterEditorIEditorExtensionsWithMeter<TestEffectEditor>>,
     createZlmWindow<ZlmReverbEditorIEditorExtensions<TestEffectEditor>>,
     createZlmWindow<ZlmChorusEditorIEditorExtensions<TestEffectEditor>>},
};
