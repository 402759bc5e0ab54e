// Build-time generator of the editor's images.
//
//   krqx_artwork --resources <folder> --files <folder> [--sheets <folder>]
//
// Writes every image of the table into the resource folder (one folder and one .qrc per owning
// library), the files that lie beside the module into the file folder, and with --sheets one
// labelled contact sheet per kind of image.
#include "tools/artwork/ArtworkWriter.h"
#include "tools/artwork/ContactSheet.h"
#include "utilities/fonts/ProductFonts.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    // Drawing needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({"resources", "Folder of the resource images and .qrc files.", "folder"});
    parser.addOption({"files", "Folder of the files beside the module.", "folder"});
    parser.addOption({"sheets", "Folder of the contact sheets.", "folder"});
    parser.process(app);
    if (!parser.isSet("resources") || !parser.isSet("files")) {
        std::fprintf(stderr, "usage: krqx_artwork --resources <folder> --files <folder> "
                             "[--sheets <folder>]\n");
        return 2;
    }
    if (!ProductFonts::registerProductFonts()) {
        std::fprintf(stderr, "krqx_artwork: the pixel fonts are missing\n");
        return 1;
    }
    QString error;
    if (!Artwork::writeArtwork(parser.value("resources"), parser.value("files"), &error) ||
        (parser.isSet("sheets") && !Artwork::writeContactSheets(parser.value("sheets"), &error))) {
        std::fprintf(stderr, "krqx_artwork: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
