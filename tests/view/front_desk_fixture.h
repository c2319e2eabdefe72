#pragma once

// A front desk for screen tests: the desk's environment (see desk_environment.h), a navigator
// with the program's routes, scripted pickers, and helpers to seed rooms and stays in both stores. Time runs on
// Qt timers scaled down 50 times, so the link's and the repositories' waits pass quickly; the
// link, when asked for, talks to tools/callserver-sim over TCP.

#include "controllers/check_controllers/edit_check_out_controller.h"
#include "controllers/name_pattern_controller.h"
#include "model/guest_info_model.h"
#include "model/room_model.h"
#include "runtime/controller_registry.h"
#include "runtime/spawn.h"
#include "runtime/timer_service.h"
#include "server_manager.h"
#include "socket_managers.h"
#include "support/callserver_sim_process.h"
#include "service/database_helper.h"
#include "support/run_task.h"
#include "view/app_routes.h"
#include "view/desk_environment.h"
#include "view/check_in_screens/scripted_pickers.h"
#include "view/navigation/navigator.h"
#include "view/navigation/screen.h"
#include "view/check_in_screens/check_in_screen.h"
#include "view/check_in_screens/check_in_vacant_screen.h"
#include "view/check_out_screens/check_out_occupied_screen.h"
#include "view/check_out_screens/check_out_screen.h"
#include "view/room_data_screens/room_grid_view.h"
#include "view/room_data_screens/room_status_screen.h"
#include "widgets/snack_bar.h"

#include <QTest>
#include <QUuid>

#include <algorithm>
#include <memory>

// Scaled Qt timers, installed before the desk's controllers start.
struct ScaledDeskTime {
    ScaledDeskTime() : previous(TimerService::install(&timers)) {}
    ~ScaledDeskTime() { TimerService::install(previous); }
    QtTimerService timers{0.02};
    TimerService *previous;
};

class FrontDeskFixture : private ScaledDeskTime, public DeskEnvironment {
public:
    explicit FrontDeskFixture(const QString &address = QStringLiteral("127.0.0.1")) : DeskEnvironment(address)
    {
        navigator = std::make_unique<Navigator>();
        navigator->setRoutes(AppRoutes::appRoutes());
        navigator->resize(1150, 750);
        SnackBar::setRootWindow(navigator.get());
    }

    ~FrontDeskFixture()
    {
        SnackBar::setRootWindow(nullptr);
        navigator.reset();
        sim.kill();
    }

    // Starts the call-server simulator and the link to it; true once the link is up.
    bool connectLink()
    {
        if (!sim.start())
            return false;
        ServerManager::instance().host = QStringLiteral("127.0.0.1");
        ServerManager::instance().port = sim.port();
        spawn(SocketManager::instance().start());
        return QTest::qWaitFor([this] { return connectivity()->connectionEstablished.value(); }, 20000);
    }
    // Waits until the simulator has received `count` records (keep-alives left out).
    bool waitForRecords(int count)
    {
        return QTest::qWaitFor([&] { return sim.records().size() >= count; }, 20000);
    }

    // The room-status page, as the home screen shows it.
    RoomStatusScreen *openStatusScreen()
    {
        Screen *screen = navigator->pushNamed(QStringLiteral("/status_screen"));
        navigator->show();
        QTest::qWaitForWindowExposed(navigator.get());
        return qobject_cast<RoomStatusScreen *>(screen);
    }

    // The grid row that shows a room, -1 when none does.
    static int rowOf(RoomStatusScreen *grid, const QString &room)
    {
        for (int r = 0; r < grid->dataSource()->rowCount(); ++r)
            if (grid->dataSource()->rowAt(r).roomNumber == room)
                return r;
        return -1;
    }
    // Taps a room's edit icon and waits for `route` with its form's mandatory list; nullptr when
    // the page does not come.
    template<typename Page>
    Page *openFromGrid(RoomStatusScreen *grid, const QString &room, const QString &route)
    {
        if (!QTest::qWaitFor([&] { return rowOf(grid, room) >= 0; }, 5000))
            return nullptr;
        QTest::mouseClick(grid->grid()->viewport(), Qt::LeftButton, {}, grid->grid()->editIconAt(rowOf(grid, room)).center());
        if (!QTest::qWaitFor([&] { return topRoute() == route; }, 5000))
            return nullptr;
        auto *page = qobject_cast<Page *>(top());
        const auto form = [page]() -> GuestFormScreen * {
            if constexpr (std::is_same_v<Page, CheckInScreen>)
                return page->form();
            else
                return page->editForm();
        };
        if (!page || !QTest::qWaitFor([&] { return form() && !form()->formState().mandatory.isEmpty(); }, 5000))
            return nullptr;
        return page;
    }
    // The check-in form of a free room, opened from its edit icon.
    CheckInVacantScreen *openCheckIn(RoomStatusScreen *grid, const QString &room)
    {
        auto *page = openFromGrid<CheckInScreen>(grid, room, QStringLiteral("/checkIn"));
        return page ? page->form() : nullptr;
    }
    // The stay page of an occupied room, opened from its edit icon.
    CheckOutScreen *openStay(RoomStatusScreen *grid, const QString &room)
    {
        return openFromGrid<CheckOutScreen>(grid, room, QStringLiteral("/checkOut"));
    }

