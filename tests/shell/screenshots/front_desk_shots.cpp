/*
 * shootFrontDesk seeds rooms and guests for one call server, then captures the room grid, its
 * sorted form, the delete question, the check-in form with its refusals and pickers, the check-out
 * pages and the read-only stay. Each step pumps events through sink before grabbing the view.
 * openDialog waits for a dialog that the code under test opens on its own, and withDialog lays
 * that dialog over a dimmed copy of the view. withDialog is also used by the back-office tour.
 */
#include "front_desk_shots.h"

#include "controllers/check_controllers/check_in_controller.h"
#include "controllers/status_controller.h"
#include "repositories/status_methods_repo.h"
#include "runtime/controller_registry.h"
#include "runtime/spawn.h"
#include "service/database_helper.h"
#include "service/preference_keys.h"
#include "service/preference_store.h"
#include "view/check_in_screens/check_in_screen.h"
#include "view/check_in_screens/picker_dialogs.h"
#include "view/check_out_screens/check_out_screen.h"
#include "view/home/home_screen.h"
#include "view/navigation/navigator.h"
#include "view/room_data_screens/confirm_dialog.h"
#include "view/room_data_screens/room_status_screen.h"
#include "widgets/custom_text_form_field.h"

#include <QApplication>
#include <QPainter>
#include <QTest>
#include <qcoro/qcorotask.h>

namespace {

// The same address goes into the preferences and into every room and guest record.
const QString kAddress = QStringLiteral("127.0.0.1");

struct Stay {
    QString room, name, checkIn, checkOut, phone, dial;
};

// Twelve rooms of one call server, four of them occupied.
void seedRooms()
{
    PreferenceStore::instance().setString(PreferenceKeys::ipAddress, kAddress);
    const QList<Stay> stays = {
        {QStringLiteral("102"), QStringLiteral("Anna Berg"), QStringLiteral("2026-03-05"), QStringLiteral("2026-03-09"),
         QStringLiteral("2015550123"), QStringLiteral("1")},
        {QStringLiteral("105"), QStringLiteral("Lukas Novak"), QStringLiteral("2026-03-06"), QStringLiteral("2026-03-08"),
         QStringLiteral("7400123456"), QStringLiteral("44")},
        {QStringLiteral("9"), QStringLiteral("Marie Dubois"), QStringLiteral("2026-03-07"), QStringLiteral("2026-03-10"), {}, {}},
        {QStringLiteral("110"), QStringLiteral("Jan de Vries"), QStringLiteral("2026-03-04"), QStringLiteral("2026-03-07"), {}, {}},
        {QStringLiteral("104"), QStringLiteral("Jürgen Müller-Weiß"), QStringLiteral("2026-03-06"), QStringLiteral("2026-03-09"),
         QStringLiteral("15123456789"), QStringLiteral("49")},
    };
    // Each number becomes a room with id room-<number> that stays vacant unless a stay names it.
    // For example, 105 gets Lukas Novak with dial code 44.
    const QStringList numbers = {"9", "10", "100", "101", "102", "103", "104", "105", "106", "107", "108", "110"};
    DatabaseHelper db;
    for (const QString &number : numbers) {
        RoomModel room;
        room.id = QStringLiteral("room-") + number;
        room.roomNumber = number;
        room.guestName = QStringLiteral("vacant");
        room.ipAddress = kAddress;
        room.sync = 0;
        for (const Stay &stay : stays) {
            if (stay.room != number)
                continue;
            room.guestName = stay.name;
            room.checkInDate = stay.checkIn;
            room.checkOutDate = stay.checkOut;
            GuestInfoModel guest;
            guest.id = room.id;
            guest.isActive = 1;
            guest.guestName = stay.name;
            guest.roomNumber = number;
            guest.phoneNumber = stay.phone;
            // Stays without a dial code, such as room 9, fall back to country code 1.
            guest.countryCode = stay.dial.isEmpty() ? QStringLiteral("1") : stay.dial;
            guest.email = QStringLiteral("guest@example.com");
            guest.checkInDate = stay.checkIn;
            guest.checkOutDate = stay.checkOut;
            guest.checkInTime = QStringLiteral("14:00");
            guest.time = QStringLiteral("11:00");
            guest.numberOfGuests = QStringLiteral("2");
            guest.ipAddress = kAddress;
            guest.sync = 0;
            QCoro::waitFor(db.insertGuest(guest));
        }
        QCoro::waitFor(db.insertRoom(room));
    }
    // With every record written, the status controller's load is awaited so the grid has the
    // seeded rooms to show.
    QCoro::waitFor(findController<StatusController>()->getIpAndSetRoomData());
}

// Polls up to 100 times with a 20 ms pump, about two seconds in all. It looks first at top-level
// widgets, then at their children, and returns the first visible match, or nullptr so the caller
// can skip that shot.
template <typename Dialog>
Dialog *openDialog(const ShotSink &sink)
{
    for (int i = 0; i < 100; ++i) {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<Dialog *>(top); dialog && dialog->isVisible())
                return dialog;
        for (QWidget *top : QApplication::topLevelWidgets())
            for (auto *dialog : top->findChildren<Dialog *>())
                if (dialog->isVisible())
                    return dialog;
        sink.pump(20);
    }
    return nullptr;
}

