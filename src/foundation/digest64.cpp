/*
 * Digests a byte stream in 32-byte stripes, each spread over four 64-bit lanes. Add mixes whole
 * stripes at once and keeps the remainder in pending_, so the way the input is cut up does not
 * matter. Value folds lanes, length and remainder into a local hash and changes no member, which
 * is why adding can continue.
 */
#include "foundation/digest64.h"

#include <algorithm>
#include <cstring>

namespace pw::foundation {
namespace {

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ULL;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4FULL;
constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9ULL;
constexpr std::uint64_t kPrime4 = 0x85EBCA77C2B2AE63ULL;
constexpr std::uint64_t kPrime5 = 0x27D4EB2F165667C5ULL;

std::uint64_t Rotl(std::uint64_t value, int bits) {
    // bits must lie between 1 and 63, since shifting a 64-bit value by 64 is undefined.
    return (value << bits) | (value >> (64 - bits));
}

// Little-endian on every host, so that a digest stored in a file means the
// same everywhere.
std::uint64_t Read64(const std::uint8_t* p) {
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | p[i];
    return value;
}

std::uint32_t Read32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint64_t Round(std::uint64_t lane, std::uint64_t word) {
    return Rotl(lane + word * kPrime2, 31) * kPrime1;
}

std::uint64_t Merge(std::uint64_t hash, std::uint64_t lane) {
    return (hash ^ Round(0, lane)) * kPrime1 + kPrime4;
}

std::uint64_t Avalanche(std::uint64_t hash) {
    // The shifts carry high bits down and the multiplications carry low bits up, so that each
    // input bit can affect the whole result.
    hash ^= hash >> 33;
    hash *= kPrime2;
    hash ^= hash >> 29;
    hash *= kPrime3;
    hash ^= hash >> 32;
    return hash;
}

}  // namespace

Digest64::Digest64(std::uint64_t seed)
    : seed_(seed), lanes_{seed + kPrime1 + kPrime2, seed + kPrime2, seed, seed - kPrime1} {}

void Digest64::Stripe(const std::uint8_t* stripe) {
    for (int lane = 0; lane < 4; ++lane)
        lanes_[lane] = Round(lanes_[lane], Read64(stripe + 8 * lane));
}

void Digest64::Add(const void* data, std::size_t count) {
    if (count == 0) return;  // data may then be null
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    total_ += count;
    // A started stripe must be completed first to keep the byte order. With 20 bytes pending,
    // adding 50 takes 12 to fill it, mixes one more stripe directly and leaves 6 pending.
    if (pendingCount_ > 0) {
        const std::size_t taken = std::min(count, kStripeBytes - pendingCount_);
        std::memcpy(pending_ + pendingCount_, bytes, taken);
        pendingCount_ += taken;
        bytes += taken;
        count -= taken;
        if (pendingCount_ < kStripeBytes) return;
        Stripe(pending_);
        pendingCount_ = 0;
    }
    for (; count >= kStripeBytes; bytes += kStripeBytes, count -= kStripeBytes)
        Stripe(bytes);
    // Fewer than 32 bytes remain here, so pending_ is never left full between calls.
    std::memcpy(pending_, bytes, count);
    pendingCount_ = count;
}

std::uint64_t Digest64::Value() const {
    std::uint64_t hash;
    // Below 32 bytes no stripe has been mixed and the lanes hold only their start values, so the
    // seed is used instead.
    if (total_ >= kStripeBytes) {
        hash = Rotl(lanes_[0], 1) + Rotl(lanes_[1], 7) + Rotl(lanes_[2], 12) + Rotl(lanes_[3], 18);
        for (std::uint64_t lane : lanes_)
            hash = Merge(hash, lane);
    } else {
        hash = seed_ + kPrime5;
    }
    hash += total_;

    const std::uint8_t* p = pending_;
    std::size_t left = pendingCount_;
    // The tail goes in the largest units first: 31 bytes are three 8-byte words, one 4-byte word
    // and three single bytes.
    for (; left >= 8; p += 8, left -= 8)
        hash = Rotl(hash ^ Round(0, Read64(p)), 27) * kPrime1 + kPrime4;
    if (left >= 4) {
        hash = Rotl(hash ^ (Read32(p) * kPrime1), 23) * kPrime2 + kPrime3;
        p += 4;
        left -= 4;
    }
    for (; left > 0; ++p, --left)
        hash = Rotl(hash ^ (*p * kPrime5), 11) * kPrime1;
    return Avalanche(hash);
}

}  // namespace pw::foundation
