// The process's memory, as the system sees it.
#pragma once

namespace platform {

/// Hands back to the system the pages that the game has freed but the allocator still keeps. A scene that goes leaves
/// many of them among the blocks still in use, which would otherwise stay with the process until it ends.
void ReleaseFreedMemory();

}  // namespace platform
