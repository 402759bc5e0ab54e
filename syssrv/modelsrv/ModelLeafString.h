#pragma once

#include "syssrv/modelsrv/ModelField.h"
#include "syssrv/modelsrv/ModelUpdateManager.h"

#include <cstring>
#include <istream>

namespace ModelSrv_vst_rack_qx {

// A leaf holding a text of at most N - 1 characters and its terminating zero byte. Incoming
// texts (holder or text form) are cut to N - 1 characters and always terminated. Updaters get
// the text through their text variant of update.
template <unsigned int N> class ModelLeafString : public ModelUpdateManager<ModelPart, char*> {
    static_assert(N >= 1, "a text needs room for its terminator");

public:
    ModelLeafString(ModelPart* parent, const char* name)
        : ModelUpdateManager<ModelPart, char*>(parent, name) {}

    unsigned int getMemorySize(unsigned int) override { return N; }

    // u32 length (characters + 1), then the characters and the zero byte, padded to 4.
    unsigned int encode(MemoryHolder& holder, const void* value, unsigned int) override {
        const char* text = static_cast<const char*>(value);
        std::size_t length = strnlen(text, N - 1);
        holder.writeU32(static_cast<std::uint32_t>(length + 1));
        char field[N] = {};
        std::memcpy(field, text, length);
        holder.writeBytes(field, static_cast<unsigned int>(length + 1));
        return ModelResult_Success;
    }

    unsigned int decode(MemoryHolder& holder, void* value, unsigned int) override {
        std::uint32_t length = 0;
        if (!holder.readU32(length) || length > holder.getRemainingLength()) {
            return ModelResult_Failure;
        }
        unsigned int at = holder.getReadOffset(length);
        if (length != 0 && at == EvtSrv_vst_rack_qx::InvalidReadOffset) {
            return ModelResult_Failure;
        }
        char* text = static_cast<char*>(value);
        std::size_t kept = strnlen(reinterpret_cast<const char*>(holder.getData() + at),
                                   std::min<std::size_t>(length, N - 1));
        std::memcpy(text, holder.getData() + at, kept);
        text[kept] = '\0';
        return ModelResult_Success;
    }

    // The length as a decimal number, a space, the characters, a space.
    unsigned int toString(std::ostringstream& out, const void* value, unsigned int) override {
        const char* text = static_cast<const char*>(value);
        std::size_t length = strnlen(text, N - 1);
        out << length << delmtr;
        out.write(text, static_cast<std::streamsize>(length));
        out << delmtr;
        return ModelResult_Success;
    }

    // Reads the length L, then (after white space) up to L characters, stopping before a line
    // end; characters beyond N - 1 are read but not kept.
    unsigned int fromString(std::istringstream& in, void* value, unsigned int) override {
        unsigned long length = 0;
        if (!(in >> length)) {
            return ModelResult_Failure;
        }
        char* text = static_cast<char*>(value);
        std::size_t kept = 0;
        if (length != 0) {
            in >> std::ws;
            for (unsigned long i = 0; i < length; ++i) {
                int c = in.peek();
                if (c == std::char_traits<char>::eof() || c == '\n') {
                    break;
                }
                in.get();
                if (kept < N - 1) {
                    text[kept++] = static_cast<char>(c);
                }
            }
        }
        text[kept] = '\0';
        return ModelResult_Success;
    }

    // A text has no byte order.
    unsigned int invert(void*, unsigned int) override { return N; }

    unsigned int update(const void* value, unsigned int index) override {
        const char* text = static_cast<const char*>(value);
        forEachUpdater([&](ModelUpdater<char*>* u) { u->update(this, text, index); });
        return ModelResult_Success;
    }
    unsigned int update(ModelUpdater<char*>* updater, const void* value, unsigned int) override {
        updater->update(this, static_cast<const char*>(value), ModelPartIndex_All);
        return ModelResult_Success;
    }
};

} // namespace ModelSrv_vst_rack_qx
