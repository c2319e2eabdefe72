#pragma once

#include "controllers/observable_controller.h"
#include "controllers/text_field_model.h"
#include "model/wake_up_model.h"
#include "runtime/observable.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <qcoro/qcorotask.h>

// The wake-up page: the calls of the current call server still to come, and the booking
// form's fields. It only reads the local store.
class WakeUpController : public ObservableController {
    Q_OBJECT
public:
    WakeUpController() = default;

    ObservableList<WakeUpModel> wakeUpCalls;
    TextFieldModel timeController;
    TextFieldModel destinationController;
    // The call-server address of the last load; "" means no call server is chosen.
    Observable<QString> ipValue;
    Observable<bool> isTomorrow{false};
    Observable<bool> isToday{false};
    // The chosen day, "yyyy-MM-dd"; "" until a day is chosen.
    Observable<QString> selectedDate;

    void onInit() override;
    void onReady() override;

    // Reloads the list for the current call server (nothing happens without one).
    QCoro::Task<> getIpData();
    QCoro::Task<QList<WakeUpModel>> fetchWakeUpCallsFromLocalDB(QString address);
    QCoro::Task<> getData();
    // Today, or the next calendar day.
    void updateDateSelection(bool today);
    void clearAllControllers();

    // The calls still to come at `now`: a later day whatever the time; today only when more
    // than 300 s ahead. Rows without a readable date and time are dropped.
    static QList<WakeUpModel> upcoming(const QList<WakeUpModel> &calls, const QDateTime &now);
};
