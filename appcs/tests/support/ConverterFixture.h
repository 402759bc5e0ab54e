#pragma once

#include "appcs/converter/ContentConverter.h"
#include "appcs/tests/support/ConvertedVoice.h"
#include "appcs/tests/support/OlderRecords.h"
#include "contsrv/content/ContSrvResult.h"
#include "contsrv/files/Data.h"
#include "syssrv/evtsrv/EventPortManager.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>

namespace AppcsTest {

using ContSrv_vst_rack_qx::ContentConverter_vst_rack_qx;

// A buffer holding bytes as its payload, as a container hands an item on.
inline std::unique_ptr<Data> dataOf(const Bytes& bytes) {
    auto data = std::make_unique<Data>(ContSrv_vst_rack_qx::OpenMode_ReadWrite,
                                       static_cast<unsigned int>(bytes.size()));
    if (!bytes.empty()) {
        std::memcpy(data->getPayload(), bytes.data(), bytes.size());
    }
    return data;
}

// A converter as the station server makes it, with its private models on a manager of its own.
class ConverterFixture : public ::testing::Test {
protected:
    ConverterFixture() {
        manager.lock();
        converter = std::make_unique<ContentConverter_vst_rack_qx>(
            &manager, CMA_vst_rack_qx::SystemModelSpec{1, 1, 1, 3});
        manager.unlock();
    }

    // Converts record with the conversion given and reads the output back; the output must
    // hold every record of the voice layout.
    using Conversion = unsigned int (ContentConverter_vst_rack_qx::*)(Data&, Data&);
    std::unique_ptr<ConvertedVoice> convert(Conversion conversion, const Bytes& record) {
        input = dataOf(record);
        output = std::make_unique<Data>();
        EXPECT_EQ((converter.get()->*conversion)(*input, *output),
                  ContSrv_vst_rack_qx::ContSrvResult_Success);
        auto voice = std::make_unique<ConvertedVoice>(manager, *output);
        EXPECT_TRUE(voice->complete());
        return voice;
    }

    EvtSrv_vst_rack_qx::EventPortManager manager;
    std::unique_ptr<ContentConverter_vst_rack_qx> converter;
    std::unique_ptr<Data> input;
    std::unique_ptr<Data> output;
};

} // namespace AppcsTest
