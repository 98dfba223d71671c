/*
 * Gives level tests control over when berry and bush views arrive. Berry requests go through a
 * queue that is emptied at once or, when deferred, on DeliverAll; the bush factory holds its
 * callback until Deliver. Released berry views and spawned effects are kept in lists and also
 * noted in the shared journal, so their order can be checked against other fakes.
 */
#pragma once

#include "adapter/level/IBerryViewFactory.h"
#include "adapter/level/IBushViewFactory.h"

#include "adapter/fakes/FakeJournal.h"
#include "adapter/fakes/FakeViews.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace ov::adapter::fakes {

// Makes a berry view at once, or, when deferred, when the test delivers it (a template still loading).
class FakeBerryViewFactory : public IBerryViewFactory {
public:
    explicit FakeBerryViewFactory(FakeJournal journal) : _journal(std::move(journal)) {}

    void CreateAsync(std::shared_ptr<data::IBerryEntity>,
                     common::Action<std::shared_ptr<IBerryView>> onViewCreated) override {
        ++requests;
        // Immediate requests pass through the queue too. If deferred is switched off while
        // requests wait, the next request delivers them all, oldest first.
        _pending.push_back(std::move(onViewCreated));
        if (!deferred) {
            DeliverAll();
        }
    }
    void ReleaseView(std::shared_ptr<IBerryView> view) override {
        // The list keeps the view alive, so a test can still inspect it after release.
        released.push_back(std::move(view));
        Note(_journal, "view.release");
    }
    void SpawnFX(std::shared_ptr<IBerryView> berryView,
                 std::shared_ptr<data::IBerryStateEntity> berryState) override {
        effects.push_back(std::move(berryView));
        Note(_journal, "fx:" + StateName(berryState));
    }
    std::shared_ptr<data::IHaveIcon> GetCoreIcon(std::shared_ptr<data::IBerryEntity>) override {
        return nullptr;
    }

    void DeliverAll() {
        // The queue is moved out first because a callback may request another view, which would
        // change the vector during the loop. Such a request lands in the emptied queue.
        auto pending = std::move(_pending);
        _pending.clear();
        for (const auto& onViewCreated : pending) {
            auto view = std::make_shared<FakeBerryView>(_journal);
            created.push_back(view);
            onViewCreated(view);
        }
    }
    std::size_t Pending() const { return _pending.size(); }

    bool deferred = false;
    int requests = 0;
    std::vector<std::shared_ptr<FakeBerryView>> created;
    std::vector<std::shared_ptr<IBerryView>> released;
    std::vector<std::shared_ptr<IBerryView>> effects;

private:
    FakeJournal _journal;
    std::vector<common::Action<std::shared_ptr<IBerryView>>> _pending;
};

// Keeps the request until the test delivers a bush view, as the asset loader completes on a later frame.
class FakeBushViewFactory : public IBushViewFactory {
public:
    // Only the latest request is kept; a second one replaces both the entity and the callback.
    void CreateAsync(std::shared_ptr<data::IBushEntity> data,
                     common::Action<std::shared_ptr<IBushView>> onViewCreated) override {
        requestedFor = std::move(data);
        _onViewCreated = std::move(onViewCreated);
    }
    void CreateBushPartAsyncErased(std::shared_ptr<PartHolder>, std::type_index,
                                   common::Action<std::shared_ptr<void>>) override {}

    void Deliver(const std::shared_ptr<IBushView>& view) {
        // Does nothing before a request. The callback is kept afterwards, so each further call
        // delivers again.
        if (_onViewCreated) {
            _onViewCreated(view);
        }
    }

    std::shared_ptr<data::IBushEntity> requestedFor;

private:
    common::Action<std::shared_ptr<IBushView>> _onViewCreated;
};

} // namespace ov::adapter::fakes
