// Digest64: a fast 64-bit digest of a byte stream (the XXH64 construction:
// four lanes over 32-byte stripes, then the tail and a final mix). It tells
// damaged data from intact data; it is no defence against someone who wants
// to forge a match.
//
//     Digest64 digest;
//     digest.Add(header, headerBytes);
//     digest.Add(body, bodyBytes);
//     std::uint64_t value = digest.Value();
#pragma once

#include <cstddef>
#include <cstdint>

namespace pw::foundation {

class Digest64 {
  public:
    explicit Digest64(std::uint64_t seed = 0);

    // Adds bytes; adding in pieces gives the same value as adding at once.
    void Add(const void* data, std::size_t count);
    // The digest of everything added so far; adding may go on afterwards.
    std::uint64_t Value() const;

  private:
    void Stripe(const std::uint8_t* stripe);

    static constexpr std::size_t kStripeBytes = 32;

    std::uint64_t seed_;
    std::uint64_t lanes_[4];
    std::uint8_t pending_[kStripeBytes];
    std::size_t pendingCount_ = 0;
    std::uint64_t total_ = 0;
};

}  // namespace pw::foundation
