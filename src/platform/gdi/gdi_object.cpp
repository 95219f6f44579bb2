/*
 * Keeps the process-wide map from handle values to GDI objects, and with it the count of how often
 * each object is selected. Registration files an object under a fresh key, and lookups hand out a
 * shared_ptr copy, so callers use the object without holding the lock. Removal and the selection
 * calls test and change the counts under the same mutex, so a deletion and a selection cannot
 * interleave. Each successful retain needs a matching release before a non-stock object can be
 * removed.
 */
#include "platform/gdi/gdi_object.h"

#include <mutex>
#include <unordered_map>

namespace win {

namespace {

// Handles are small even numbers cast to pointers, never memory addresses,
// so a stale handle is looked up and refused instead of dereferenced.
struct HandleTable {
    std::mutex mutex;
    std::unordered_map<std::uintptr_t, std::shared_ptr<GdiObject>> objects;
    std::uintptr_t next = 0x10000;
};

HandleTable& Table() {
    static HandleTable* table = new HandleTable;  // outlives every static user
    return *table;
}

// The object behind a handle; the caller holds the table's lock.
GdiObject* Find(HandleTable& table, HGDIOBJ handle) {
    auto it = table.objects.find(reinterpret_cast<std::uintptr_t>(handle));
    // The raw pointer takes no share in the ownership, so it must not be used after the lock is
    // released.
    return it == table.objects.end() ? nullptr : it->second.get();
}

}  // namespace

// The selection fields of the objects, changed only under the table's lock.
class SelectionBook {
  public:
    static bool Selected(const GdiObject& object) { return object.select_count_ > 0; }
    // Compares owners, so the same DC may retain its bitmap again; other kinds never record an
    // owner and always give false here.
    static bool HeldElsewhere(const GdiObject& object, HDC owner) {
        return object.selected_in_ != nullptr && object.selected_in_ != owner;
    }
    static void Retain(GdiObject& object, HDC owner) {
        ++object.select_count_;
        if (object.Kind() == ObjectKind::Bitmap) object.selected_in_ = owner;
    }
    static void Release(GdiObject& object) {
        // An unmatched release is dropped: a count of -1 would make the next retain reach 0 and
        // leave a selected object looking free.
        if (object.select_count_ == 0) return;
        // With a count of 2 the first release leaves 1 and the bitmap stays bound to its DC; the
        // second unbinds it.
        if (--object.select_count_ == 0) object.selected_in_ = nullptr;
    }
};

HGDIOBJ RegisterObject(std::unique_ptr<GdiObject> object) {
    HandleTable& table = Table();
    std::lock_guard lock(table.mutex);
    const std::uintptr_t key = table.next;
    // The first handles are 0x10000, 0x10004 and 0x10008. Keys of removed objects are not handed
    // out again, so a stale handle does not name a newer object.
    table.next += 4;
    table.objects.emplace(key, std::move(object));
    return reinterpret_cast<HGDIOBJ>(key);
}

std::shared_ptr<GdiObject> LookupObject(HGDIOBJ handle) {
    if (handle == nullptr) return nullptr;
    HandleTable& table = Table();
    std::lock_guard lock(table.mutex);
    auto it = table.objects.find(reinterpret_cast<std::uintptr_t>(handle));
    return it == table.objects.end() ? nullptr : it->second;
}

Removal RemoveUnselectedObject(HGDIOBJ handle) {
    // Declared outside the locked block so that the destructor runs after the unlock; std::mutex
    // is not recursive, and a destructor calling back into the table would deadlock.
    std::shared_ptr<GdiObject> doomed;
    HandleTable& table = Table();
    {
        std::lock_guard lock(table.mutex);
        auto it = table.objects.find(reinterpret_cast<std::uintptr_t>(handle));
        if (it == table.objects.end()) return Removal::Unknown;
        if (it->second->stock) return Removal::Stock;
        if (SelectionBook::Selected(*it->second)) return Removal::Selected;
        doomed = std::move(it->second);
        table.objects.erase(it);
    }
    return Removal::Removed;  // destroyed here (or by its last user), outside the lock
}

void RetainSelection(HGDIOBJ handle, HDC owner) {
    HandleTable& table = Table();
    std::lock_guard lock(table.mutex);
    if (GdiObject* object = Find(table, handle)) SelectionBook::Retain(*object, owner);
}

void ReleaseSelection(HGDIOBJ handle) {
    HandleTable& table = Table();
    std::lock_guard lock(table.mutex);
    if (GdiObject* object = Find(table, handle)) SelectionBook::Release(*object);
}

bool RetainBitmapSelection(HGDIOBJ bitmap, HDC owner) {
    HandleTable& table = Table();
    std::lock_guard lock(table.mutex);
    GdiObject* object = Find(table, bitmap);
    if (object == nullptr) return false;
    // Test and retain share one lock, so two DCs cannot both claim the bitmap.
    if (!object->stock && SelectionBook::HeldElsewhere(*object, owner)) return false;
    SelectionBook::Retain(*object, owner);
    return true;
}

int LiveObjectCount() {
    HandleTable& table = Table();
    std::lock_guard lock(table.mutex);
    int count = 0;
    for (const auto& [key, object] : table.objects) {
        if (!object->stock) ++count;
    }
    return count;
}

}  // namespace win
