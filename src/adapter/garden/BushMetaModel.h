/*
 * Keeps the garden state of one planted bush from two sources: the meta data, which holds the
 * restoring moment and the bush entity, and values kept here, such as icons, position and berry
 * counts. BushMetaAdapter writes the changing values and the bush card listens to them. Requests
 * flow the other way: RestoreTimer raises an event that the adapter answers through
 * UpdateRestoringTime.
 */
#pragma once

#include "adapter/garden/IBushMetaModel.h"
#include "common/event/Event.h"

#include <memory>
#include <string>

namespace ov::adapter {

class BushMetaModel final : public IBushMetaModel {
public:
    // Groups the title and the icon holders, so the constructor takes them as one argument; they
    // do not change afterwards.
    struct Look {
        std::string title;
        std::shared_ptr<data::IHaveIcon> cardIcon;
        std::shared_ptr<data::IHaveIcon> berryIcon;
        std::shared_ptr<data::IHaveIcon> progressIcon;
    };

    BushMetaModel(std::shared_ptr<data::IBushMetaData> metaData, Look look, data::OVVector3 position,
                  int berriesToRestore);

    // Read from the meta data on each call rather than cached, so a moment written there directly
    // is seen too.
    common::DateTime RestoringTime() const override { return _metaData->RestoringTime(); }
    double RestoringTimeDiff() const override { return _restoringTimeDiff; }
    // Stores the value silently; UpdateRestoringTime is the call that notifies listeners.
    void SetRestoringTimeDiff(double diff) override { _restoringTimeDiff = diff; }
    common::IEvent<double>& OnUpdateRestoringTime() override { return _onUpdateRestoringTime; }
    // Writes the moment into the meta data, so the garden and the saved profile see it.
    void UpdateRestoringTime(common::DateTime newRestoringTime, double diff) override;
    common::IEvent<>& OnRestoreTimer() override { return _onRestoreTimer; }
    // Changes no value itself; without a subscriber it has no effect.
    void RestoreTimer() override { _onRestoreTimer.Invoke(); }

    std::shared_ptr<data::IBushMetaData> MetaData() const override { return _metaData; }
    const std::string& Title() const override { return _look.title; }
    std::shared_ptr<data::IHaveIcon> CardIconHolder() const override { return _look.cardIcon; }
    std::shared_ptr<data::IHaveIcon> BerryIconHolder() const override { return _look.berryIcon; }
    std::shared_ptr<data::IHaveIcon> ProgressIconHolder() const override { return _look.progressIcon; }
    common::IEvent<int>& OnUpdateBerriesLeft() override { return _onUpdateBerriesLeft; }
    std::shared_ptr<data::IBushEntity> BushEntity() const override { return _metaData->BushEntity(); }
    data::OVVector3 Position() const override { return _position; }
    int BerriesLeft() const override { return _berriesLeft; }
    int BerriesToRestore() const override { return _berriesToRestore; }
    void UpdateBerriesLeft(int count) override;

private:
    std::shared_ptr<data::IBushMetaData> _metaData;
    // Starts at 0, so a first update to 0 raises no event.
    int _berriesLeft = 0;
    Look _look;
    common::Event<double> _onUpdateRestoringTime;
    common::Event<int> _onUpdateBerriesLeft;
    int _berriesToRestore;
    common::Event<> _onRestoreTimer;
    // Seconds until a level can be played, not until the bush is full; zero or less means no wait.
    double _restoringTimeDiff = 0.0;
    data::OVVector3 _position;
};

} // namespace ov::adapter
