/*
 * Checks how a TriggeredAdapter turns the show and hide events of its view into triggers on the
 * trigger service. SetView subscribes to the events the view offers, an event then raises the
 * adapter's list of trigger types in order, and SetView with null or the adapter's end takes the
 * handlers off again. The service is found through the locator given at construction. A recording
 * service keeps the IDs, and draining it between steps stops one step's triggers from mixing with
 * the next.
 */
#include "adapter/trigger/TriggeredAdapter.h"
#include "businesslogic/trigger/ITriggerService.h"
#include "common/event/Event.h"
#include "common/locator/SimpleLocator.h"
#include "data/entity/IHideable.h"
#include "data/entity/IShowable.h"
#include "data/enums/TriggerType.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ov::adapter {
namespace {

using data::TriggerType;

class RecordingTriggerService : public businesslogic::ITriggerService {
public:
    int RegisterTrigger(const data::IOVTrigger&) override { return 0; }
    void UnregisterTrigger(const data::IOVTrigger&) override {}
    void RegisterTrigger(data::ITriggerListener*) override {}
    void UnregisterTrigger(data::ITriggerListener*) override {}
    // Keeps only the ID text, in the order of the calls, so one comparison covers which triggers
    // were raised, how often and in what order.
    void RaiseTrigger(const data::IOVTrigger& trigger) override {
        raised.push_back(trigger.TriggerID());
        EXPECT_FALSE(trigger.TriggerAction()) << "raised triggers carry no action";
    }
    std::shared_ptr<common::ILocator> GetLocator() const override { return nullptr; }
    void SetLocator(std::shared_ptr<common::ILocator>) override {}

    std::vector<std::string> raised;
};

// Has no show or hide events of its own, so the adapter can't rely on its view type for them. The
// virtual destructor makes the type polymorphic, which lets dynamic_cast reach the other
// interfaces of a concrete view.
class IWindowView {
public:
    virtual ~IWindowView() = default;
};

class WindowView : public IWindowView, public data::IShowable, public data::IHideable {
public:
    common::IEvent<>& OnShow() override { return _onShow; }
    // Raises the event on every call with no check of the current state, so two calls in a row
    // give two sets of triggers.
    void Show() override { _onShow.Invoke(); }
    common::IEvent<>& OnHide() override { return _onHide; }
    void Hide() override { _onHide.Invoke(); }
    bool IsHidden() const override { return false; }

private:
    common::Event<> _onShow;
    common::Event<> _onHide;
};

// A view that can only be shown.
class BannerView : public IWindowView, public data::IShowable {
public:
    common::IEvent<>& OnShow() override { return _onShow; }
    void Show() override { _onShow.Invoke(); }

private:
    common::Event<> _onShow;
};

// The using declaration in the public part makes SetView callable from the tests.
class PlainAdapter : public TriggeredAdapter<IWindowView> {
public:
    explicit PlainAdapter(std::shared_ptr<common::ILocator> locator) : TriggeredAdapter(std::move(locator)) {}
    using TriggeredAdapter::SetView;
};

// Extends both lists the way the shop presenter does: the base value first.
class ShopLikeAdapter : public PlainAdapter {
public:
    using PlainAdapter::PlainAdapter;

protected:
    std::vector<TriggerType> ShowTriggerTypes() const override {
        // Starting from the base list keeps the full-screen trigger and puts it first; a list
        // built from scratch would lose it.
        auto types = PlainAdapter::ShowTriggerTypes();
        types.push_back(TriggerType::ON_SHOW_SHOP);
        return types;
    }
    std::vector<TriggerType> HideTriggerTypes() const override {
        auto types = PlainAdapter::HideTriggerTypes();
        types.push_back(TriggerType::ON_CLOSE_SHOP);
        return types;
    }
};

class TriggeredAdapterTest : public ::testing::Test {
protected:
    void SetUp() override { locator->Add<businesslogic::ITriggerService>(bus); }

    std::vector<std::string> Drain() {
        std::vector<std::string> out;
        // Swapping empties the record as it is read, so each check sees just what was raised since
        // the one before.
        out.swap(bus->raised);
        return out;
    }

