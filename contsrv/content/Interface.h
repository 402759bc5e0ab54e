#pragma once

#include "contsrv/content/ContSrvResult.h"
#include "contsrv/content/ContentInfo.h"
#include "contsrv/content/ContentTypes.h"
#include "contsrv/content/VoiceNumbers.h"
#include "syssrv/evtsrv/EventPort.h"

#include <map>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace ModelSrv_vst_rack_qx {
template <typename T> class ModelNodeVector;
}

namespace ContSrv_vst_rack_qx {

class Content;
class ContentsServiceModel;
class File;
class UserContentsTable;
class VoiceContentUpdater;

// The common base of the content server and its clients: an event port that in its server form
// publishes "Port_ContentsService" and serves the content model as "Model_ContentsService", and
// in its client form connects to that port and uses the model through a client of it (in the
// server's process, the server's own model). On top it reads and writes the content model
// directly and applies the naming, voice numbering and size rules of the service. It sends no
// requests of its own and takes no lock: callers serialise their use, the server by holding the
// event-port manager's mutex.
//
// Every model operation answers ContSrvResult_NoModel when there is no model (a client that could
// not connect).
class Interface : public EvtSrv_vst_rack_qx::EventPort {
public:
    using VoiceList = ModelSrv_vst_rack_qx::ModelNodeVector<Content>;
    using _VoiceType = ContSrv_vst_rack_qx::_VoiceType;
    using enum ContSrv_vst_rack_qx::_VoiceType;

    // Server form: the seven sizes are the user tables' slot counts; the preset tables' entry
    // counts are read from presetDirectory + "/contents/"; local serves the model in-process
    // only. Creates the 416 bank voice slots.
    Interface(EvtSrv_vst_rack_qx::EventPortManager* manager, unsigned int multiTemplates,
              unsigned int masters, unsigned int performances, unsigned int waveforms,
              unsigned int arpeggios, unsigned int patterns, unsigned int songs,
              char const* presetDirectory, bool local);
    // Client form: connects as clientName (kept by pointer) and takes the sizes from the reply.
    // withVoiceUpdater makes the subclass hear of every voice added, renumbered or removed from
    // now on; the voices that exist already reach it through followExistingVoices.
    Interface(EvtSrv_vst_rack_qx::EventPortManager* manager, bool withVoiceUpdater,
              char const* clientName);
    ~Interface() override;

    // Server side of a connection: the port's own handling, setClientPortIndex, then the reply
    // gets the fifteen sizes and the block-count flag.
    unsigned int receiveConnection(const char* client,
                                   EvtSrv_vst_rack_qx::MemoryHolder* reply) override;

    // Naming (no model needed).
    virtual unsigned int createDataFilename(_ContType type, unsigned int number, std::string& name);
    virtual unsigned int getContentNumberFromFilename(_ContType type, char const* name);
    char const* getDataFileExtension(_ContType type);
    char const* getSubDirectoryName(_ContType type);
    char const* getConfigurationName(_ContType type);
    char const* getEmptyContnetName(_ContType type, unsigned int number);

    // A client with the voice updater follows the voices that exist already as if they had just
    // been added: their numbers reach updateVoiceIncrease at once when needContentNumber()
    // answers true, and their later renumbering in every case. A constructor cannot reach its
    // subclass's hooks, so the class that answers them calls this at the end of its own
    // constructor. Calling it again follows nothing twice; it tells an owner that needs numbers
    // the current ones again. Nothing in the server form or without a model.
    void followExistingVoices();

    // Hooks for the subclasses; the base versions do nothing.
    virtual void updateVoiceIncrease(unsigned int id, unsigned int number);
    virtual void updateVoiceDecrease(unsigned int id);
    virtual bool needContentNumber();
    virtual void setClientPortIndex(unsigned int index, char const* clientName);

