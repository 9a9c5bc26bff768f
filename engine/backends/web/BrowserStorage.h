#pragma once

#include <string>

namespace engine::backends {

// The saved files in the browser: a folder in memory, filled from IndexedDB at the start and
// copied back whole after each change and when the page is hidden. Each copy is one IndexedDB
// transaction, so a tab closed during it leaves the last complete copy. A copy asked for while
// one runs follows it. When IndexedDB cannot be opened or a copy fails, the game goes on in
// memory, the page says once that progress will not be kept, and the next copy that succeeds
// writes every file again.
namespace browser_storage {

// Mounts `folder` (absolute, no trailing '/') on IndexedDB and reads what was saved into it;
// `ready` runs once that is done or has failed, from the browser's event loop.
void open(const std::string& folder, void (*ready)());
// Copies the folder out to IndexedDB now, or after the copy under way.
void save();

} // namespace browser_storage

} // namespace engine::backends
