/*
 * Keeps a registry in one file beside win.ini. A call takes RegistryLock(), turns its handle and
 * subkey into a full path with ResolvePath, loads a RegistryStore and, after a change, saves it
 * before answering; no store outlives its call. An open handle is an OpenKey that holds just a
 * path, and OpenKeys() lists the live ones, while the predefined roots are recognised by value.
 * Errors are returned as the status, not left in the last error.
 */
#include "platform/kernel/registry.h"

#include <sys/stat.h>

#include <cstring>
#include <mutex>
#include <set>
#include <string>

#include "platform/kernel/error_codes.h"
#include "platform/kernel/profile.h"
#include "platform/kernel/registry_store.h"

namespace win {
namespace {

// Derives from the type behind HKEY so that its address can serve as the handle and be cast back.
struct OpenKey : HKEY__ {
    std::string path;
};

std::mutex& RegistryLock() {
    // Never freed, so calls made while static objects are destroyed still find it.
    static auto* lock = new std::mutex;
    return *lock;
}

// Read and changed with RegistryLock() held. A handle is looked up here before it is dereferenced,
// so a closed or invented one is refused by its value alone.
std::set<HKEY>& OpenKeys() {
    static auto* keys = new std::set<HKEY>;
    return *keys;
}

// The name doubles as the first part of every path under that root; null means the handle is not
// predefined.
const char* RootName(HKEY key) {
    if (key == HKEY_CLASSES_ROOT) return "HKEY_CLASSES_ROOT";
    if (key == HKEY_CURRENT_USER) return "HKEY_CURRENT_USER";
    if (key == HKEY_LOCAL_MACHINE) return "HKEY_LOCAL_MACHINE";
    return nullptr;
}

bool IsPredefined(HKEY key) {
    return RootName(key) != nullptr;
}

// The full path of the key a handle names, or false for an unknown handle.
bool KeyPath(HKEY key, std::string& path) {
    if (const char* root = RootName(key)) {
        path = root;
        return true;
    }
    // The membership test must come before the cast below, which would otherwise follow a stale
    // pointer.
    if (OpenKeys().count(key) == 0) return false;
    path = static_cast<OpenKey*>(key)->path;
    return true;
}

// Appends a relative subkey path, refusing names the file cannot hold.
bool Descend(std::string& path, LPCSTR subkey) {
    // No subkey means the key of the handle itself, so the path stays as it is.
    if (subkey == nullptr || *subkey == '\0') return true;
    std::string relative = subkey;
    if (!RegistryStore::IsValidName(relative) || relative.front() == '\\') return false;
    // "Software\App\" is stored as "Software\App", so both spellings name one key. A leading
    // backslash was refused above, so this cannot use up the whole text.
    while (!relative.empty() && relative.back() == '\\')
        relative.pop_back();
    // A doubled backslash would stand for a key without a name.
    if (relative.find("\\\\") != std::string::npos) return false;
    path += "\\" + relative;
    return true;
}

// Needs RegistryLock() held, since KeyPath reads OpenKeys(). The path is meant for use only after
// ERROR_SUCCESS.
LSTATUS ResolvePath(HKEY key, LPCSTR subkey, std::string& path) {
    if (!KeyPath(key, path)) return static_cast<LSTATUS>(ERROR_INVALID_HANDLE);
    if (!Descend(path, subkey)) return static_cast<LSTATUS>(ERROR_BADKEY);
    return static_cast<LSTATUS>(ERROR_SUCCESS);
}

// Loaded anew for each call, so a call works on what the last save left.
RegistryStore LoadedStore() {
    RegistryStore store;
    store.Load(RegistryFilePath());
    return store;
}

bool SaveStore(const RegistryStore& store) {
    std::string file = RegistryFilePath();
    std::string folder = file.substr(0, file.rfind('/'));
    // Make the folders on the way (the config folder may not exist yet).
    for (size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1))
        mkdir(folder.substr(0, slash).c_str(), 0700);
    // The loop stops at the last slash, so the folder itself is made here. For
    // /home/u/.config/piecewrangler it tries /home, /home/u and /home/u/.config. The mkdir results
    // are ignored because the folders usually exist already; the outcome of Save decides.
    mkdir(folder.c_str(), 0700);
    return store.Save(file);
}

bool KeyExists(const RegistryStore& store, HKEY hKey, const std::string& path) {
    // A root counts as existing even when the store has no entry for it; a path below a root must
    // be in the store.
    return store.HasKey(path) || (IsPredefined(hKey) && path == RootName(hKey));
}

// Needs RegistryLock() held. Each call makes a separate handle, even for the same path, and it
// lives until RegCloseKey.
HKEY NewHandle(const std::string& path) {
    auto* key = new OpenKey;
    key->path = path;
    OpenKeys().insert(key);
    return key;
}

// Common body of the open and create calls; create decides whether a missing key is an error or
// gets made.
LSTATUS OpenPath(HKEY hKey, LPCSTR lpSubKey, PHKEY phkResult, bool create, LPDWORD disposition) {
    if (phkResult == nullptr) return static_cast<LSTATUS>(ERROR_INVALID_PARAMETER);
    std::lock_guard<std::mutex> guard(RegistryLock());
    std::string path;
    if (LSTATUS status = ResolvePath(hKey, lpSubKey, path); status != ERROR_SUCCESS) return status;
    // Opening a root by itself gives back the root handle without reading the file; RegCloseKey
    // accepts that handle and does nothing.
    if ((lpSubKey == nullptr || *lpSubKey == '\0') && IsPredefined(hKey) && !create) {
        *phkResult = hKey;
        return static_cast<LSTATUS>(ERROR_SUCCESS);
    }
    RegistryStore store = LoadedStore();
    bool exists = KeyExists(store, hKey, path);
    if (!exists && !create) return static_cast<LSTATUS>(ERROR_FILE_NOT_FOUND);
    if (!exists) {
        store.CreateKey(path);
        // Saved before a handle is made, so a failed write leaves neither a handle nor a result
        // behind.
        if (!SaveStore(store)) return static_cast<LSTATUS>(ERROR_ACCESS_DENIED);
    }
    if (disposition != nullptr)
        *disposition = exists ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
    *phkResult = NewHandle(path);
    return static_cast<LSTATUS>(ERROR_SUCCESS);
}

// Copies data into a caller's buffer by the query rules.
LSTATUS CopyOut(const std::vector<BYTE>& data, LPBYTE buffer, LPDWORD size) {
    if (size == nullptr)
        return buffer == nullptr ? static_cast<LSTATUS>(ERROR_SUCCESS)
                                 : static_cast<LSTATUS>(ERROR_INVALID_PARAMETER);
    // The room must be read before the size needed overwrites it. With 10 bytes of data and room
    // for 4, the caller gets ERROR_MORE_DATA, the size 10 and an untouched buffer; a null buffer
    // just asks for the size.
    DWORD room = *size;
    *size = static_cast<DWORD>(data.size());
    if (buffer == nullptr) return static_cast<LSTATUS>(ERROR_SUCCESS);
    if (room < data.size()) return ERROR_MORE_DATA;
    if (!data.empty()) std::memcpy(buffer, data.data(), data.size());
    return static_cast<LSTATUS>(ERROR_SUCCESS);
}

// The terminator is part of the data: "ab" becomes 3 bytes.
std::vector<BYTE> TextData(LPCSTR text) {
    std::vector<BYTE> data(text, text + std::strlen(text));
    data.push_back(0);
    return data;
}

LSTATUS WriteValue(HKEY hKey, LPCSTR subkey, RegistryValue value) {
    std::lock_guard<std::mutex> guard(RegistryLock());
    std::string path;
    if (LSTATUS status = ResolvePath(hKey, subkey, path); status != ERROR_SUCCESS) return status;
    if (!RegistryStore::IsValidName(value.name))
        return static_cast<LSTATUS>(ERROR_INVALID_PARAMETER);
    RegistryStore store = LoadedStore();
    bool has_subkey = subkey != nullptr && *subkey != '\0';
    // The key of an open handle may have been deleted through another handle, and writing must not
    // bring it back. With a subkey this test is skipped.
    if (!has_subkey && !KeyExists(store, hKey, path))
        return static_cast<LSTATUS>(ERROR_FILE_NOT_FOUND);
    store.SetValue(path, std::move(value));
    return SaveStore(store) ? static_cast<LSTATUS>(ERROR_SUCCESS)
                            : static_cast<LSTATUS>(ERROR_ACCESS_DENIED);
}

}  // namespace