    // Reading a content (voices by node id): 27 for an empty slot unless includeEmpty;
    // getFilename appends and always gives ContSrvResult_NoContent for an empty slot;
    // getContentNumber stores the number and gives ContSrvResult_NoContent for an empty slot.
    unsigned int getContentInformation(_ContType type, unsigned int number, _ContentInfo& info,
                                       bool includeEmpty);
    unsigned int getContentName(_ContType type, unsigned int number, std::string& name,
                                bool includeEmpty);
    unsigned int getFilename(_ContType type, unsigned int number, std::string& name);
    unsigned int getContentNumber(_ContType type, unsigned int id, unsigned int& number);
    // The model id of a content: the slot for table types, 0 for the single files,
    // ModelPartId_Void otherwise.
    unsigned int getContentId(_ContType type, unsigned int number);

    // Adds (or overwrites) a content; returns its id, or ModelPartId_Void with the reason in
    // result. ContentNumber_Unused takes the first free slot.
    unsigned int addContentInformation(_ContType type, _ContentInfo& info, _ContSrvResult& result);
    // Writes every field of a node; an empty data file name is generated first.
    unsigned int setContentInformation(_ContType type, Content& node, _ContentInfo& info);
    unsigned int removeContent(_ContType type, unsigned int number);
    unsigned int removeContentFromModel(UserContentsTable& table, unsigned int number,
                                        char const* initialName);
    unsigned int removeContentFromModel(VoiceList& voices, unsigned int id);
    unsigned int removeVoiceContent(Content& node);
    unsigned int getUnusedContentNumber(UserContentsTable& table, unsigned int first);
    unsigned int addSongPatternInformation(_ContentInfo const& info);

    unsigned int setContentName(_ContType type, unsigned int number, char const* name);
    unsigned int setContentFavoriteFlag(_ContType type, unsigned int number,
                                        _ContFavoriteFlag flag);
    unsigned int setRelatedFiles(_ContType type, unsigned int number,
                                 std::vector<std::string>& files);
    unsigned int getRelatedFiles(Content& node, std::vector<std::string>& files);
    unsigned int setRelatedFiles(Content& node, std::vector<std::string>& files);
    unsigned int addRelatedFile(Content& node, std::string const& file);

    // Lists, in slot or child-id order.
    unsigned int getContentInfoList(UserContentsTable& table, std::vector<_ContentInfo>& list,
                                    bool includeEmpty, unsigned int first);
    unsigned int getContentInfoList(VoiceList& voices, std::vector<_ContentInfo>& list);
    // Writes the user table of type (every user voice for ContType_Voice) to file as a content
    // table, from the contents themselves; ContSrvResult_NoModel without a model or such a table,
    // ContSrvResult_WriteError when the file could not be written.
    unsigned int writeContentTable(_ContType type, File& file);
    // Banks, drums and the current content's voices, the latter under their aliases.
    unsigned int getVoiceInfoList(VoiceList& voices, std::vector<_ContentInfo>& list);
    // The sample voices of every multi template, song and pattern.
    unsigned int getSampleVoiceInfoList(VoiceList& voices, std::vector<_ContentInfo>& list);

    // Current content: sets the two voice offsets that resolve the aliases.
    unsigned int setCurrentMultiNumber(unsigned int number);
    unsigned int setCurrentSongNumber(unsigned int number);
    unsigned int setCurrentPatternNumber(unsigned int number);
    unsigned int setCurrentPresetSongNumber(unsigned int number);
    unsigned int setCurrentPresetMultiNumber(unsigned int number);
    unsigned int setCurrentInitialMultiNumber(unsigned int number);
    // An alias resolved through the current offsets; any other number unchanged.
    unsigned int getVoiceContentNumber(unsigned int number);

