/*
 * Applies a repeating key by XOR to the bytes passing between the caller and FileStream. The key
 * byte depends on the absolute file position, so Read and Write both note the position before the
 * base class moves it and hand it to Scramble. Bytes before the start offset pass unchanged.
 */
#include "foundation/scrambled_file_stream.h"

#include <algorithm>
#include <cstring>

namespace pw::foundation {

namespace {

constexpr long kFineKeyEnd = 1024;
constexpr long kChunkBytes = 4096;

ByteBuffer CopyKey(const std::uint8_t* key, int keyLength) {
    if (key == nullptr || keyLength <= 0) return ByteBuffer();
    // The cap comes before the cast; a length of 65536 would otherwise become 0.
    return ByteBuffer(key, static_cast<std::uint16_t>(std::min(keyLength, 0xFFFF)));
}

}  // namespace

ScrambledFileStream::ScrambledFileStream(const std::uint8_t* key, int keyLength,
                                         const char* fullName, long start)
    : FileStream(fullName), key_(CopyKey(key, keyLength)), start_(start) {}

ScrambledFileStream::ScrambledFileStream(const std::uint8_t* key, int keyLength,
                                         const FilePath& path, long start)
    : FileStream(path), key_(CopyKey(key, keyLength)), start_(start) {}

// The key index only changes every 16 bytes below position 1024 and every
// 1024 bytes from there on, so the bytes go in runs that share one key byte.
void ScrambledFileStream::Scramble(std::uint8_t* bytes, long count, long position,
                                   const ByteBuffer& key, long start) {
    long keyLength = key.Length();
    if (keyLength == 0 || count <= 0) return;
    const std::uint8_t* k = key.Data();
    // Skips bytes in front of the start offset: with start 100 and position 90, the first 10 stay
    // plain.
    long i = std::max(start - position, 0L);
    while (i < count) {
        long p = position + i;
        long runSize = p < kFineKeyEnd ? 16 : 1024;
        // Ends the run at the next multiple of runSize, which must be a power of two for the mask
        // to work. From p = 20 the run has 16 - 4 = 12 bytes, up to position 32, with key index 1.
        long runEnd = std::min(count, i + runSize - (p & (runSize - 1)));
        long index = (p < kFineKeyEnd ? p >> 4 : p >> 10) % keyLength;
        const std::uint8_t mask = k[index];
        for (; i < runEnd; ++i)
            bytes[i] ^= mask;
    }
}

long ScrambledFileStream::Read(void* buffer, long count) {
    // Taken before the read, which advances the position; a stream that is not open counts as
    // being at 0.
    long position = IsOpen() ? Position() : 0;
    long got = FileStream::Read(buffer, count);
    if (got > 0) Scramble(static_cast<std::uint8_t*>(buffer), got, position, key_, start_);
    return got;
}

// The caller's bytes are scrambled in a copy, piece by piece, so that a
// constant buffer is never written to.
Status ScrambledFileStream::Write(const void* data, long count) {
    if (count <= 0) return StatusOk;
    bool openedHere = !IsOpen();
    if (openedHere) {
        Status opened = Open(kCreateIfMissing);
        if (opened.Failed()) {
            // Reporting marks the error examined, so the returned value still carries the code but
            // does not show a second box.
            opened.Report();
            return opened;
        }
    }
    const auto* source = static_cast<const std::uint8_t*>(data);
    // Read once, before any writing; done then supplies the distance of each piece from it.
    long position = Position();
    std::uint8_t chunk[kChunkBytes];
    Status result;
    for (long done = 0; done < count && result.Ok();) {
        long piece = std::min(count - done, kChunkBytes);
        std::memcpy(chunk, source + done, static_cast<std::size_t>(piece));
        Scramble(chunk, piece, position + done, key_, start_);
        result = FileStream::Write(chunk, piece);
        done += piece;
    }
    if (openedHere) CloseReporting();
    return result;
}

}  // namespace pw::foundation