std::string RegistryFilePath() {
    std::string ini = ProfileFilePath(nullptr);
    // The + 1 keeps the slash, so only the file name is exchanged. The path for null has a folder,
    // so a slash is found.
    return ini.substr(0, ini.rfind('/') + 1) + "registry.txt";
}

LSTATUS RegOpenKeyA(HKEY hKey, LPCSTR lpSubKey, PHKEY phkResult) {
    return OpenPath(hKey, lpSubKey, phkResult, false, nullptr);
}

// The options and the access rights are ignored, which makes this the same as RegOpenKeyA.
LSTATUS RegOpenKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD, REGSAM, PHKEY phkResult) {
    return OpenPath(hKey, lpSubKey, phkResult, false, nullptr);
}

LSTATUS RegCreateKeyA(HKEY hKey, LPCSTR lpSubKey, PHKEY phkResult) {
    return OpenPath(hKey, lpSubKey, phkResult, true, nullptr);
}

// Of the additional arguments only the disposition is used; it tells whether the key was made or
// already there.
LSTATUS RegCreateKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD, LPSTR, DWORD, REGSAM, LPVOID,
                        PHKEY phkResult, LPDWORD lpdwDisposition) {
    return OpenPath(hKey, lpSubKey, phkResult, true, lpdwDisposition);
}

