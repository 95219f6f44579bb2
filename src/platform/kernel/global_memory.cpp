/*
 * Keeps global memory blocks in one table from handle to block, and works out memory figures from
 * /proc/meminfo. GlobalAlloc enters a block, WithBlock looks it up for locking, unlocking and
 * sizing, and GlobalFree erases it, which releases the memory. One mutex guards the table and the
 * lock counts, but not the bytes in a block, which callers reach through the pointer from
 * GlobalLock.
 */
#include "platform/kernel/global_memory.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>

#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"

namespace win {
namespace {

// Owns the memory and, for a moveable block, the token. Moving a Block into the table leaves both
// heap addresses unchanged, so handles and pointers taken earlier stay valid.
struct Block {
    std::unique_ptr<BYTE[]> data;
    std::unique_ptr<BYTE> token;  // the handle of a moveable block
    SIZE_T size = 0;
    UINT locks = 0;
};

struct Blocks {
    std::mutex lock;
    std::map<HGLOBAL, Block> by_handle;
};

// The table is never destroyed, so it can still be used by static destructors and by threads
// running while the program exits.
Blocks& AllBlocks() {
    static auto* blocks = new Blocks;
    return *blocks;
}

// Answers use(block) for the block behind a handle, with the table locked;
// for an unknown handle sets ERROR_INVALID_HANDLE and answers `failure`.
template <typename Result, typename Use>
Result WithBlock(HGLOBAL handle, Result failure, Use use) {
    Blocks& blocks = AllBlocks();
    std::lock_guard<std::mutex> guard(blocks.lock);
    auto found = blocks.by_handle.find(handle);
    if (found == blocks.by_handle.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return failure;
    }
    // Runs with the mutex held, and that mutex is not recursive: a callback that called
    // GlobalAlloc, GlobalFree or WithBlock would deadlock.
    return use(found->second);
}

constexpr SIZE_T kCap32 = 0xFFFFFFFFu;
constexpr SIZE_T kAddressSpace32 = 0x7FFE0000u;

// The named /proc/meminfo fields in bytes.
std::map<std::string, SIZE_T> MemInfo() {
    std::map<std::string, SIZE_T> fields;
    std::ifstream in("/proc/meminfo");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string name;
        unsigned long long kilobytes = 0;
        // A line such as "MemTotal: 2048 kB" is stored as MemTotal = 2097152. Lines without a
        // number in second place are skipped, and the map stays empty if the file cannot be
        // opened.
        if (words >> name >> kilobytes && !name.empty() && name.back() == ':')
            fields[name.substr(0, name.size() - 1)] = static_cast<SIZE_T>(kilobytes) * 1024;
    }
    return fields;
}

}  // namespace

HGLOBAL GlobalAlloc(UINT uFlags, SIZE_T dwBytes) {
    Block block;
    // At least one byte is allocated so that an empty block has an address of its own to serve as
    // handle; its size is still recorded as 0. The nothrow form makes a shortage come back as null
    // instead of an exception.
    block.data.reset(new (std::nothrow) BYTE[std::max<SIZE_T>(dwBytes, 1)]);
    if (block.data == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if (uFlags & GMEM_ZEROINIT) std::memset(block.data.get(), 0, std::max<SIZE_T>(dwBytes, 1));
    block.size = dwBytes;
    // Taken before the block is moved into the table, after which block.data is empty. Live
    // allocations have distinct addresses, so two blocks cannot share a key.
    HGLOBAL handle = reinterpret_cast<HGLOBAL>(block.data.get());
    if (uFlags & GMEM_MOVEABLE) {
        block.token = std::make_unique<BYTE>(0);
        handle = reinterpret_cast<HGLOBAL>(block.token.get());
    }
    Blocks& blocks = AllBlocks();
    std::lock_guard<std::mutex> guard(blocks.lock);
    blocks.by_handle[handle] = std::move(block);
    return handle;
}

HGLOBAL GlobalFree(HGLOBAL hMem) {
    Blocks& blocks = AllBlocks();
    std::lock_guard<std::mutex> guard(blocks.lock);
    // The lock count is not consulted: a locked block goes too, and pointers to it become invalid.
    if (blocks.by_handle.erase(hMem) == 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return hMem;
    }
    return nullptr;
}

LPVOID GlobalLock(HGLOBAL hMem) {
    return WithBlock<LPVOID>(hMem, nullptr, [](Block& block) -> LPVOID {
        ++block.locks;
        return block.data.get();
    });
}

BOOL GlobalUnlock(HGLOBAL hMem) {
    return WithBlock<BOOL>(hMem, FALSE, [](Block& block) -> BOOL {
        // The count is unsigned, so an extra unlock must stop at 0 instead of wrapping to a huge
        // number.
        if (block.locks > 0) --block.locks;
        // Lets a caller tell the two FALSE answers apart: NO_ERROR after the last unlock,
        // ERROR_INVALID_HANDLE for an unknown handle.
        SetLastError(NO_ERROR);
        return block.locks > 0 ? TRUE : FALSE;
    });
}

SIZE_T GlobalSize(HGLOBAL hMem) {
    return WithBlock<SIZE_T>(hMem, 0, [](Block& block) { return block.size; });
}

void GlobalMemoryStatus(LPMEMORYSTATUS lpBuffer) {
    if (lpBuffer == nullptr) return;
    auto info = MemInfo();
    SIZE_T total = info["MemTotal"];
    // Kernels that do not report MemAvailable fall back to MemFree. A field that is absent
    // altogether reads as 0 through operator[].
    SIZE_T available = info.count("MemAvailable") ? info["MemAvailable"] : info["MemFree"];
    SIZE_T swap_total = info["SwapTotal"];
    SIZE_T swap_free = info["SwapFree"];
    lpBuffer->dwLength = sizeof(MEMORYSTATUS);
    // With 16 GiB in total and 4 GiB available the load is 100 - 25 = 75. Limiting available to
    // total keeps the unsigned subtraction from going below 0.
    lpBuffer->dwMemoryLoad =
        total == 0 ? 0 : static_cast<DWORD>(100 - std::min<SIZE_T>(available, total) * 100 / total);
    lpBuffer->dwTotalPhys = std::min(total, kCap32);
    lpBuffer->dwAvailPhys = std::min(available, kCap32);
    lpBuffer->dwTotalPageFile = std::min(total + swap_total, kCap32);
    lpBuffer->dwAvailPageFile = std::min(available + swap_free, kCap32);
    lpBuffer->dwTotalVirtual = kAddressSpace32;
    lpBuffer->dwAvailVirtual = std::min(available + swap_free, kAddressSpace32);
}

}  // namespace win
