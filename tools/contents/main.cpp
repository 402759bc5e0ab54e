// Build-time generator of the factory contents built into the console library.
//
//   krqx_factory_contents --contents <folder>
//   krqx_factory_contents --source <folder> <source.cpp>
//
// --contents makes every factory content file (from the parameter models' initial values, in the
// content service's formats) and writes them into the folder's Preset and UserTemplate trees.
// --source writes the C++ source that embeds the files of those trees, wherever they came from.
#include "syssrv/evtsrv/EventPortManager.h"
#include "tools/contents/ContentTree.h"
#include "tools/contents/EmbeddedSource.h"
#include "tools/contents/FactoryContents.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Where the files are made in the in-memory store before they are written out.
constexpr char storeRoot[] = "/factory-contents";

int fail(const std::string& error) {
    std::fprintf(stderr, "krqx_factory_contents: %s\n", error.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    if (argc == 3 && std::strcmp(argv[1], "--contents") == 0) {
        EvtSrv_vst_rack_qx::EventPortManager manager;
        std::vector<std::string> files;
        if (!FactoryContents::buildFactoryContents(&manager, storeRoot, files, error) ||
            !FactoryContents::writeStoreTree(storeRoot, files, argv[2], error)) {
            return fail(error);
        }
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "--source") == 0) {
        return FactoryContents::writeEmbeddedSource(argv[2], argv[3], error) ? 0 : fail(error);
    }
    std::fprintf(stderr, "usage: krqx_factory_contents --contents <folder>\n"
                         "       krqx_factory_contents --source <folder> <source.cpp>\n");
    return 2;
}
