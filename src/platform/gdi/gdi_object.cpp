#include "platform/gdi/gdi_object.h"

#include <mutex>
#include <unordered_map>

namespace win {

namespace {

// Handles are small even numbers cast to pointers, never memory addresses,
// so a stale handle is looked up and refused instead of dereferenced.
struct HandleTable {
    std::mutex mutex;
    std::unordered_map<std::uintptr_t, std::unique_ptr<GdiObject>> objects;
    std::uintptr_t next = 0x10000;
};

HandleTable& Table() {
    static HandleTable* table = new HandleTable;  // outlives every static user
    return *table;
}

}  // namespace

HGDIOBJ RegisterObject(std::unique_ptr<GdiObject> object) {
    HandleTable& table = Table();
    std::lock_guard lock(table.mutex);
    const std::uintptr_t key = table.next;
    table.next += 4;
    table.objects.emplace(key, std::move(object));
    return reinterpret_cast<HGDIOBJ>(key);
}

GdiObject* LookupObject(HGDIOBJ handle) {
    if (handle == nullptr) return nullptr;
    HandleTable& table = Table();
    std::lock_guard lock(table.mutex);
    auto it = table.objects.find(reinterpret_cast<std::uintptr_t>(handle));
    return it == table.objects.end() ? nullptr : it->second.get();
}

bool UnregisterObject(HGDIOBJ handle) {
    std::unique_ptr<GdiObject> doomed;
    HandleTable& table = Table();
    {
        std::lock_guard lock(table.mutex);
        auto it = table.objects.find(reinterpret_cast<std::uintptr_t>(handle));
        if (it == table.objects.end()) return false;
        doomed = std::move(it->second);
        table.objects.erase(it);
    }
    return true;  // destroyed here, outside the lock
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
