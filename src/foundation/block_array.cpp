/*
 * Keeps elements as raw bytes in one malloc-family block and moves them with memcpy and memmove,
 * so no constructor or destructor of an element runs here. Growth goes through Reserve, which may
 * move the block and then refreshes the mirror; addresses taken from At or Data before a growing
 * call must not be used after it. Removing elements or shortening the array only changes the
 * length and keeps the memory.
 */
#include "foundation/block_array.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "foundation/error_reporter.h"
#include "foundation/file_stream.h"
#include "foundation/format.h"

namespace pw::foundation {

namespace {

// Keeps the capacity and byte counts within a 32-bit int.
constexpr std::int64_t kMaxBlockBytes = 0x7FFFFFFF;

}  // namespace

BlockArray::BlockArray(int capacity, int elementSize, int growStep, std::uint8_t flags)
    : elementSize_(elementSize > 0 ? elementSize : 1),
      growStep_(growStep > 0 ? growStep : 1),
      flags_(flags) {
    if (capacity <= 0) return;
    data_ = static_cast<std::uint8_t*>(
        std::calloc(static_cast<std::size_t>(capacity), static_cast<std::size_t>(elementSize_)));
    if (data_ == nullptr) OutOfMemory();
    capacity_ = capacity;
}

// Frees only the block. The objects of an owning array must be deleted by the derived destructor
// calling Clear, as ArrayP does, because DestroyElement no longer reaches the derived class from
// here.
BlockArray::~BlockArray() {
    std::free(data_);
}

void BlockArray::UpdateMirror() {
    if (setMirror_ != nullptr) setMirror_(mirror_, data_);
}

bool BlockArray::Reserve(int n) {
    std::int64_t need = static_cast<std::int64_t>(length_) + n;
    if (n < 0) return false;
    // A request that would exactly fill the block still grows it, which leaves a spare element.
    if (need < capacity_) return true;
    std::int64_t growth = growStep_;
    // With length and capacity 8 and a step of 8, one more element gives capacity 16; 20 more need
    // 28, so the growth becomes 21 and the capacity 29.
    if (growth < need - capacity_ + 1) growth = need - capacity_ + 1;
    std::int64_t newCapacity = capacity_ + growth;
    if (newCapacity * elementSize_ > kMaxBlockBytes) return false;
    auto* grown = static_cast<std::uint8_t*>(
        std::realloc(data_, static_cast<std::size_t>(newCapacity * elementSize_)));
    // A failed realloc leaves the old block valid, and no member has changed yet.
    if (grown == nullptr) return false;
    std::size_t oldBytes = static_cast<std::size_t>(capacity_) * elementSize_;
    // realloc does not clear the added part, so this keeps new capacity zeroed.
    std::memset(grown + oldBytes, 0,
                static_cast<std::size_t>(newCapacity * elementSize_) - oldBytes);
    data_ = grown;
    capacity_ = static_cast<int>(newCapacity);
    UpdateMirror();
    return true;
}

int BlockArray::SetLength(int n) {
    int old = length_;
    if (n < 0) n = 0;
    if (n > length_ && !Reserve(n - length_)) OutOfMemory();
    length_ = n;
    return old;
}

void BlockArray::ReportFailedAppend(int n) const {
    // kQuiet matters only together with kTolerant; without the latter the failure goes to
    // OutOfMemory.
    if ((flags_ & kTolerant) == 0) OutOfMemory();
    if ((flags_ & kQuiet) != 0) return;
    VString text = Format("Ram:%s %li", "Add", static_cast<long>(n));
    ShowErrorBox(nullptr, text, "Error", win::MB_OK | win::MB_ICONHAND | win::MB_SYSTEMMODAL);
}

int BlockArray::Append(const void* elements, int n) {
    if (n < 0) return -1;
    if (!Reserve(n)) {
        ReportFailedAppend(n);
        return -1;
    }
    int first = length_;
    std::size_t bytes = static_cast<std::size_t>(n) * elementSize_;
    if (elements != nullptr) {
        std::memcpy(At(first), elements, bytes);
    } else if (bytes != 0) {
        // Needed although new capacity is zeroed: slots freed by RemoveAt or a shorter length
        // still hold old bytes.
        std::memset(At(first), 0, bytes);
    }
    length_ += n;
    return first;
}

void BlockArray::Put(int index, const void* element) {
    if (IndexValid(index)) std::memcpy(At(index), element, static_cast<std::size_t>(elementSize_));
}

void BlockArray::RemoveAt(int index, int n) {
    if (!IndexValid(index) || n <= 0) return;
    // Cut to the elements that exist: removing 5 at index 6 of 8 removes 2.
    if (n > length_ - index) n = length_ - index;
    int following = length_ - index - n;
    if (following > 0) {
        // memmove, since the source and target overlap when more elements follow than are removed.
        std::memmove(At(index), At(index + n), static_cast<std::size_t>(following) * elementSize_);
    }
    length_ -= n;
}

void BlockArray::Swap(int i, int j) {
    if (!IndexValid(i) || !IndexValid(j) || i == j) return;
    auto* a = static_cast<std::uint8_t*>(At(i));
    auto* b = static_cast<std::uint8_t*>(At(j));
    for (int k = 0; k < elementSize_; ++k) {
        std::uint8_t kept = a[k];
        a[k] = b[k];
        b[k] = kept;
    }
}

void BlockArray::Clear() {
    // Runs while length_ still covers the elements, so DestroyElement sees valid slots.
    if ((flags_ & kOwnsObjects) != 0) {
        for (int i = length_ - 1; i >= 0; --i)
            DestroyElement(At(i));
    }
    length_ = 0;
}

void BlockArray::DestroyElement(void*) {}

// Overwrites from index 0 rather than appending. The answer is in bytes, not elements, and is 0
// when opening or reading fails. A stream that was already open stays open.
int BlockArray::ReadFrom(FileStream& stream, int n) {
    bool openedHere = !stream.IsOpen();
    if (openedHere && stream.Open(FileStream::kReadOnly).Failed()) return 0;
    if (n == 0) {
        long left = stream.Size() - stream.Position();
        // The division drops a partial element: 10 bytes left with 4-byte elements give 2.
        n = left > 0 ? static_cast<int>(left / elementSize_) : 0;
    }
    int bytesRead = 0;
    if (n > 0) {
        SetLength(n);
        long got = stream.Read(data_, static_cast<long>(n) * elementSize_);
        bytesRead = got > 0 ? static_cast<int>(got) : 0;
    }
    if (openedHere) stream.CloseReporting();
    return bytesRead;
}

}  // namespace pw::foundation
