/*
 * Keeps one reusable block with a count of its users. Scratch grows the block when needed and adds
 * a user; ScratchRelease removes one and, at zero, frees outgrown blocks but keeps the current one
 * for reuse.
 */
#include "foundation/scratch_block.h"

#include <cstdlib>
#include <vector>

#include "foundation/error_reporter.h"

namespace pw::foundation {

namespace {

struct ScratchState {
    void* block = nullptr;
    long size = 0;
    int users = 0;
    // Outgrown blocks that an outer user may still be working in.
    std::vector<void*> retired;

    ~ScratchState() {
        for (void* old : retired)
            std::free(old);
        std::free(block);
    }
};

ScratchState& State() {
    static ScratchState state;
    return state;
}

void FreeRetired(ScratchState& state) {
    for (void* block : state.retired)
        std::free(block);
    state.retired.clear();
}

void FreeAll(ScratchState& state) {
    FreeRetired(state);
    std::free(state.block);
    state.block = nullptr;
    state.size = 0;
    state.users = 0;
}

void Grow(ScratchState& state, long bytes) {
    // Asks for at least one byte, because malloc(0) may return null, which would look like a
    // failure.
    void* grown = std::malloc(static_cast<std::size_t>(bytes > 0 ? bytes : 1));
    if (grown == nullptr) OutOfMemory();
    if (state.users > 0 && state.block != nullptr) {
        // Outer users keep their old address; the contents are not copied to the new block.
        state.retired.push_back(state.block);
    } else {
        std::free(state.block);
    }
    state.block = grown;
    state.size = bytes;
}

}  // namespace

void* Scratch(long bytes) {
    ScratchState& state = State();
    if (bytes < 0) {
        FreeAll(state);
        return nullptr;
    }
    if (state.block == nullptr || bytes > state.size) Grow(state, bytes);
    // Counted after Grow, so that Grow sees only the outer users and frees an unheld block at
    // once.
    ++state.users;
    return state.block;
}

void ScratchRelease() {
    ScratchState& state = State();
    if (state.users == 0) return;
    if (--state.users == 0) FreeRetired(state);
}

long ScratchSize() {
    return State().size;
}

int ScratchUsers() {
    return State().users;
}

}  // namespace pw::foundation
