// BlockArray: a growable array of fixed-size elements in one zero-initialised
// block. Nearly every list of the program is one.
//
// The block grows by a fixed step (or by what a large append needs, plus one
// spare element). An owner may name a "mirror": a pointer variable of its own
// that always holds the current address of the elements.
#pragma once

#include <cstddef>
#include <cstdint>

namespace pw::foundation {

class FileStream;

class BlockArray {
  public:
    enum Flags : std::uint8_t {
        kOwnsObjects = 0x01,  // the elements are pointers to objects the array deletes
        kQuiet = 0x10,        // a failed append of a tolerant array shows nothing
        kTolerant = 0x20,     // a failed append answers -1 instead of ending the program
    };

    template <typename T>
    BlockArray(T** mirror, int capacity, int elementSize, int growStep, std::uint8_t flags)
        : BlockArray(capacity, elementSize, growStep, flags) {
        mirror_ = mirror;
        setMirror_ = &StoreMirror<T>;
        UpdateMirror();
    }
    BlockArray(std::nullptr_t, int capacity, int elementSize, int growStep, std::uint8_t flags)
        : BlockArray(capacity, elementSize, growStep, flags) {}
    virtual ~BlockArray();

    BlockArray(const BlockArray&) = delete;
    BlockArray& operator=(const BlockArray&) = delete;

    // Room for n more elements; false when the memory cannot be had (the
    // elements and the mirror stay as they were).
    bool Reserve(int n);
    // Sets the length, growing as needed (failure ends the program); answers
    // the old length.
    int SetLength(int n);
    // Copies n elements to the end, or zeroes them when elements is null;
    // answers the index of the first, or -1.
    int Append(const void* elements, int n = 1);
    // Index checks: Put, RemoveAt and Swap ignore indexes outside the array.
    void Put(int index, const void* element);
    void RemoveAt(int index, int n = 1);
    void Swap(int i, int j);
    // An owning array deletes its objects, the last first; the length becomes 0.
    virtual void Clear();
    // Reads n elements (0: every whole element left in the stream), opening the
    // stream read-only when it is closed; answers the bytes read.
    int ReadFrom(FileStream& stream, int n);

    void* Data() const { return data_; }
    void* At(int index) const { return data_ + static_cast<std::ptrdiff_t>(index) * elementSize_; }
    int Length() const { return length_; }
    int Capacity() const { return capacity_; }
    int ElementSize() const { return elementSize_; }
    std::uint8_t FlagBits() const { return flags_; }

  protected:
    // Deletes the object an element of an owning array points at.
    virtual void DestroyElement(void* element);

  private:
    BlockArray(int capacity, int elementSize, int growStep, std::uint8_t flags);

    template <typename T>
    static void StoreMirror(void* mirror, void* data) {
        *static_cast<T**>(mirror) = static_cast<T*>(data);
    }
    void UpdateMirror();
    bool IndexValid(int index) const { return index >= 0 && index < length_; }
    void ReportFailedAppend(int n) const;

    std::uint8_t* data_ = nullptr;
    int elementSize_;
    int length_ = 0;
    int capacity_ = 0;
    int growStep_;
    std::uint8_t flags_;
    void* mirror_ = nullptr;
    void (*setMirror_)(void*, void*) = nullptr;
};

}  // namespace pw::foundation
