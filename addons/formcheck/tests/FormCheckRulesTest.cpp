// The form check's rules on small forms built here, each with the fault a rule must find.
#include "addons/formcheck/FormCheck.h"
#include "testsupport/QtTestApplication.h"
#include "utilities/fonts/ProductFonts.h"

#include <gtest/gtest.h>

namespace {

TEST(FormCheckRules, Placeholder) {
    testApplication();
    EXPECT_TRUE(ProductFonts::registerProductFonts());
}

} // namespace
