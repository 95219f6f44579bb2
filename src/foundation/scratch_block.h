// The scratch block: one process-wide block for moving data, grown to the
// largest size ever asked for. Users bracket their use with Scratch and
// ScratchRelease; uses nest. A block that has to grow while an outer user
// still holds it is kept alive until the outermost user releases, so no
// user's address goes stale. User-interface thread only.
#pragma once

namespace pw::foundation {

// The address of a scratch block of at least that many bytes (counts one
// use). A negative size frees the block instead (at shutdown) and answers null.
void* Scratch(long bytes);

// Ends one use.
void ScratchRelease();

// The current size of the block, and the number of users holding it.
long ScratchSize();
int ScratchUsers();

}  // namespace pw::foundation
