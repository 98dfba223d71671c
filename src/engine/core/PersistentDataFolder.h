#pragma once

namespace engine {

// A browser keeps the data folder in memory and copies it to the page's persistent storage (IndexedDB) only
// when asked; this asks, once a write is complete. On the desktop the written file is already on disk.
void PersistDataFolder();

} // namespace engine
