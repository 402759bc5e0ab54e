#pragma once

#include "contsrv/server/Server.h"

#include <memory>
#include <mutex>

namespace UtilSrv_vst_rack_qx {
class ApplicationManager;
}

namespace ContSrv_vst_rack_qx {

class ContentConverter_vst_rack_qx;
class GenericWaveSaveLoader;
class CommandOutput;
class SambaBrowser;

// The content server of the editor: the content service's server with its porting hooks filled
// for a computer. Contents of the two older instrument series are converted through the content
// converter and their project files are read by KoralProjectFile; the wave memory keeps nothing
// (sample data are not stored, 1 GiB is always free and a wave's id is the size asked for). It
// adds no port, thread or request: every hook runs on the thread the server calls it from. The
// converter is used by one hook at a time: a copy on the request thread may meet a load on the
// save/load thread, which extracts without the event-port manager's mutex.
//
// The instrument's own platform opens its wave-memory and bus-control devices here; a computer
// has neither, so none is opened.
class StationServer : public Server {
public:
    // The first eleven arguments go to Server unchanged; the last is not used. Call with the
    // event-port manager's mutex held.
    StationServer(EvtSrv_vst_rack_qx::EventPortManager* manager, unsigned int multiTemplates,
                  unsigned int masters, unsigned int performances, unsigned int waveforms,
                  unsigned int arpeggios, unsigned int patterns, unsigned int songs,
                  const char* presetDir, const char* userDir, bool local, bool);
    // Lets the save/load thread finish its queued jobs (they call the hooks) before the
    // converter goes.
    ~StationServer() override;

    // Drum, mixing and sample voices (23 to 26) are named and numbered as voices.
    unsigned int createDataFilename(_ContType type, unsigned int number,
                                    std::string& name) override;
    unsigned int getContentNumberFromFilename(_ContType type, char const* name) override;

    // Conversion of one older record by content type into the destination's payload; the
    // destination's offset is set back to its payload start afterwards. 15 for a type that has
    // no conversion. The LX series differs in its system settings only.
    unsigned int convertFromKoralLX(_ContType type, Data& source, Data& destination) override;
    unsigned int convertFromKoralVT(_ContType type, Data& source, Data& destination) override;
    unsigned int convertFromKoralVTWaveform(Data& source, WaveformData& destination) override;
    // An empty map changes nothing and answers 1.
    unsigned int exchangeWaveformNumber(Data& voice,
                                        std::map<unsigned int, unsigned int> const& map) override;
    unsigned int exchangeVoiceName(Data& voice, char const* name) override;
    bool isUserVoiceInPerformance(Data& performance) override;

    // The waves of a waveform's keybanks, one record (size, id, address) per wave, two for a
    // stereo keybank, in keybank order. Writing: 35 when the records outnumber the waves.
    unsigned int setWaveInfoToKeybank(WaveformData& waveform,
                                      std::vector<ProjectFile::_WaveInfo> const& waves) override;
    unsigned int getWaveInfoFromKeybank(WaveformData& waveform,
                                        std::vector<ProjectFile::_WaveInfo>& waves) override;

    // A WAV or AIFF file into waveform waveformNumber (made, named after the file, when it is
    // not there; removed again when the load fails or is cancelled) as one more keybank in front
    // of the others: the whole waveform when keyNumber is ContentNumber_All, else that one key.
    // The load ends with one final progress report, ErrorEnd with the refusal: 35 for samples
    // other than 16-bit, 64 for more than 0xFFFFFF samples, 31 for a waveform whose keybanks are
    // full, 32 when no waveform can be made.
    unsigned int loadWaveImage(unsigned int clientIndex, GenericWaveFile* file,
                               unsigned int leftWaveId, unsigned int rightWaveId,
                               unsigned int waveformNumber, unsigned int keyNumber,
                               unsigned int reserved) override;
    // Keybank keybankIndex of waveform waveformNumber into the file, its parameters from the
    // keybank. progress receives the final report, which is also sent: a keybank that cannot be
    // read (27 beyond the last) ends with ErrorEnd and writes nothing.
    unsigned int saveWaveImage(unsigned int clientIndex, GenericWaveFile* file,
                               unsigned int waveformNumber, unsigned int keybankIndex,
                               unsigned int& progress) override;
    // The keybank of a loaded file, inserted in front of waveform's keybanks (15 when it holds
    // 256).
    unsigned int createKeybankFromWaveFile(GenericWaveFile& file, unsigned int leftWaveId,
                                           unsigned int rightWaveId, WaveformData& waveform,
                                           unsigned int keyNumber);
    // The file's parameters and the waves of keybank index: 27 beyond the last keybank.
    unsigned int getWaveFileInfoFromKeybank(WaveformData& waveform, unsigned int index,
                                            GenericWaveFile& file, unsigned int& leftWaveId,
                                            unsigned int& rightWaveId);