LSTATUS RegCloseKey(HKEY hKey) {
    if (IsPredefined(hKey)) return static_cast<LSTATUS>(ERROR_SUCCESS);
    std::lock_guard<std::mutex> guard(RegistryLock());
    // Removing the handle from the set before the delete makes a second close fail with an error
    // instead of freeing it twice.
    if (OpenKeys().erase(hKey) == 0) return static_cast<LSTATUS>(ERROR_INVALID_HANDLE);
    delete static_cast<OpenKey*>(hKey);
    return static_cast<LSTATUS>(ERROR_SUCCESS);
}

LSTATUS RegDeleteKeyA(HKEY hKey, LPCSTR lpSubKey) {
    // Refused so that a call cannot delete the very key its handle names.
    if (lpSubKey == nullptr || *lpSubKey == '\0') return static_cast<LSTATUS>(ERROR_BADKEY);
    std::lock_guard<std::mutex> guard(RegistryLock());
    std::string path;
    if (LSTATUS status = ResolvePath(hKey, lpSubKey, path); status != ERROR_SUCCESS) return status;
    RegistryStore store = LoadedStore();
    if (!store.HasKey(path)) return static_cast<LSTATUS>(ERROR_FILE_NOT_FOUND);
    // Subkeys are not deleted along with their parent; the caller has to remove them first, from
    // the innermost outwards.
    if (store.HasSubkeys(path)) return static_cast<LSTATUS>(ERROR_ACCESS_DENIED);
    store.DeleteKey(path);
    return SaveStore(store) ? static_cast<LSTATUS>(ERROR_SUCCESS)
                            : static_cast<LSTATUS>(ERROR_ACCESS_DENIED);
}

LSTATUS RegDeleteValueA(HKEY hKey, LPCSTR lpValueName) {
    std::lock_guard<std::mutex> guard(RegistryLock());
    std::string path;
    if (LSTATUS status = ResolvePath(hKey, nullptr, path); status != ERROR_SUCCESS) return status;
    RegistryStore store = LoadedStore();
    // When nothing was deleted the file is not written.
    if (!store.DeleteValue(path, lpValueName != nullptr ? lpValueName : ""))
        return static_cast<LSTATUS>(ERROR_FILE_NOT_FOUND);
    return SaveStore(store) ? static_cast<LSTATUS>(ERROR_SUCCESS)
                            : static_cast<LSTATUS>(ERROR_ACCESS_DENIED);
}

