#pragma once

// A desk for the wake-up screens on a virtual clock: the desk's environment, scripted pickers,
// rooms of the current call server, and what the form and list leave behind (stored calls,
// queued call-server records, snack bars).

#include "controllers/wake_up_controller.h"
#include "model/room_model.h"
#include "repositories/cloud_sync_support.h"
#include "runtime/controller_registry.h"
#include "service/database_helper.h"
#include "support/run_task.h"
#include "support/virtual_clock.h"
#include "view/check_in_screens/scripted_pickers.h"
#include "view/desk_environment.h"
#include "widgets/snack_bar.h"

#include <QUuid>

struct WakeUpDesk {
    explicit WakeUpDesk(const QDateTime &now, const QString &address = QStringLiteral("127.0.0.1"))
        : clock(now), env(address)
    {
    }

    void addRoom(const QString &number)
    {
        RoomModel room;
        room.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        room.roomNumber = number;
        room.guestName = QStringLiteral("vacant");
        room.ipAddress = env.address();
        room.sync = 1;
        runTask(DatabaseHelper().insertRoom(room));
    }

    WakeUpModel addCall(const QString &date, const QString &time, const QString &room = QStringLiteral("101"), qint64 sync = 1)
    {
        WakeUpModel call;
        call.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        call.date = date;
        call.time = time;
        call.destination = room;
        call.ipAddress = env.address();
        call.sync = sync;
        runTask(DatabaseHelper().insertWakeUp(call));
        // A synced call is in the cloud store too.
        if (sync == 1)
            runTask(env.cloud->set(QStringLiteral("wakeup/") + call.id, CloudSync::wakeUpFields(call)));
        return call;
    }

    QList<WakeUpModel> calls() { return runTask(DatabaseHelper().getWakeUpCalls(env.address())); }
    // The records waiting for the call server, in the order they were queued.
    QStringList records()
    {
        QStringList out;
        for (const auto &row : runTask(DatabaseHelper().getUnsyncMsgs()))
            out << row.message;
        return out;
    }
    WakeUpController *controller() const { return findController<WakeUpController>(); }

    // "title|message" of every snack bar shown in `window` and still there.
    static QStringList snackBars(QWidget *window)
    {
        QStringList out;
        for (SnackBar *bar : window->findChildren<SnackBar *>())
            out << bar->title() + QLatin1Char('|') + bar->message();
        return out;
    }

    VirtualClock clock;
    DeskEnvironment env;
    ScriptedPickers pickers;
};
