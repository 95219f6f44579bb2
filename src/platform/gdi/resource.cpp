/*
 * Serves the Win32 resource calls from one in-memory table. RegisterResource fills it,
 * FindResourceA turns a type and name into an entry whose address is the handle, and LoadResource
 * and SizeofResource check that handle against the table before they read the entry. The module
 * argument selects nothing, so all modules share the same entries. The table keeps pointers to the
 * registered data, not copies, so the data must outlive its use.
 */
#include "platform/gdi/resource.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/gdi/resource_dib.h"
#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"

namespace win {

namespace {

constexpr DWORD kErrorResourceTypeNotFound = 1813;
constexpr DWORD kErrorResourceNameNotFound = 1814;

// A resource name or type: an integer id or an upper-cased string.
struct ResourceKey {
    bool is_id = false;
    WORD id = 0;
    std::string text;

    static ResourceKey From(LPCSTR p) {
        ResourceKey key;
        // Has to come first: an integer id is carried in the pointer value itself and must not be
        // dereferenced.
        if (IS_INTRESOURCE(p)) {
            key.is_id = true;
            key.id = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(p));
            return key;
        }
        // "#101" becomes id 101 and equals the integer form. "#12ab" fails the end test and
        // "#70000" the range test, so both stay text.
        if (p[0] == '#' && p[1] != '\0') {
            char* end = nullptr;
            unsigned long v = std::strtoul(p + 1, &end, 10);
            if (*end == '\0' && v <= 0xFFFF) {
                key.is_id = true;
                key.id = static_cast<WORD>(v);
                return key;
            }
        }
        for (const char* c = p; *c; ++c) {
            // Upper-casing both registered and requested names makes the lookup ignore case. The
            // unsigned char cast is needed because toupper is undefined for negative values.
            key.text += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
        }
        return key;
    }

    bool operator==(const ResourceKey& o) const {
        return is_id == o.is_id && (is_id ? id == o.id : text == o.text);
    }
};

// Deriving from HRSRC__ lets FindResourceA return an entry pointer as the handle without a cast.
struct ResourceEntry : HRSRC__ {
    ResourceKey type;
    ResourceKey name;
    const void* data = nullptr;
    DWORD size = 0;
};

class ResourceTable {
  public:
    static ResourceTable& Instance() {
        static ResourceTable table;
        return table;
    }

    void Add(ResourceKey type, ResourceKey name, const void* data, DWORD size) {
        std::lock_guard<std::mutex> guard(lock_);
        // Registering the same type and name again updates the entry in place, so handles already
        // given out stay valid and refer to the new data.
        for (auto& e : entries_) {
            if (e->type == type && e->name == name) {
                e->data = data;
                e->size = size;
                return;
            }
        }
        auto entry = std::make_unique<ResourceEntry>();
        entry->type = std::move(type);
        entry->name = std::move(name);
        entry->data = data;
        entry->size = size;
        entries_.push_back(std::move(entry));
    }

    // Entries live until ClearResources, so their addresses serve as handles.
    ResourceEntry* Find(const ResourceKey& type, const ResourceKey& name, bool* type_known) {
        std::lock_guard<std::mutex> guard(lock_);
        *type_known = false;
        for (auto& e : entries_) {
            // Records whether the type exists at all, which lets FindResourceA tell a missing name
            // from a missing type.
            if (!(e->type == type)) continue;
            *type_known = true;
            if (e->name == name) return e.get();
        }
        return nullptr;
    }

    // The entry behind a handle, or null for an unknown handle.
    ResourceEntry* EntryFor(HRSRC handle) {
        std::lock_guard<std::mutex> guard(lock_);
        for (auto& e : entries_) {
            // The handle is compared and not dereferenced, so an arbitrary value simply fails to
            // match.
            if (static_cast<HRSRC>(e.get()) == handle) return e.get();
        }
        return nullptr;
    }

    void Clear() {
        std::lock_guard<std::mutex> guard(lock_);
        // Destroys the entries, so handles obtained earlier must not be used afterwards. The
        // registered data itself is left alone.
        entries_.clear();
    }

  private:
    std::mutex lock_;
    std::vector<std::unique_ptr<ResourceEntry>> entries_;
};

ResourceEntry* EntryOf(HRSRC resource) {
    return resource ? ResourceTable::Instance().EntryFor(resource) : nullptr;
}

}  // namespace

BOOL RegisterResource(LPCSTR type, LPCSTR name, const void* data, DWORD size) {
    if (!type || !name || !data) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    ResourceTable::Instance().Add(ResourceKey::From(type), ResourceKey::From(name), data, size);
    return TRUE;
}

void ClearResources() {
    ResourceTable::Instance().Clear();
}

HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type) {
    (void)module;
    if (!name || !type) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    bool type_known = false;
    ResourceEntry* entry = ResourceTable::Instance().Find(ResourceKey::From(type),
                                                          ResourceKey::From(name), &type_known);
    if (!entry) {
        SetLastError(type_known ? kErrorResourceNameNotFound : kErrorResourceTypeNotFound);
        return nullptr;
    }
    return entry;
}

HANDLE LoadResource(HMODULE module, HRSRC resource) {
    (void)module;
    ResourceEntry* entry = EntryOf(resource);
    if (!entry) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // The returned handle is the data pointer itself, which is why LockResource can give back its
    // argument. The data was registered as const, so callers should not write through it.
    return static_cast<HANDLE>(const_cast<void*>(entry->data));
}

LPVOID LockResource(HANDLE data) {
    return data;
}

DWORD SizeofResource(HMODULE module, HRSRC resource) {
    (void)module;
    ResourceEntry* entry = EntryOf(resource);
    if (!entry) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return entry->size;
}

BOOL FreeResource(HANDLE data) {
    (void)data;
    return FALSE;  // nothing to free; FALSE is the documented success
}

HBITMAP LoadBitmapA(HMODULE module, LPCSTR name) {
    HRSRC found = FindResourceA(module, name, RT_BITMAP);
    // FindResourceA has already set the last error.
    if (!found) return nullptr;
    ResourceEntry* entry = EntryOf(found);
    return BitmapFromPackedDib(entry->data, entry->size);
}

}  // namespace win