RoomStatusScreen *grid(Navigator *nav)
{
    auto *home = qobject_cast<HomeScreen *>(nav->top());
    // Null when the top of the navigator is not the home screen or it holds no status grid.
    return home ? home->findChild<RoomStatusScreen *>() : nullptr;
}

int rowOf(RoomStatusScreen *screen, const QString &room)
{
    // Returns the row shown for a room number, or -1 when no row has it.
    for (int r = 0; r < screen->dataSource()->rowCount(); ++r)
        if (screen->dataSource()->rowAt(r).roomNumber == room)
            return r;
    return -1;
}

} // namespace

QPixmap withDialog(QWidget *view, QWidget *dialog)
{
    QPixmap picture = view->grab();
    QPainter painter(&picture);
    // The view is darkened with black at alpha 90 of 255, and the dialog is drawn centred on it.
    // For example, a 1000-pixel-wide view and a 400-pixel dialog give x = 300.
    painter.fillRect(picture.rect(), QColor(0, 0, 0, 90));
    const QPixmap front = dialog->grab();
    painter.drawPixmap((picture.width() - front.width()) / 2, (picture.height() - front.height()) / 2, front);
    return picture;
}

void shootFrontDesk(Navigator *nav, QWidget *view, const ShotSink &sink)
{
    const auto shot = [&](const QString &name) {
        sink.pump(150);
        sink.save(name, view->grab());
    };
    setHomePageIndex(0);
    seedRooms();
    sink.pump(300);
    RoomStatusScreen *status = grid(nav);
    // Without the grid, none of the front-desk shots are taken.
    if (!status)
        return;
    shot(QStringLiteral("room-grid"));

    // Sorted by guest name, then by room number: both headers carry their order.
    status->dataSource()->toggleSort(RoomStatusDataSource::GuestNameColumn);
    status->dataSource()->toggleSort(RoomStatusDataSource::RoomNumberColumn);
    shot(QStringLiteral("room-grid-sorted"));

    // The delete question.
    spawn(status->deleteRoom(rowOf(status, QStringLiteral("103"))));
    if (auto *dialog = openDialog<ConfirmDialog>(sink)) {
        sink.pump(150);
        sink.save(QStringLiteral("room-grid-confirm-deletion"), withDialog(view, dialog));
        dialog->reject();
    }

    // Check-in of a free room: the empty form, its refusals, the two pickers, the filled form.
    auto *checkIn = qobject_cast<CheckInScreen *>(
        nav->pushNamed(QStringLiteral("/checkIn"), {{QStringLiteral("roomNumber"), QStringLiteral("101")}}));
    sink.pump(300);
    if (checkIn && checkIn->form() && checkIn->form()->form()) {
        shot(QStringLiteral("check-in-form"));
        // The narrowest window the desk allows.
        const QSize wide = view->size();
        // 400 by 857 is the narrowest window the desk allows; the previous size is restored right
        // after.
        view->resize(400, 857);
        shot(QStringLiteral("check-in-form-narrowest"));
        view->resize(wide);
        GuestDetailsForm *form = checkIn->form()->form();
        // Validating the empty form brings up its refusals for the next shot.
        form->validate();
        shot(QStringLiteral("check-in-refused"));
        using Field = GuestFormRules::Field;
        // Clicking the check-in time field opens the time picker, which is set to 14:30 before the
        // shot.
        QTest::mouseClick(form->field(Field::CheckInTime)->lineEdit(), Qt::LeftButton);
        if (auto *picker = openDialog<TimePickerDialog>(sink)) {
            picker->setTime(QTime(14, 30));
            sink.pump(150);
            sink.save(QStringLiteral("check-in-time-picker"), withDialog(view, picker));
            picker->accept();
        }
        QTest::mouseClick(form->field(Field::CheckOutDate)->lineEdit(), Qt::LeftButton);
        if (auto *picker = openDialog<DatePickerDialog>(sink)) {
            sink.pump(150);
            sink.save(QStringLiteral("check-in-date-picker"), withDialog(view, picker));
            // The check-out date is moved three days past the one the picker preselects.
            picker->calendar()->setSelectedDate(picker->calendar()->selectedDate().addDays(3));
            picker->accept();
        }
        sink.pump(100);
        form = checkIn->form()->form();
        form->field(Field::FirstName)->setText(QStringLiteral("Clara"));
        form->field(Field::LastName)->setText(QStringLiteral("Jensen"));
        form->field(Field::Email)->setText(QStringLiteral("clara@example.com"));
        form->field(Field::CheckOutTime)->setText(QStringLiteral("11:00"));
        form->field(Field::NumberOfGuests)->setText(QStringLiteral("2"));
        form->validate();
        shot(QStringLiteral("check-in-filled"));
        checkIn->form()->cancel();
        sink.pump(150);
    }

    // The stay of an occupied room: the edit form, the check-out tab and its question.
    QCoro::waitFor(StatusRepo().getGuestData(QStringLiteral("105")));
    auto *checkOut = qobject_cast<CheckOutScreen *>(nav->pushNamed(
        QStringLiteral("/checkOut"), {{QStringLiteral("roomNumber"), QStringLiteral("105")}, {QStringLiteral("navigateToCheckOut"), true}}));
    sink.pump(300);
    if (checkOut) {
        shot(QStringLiteral("check-out-edit-form"));
        // Index 1 selects the check-out tab.
        checkOut->page()->tabBar()->setCurrentIndex(1);
        shot(QStringLiteral("check-out-tab"));
        if (checkOut->checkoutTab() && checkOut->checkoutTab()->checkOutButton()) {
            checkOut->checkoutTab()->checkOutButton()->click();
            if (auto *dialog = openDialog<ConfirmDialog>(sink)) {
                sink.pump(150);
                sink.save(QStringLiteral("check-out-confirm"), withDialog(view, dialog));
                dialog->reject(); // "No": the page closes, the guest stays
            }
        }
        sink.pump(200);
    }

    // A stay with a name beyond a-z and its number kept national with its country; then a room
    // whose stay this desk does not hold, whose page says so instead of showing a form.
    const auto shootStay = [&](const QString &room, const QString &name) {
        // Each room's data is loaded before its page opens. If the push returns null, that shot is
        // skipped.
        QCoro::waitFor(StatusRepo().getGuestData(room));
        if (!nav->pushNamed(QStringLiteral("/checkOut"),
                            {{QStringLiteral("roomNumber"), room}, {QStringLiteral("navigateToCheckOut"), true}}))
            return;
        shot(name);
        nav->maybePop();
        sink.pump(150);
    };
    shootStay(QStringLiteral("104"), QStringLiteral("check-out-edit-form-accented-name"));
    shootStay(QStringLiteral("106"), QStringLiteral("check-out-stay-not-on-this-desk"));

    // The read-only view of the stay.
    QCoro::waitFor(StatusRepo().getGuestData(QStringLiteral("102")));
    // The page is opened right after room 102's data is loaded, with no route arguments.
    nav->pushNamed(QStringLiteral("/editCheckOut"));
    shot(QStringLiteral("stay-read-only"));
    nav->maybePop();
    sink.pump(150);
}
