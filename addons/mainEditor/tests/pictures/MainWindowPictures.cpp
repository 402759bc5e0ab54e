// Writes a picture of the main editor window for a person to look at: the mixer screen with
// every view in its place, bound to a device memory API, named after the platform it ran on;
// with a third name, the edit screen too.
#include "addons/mainEditor/tests/pictures/BoundWindowPicture.h"
#include "utilities/fonts/ProductFonts.h"

#include <cstdio>

int main(int argc, char** argv) {
    testApplication();
    if (argc < 3 || !ProductFonts::registerProductFonts()) {
        std::fprintf(stderr,
                     "usage: main_window_pictures <folder> <picture name> [<edit screen name>]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    {
        BoundWindowPicture picture;
        ok = picture.write(folder, QString::fromLocal8Bit(argv[2])) && picture.exposed;
        // A third name: the edit screen, the frame moved beside the narrow mixer.
        if (argc > 3) {
            picture.window.screenShift(true);
            BoundWindowPicture::settle();
            ok = picture.write(folder, QString::fromLocal8Bit(argv[3])) && ok;
        }
    }
    return ok ? 0 : 1;
}
