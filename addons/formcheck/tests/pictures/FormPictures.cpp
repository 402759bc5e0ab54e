// Pictures of every form of the editor for a person to look at: the walk of the form check,
// each form written as it shows on the screen into $KRQX_FORM_PICTURES/<form>.png, and the
// dialogs as a DAW host shows them (their port panels laid out otherwise) into daw/<form>.png.
// Run under Xvfb, at scale 1 and with QT_SCALE_FACTOR=2.
#include "addons/formcheck/tests/walk/FormWalk.h"
#include "addons/formcheck/tests/walk/FormWalkHost.h"
#include "testsupport/WindowPicture.h"
#include "utilities/fonts/ProductFonts.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

class FormPictures : public form_walk::FormWalkHost {
protected:
    using FormWalkHost::FormWalkHost;

    // Writes each form the walk shows into the folder; the count written.
    template <typename Walk> form_walk::Walked writeEach(Walk walk, const QString& folder) {
        written = 0;
        return walk(*this, [&](const form_walk::Form& form) {
            QString file = form.name;
            file.replace(QLatin1Char('/'), QLatin1Char('-'));
            const QString path = QStringLiteral("%1/%2.png").arg(folder, file);
            if (window_picture::write(form.widget->grab().toImage(),
                                      path.toLocal8Bit().constData()))
                ++written;
        });
    }

    static QString folder() { return qEnvironmentVariable("KRQX_FORM_PICTURES"); }

    int written = 0;
};

TEST_F(FormPictures, EveryFormIsWrittenAsItShows) {
    ASSERT_TRUE(ProductFonts::registerProductFonts());
    ASSERT_FALSE(folder().isEmpty());
    const form_walk::Walked walked = writeEach(form_walk::walkForms, folder());
    EXPECT_EQ(written, walked.shown.size());
    EXPECT_TRUE(walked.missing.isEmpty())
        << walked.missing.join(QStringLiteral(", ")).toStdString();
}

class FormPicturesInADaw : public FormPictures {
protected:
    FormPicturesInADaw() : FormPictures(VSTHostType::kHostTypeDAW) {}
};

TEST_F(FormPicturesInADaw, EveryDialogIsWrittenAsItShows) {
    ASSERT_TRUE(ProductFonts::registerProductFonts());
    ASSERT_FALSE(folder().isEmpty());
    const form_walk::Walked walked =
        writeEach(form_walk::walkDialogs, folder() + QStringLiteral("/daw"));
    EXPECT_EQ(written, walked.shown.size());
    EXPECT_TRUE(walked.missing.isEmpty())
        << walked.missing.join(QStringLiteral(", ")).toStdString();
}

} // namespace
