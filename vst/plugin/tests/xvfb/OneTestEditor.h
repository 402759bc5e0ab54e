#pragma once

// The test add-on of the plug-in's install root, told to show one editor window, opened by
// default, of a size and colour the pictures can find.
#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/tests/pictures/PictureChecks.h"
#include "vst/vstserver/CVSTEditorConnect.h"

#include <gtest/gtest.h>

namespace plugin_xvfb {

inline void showOneTestEditor(CVSTEditorConnect* bridge, const host_pictures::Shown& editor) {
    ASSERT_NE(bridge, nullptr);
    ASSERT_EQ(bridge->editorHost()->modules()->size(), 1u);
    auto* control = static_cast<TestAddOnControl*>(
        bridge->editorHost()->modules()->at(0)->plugIn->GP_queryInterface(kTestAddOnControlId));
    ASSERT_NE(control, nullptr);
    TestEditorSpec spec;
    spec.guid = QUuid::createUuid();
    spec.menuPath = QStringLiteral("&File[/]Open Editor A");
    spec.flags = kGPOpenByDefault;
    spec.size = editor.geometry.size();
    spec.colour = editor.colour;
    control->setEditors({spec});
}

} // namespace plugin_xvfb
