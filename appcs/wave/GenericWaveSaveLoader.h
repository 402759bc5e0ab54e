#pragma once

#include <cstdint>
#include <memory>

namespace ContSrv_vst_rack_qx {

class GenericWaveFile;
class Server;

// Moves the sample image of a WAV or AIFF file between the file and the server's wave memory, in
// fixed pieces through buffers made once per transfer, and reports the progress of each piece
// to the client. The wave memory holds 16-bit little-endian samples; samples of a big-endian
// file are byte-swapped on the way. A stereo file's interleaved frames go to (come from) two
// waves, one per channel. The server's cancel flag for the file's request is read after every
// piece; a cancelled transfer ends with 1.
class GenericWaveSaveLoader {
public:
    enum ProcessType : std::uint32_t {
        ProcessType_None = 0,
        ProcessType_Save = 1,
        ProcessType_Load = 2,
    };
    // The pieces of a transfer: a mono one, an interleaved stereo one and one channel of it.
    enum TemporaryBufferSize : std::uint32_t {
        TemporaryBufferSize_Mono = 4096,
        TemporaryBufferSize_Stereo = 2048,
        TemporaryBufferSize_Channel = 1024,
    };

    explicit GenericWaveSaveLoader(Server& server);
    virtual ~GenericWaveSaveLoader();
    GenericWaveSaveLoader(const GenericWaveSaveLoader&) = delete;
    GenericWaveSaveLoader& operator=(const GenericWaveSaveLoader&) = delete;

    // The file's image into the waves (the right one for a stereo file only), reporting load
    // progress up to progressMax. 35 for samples other than 16-bit and 64 for more than 0xFFFFFF
    // of them, before anything moves; otherwise 1 or the first failing read or hook's result.
    unsigned int load(unsigned int clientIndex, GenericWaveFile& file, unsigned int leftWaveId,
                      unsigned int rightWaveId, unsigned int progressMax);
    // The waves into the file, whose parameters are set, reporting save progress.
    unsigned int save(unsigned int clientIndex, unsigned int leftWaveId, unsigned int rightWaveId,
                      GenericWaveFile& file, unsigned int progressMax);
    // load's two refusals, or 1.
    static unsigned int checkPlayableWaveFile(const GenericWaveFile& file);

    void setupProgress(ProcessType type, unsigned int progressMax);
    ProcessType getProcessType() const { return processType_; }
    bool isCanceled(const GenericWaveFile& file) const;
    static bool isStereoWaveFile(const GenericWaveFile& file);
    // The 16-bit sample at byteIndex of a buffer in this machine's order.
    static std::uint16_t getSample(const std::uint8_t* buffer, unsigned int byteIndex);
    static void setSample(std::uint8_t* buffer, unsigned int byteIndex, std::uint16_t value);
    // Interleaves byteCount bytes of each channel (left sample, then right); and back.
    static void mixImage(std::uint8_t* out, const std::uint8_t* left, const std::uint8_t* right,
                         unsigned int byteCount);
    static void separateStereoImage(std::uint8_t* left, std::uint8_t* right, const std::uint8_t* in,
                                    unsigned int byteCount);
    // size bytes of wave waveId at offset, with the samples turned into (from) the order endian
    // names; the hook's result.
    unsigned int readImageFromMemory(std::uint8_t* buffer, unsigned int waveId, unsigned int offset,
                                     unsigned int size, unsigned int endian);
    unsigned int writeImageToMemory(std::uint8_t* buffer, unsigned int waveId, unsigned int offset,
                                    unsigned int size, unsigned int endian);
    // A zero-filled buffer, or null when memory is short.
    static std::unique_ptr<std::uint8_t[]> createTempBuffer(unsigned int size);

private:
    struct StereoBuffers;
    unsigned int loadMono(unsigned int clientIndex, GenericWaveFile& file, unsigned int waveId);
    unsigned int loadStereo(unsigned int clientIndex, GenericWaveFile& file,
                            unsigned int leftWaveId, unsigned int rightWaveId);
    unsigned int saveMono(unsigned int clientIndex, GenericWaveFile& file, unsigned int waveId);
    unsigned int saveStereo(unsigned int clientIndex, GenericWaveFile& file,
                            unsigned int leftWaveId, unsigned int rightWaveId);
    void reportProgress(unsigned int clientIndex, const GenericWaveFile& file);

    Server& server_;
    ProcessType processType_ = ProcessType_None;
    unsigned int progressMax_;
};

} // namespace ContSrv_vst_rack_qx
