// Pictures of every form of the editor for a person to look at: the walk of the form check,
// each form written as it shows on the screen into $KRQX_FORM_PICTURES/<form>.png. Run under
// Xvfb, at scale 1 and with QT_SCALE_FACTOR=2.
#include "addons/formcheck/tests/walk/FormWalk.h"
#include "addons/formcheck/tests/walk/FormWalkHost.h"
#include "testsupport/WindowPicture.h"
#include "utilities/fonts/ProductFonts.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

class FormPictures : public form_walk::FormWalkHost {};

TEST_F(FormPictures, EveryFormIsWrittenAsItShows) {
    ASSERT_TRUE(ProductFonts::registerProductFonts());
    const QString folder = qEnvironmentVariable("KRQX_FORM_PICTURES");
    ASSERT_FALSE(folder.isEmpty());
    int written = 0;
    const form_walk::Walked walked = form_walk::walkForms(*this, [&](const form_walk::Form& form) {
        QString file = form.name;
        file.replace(QLatin1Char('/'), QLatin1Char('-'));
        const QString path = QStringLiteral("%1/%2.png").arg(folder, file);
        if (window_picture::write(form.widget->grab().toImage(), path.toLocal8Bit().constData()))
            ++written;
    });
    EXPECT_EQ(written, walked.shown.size());
    EXPECT_TRUE(walked.missing.isEmpty())
        << walked.missing.join(QStringLiteral(", ")).toStdString();
}

} // namespace
