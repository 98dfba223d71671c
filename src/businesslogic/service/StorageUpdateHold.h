#pragma once

#include "businesslogic/service/IStorageService.h"

namespace ov::businesslogic {

// Holds the storage's announcements for a scope, so an operation of several changes (a purchase, cooking)
// reaches the save as a whole: a kill between two of its changes then finds the save of before or after it.
class StorageUpdateHold {
public:
    explicit StorageUpdateHold(IStorageService& storage) : _storage(storage) { _storage.HoldUpdates(); }
    ~StorageUpdateHold() { _storage.ReleaseUpdates(); }
    StorageUpdateHold(const StorageUpdateHold&) = delete;
    StorageUpdateHold& operator=(const StorageUpdateHold&) = delete;

private:
    IStorageService& _storage;
};

} // namespace ov::businesslogic