LSTATUS RegQueryValueA(HKEY hKey, LPCSTR lpSubKey, LPSTR lpData, PLONG lpcbData) {
    std::lock_guard<std::mutex> guard(RegistryLock());
    std::string path;
    if (LSTATUS status = ResolvePath(hKey, lpSubKey, path); status != ERROR_SUCCESS) return status;
    RegistryStore store = LoadedStore();
    if (!KeyExists(store, hKey, path)) return static_cast<LSTATUS>(ERROR_FILE_NOT_FOUND);
    // Points into store, which therefore has to stay alive until the data is copied.
    const RegistryValue* value = store.FindValue(path, "");
    if (value != nullptr && value->type != REG_SZ && value->type != REG_EXPAND_SZ)
        return static_cast<LSTATUS>(ERROR_INVALID_DATA);
    // An existing key without this value reads as an empty text of one zero byte, not as an error.
    std::vector<BYTE> data = value != nullptr ? value->data : std::vector<BYTE>{0};
    // RegSetValueExA stores bytes as given, perhaps without a terminator; 3 bytes "abc" are
    // answered as 4.
    if (data.empty() || data.back() != 0) data.push_back(0);
    DWORD size = lpcbData != nullptr ? static_cast<DWORD>(*lpcbData) : 0;
    LSTATUS status = CopyOut(data, reinterpret_cast<LPBYTE>(lpData), lpcbData ? &size : nullptr);
    // Written back on ERROR_MORE_DATA too, so that the caller learns the size to provide.
    if (lpcbData != nullptr) *lpcbData = static_cast<LONG>(size);
    return status;
}

// The length argument is ignored; TextData measures the text up to its terminator.
LSTATUS RegSetValueA(HKEY hKey, LPCSTR lpSubKey, DWORD dwType, LPCSTR lpData, DWORD) {
    if (dwType != REG_SZ || lpData == nullptr) return static_cast<LSTATUS>(ERROR_INVALID_PARAMETER);
    RegistryValue value;
    value.type = REG_SZ;
    value.data = TextData(lpData);
    return WriteValue(hKey, lpSubKey, std::move(value));
}

LSTATUS RegQueryValueExA(HKEY hKey, LPCSTR lpValueName, LPDWORD, LPDWORD lpType, LPBYTE lpData,
                         LPDWORD lpcbData) {
    std::lock_guard<std::mutex> guard(RegistryLock());
    std::string path;
    if (LSTATUS status = ResolvePath(hKey, nullptr, path); status != ERROR_SUCCESS) return status;
    RegistryStore store = LoadedStore();
    const RegistryValue* value = store.FindValue(path, lpValueName != nullptr ? lpValueName : "");
    if (value == nullptr) return static_cast<LSTATUS>(ERROR_FILE_NOT_FOUND);
    // Set before the copy, so the type is known even when the buffer is too small.
    if (lpType != nullptr) *lpType = value->type;
    // Hands out the stored bytes as they are; unlike RegQueryValueA it adds no terminator.
    return CopyOut(value->data, lpData, lpcbData);
}

LSTATUS RegSetValueExA(HKEY hKey, LPCSTR lpValueName, DWORD, DWORD dwType, const BYTE* lpData,
                       DWORD cbData) {
    // A null pointer is accepted with a size of 0 only, which stores a value without data.
    if (lpData == nullptr && cbData != 0) return static_cast<LSTATUS>(ERROR_INVALID_PARAMETER);
    RegistryValue value;
    value.name = lpValueName != nullptr ? lpValueName : "";
    value.type = dwType;
    if (cbData != 0) value.data.assign(lpData, lpData + cbData);
    return WriteValue(hKey, nullptr, std::move(value));
}

}  // namespace win
