// ArrayP: a BlockArray of pointers, usually owning the objects it points at
// (they are deleted by Clear and with the array).
#pragma once

#include <type_traits>

#include "foundation/block_array.h"
#include "foundation/error_reporter.h"
#include "foundation/vstring.h"

namespace pw::foundation {

// Shows the box for a pointer that is not in the array it is removed from.
void ReportMissingPointer();

template <typename T>
class ArrayP : public BlockArray {
  public:
    explicit ArrayP(int capacity = 0, int growStep = 8, std::uint8_t flags = kOwnsObjects)
        : BlockArray(nullptr, capacity, sizeof(T*), growStep, flags) {}
    ArrayP(T*** mirror, int capacity, int growStep, std::uint8_t flags)
        : BlockArray(mirror, capacity, sizeof(T*), growStep, flags) {}
    ~ArrayP() override { Clear(); }

    // Appends a new copy of the text; answers its index.
    int AddText(const char* text) requires std::is_same_v<T, VString> {
        return AddObject(new VString(text));
    }

    int AddObject(T* object) { return Append(&object, 1); }

    T* Get(int index) const {
        return index >= 0 && index < Length() ? *static_cast<T**>(At(index)) : nullptr;
    }
    T* operator[](int index) const { return Get(index); }

    int Find(const T* object) const {
        for (int i = 0; i < Length(); ++i) {
            if (Get(i) == object) return i;
        }
        return -1;
    }

    // Removes the pointer's slot (the object itself is not deleted), or shows
    // "ArrayP Delete CL * ??" when it is not in the array.
    void RemovePointer(const T* object) {
        int index = Find(object);
        if (index < 0) {
            ReportMissingPointer();
            return;
        }
        RemoveAt(index, 1);
    }

  protected:
    void DestroyElement(void* element) override { delete *static_cast<T**>(element); }
};

}  // namespace pw::foundation
