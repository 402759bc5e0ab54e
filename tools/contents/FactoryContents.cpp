/*
 * Makes the factory contents in the in-memory store from the lists that the plan functions return.
 * For a voice or multi template, ContentImages turns the plan's entry into data, writeData stores
 * it as a file and a table entry is collected; when the list is done, writeTable stores its table.
 * Arpeggios and waveforms get a table only. Builder::build runs the six lists in a row and stops
 * at the first failure.
 */
#include "tools/contents/FactoryContents.h"

#include "cma/model/voice/VoiceParameterModel.h"
#include "contsrv/content/Configuration.h"
#include "contsrv/content/ContentInfo.h"
#include "contsrv/content/ContentNaming.h"
#include "contsrv/files/Data.h"
#include "contsrv/files/DataFile.h"
#include "contsrv/files/OpenMode.h"
#include "tools/contents/ContentImages.h"
#include "tools/contents/FactoryContentsPlan.h"

#include <memory>
#include <utility>
#include <vector>

namespace FactoryContents {

using namespace ContSrv_vst_rack_qx;

namespace {

class Builder {
public:
    // root comes without a trailing slash, since one is added here; writeStoreTree later strips
    // the same root + "/" from the names.
    Builder(EvtSrv_vst_rack_qx::EventPortManager* manager, const std::string& root)
        : images(manager), presetContents(root + "/" + PresetFolder + "/contents/"),
          workArea(root + "/" + UserTemplateFolder + "/contents/current/") {}

    bool build() {
        return voices(FactoryContents::presetVoices(), presetContents, true) &&
               voices(FactoryContents::userVoices(), workArea, false) &&
               multiTemplates(presetMultiTemplates(), ContType_PresetMultiTemplate) &&
               multiTemplates(initialMultiTemplates(), ContType_InitialMultiTemplate) &&
               listedTable(presetArpeggios(), ContType_PresetArpeggio) &&
               listedTable(presetWaveforms(), ContType_PresetWaveform);
    }

    std::vector<std::string> files;
    std::string error;

private:
    // Preset voice files are named after the voice, user voices after their number.
    bool voices(const std::vector<Voice>& voices, const std::string& area, bool named) {
        std::vector<_ContentInfo> table;
        for (const Voice& voice : voices) {
            // Preset names must differ from each other, as two equal ones would share a file.
            std::string fileName = voice.name + dataFileExtensionOf(ContType_Voice);
            if (!named) {
                // Replaces the whole name: number 0x3F0800 gives "3F0800-Voice.vce", whereas the
                // preset voice "Voice 0001" keeps "Voice 0001.vce".
                makeDataFilename(ContType_Voice, voice.number, fileName);
            }
            if (!writeData(area + subDirectoryNameOf(ContType_Voice) + fileName,
                           images.voice(voice))) {
                return false;
            }
            // categorisedName reads the model set of the voice just made, so this has to come
            // after images.voice above and before the next voice is made.
            table.push_back({voice.number, categorisedName(voice.name), fileName, 0, {}});
        }
        return writeTable(area + configurationNameOf(ContType_Voice), table);
    }

    bool multiTemplates(const std::vector<MultiTemplate>& multis, _ContType type) {
        std::vector<_ContentInfo> table;
        for (const MultiTemplate& multi : multis) {
            // Preset templates are numbered like the user's ("000-Template.mlt").
            std::string fileName;
            // type picks the folder and the table but not the file name, so both template lists
            // number their files alike: number 0, "Template 001", is stored as "000-Template.mlt".
            makeDataFilename(ContType_MultiTemplate, multi.number, fileName);
            if (!writeData(presetContents + subDirectoryNameOf(type) + fileName,
                           images.multiTemplate(multi))) {
                return false;
            }
            table.push_back({multi.number, multi.name, fileName, 0, {}});
        }
        return writeTable(presetContents + configurationNameOf(type), table);
    }

    // A table of contents that have no data file here: no data file name.
    bool listedTable(const std::vector<ListedContent>& contents, _ContType type) {
        std::vector<_ContentInfo> table;
        for (const ListedContent& content : contents) {
            table.push_back({content.number, content.name, {}, 0, {}});
        }
        return writeTable(presetContents + configurationNameOf(type), table);
    }

    // The voice's name behind the category codes of the voice just made, as the model assistant
    // names a stored voice.
    std::string categorisedName(const std::string& name) {
        auto& common = images.models().voice(ContentImages::VoicePart)->common;
        // Voice common parameters 0 to 3: category 1 main and sub, category 2 main and sub.
        unsigned char category[4] = {};
        for (unsigned int i = 0; i < 4; ++i) {
            common.param8.get(category[i], i, false);
        }
        // addCategoryPrefix changes its argument in place, so it gets a copy. A normal voice ends
        // up as "256:256:Voice 0001", a drum voice as "192:192:Drum Kit 01".
        std::string text = name;
        addCategoryPrefix(text, category[0], category[1], category[2], category[3]);
        return text;
    }

    bool writeData(const std::string& path, std::unique_ptr<Data> data) {
        DataFile file(path.c_str(), OpenMode_Write);
        // release() gives up ownership whatever the result, so data must not be used after this
        // line.
        if (file.closeData(data.release()) != ContSrvResult_Success) {
            error = "cannot write " + path;
            return false;
        }
        files.push_back(path);
        return true;
    }

    bool writeTable(const std::string& path, std::vector<_ContentInfo>& table) {
        Configuration_vst_rack_qx file(path.c_str(), OpenMode_Write, &table);
        file.writeConfigurationFile();
        if (file.getResult() != ContSrvResult_Success) {
            error = "cannot write " + path;
            return false;
        }
        files.push_back(path);
        return true;
    }

    // One object serves all the lists, so preset and user voices of a kind come from the same
    // model set.
    ContentImages images;
    const std::string presetContents;
    const std::string workArea;
};

} // namespace

bool buildFactoryContents(EvtSrv_vst_rack_qx::EventPortManager* manager, const std::string& root,
                          std::vector<std::string>& files, std::string& error) {
    Builder builder(manager, root);
    const bool built = builder.build();
    // Both outputs are replaced on failure as well: files then holds the paths made before it. On
    // success error becomes empty.
    files = std::move(builder.files);
    error = builder.error;
    return built;
}

} // namespace FactoryContents
