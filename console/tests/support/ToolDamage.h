/*
 * Builds a fixed list of damaged copies of one file, each paired with a text saying what was done
 * and, where it applies, at which offset. Nothing is random, so the same two inputs give the same
 * list in the same order. Each copy starts from the untouched input, so damages do not add up. A
 * copy can equal the input, for instance where a zeroed sector already held zeros.
 */
#pragma once

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace console_test {

// Damage as disks, copies and other programs do it, spread over the file: a sector zeroed
// or erased, a block copied over from elsewhere, bytes swapped in pairs, a byte inserted or
// lost, bursts of flipped bits, a text tool's line-end and character mangling, the file
// doubled or joined to another file of its kind, halves of two such files spliced.
inline std::vector<std::pair<std::string, QByteArray>> toolDamage(const QByteArray& file,
                                                                  const QByteArray& other) {
    std::vector<std::pair<std::string, QByteArray>> out;
    const qsizetype size = file.size();
    // Rounds down to a multiple of align: for 10000 bytes, step 3 of 16 at 512 gives 1875, then
    // 1536.
    const auto place = [&](int step, int steps, qsizetype align) {
        return size * step / steps / align * align;
    };
    // Clips the patch at the end of the file, so the length stays the same.
    const auto overwritten = [&](qsizetype at, const QByteArray& with) {
        QByteArray bytes = file;
        bytes.replace(at, std::min(with.size(), size - at), with.left(size - at));
        return bytes;
    };
    for (int step = 0; step < 16; ++step) {
        const qsizetype at = place(step, 16, 512);
        const std::string where = " at " + std::to_string(at);
        out.push_back({"a sector zeroed" + where, overwritten(at, QByteArray(512, '\0'))});
        QByteArray swapped = file;
        for (qsizetype i = at; i + 1 < std::min(at + 512, size); i += 2)
            std::swap(swapped[i], swapped[i + 1]);
        out.push_back({"a sector's bytes swapped in pairs" + where, swapped});
        // The growing extra offset moves these off the sector starts: 1600 bytes at step 2 give
        // 200 + 17 = 217.
        const qsizetype byte = place(step, 16, 1) + 7 * step + 3;
        out.push_back({"a byte inserted at " + std::to_string(byte),
                       QByteArray(file).insert(byte, char(0x20 + step))});
        out.push_back({"a byte lost at " + std::to_string(byte), QByteArray(file).remove(byte, 1)});
        QByteArray rotten = file;
        // Flips one bit per byte, the next higher one each time: from 217 at step 2, bit 3, then
        // bit 4.
        for (qsizetype i = byte; i < std::min(byte + 16, size); ++i)
            rotten[i] = static_cast<char>(rotten[i] ^ (1 << ((i + step) % 8)));
        out.push_back({"16 bytes' bits flipped at " + std::to_string(byte), rotten});
    }
    for (int step = 0; step < 4; ++step) {
        const qsizetype at = place(2 * step + 1, 8, 4096);
        out.push_back(
            {"a sector erased at " + std::to_string(at), overwritten(at, QByteArray(512, '\xFF'))});
        // The source lies an eighth further on; in 65536 bytes the last one is the end itself,
        // which the remainder wraps to 0. The remainder needs a file that is not empty.
        out.push_back({"a block copied over at " + std::to_string(at),
                       overwritten(at, file.mid(place(2 * step + 2, 8, 4096) % size, 4096))});
    }
    QByteArray crlf = file, noCr = file, noNul = file, sevenBit = file;
    crlf.replace("\n", "\r\n");
    noCr.replace("\r", "");
    // The explicit length matters, since a "\0" literal would count as an empty string.
    noNul.replace(QByteArray(1, '\0'), "");
    for (char& c : sevenBit)
        c = static_cast<char>(c & 0x7F);
    out.push_back({"line ends made CR LF", crlf});
    out.push_back({"carriage returns removed", noCr});
    out.push_back({"NUL bytes removed", noNul});
    out.push_back({"every byte's high bit cleared", sevenBit});
    out.push_back({"read as Latin-1, written as UTF-8", QString::fromLatin1(file).toUtf8()});
    out.push_back({"a byte order mark before it", QByteArray("\xEF\xBB\xBF") + file});
    out.push_back({"the file twice", file + file});
    out.push_back({"another file after it", file + other});
    out.push_back({"another file before it", other + file});
    out.push_back(
        {"its first half and another's second", file.left(size / 2) + other.mid(size / 2)});
    out.push_back(
        {"another's first half and its second", other.left(size / 2) + file.mid(size / 2)});
    // A cut at or beyond the end leaves the file whole.
    for (qsizetype cut : {512, 4096, 65536})
        out.push_back({"cut at " + std::to_string(cut), file.left(cut)});
    return out;
}

} // namespace console_test