    Screen *top() const { return navigator->top(); }
    QString topRoute() const { return top() ? top()->routeName() : QString(); }
    QVariantMap topArguments() const { return top() ? top()->arguments() : QVariantMap(); }

    ConnectivityController *connectivity() const { return findController<ConnectivityController>(); }
    EditCheckOutController *editCheckOut() const { return findController<EditCheckOutController>(); }

    // A room of the current call server in the local store and the cloud store.
    RoomModel addRoom(const QString &number, const QString &guestName = QStringLiteral("vacant"),
                      const QString &checkIn = {}, const QString &checkOut = {}, bool inCloud = true)
    {
        RoomModel room;
        room.id = inCloud ? cloud->newId() : QUuid::createUuid().toString(QUuid::WithoutBraces);
        room.roomNumber = number;
        room.guestName = guestName;
        room.ipAddress = address();
        room.checkInDate = checkIn;
        room.checkOutDate = checkOut;
        room.sync = 1;
        runTask(DatabaseHelper().insertRoom(room));
        if (inCloud)
            runTask(cloud->set(QStringLiteral("rooms/") + room.id, room.toJson()));
        m_rooms.insert(number, room);
        return room;
    }

    // The active stay of a room added before; with `inLocalStore` false only the cloud has it, as
    // when another desk stored it before this desk's download.
    GuestInfoModel addGuest(const QString &number, const QString &guestName, const QString &phone = {},
                            const QString &countryCode = QStringLiteral("+1"), bool inLocalStore = true)
    {
        const RoomModel room = m_rooms.value(number);
        GuestInfoModel guest;
        guest.id = room.id;
        guest.isActive = 1;
        guest.guestName = guestName;
        guest.roomNumber = number;
        guest.phoneNumber = phone;
        guest.countryCode = countryCode;
        guest.email = QStringLiteral("guest@example.com");
        guest.checkInDate = room.checkInDate;
        guest.checkOutDate = room.checkOutDate;
        guest.checkInTime = QStringLiteral("14:00");
        guest.time = QStringLiteral("11:00");
        guest.numberOfGuests = QStringLiteral("2");
        guest.ipAddress = address();
        guest.sync = 1;
        if (inLocalStore)
            runTask(DatabaseHelper().insertGuest(guest));
        runTask(cloud->add(QStringLiteral("rooms/") + room.id + QStringLiteral("/guestData"), guest.toJson()));
        return guest;
    }

    // Makes every later write of a room row fail, as a full disk would.
    void refuseRoomWrites()
    {
        runTask(DatabaseHelper().rawQuery(QStringLiteral(
            "CREATE TRIGGER refuse_room_update BEFORE UPDATE ON rooms BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END")));
        runTask(DatabaseHelper().rawQuery(QStringLiteral(
            "CREATE TRIGGER refuse_room_insert BEFORE INSERT ON rooms BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END")));
    }

    void setMandatory(const QStringList &fields) { runTask(DatabaseHelper().insertMandatoryFields(fields, address())); }
    void setNameOrder(int order)
    {
        runTask(DatabaseHelper().insertDisplayName(order, address()));
        runTask(findController<NamePatternController>()->getLocalLang());
    }

    QList<RoomModel> localRooms()
    {
        QList<RoomModel> rooms = runTask(DatabaseHelper().getRooms(address()));
        std::sort(rooms.begin(), rooms.end(),
                  [](const RoomModel &a, const RoomModel &b) { return a.roomNumber.toInt() < b.roomNumber.toInt(); });
        return rooms;
    }
    QStringList localRoomNumbers()
    {
        QStringList out;
        for (const RoomModel &room : localRooms())
            out << room.roomNumber;
        return out;
    }
    std::optional<RoomModel> localRoom(const QString &number)
    {
        for (const RoomModel &room : localRooms())
            if (room.roomNumber == number)
                return room;
        return std::nullopt;
    }
    QList<GuestInfoModel> localGuests() { return runTask(DatabaseHelper().getGuests(address())); }

    QList<CloudDocument> cloudDocuments(const QString &collection) { return runTask(cloud->get(CloudQuery(collection))); }
    std::optional<CloudDocument> cloudRoom(const QString &number)
    {
        const auto docs = runTask(cloud->get(CloudQuery(QStringLiteral("rooms")).whereEqual(QStringLiteral("roomNumber"), number)));
        return docs.isEmpty() ? std::nullopt : std::optional(docs.first());
    }
    QList<CloudDocument> cloudStays(const QString &number)
    {
        const auto room = cloudRoom(number);
        return room ? cloudDocuments(room->path + QStringLiteral("/guestData")) : QList<CloudDocument>();
    }

    // Holds the left button on `pos` for longer than a long press.
    static void longPress(QWidget *widget, const QPoint &pos)
    {
        QTest::mousePress(widget, Qt::LeftButton, {}, pos);
        QTest::qWait(100);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
    }
    // Lets pending work (scaled timers, queued events) run.
    static void settle(int ms = 100) { QTest::qWait(ms); }

    std::unique_ptr<Navigator> navigator;
    ScriptedPickers pickers;
    CallServerSimProcess sim;

private:
    QMap<QString, RoomModel> m_rooms;
};
