/*
 * Brings up and takes down the two ends of the content service. The server end counts the preset
 * entries, publishes its port, starts the model and then fills the bank voice slots; the client
 * end connects, reads the table sizes from the reply and joins a model of those sizes.
 * receiveConnection links the two: it writes the sizes in the order the client constructor reads
 * them. A client that cannot connect keeps a null model, which the destructor allows for. The
 * naming methods need no model.
 */
#include "contsrv/content/Interface.h"

#include "contsrv/content/ConfigurationEntrySum.h"
#include "contsrv/content/ContentNames.h"
#include "contsrv/content/ContentNaming.h"
#include "contsrv/content/ContentsServiceModel.h"
#include "contsrv/server/ServerVoiceContentUpdater.h"
#include "syssrv/evtsrv/memory/Convertor.h"

#include <string>

namespace ContSrv_vst_rack_qx {

using EvtSrv_vst_rack_qx::Convertor;
using EvtSrv_vst_rack_qx::EventPortManager;
using EvtSrv_vst_rack_qx::MemoryHolder;
using namespace ModelSrv_vst_rack_qx;

namespace {

// Preset tables in the order of size entries 7 to 14.
constexpr const char* presetTables[] = {"click_voice.cfg", "voice.cfg",       "waveform.cfg",
                                        "arpeggio.cfg",    "pattern.cfg",     "song.cfg",
                                        "template.cfg",    "inittemplate.cfg"};

// Both ends are inclusive: 0x3F0800 to 0x3F087F is 128 slots, so the three voice banks and the 32
// drum slots make 416.
struct BankRange {
    unsigned int first;
    unsigned int last;
    const char* name;
};

// The bank voice slots every server creates, in creation order.
constexpr BankRange bankRanges[] = {
    {0x3F0800, 0x3F087F, "256:256:Initialized Voice"},
    {0x3F0900, 0x3F097F, "256:256:Initialized Voice"},
    {0x3F0A00, 0x3F0A7F, "256:256:Initialized Voice"},
    {0x3F2800, 0x3F281F, "256:256:Initialized Drum"},
};

// Of this room, receiveConnection itself fills fifteen 32-bit sizes and one flag byte, 61 bytes.
constexpr unsigned int connectionReplySize = 996;

} // namespace

Interface::Interface(EventPortManager* manager, unsigned int multiTemplates, unsigned int masters,
                     unsigned int performances, unsigned int waveforms, unsigned int arpeggios,
                     unsigned int patterns, unsigned int songs, char const* presetDirectory,
                     bool local)
    : EventPort(manager), serverForm(true) {
    const unsigned int userSizes[] = {multiTemplates, masters,  performances, waveforms,
                                      arpeggios,      patterns, songs};
    for (unsigned int i = 0; i < 7; ++i) {
        sizes[i] = userSizes[i];
    }
    const std::string contents =
        std::string(presetDirectory != nullptr ? presetDirectory : "") + "/contents/";
    // The preset counts go behind the seven user sizes: i = 2 counts waveform.cfg into entry 7 + 2
    // = 9. As count starts at 0, a file that adds nothing to it gives an empty table.
    for (unsigned int i = 0; i < 8; ++i) {
        unsigned int count = 0;
        ConfigurationEntrySum_vst_rack_qx sum((contents + presetTables[i]).c_str(), count);
        sizes[SizeIndex_ClickVoices + i] = count;
    }

    // Published only now that sizes is complete, because receiveConnection hands it to connecting
    // clients.
    makePublic(PortName);

    model = new ContentsServiceModel(manager, sizes);
    if (local) {
        model->startAsLocalServer(ModelName, true);
    } else {
        model->startAsServer(ModelName, true);
    }

    // Subscribed before the loop below, so that the updater is in place when the bank voices are
    // added.
    voiceUpdater = new ServerVoiceContentUpdater(this);
    model->userVoices.subscribe(voiceUpdater, false, ModelPartIndex_All);

    for (const BankRange& bank : bankRanges) {
        for (unsigned int number = bank.first; number <= bank.last; ++number) {
            const unsigned int id = model->userVoices.increaseChild();
            auto* node = dynamic_cast<Content*>(model->userVoices[id]);
            if (node == nullptr) {
                continue;
            }
            _ContentInfo info;
            info.contentNumber = number;
            info.contentName = bank.name;
            // info has no data file name, so one is generated here. During construction the
            // virtual createDataFilename resolves to this class's version, not to a subclass's.
            setContentInformation(ContType_Voice, *node, info);
            // This entry makes the slot permanent: addContentInformation overwrites the node it
            // names, and removeVoiceContent resets that node instead of letting it be deleted.
            bankVoiceMap[number] = id;
        }
    }
}

Interface::Interface(EventPortManager* manager, bool withVoiceUpdater, char const* clientName)
    : EventPort(manager), serverForm(false) {
    MemoryHolder reply(connectionReplySize);
    if (connect(PortName, clientName, &reply) != ContSrvResult_Success) {
        return;
    }
    std::uint8_t flag = 0;
    for (unsigned int i = 0; i < _ContentsSizeTable::count; ++i) {
        if (!reply.readU32(sizes[i])) {
            // A short reply leaves the client without model rather than with wrong sizes.
            sizes = _ContentsSizeTable();
            return;
        }
    }
    reply.readU8(flag);
    blockCountFlag = flag != 0;

    // A model that this process already has is used first; only without one is a new model built,
    // from the server's sizes.
    model = dynamic_cast<ContentsServiceModel*>(ModelRoot::getModelClientProxy(manager, ModelName));
    if (model == nullptr) {
        model = new ContentsServiceModel(manager, sizes);
        if (model->startAsClient(ModelName) != ModelResult_Success) {
            ModelRoot::releaseModel(model);
            model = nullptr;
            return;
        }
    }
    if (withVoiceUpdater) {
        voiceUpdater = new VoiceContentUpdater(this);
        model->userVoices.subscribe(voiceUpdater, false, ModelPartIndex_All);
    }
}

void Interface::followExistingVoices() {
    if (serverForm || model == nullptr || voiceUpdater == nullptr) {
        return;
    }
    voiceUpdater->follow(model->userVoices);
}

// The port is withdrawn or disconnected and the updater unsubscribed while the model still exists;
// releasing the model comes last because userVoices is part of it.
Interface::~Interface() {
    if (serverForm) {
        makeLocal();
        if (model != nullptr) {
            model->userVoices.unsubscribe(voiceUpdater, true);
        }
    } else {
        disconnect(PortName);
        if (model != nullptr && voiceUpdater != nullptr) {
            voiceUpdater->unsubscribe(model->userVoices);
            model->userVoices.unsubscribe(voiceUpdater, true);
        }
    }
    if (model == nullptr) {
        delete voiceUpdater;
    }
    voiceUpdater = nullptr;
    ModelRoot::releaseModel(model);
    model = nullptr;
}

// The hook runs and the reply is filled whatever the base port answers, and that answer is
// returned. Sizes first, then the flag: the client constructor reads them in this order, so both
// must change together.
unsigned int Interface::receiveConnection(const char* client, MemoryHolder* reply) {
    const unsigned int result = EventPort::receiveConnection(client, reply);
    setClientPortIndex(getClientPortIndex(client), client);
    if (reply != nullptr) {
        for (unsigned int i = 0; i < _ContentsSizeTable::count; ++i) {
            reply->writeU32(sizes[i]);
        }
        reply->writeU8(blockCountFlag ? 1 : 0);
    }
    return result;
}

// setContentInformation names new files through this virtual method, so a subclass that overrides
// it also changes the names stored in the model.
unsigned int Interface::createDataFilename(_ContType type, unsigned int number, std::string& name) {
    return makeDataFilename(type, number, name);
}

unsigned int Interface::getContentNumberFromFilename(_ContType type, char const* name) {
    return contentNumberFromFilename(type, name);
}

char const* Interface::getDataFileExtension(_ContType type) {
    return dataFileExtensionOf(type);
}

char const* Interface::getSubDirectoryName(_ContType type) {
    return subDirectoryNameOf(type);
}

char const* Interface::getConfigurationName(_ContType type) {
    return configurationNameOf(type);
}

char const* Interface::getEmptyContnetName(_ContType type, unsigned int number) {
    return emptyContentName(type, number);
}

void Interface::updateVoiceIncrease(unsigned int, unsigned int) {}

void Interface::updateVoiceDecrease(unsigned int) {}

bool Interface::needContentNumber() {
    return false;
}

void Interface::setClientPortIndex(unsigned int, char const*) {}

void Interface::encodeStringList(MemoryHolder& holder, std::vector<std::string>& list) {
    Convertor::encodeStringList(holder, list);
}

void Interface::decodeStringList(MemoryHolder& holder, std::vector<std::string>& list) {
    Convertor::decodeStringList(holder, list);
}

} // namespace ContSrv_vst_rack_qx