    // Network shares. Host and share names that could leave their folder or pass for a tool's
    // option (empty, ".", "..", with '/', or starting with '-') are refused with 15.
    //
    // The hosts the name-lookup tool finds and the hosts with a remembered login: 1.
    unsigned int getHostList(std::vector<std::string>& hosts) override;
    // The host's disk shares through the SMB client; an empty user name uses the login that
    // listed the host before. 63 for a refused login.
    unsigned int getSharedDirectoryList(char const* host, char const* user, char const* password,
                                        std::vector<std::string>& shares) override;
    // Mounts //host/share on an owner-only folder of mountBase named by Netpath (user, host and
    // share, never the password): 1, 49 (or the system's error) when the folder cannot be made,
    // 47 when the mount fails, which removes the folder again.
    unsigned int mountSharedDirectory(char const* host, char const* share, char const* mountBase,
                                      char const* user, char const* password) override;
    unsigned int execureMountSharedDirectoryCommand(char const* host, char const* share,
                                                    char const* mountPoint, char const* user,
                                                    char const* password);
    // The mount tool's arguments for //host/share on mountPoint with the login of
    // credentialsPath, not recorded in the system's mount table.
    std::vector<std::string> mountCommand(const std::string& host, const std::string& share,
                                          const std::string& mountPoint,
                                          const std::string& credentialsPath) const;
    // No command is run for these on this platform: remounting answers the system error
    // (default 47) for a host with a remembered login, else removes the empty mount folder and
    // answers 15; unmounting answers 15 for a host without a login, else the system error
    // (default 47).
    unsigned int remountSharedDirectory(char const* mountPoint) override;
    unsigned int unmountSharedDirectory(char const* host, char const* share,
                                        char const* mountBase) override;
    // The size and use of the file system of a folder, in the disk-free tool's 1024-byte
    // blocks: 1; 41 (or the system's error) when the path is no folder; 15 when the tool said
    // nothing.
    unsigned int getStorageDeviceCapacity(char const* path, unsigned int& total,
                                          unsigned int& used) override;
    // One line of the disk-free tool's output: true with size and used when the line ends with
    // path and holds two numbers after its first blank.
    virtual bool takeoutSizeFromDfCommandResult(const char* line, const char* path,
                                                unsigned int& size, unsigned int& used);
    // The output another platform's mount tool gives on success: 1, else 47.
    static unsigned int checkMouontCommandResult(CommandOutput* output);
    SambaBrowser& networkBrowser() { return *browser_; }

    // The wave memory keeps nothing.
    unsigned int sendWaveImageToMemory(void* data, unsigned int size, unsigned int waveId,
                                       unsigned int offset) override;
    unsigned int receiveWaveImageFromMemory(void* data, unsigned int size, unsigned int waveId,
                                            unsigned int offset) override;
    unsigned int getDimmSize() override;
    unsigned int getUnusedDimmSize() override;
    void clearDimm() override;
    unsigned int getWaveId(unsigned int size) override;
    unsigned int getWaveAddress(unsigned int waveId) override;
    unsigned int getWaveSize(unsigned int waveId) override;
    void releaseWaveId(unsigned int waveId) override;

    // The server's listing first; then older-series project files (regular files, links
    // followed) with their kind. 1, or the status failure of the entry.
    unsigned int encodeFileListElement(EvtSrv_vst_rack_qx::MemoryHolder& holder,
                                       std::string const& directory, char const* name) override;
    // The server's container first; then, for reading only, an older-series project read from
    // the path (with its waveform companion beside it). Null with the refusal in result when the
    // file was refused.
    ProjectFile* createProjectFile(char const* path, unsigned int openMode, unsigned int requestId,
                                   _ContSrvResult& result) override;

    // The voice kinds of the older series (drum, mixing and sample voices), filed as voices.
    static bool isOlderVoiceKind(_ContType type) {
        return type >= ContType_DrumVoice && type <= ContType_SongSampleVoice;
    }
    // The older-series project kind of a file name (1 all, 2 voice, 3 waveform, 4 arpeggio,
    // 5 pattern, 6 song, 7 voice editor), by its last four characters in any case; 0 for none.
    static unsigned int olderProjectKind(char const* name);

    // Waveform contents of sample loads. createWaveform registers waveform number under name
    // (an empty name when it holds a byte of 0x80 or above) and rewrites the waveform table: the
    // number the waveform got, or ContentNumber_Void when the name is null or the entry is
    // refused. removeWaveform resets the waveform's slot and rewrites the table: the removal's
    // result. Both take the event-port manager's mutex.
    unsigned int createWaveform(unsigned int number, char const* name);
    unsigned int removeWaveform(unsigned int number);
    // path := the voices' work directory followed by the data file name of waveform number;
    // for ContentNumber_Unused a free sample voice is registered under an empty name first
    // (number becomes its number) and its file name is appended. 15 for ContentNumber_Void and
    // ContentNumber_All.
    unsigned int getSampleVoiceFileName(unsigned int reserved, unsigned int& number,
                                        std::string& path);

private:
    // Runs convert on the converter under its lock; 15 without a converter.
    template <typename Convert> unsigned int withConverter(Convert convert);

    std::unique_ptr<ContentConverter_vst_rack_qx> converter_;
    std::mutex converterLock_;
    std::unique_ptr<GenericWaveSaveLoader> waveSaveLoader_;
    std::unique_ptr<SambaBrowser> browser_;
};

} // namespace ContSrv_vst_rack_qx

// Start-up entries for a host program that launches the library by name: "--start-local" in
// the arguments makes the content model local ("--load-waveimage" is accepted and does nothing);
// the user and preset directories come from KORAL_QX_EDITOR_USER and KORAL_QX_EDITOR_PRESET.
// init answers the station server, made on the host's event-port manager; fin deletes it.
extern "C" void* liborvappcs_init(int argc, char** argv,
                                  UtilSrv_vst_rack_qx::ApplicationManager* context);
extern "C" void liborvappcs_fin(void* server);
