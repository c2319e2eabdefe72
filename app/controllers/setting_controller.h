#pragma once

#include "cloud/cloud_store.h"
#include "model/room_range_model.h"
#include "runtime/controller.h"
#include "runtime/observable.h"

#include <memory>

// The room-range screen's text field and the current call server's room ranges, kept live
// from the cloud store. The live query stays bound to the address read at registration.
class SettingController : public Controller {
    Q_OBJECT
public:
    SettingController() = default;

    ObservableList<RoomRangeModel> roomRanges;
    // The range text of the room-range screen.
    Observable<QString> roomRangeController;

    void onInit() override;
    void onClose() override;
    void clearAllControllers();

    // The live query of "roomrange" for the current address; every snapshot is handed to
    // `onList` as room ranges. Documents that are not room ranges are skipped with a log line.
    std::unique_ptr<CloudSubscription> _fetchRoomDatas(std::function<void(QList<RoomRangeModel>)> onList);

private:
    std::unique_ptr<CloudSubscription> m_subscription;
};
