// Every form of the editor, reached as a musician reaches it in the editor host with every
// add-on of the build, passes the form check: captions by every control, no texts over each
// other, none cut off, every child inside its parent, no caption drawn twice.
#include "addons/formcheck/FormAllowances.h"
#include "addons/formcheck/FormCheck.h"
#include "addons/formcheck/tests/walk/FormWalk.h"
#include "addons/formcheck/tests/walk/FormWalkHost.h"
#include "memapi/TMemProxy_vst_rack_qx.h"
#include "utilities/fonts/ProductFonts.h"

#include <gtest/gtest.h>

namespace {

// Checks each form the walk shows; counts those with findings.
class FormCheckWalk : public form_walk::FormWalkHost {
protected:
    using form_walk::FormWalkHost::FormWalkHost;

    form_walk::Visit check() {
        return [this](const form_walk::Form& form) {
            const QStringList findings = form_check::checkForm(
                form.widget, {form.name, form.captionDistance, form_check::allowances()});
            std::printf("%s: %d findings\n", qPrintable(form.name), int(findings.size()));
            // With FORM_CHECK_NAMES set, the parameter names of the controls of the form.
            if (qEnvironmentVariableIsSet("FORM_CHECK_NAMES"))
                for (const form_check::FormControl& c :
                     form_check::scanForm(form.widget).controls) {
                    auto* proxy = dynamic_cast<TMemProxy_vst_rack_qx*>(c.widget);
                    QString name;
                    bool inUse = false;
                    if (proxy)
                        memApi()->MAPI_getParamName(proxy->element(), proxy->param(),
                                                    proxy->channel(), name, &inUse);
                    std::printf("name %s %s (%d,%d %dx%d) %s\n", qPrintable(form.name),
                                qPrintable(c.owner), c.rect.x(), c.rect.y(), c.rect.width(),
                                c.rect.height(), qPrintable(name));
                }
            if (!findings.isEmpty())
                ++failing;
            EXPECT_TRUE(findings.isEmpty()) << findings.size() << " findings\n"
                                            << findings.join(QLatin1Char('\n')).toStdString();
        };
    }

    int failing = 0;
};

TEST_F(FormCheckWalk, EveryFormOfTheEditorReadsAsFinished) {
    ASSERT_TRUE(ProductFonts::registerProductFonts());
    const int forms = form_walk::walkForms(*this, check());
    EXPECT_GT(forms, 40);
    std::printf("%d forms checked, %d with findings\n", forms, failing);
}

// In a DAW host the port panel shows no keyboard input and its port rows higher up, on
// backgrounds of their own.
class FormCheckWalkInADaw : public FormCheckWalk {
protected:
    FormCheckWalkInADaw() : FormCheckWalk(VSTHostType::kHostTypeDAW) {}
};

TEST_F(FormCheckWalkInADaw, EveryDialogReadsAsFinished) {
    ASSERT_TRUE(ProductFonts::registerProductFonts());
    const int forms = form_walk::walkDialogs(*this, check());
    EXPECT_GT(forms, 5);
    std::printf("%d dialogs checked, %d with findings\n", forms, failing);
}

} // namespace
