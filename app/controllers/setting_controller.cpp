/*
 * Keeps the room ranges of the current call server live from the cloud store. onInit opens a
 * subscription on the "roomrange" collection and keeps it in m_subscription, and each snapshot
 * replaces roomRanges. onClose releases the subscription, which ends the updates.
 */
#include "controllers/setting_controller.h"

#include "logger.h"
#include "runtime/spawn.h"
#include "service/preference_keys.h"
#include "service/preference_store.h"

void SettingController::onInit()
{
    // The lambda captures this and is reached only through the subscription that this controller
    // owns.
    m_subscription = _fetchRoomDatas([this](QList<RoomRangeModel> list) { roomRanges.assign(std::move(list)); });
    Controller::onInit();
}

void SettingController::onClose()
{
    // Releasing the subscription deletes the QObject the handlers were connected to, so no
    // snapshot reaches roomRanges after this.
    m_subscription.reset();
    Controller::onClose();
}

void SettingController::clearAllControllers()
{
    roomRangeController = QString();
}

std::unique_ptr<CloudSubscription> SettingController::_fetchRoomDatas(std::function<void(QList<RoomRangeModel>)> onList)
{
    const QString address = PreferenceStore::instance().getString(PreferenceKeys::ipAddress).value_or(QString());
    auto subscription = defaultCloudStore()->listen(CloudQuery(QStringLiteral("roomrange")).whereEqual(QStringLiteral("ipAddress"), address));
    // The subscription itself is the context object, so both handlers are disconnected once it is
    // destroyed.
    QObject::connect(subscription.get(), &CloudSubscription::snapshot, subscription.get(),
                     [onList](const QList<CloudDocument> &documents) {
                         QList<RoomRangeModel> ranges;
                         for (const CloudDocument &doc : documents) {
                             try {
                                 ranges << RoomRangeModel::fromMap(doc.fields);
                             } catch (const std::exception &e) {
                                 // One bad document is logged and skipped, and the rest of the
                                 // snapshot is still delivered.
                                 Logger::warn(QStringLiteral("Skipped room range %1: %2").arg(doc.id(), QString::fromUtf8(e.what())));
                             }
                         }
                         onList(std::move(ranges));
                     });
    QObject::connect(subscription.get(), &CloudSubscription::failed, subscription.get(), [](const QString &message) {
        reportUncaught(std::make_exception_ptr(AppError(message)));
    });
    return subscription;
}