    // Directories (up to 255 characters) and versions (up to 63); each answers
    // ContSrvResult_Success (ContSrvResult_NoModel without model).
    unsigned int getWorkDirectory(std::string& name);
    unsigned int setWorkDirectory(char const* name);
    unsigned int getPresetDirectory(std::string& name);
    unsigned int setPresetDirectory(char const* name);
    unsigned int getStorageDirectory(std::string& name);
    unsigned int setStorageDirectory(char const* name);
    unsigned int getFirmwareVersion(std::string& version);
    unsigned int setFirmwareVersion(char const* version);
    unsigned int getKernelVersion(std::string& version);
    unsigned int setKernelVersion(char const* version);
    unsigned int getContentsVersion(std::string& version);
    unsigned int setContentsVersion(char const* version);
    unsigned int getIdentifyVersion(unsigned char& version);
    unsigned int setIdentifyVersion(unsigned char version);
    unsigned int setMessageId(unsigned short id);

    // Voice numbers of contents (0xFFFFFFFF when there is none).
    unsigned int getMixingVoiceNumber(_ContType type, unsigned int index, unsigned int part);
    unsigned int getSampleVoiceNumber(_ContType type, unsigned int index, unsigned int sample);
    unsigned int getMixingVoiceCapacity(_ContType type);
    unsigned int getSampleVoiceCapacity(_ContType type);
    unsigned int getContentsCapacity(_ContType type);
    unsigned int getVoiceContentNumberLimit(unsigned int voiceType, unsigned int selector,
                                            unsigned int& first, unsigned int& last);
    // Mixing and sample voices of multi templates, songs and patterns in the model.
    unsigned int getSequencerVoiceSum(unsigned int& mixing, unsigned int& sample,
                                      unsigned int excludedNumber);
    unsigned int getSequencerVoiceSum(unsigned int& mixing, unsigned int& sample, _ContType type,
                                      unsigned int index);
    unsigned int getSampleVoiceContainer(_ContType type, unsigned int index,
                                         std::set<unsigned int>& numbers);
    // Fills numbers (sized by the caller) with the lowest free sample voice numbers; 34 when
    // there is no room.
    unsigned int getUnusedSampleVoiceNumber(_ContType type, unsigned int index,
                                            std::vector<unsigned int>& numbers);

    // Sizes on disk: bytes in 512-byte blocks, results in KiB rounded up. Failures count 0.
    unsigned long long getAlignmentFileSize(struct stat const& info);
    unsigned int getFileSize(char const* path);
    unsigned int getContentsFileSize(char const* directory);
    unsigned int getContentSize(_ContType type, std::string& path);
    unsigned int getContentsSize(_ContType type, std::string& directory);
    unsigned int getFixedDataFileSize(_ContType type, std::string& directory);

    // String lists in payloads: each string (no terminator), then an empty one. Decoding stops
    // at the empty string and refuses lengths beyond the payload.
    static void encodeStringList(EvtSrv_vst_rack_qx::MemoryHolder& holder,
                                 std::vector<std::string>& list);
    static void decodeStringList(EvtSrv_vst_rack_qx::MemoryHolder& holder,
                                 std::vector<std::string>& list);

    ContentsServiceModel* getModel() const { return model; }
    const _ContentsSizeTable& getSizes() const { return sizes; }
    bool isServerForm() const { return serverForm; }
    bool getBlockCountFlag() const { return blockCountFlag; }
    void setBlockCountFlag(bool value) { blockCountFlag = value; }
    // Voice content number → model id of the bank voices.
    std::map<unsigned int, unsigned int>& getBankVoiceMap() { return bankVoiceMap; }

protected:
    // The node of a content (voices by id); null with result ContSrvResult_NoModel when there is
    // none.
    Content* locateContent(_ContType type, unsigned int number);
    // Reads every field of a node into info.
    void readContent(Content& node, _ContentInfo& info);
    unsigned int readContentNumber(Content& node);
    void setCurrentOffsets(const VoiceOffsets& offsets);
    VoiceOffsets currentOffsets();

    ContentsServiceModel* model = nullptr;
    _ContentsSizeTable sizes;
    bool serverForm;
    bool blockCountFlag = false;
    VoiceContentUpdater* voiceUpdater = nullptr;
    std::map<unsigned int, unsigned int> bankVoiceMap;
};

} // namespace ContSrv_vst_rack_qx
