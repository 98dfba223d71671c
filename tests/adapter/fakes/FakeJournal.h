#pragma once

#include <memory>
#include <string>
#include <vector>

namespace ov::adapter::fakes {

// What the fakes of one test did, in order, so a test can check the order of a chain of calls.
using FakeJournal = std::shared_ptr<std::vector<std::string>>;

inline FakeJournal MakeJournal() {
    return std::make_shared<std::vector<std::string>>();
}

inline void Note(const FakeJournal& journal, std::string entry) {
    if (journal != nullptr) {
        journal->push_back(std::move(entry));
    }
}

} // namespace ov::adapter::fakes
