/*
 * Drives TimerAdapter with a hand-stepped garden clock and checks what its countdown writes to the
 * view. StartTimer takes the stored end from the model and leaves the remaining seconds there as
 * the diff; later ticks turn that end into a text of minutes and seconds, or nullopt once it has
 * passed. The end itself stays fixed, so the text follows the clock. Each case calls StartTimer
 * before waiting, and Destroy stops the writes.
 */
#include "adapter/timer/TimerAdapter.h"

#include "adapter/garden/GardenFakes.h"

#include <gtest/gtest.h>

namespace ov::adapter {
namespace {

class FakeTimerModel : public ITimerModel {
public:
    common::DateTime RestoringTime() const override { return moment; }
    double RestoringTimeDiff() const override { return diff; }
    void SetRestoringTimeDiff(double value) override { diff = value; }
    common::IEvent<double>& OnUpdateRestoringTime() override { return onUpdate; }
    // Both values are stored before the event goes out, so a handler that reads the model back
    // sees the new end and not the old one.
    void UpdateRestoringTime(common::DateTime newRestoringTime, double value) override {
        moment = newRestoringTime;
        diff = value;
        onUpdate.Invoke(value);
    }
    common::IEvent<>& OnRestoreTimer() override { return onRestore; }
    void RestoreTimer() override { onRestore.Invoke(); }

    common::DateTime moment;
    double diff = 0.0;
    common::Event<double> onUpdate;
    common::Event<> onRestore;
};

class FakeTimerView : public ITimerView {
public:
    void UpdateTimer(const std::optional<std::string>& value) override { shown = value; }
    // Neither a time nor nullopt, so a test can tell a view that was not written from one that was
    // unlocked.
    std::optional<std::string> shown = std::string("unset");
};

// A cool-down of 300 s, fully needed before it unlocks.
class CoolDownAdapter final : public TimerAdapter<FakeTimerView, FakeTimerModel> {
public:
    CoolDownAdapter(std::shared_ptr<common::ILocator> locator, std::shared_ptr<FakeTimerModel> model)
        : TimerAdapter(std::move(locator)), _model(std::move(model)) {}
    std::shared_ptr<FakeTimerView> View() const override { return _view; }
    std::shared_ptr<FakeTimerModel> Model() const override { return _model; }
    float ValidRestoringTime() const override { return 300.0f; }
    float TotalRestoringTime() const override { return 300.0f; }

private:
    std::shared_ptr<FakeTimerView> _view = std::make_shared<FakeTimerView>();
    std::shared_ptr<FakeTimerModel> _model;
};

class TimerAdapterTest : public ::testing::Test {
protected:
    TimerAdapterTest() { model->moment = garden.now + common::TimeSpan::FromSeconds(300.0); }

    fakes::FakeGarden garden;
    std::shared_ptr<FakeTimerModel> model = std::make_shared<FakeTimerModel>();
    // Declared last because it is built from garden.app and model; members are destroyed in
    // reverse, so it also goes before both.
    CoolDownAdapter adapter{garden.app, model};
};

TEST_F(TimerAdapterTest, ShowsTheTimeLeftASecondAfterAGrantAndUnlocksAtTheEnd) {
    adapter.StartTimer();
    EXPECT_DOUBLE_EQ(model->RestoringTimeDiff(), 300.0);
    const common::DateTime granted = model->moment;
    garden.Wait(1.1, 0.05);
    EXPECT_EQ(adapter.View()->shown, "04:59") << "the first tick, a frame after the second";
    // 1.1 + 298.5 = 299.6 s, just short of the end; the next 1.5 s carry the total to 301.1 s,
    // which leaves room for a tick after 300 s.
    garden.Wait(298.5, 0.05);
    EXPECT_NE(adapter.View()->shown, std::nullopt) << "still locked just before 300 s";
    garden.Wait(1.5, 0.05);
    EXPECT_EQ(adapter.View()->shown, std::nullopt) << "unlocked at 300 s";
    EXPECT_EQ(model->moment, granted) << "the countdown never moves the stored end";
}

TEST_F(TimerAdapterTest, AShiftedClockShowsAtTheNextTick) {
    adapter.StartTimer();
    garden.now = garden.now + common::TimeSpan::FromSeconds(120.0);
    garden.Wait(1.1, 0.05);
    // 300 s less the 120 s jump and about one second of waiting leaves about 179 s, or 02:59. A
    // countdown that only counted its own ticks would still show 04:59.
    EXPECT_EQ(adapter.View()->shown, "02:59");
    adapter.Destroy();
    garden.now = garden.now + common::TimeSpan::FromSeconds(60.0);
    garden.Wait(2.0, 0.05);
    EXPECT_EQ(adapter.View()->shown, "02:59") << "a destroyed countdown shows nothing new";
}

TEST_F(TimerAdapterTest, AnEndInThePastStartsNoTimer) {
    model->moment = garden.now - common::TimeSpan::FromSeconds(5.0);
    adapter.StartTimer();
    garden.Wait(2.0);
    EXPECT_EQ(adapter.View()->shown, "unset");
}

} // namespace
} // namespace ov::adapter