    std::shared_ptr<common::SimpleLocator> locator = std::make_shared<common::SimpleLocator>();
    std::shared_ptr<RecordingTriggerService> bus = std::make_shared<RecordingTriggerService>();
};

TEST_F(TriggeredAdapterTest, ShowAndHideOfTheViewRaiseTheFullScreenTriggers) {
    PlainAdapter adapter(locator);
    auto view = std::make_shared<WindowView>();
    adapter.SetView(view);
    EXPECT_EQ(adapter.View(), view);
    view->Show();
    EXPECT_EQ(Drain(), (std::vector<std::string>{"ON_SHOW_FULLSCREEN"}));
    view->Hide();
    EXPECT_EQ(Drain(), (std::vector<std::string>{"ON_CLOSE_FULLSCREEN"}));
}

TEST_F(TriggeredAdapterTest, ExtendedListsRaiseTheBaseTriggerFirst) {
    ShopLikeAdapter adapter(locator);
    auto view = std::make_shared<WindowView>();
    adapter.SetView(view);
    view->Show();
    EXPECT_EQ(Drain(), (std::vector<std::string>{"ON_SHOW_FULLSCREEN", "ON_SHOW_SHOP"}));
    view->Hide();
    EXPECT_EQ(Drain(), (std::vector<std::string>{"ON_CLOSE_FULLSCREEN", "ON_CLOSE_SHOP"}));
}

TEST_F(TriggeredAdapterTest, ViewOfferingOnlyOneEventGetsOnlyThatHandler) {
    PlainAdapter adapter(locator);
    auto view = std::make_shared<BannerView>();
    adapter.SetView(view);
    view->Show();
    EXPECT_EQ(Drain(), (std::vector<std::string>{"ON_SHOW_FULLSCREEN"}));
    // Clearing must also work for a view that has only one of the two handlers to take off.
    adapter.SetView(nullptr);
    view->Show();
    EXPECT_TRUE(Drain().empty());
}

TEST_F(TriggeredAdapterTest, ClearingTheViewUnsubscribesBothHandlers) {
    PlainAdapter adapter(locator);
    auto view = std::make_shared<WindowView>();
    adapter.SetView(view);
    adapter.SetView(nullptr);
    EXPECT_EQ(adapter.View(), nullptr);
    view->Show();
    view->Hide();
    EXPECT_TRUE(Drain().empty());
    // An empty record alone could also mean that handlers are still attached but quiet; the counts
    // show that they are gone.
    EXPECT_EQ(view->OnShow().Count(), 0u);
    EXPECT_EQ(view->OnHide().Count(), 0u);
}

TEST_F(TriggeredAdapterTest, ReplacingTheViewLeavesTheFirstOneSubscribed) {
    PlainAdapter adapter(locator);
    auto first = std::make_shared<WindowView>();
    auto second = std::make_shared<WindowView>();
    adapter.SetView(first);
    // Passing second directly keeps first attached, so both Show calls below raise. Code that
    // wants first silent has to clear the view with null in between.
    adapter.SetView(second);
    first->Show();
    second->Show();
    EXPECT_EQ(Drain(), (std::vector<std::string>{"ON_SHOW_FULLSCREEN", "ON_SHOW_FULLSCREEN"}));
}

TEST_F(TriggeredAdapterTest, ViewOutlivingItsAdapterRaisesNothing) {
    auto view = std::make_shared<WindowView>();
    {
        // The inner block destroys the adapter while view lives on. Its handlers must be gone by
        // then, or Show would call into a destroyed object.
        PlainAdapter adapter(locator);
        adapter.SetView(view);
    }
    view->Show();
    view->Hide();
    EXPECT_TRUE(Drain().empty());
}

TEST_F(TriggeredAdapterTest, WithoutATriggerServiceNothingIsRaised) {
    // The empty locator has no trigger service, and the adapter must take that quietly when the
    // event comes, without throwing out of Show.
    PlainAdapter adapter(std::make_shared<common::SimpleLocator>());
    auto view = std::make_shared<WindowView>();
    adapter.SetView(view);
    EXPECT_NO_THROW(view->Show());
    EXPECT_TRUE(Drain().empty());
}

} // namespace
} // namespace ov::adapter
