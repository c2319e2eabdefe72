/*
 * The form for booking a wake-up call: a day chip, a time, a room and two buttons. It keeps its
 * input in a WakeUpController whose day flags and field texts drive the chips and fields. The room
 * list is loaded once when the form is built and feeds both the room completer and the room check
 * in book(). A picked or typed time is also written to a QTime the caller owns. book() checks the
 * input, stores the call, sends it over the socket, and hands over to the list through the
 * showList callback.
 */
#include "view/wake_up_screens/wake_up_form_screen.h"

#include "app_localiazation/app_translation.h"
#include "constant/colors.h"
#include "constant/gaps.h"
#include "constant/paddings.h"
#include "controllers/socket_controller.h"
#include "controllers/wake_up_controller.h"
#include "logger.h"
#include "platform/pickers.h"
#include "repositories/wakeup_methods_repo.h"
#include "runtime/controller_registry.h"
#include "runtime/spawn.h"
#include "runtime/timer_service.h"
#include "service/database_helper.h"
#include "utils/utils.h"
#include "view/home/home_screen.h"
#include "view/wake_up_screens/wake_up_time_rules.h"
#include "widgets/custom_button.h"
#include "widgets/custom_fields_row.h"
#include "widgets/custom_rich_app_text.h"
#include "widgets/custom_text_form_field.h"
#include "widgets/snack_bar.h"

#include <QCompleter>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QStringListModel>
#include <QUuid>
#include <QVBoxLayout>

#include <algorithm>

using namespace WakeUpTimeRules;

namespace {
constexpr int buttonWidth = 190;
constexpr int columnMaxWidth = 400;

// A checkable chip of fixed size; the checked state turns its background to the primary colour.
QPushButton *dayChip(const QString &text)
{
    auto *chip = new QPushButton(text);
    chip->setCheckable(true);
    chip->setFixedSize(100, 40);
    chip->setCursor(Qt::PointingHandCursor);
    chip->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 1px solid %2; border-radius: 0; color: black; }"
                                       "QPushButton:checked { background: %3; }")
                            .arg(cssColor(whiteColor), cssColor(standardGrey), cssColor(primaryColor)));
    return chip;
}
} // namespace

// m_pickedTime points to the caller's QTime, and every picked, typed or booked time is written
// through it.
WakeUpFormScreen::WakeUpFormScreen(QTime *pickedTime, std::function<void()> showList, QWidget *parent)
    : QWidget(parent), m_controller(putController(std::make_unique<WakeUpController>())), m_pickedTime(pickedTime),
      m_showList(std::move(showList))
{
    setObjectName(QStringLiteral("wakeUpFormScreen"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea;
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(m_scroll);

    // The column takes the width up to its maximum; the two stretches share what is left, so it
    // stays centred.
    auto *body = new QWidget;
    auto *centred = new QHBoxLayout(body);
    centred->setContentsMargins(symmetricPadding);
    auto *column = new QWidget;
    column->setMinimumWidth(200);
    column->setMaximumWidth(columnMaxWidth);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The two stretches take no part of the width until the column reaches its 400-pixel maximum;
    // after that they split the rest equally.
    centred->addStretch(0);
    centred->addWidget(column, 1);
    centred->addStretch(0);
    m_scroll->setWidget(body);
    auto *form = new QVBoxLayout(column);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(0);

    // Day.
    auto *chips = new QHBoxLayout;
    chips->setSpacing(10);
    m_today = dayChip(trKey(QStringLiteral("Today")));
    m_today->setObjectName(QStringLiteral("todayChip"));
    m_tomorrow = dayChip(trKey(QStringLiteral("Tomorrow")));
    m_tomorrow->setObjectName(QStringLiteral("tomorrowChip"));
    connect(m_today, &QPushButton::clicked, this, [this] { chooseDay(true); });
    connect(m_tomorrow, &QPushButton::clicked, this, [this] { chooseDay(false); });
    chips->addWidget(m_today);
    chips->addWidget(m_tomorrow);
    chips->addStretch();
    form->addLayout(chips);
    m_dayError = new QLabel(trKey(QStringLiteral("Please choose Today or Tomorrow")));
    m_dayError->setObjectName(QStringLiteral("dayError"));
    m_dayError->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;").arg(cssColor(standardRed)));
    m_dayError->hide();
    form->addWidget(m_dayError);
    addGap(form, gapH4);

    // Time: the picker, or "HH:mm" typed.
    FieldsRowOptions timeOptions;
    timeOptions.isTwoFields = false;
    // Only digits and colons can be typed, and the maximum length set below caps the text at five
    // characters, as in "07:30".
    timeOptions.inputFormatters1 = {InputFormatters::allow(QRegularExpression(QStringLiteral("[0-9:]")))};
    // A tap starts the picker as a detached coroutine, so the click handler returns at once.
    timeOptions.onTap = [this] { spawn(pickTime()); };
    auto *timeRow = new CustomFieldsRow(trKey(QStringLiteral("Time")), [](const QString &text) -> std::optional<QString> {
        if (text.isEmpty())
            return trKey(QStringLiteral("Time cannot be empty"));
        if (!parseTimeText(text))
            return trKey(QStringLiteral("Enter the time as HH:mm"));
        return std::nullopt;
    }, timeOptions);
    m_time = timeRow->firstField();
    m_time->setObjectName(QStringLiteral("timeField"));
    m_time->lineEdit()->setMaxLength(5);
    m_time->bind(&m_controller->timeController);
    // A typed time is the picked time, so the checks look at what will be sent.
    connect(m_time, &CustomTextFormField::textEdited, this, [this](const QString &text) {
        // Only text that parses as a time is copied, so half-typed input leaves the last good time
        // in place.
        if (const auto typed = parseTimeText(text))
            *m_pickedTime = *typed;
    });
    form->addWidget(timeRow);
    addGap(form, gapH4);

    // Room.
    form->addWidget(new CustomRichAppText(trKey(QStringLiteral("Room")), 12, 500, true));
    addGap(form, gapH3);
    m_room = new CustomTextFormField(QString(), [](const QString &text) -> std::optional<QString> {
        if (text.isEmpty())
            return trKey(QStringLiteral("Room Number cannot be empty"));
        return std::nullopt;
    });
    m_room->setObjectName(QStringLiteral("roomField"));
    m_room->bind(&m_controller->destinationController);
    // The completer starts with an empty list model; loadRoomNumbers fills it later.
    auto *completer = new QCompleter(new QStringListModel(this), this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    m_room->lineEdit()->setCompleter(completer);
    // The chosen room is written to the field and to the bound controller text both, so the field
    // and the controller agree.
    connect(completer, qOverload<const QString &>(&QCompleter::activated), this, [this](const QString &room) {
        m_room->setText(room);
        m_controller->destinationController.setText(room);
    });
    form->addWidget(m_room);
    addGap(form, gapH4);

    // Buttons: side by side, or stacked when the column is too narrow for both.
    m_wakeUp = new CustomButton(trKey(QStringLiteral("Wake Up")), [this] { spawn(book()); }, primaryColor);
    m_wakeUp->setObjectName(QStringLiteral("wakeUpButton"));
    m_cancel = new CustomButton(trKey(QStringLiteral("Cancel")), [this] { cancel(); }, cancelColor);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_wakeUp->setFixedWidth(buttonWidth);
    m_cancel->setFixedWidth(buttonWidth);
    // A plain QBoxLayout is used because its direction can be changed later; eventFilter passes it
    // to arrangeButtonPair.
    m_buttons = new QBoxLayout(QBoxLayout::LeftToRight);
    m_buttons->setSpacing(10);
    m_buttons->addWidget(m_wakeUp, 0, Qt::AlignHCenter);
    m_buttons->addWidget(m_cancel, 0, Qt::AlignHCenter);
    m_buttons->setAlignment(Qt::AlignHCenter);
    form->addLayout(m_buttons);
    form->addStretch();

    // The chips are redrawn on any controller update or day-flag change, so clearing the
    // controller from anywhere also clears them.
    connect(m_controller, &ObservableController::updated, this, &WakeUpFormScreen::showDayChoice);
    connect(&m_controller->isToday, &ObservableBase::changed, this, &WakeUpFormScreen::showDayChoice);
    connect(&m_controller->isTomorrow, &ObservableBase::changed, this, &WakeUpFormScreen::showDayChoice);
    showDayChoice();
    // The filter is installed after every widget has been built, because the first resize reads
    // m_buttons.
    m_scroll->viewport()->installEventFilter(this);
    // Runs detached; until it finishes, the room list is empty.
    spawn(loadRoomNumbers());
}

bool WakeUpFormScreen::eventFilter(QObject *watched, QEvent *event)
{
    // Decided from the room the window gives, not from the column: side by side the buttons
    // hold the column at their width, so it would never become narrow enough to stack them.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize) {
        // The room is the viewport width minus the paddings, capped at the column's 400-pixel
        // maximum. It is compared with 390, the width of two 190-pixel buttons and their 10-pixel
        // gap.
        const int room = std::min(columnMaxWidth, m_scroll->viewport()->width() - symmetricPadding.left() - symmetricPadding.right());
        arrangeButtonPair(m_buttons, room, 2 * buttonWidth + 10);
    }
    return QWidget::eventFilter(watched, event);
}

void WakeUpFormScreen::showDayChoice()
{
    m_today->setChecked(m_controller->isToday.value());
    m_tomorrow->setChecked(m_controller->isTomorrow.value());
}

void WakeUpFormScreen::chooseDay(bool today)
{
    // A tap on the chosen chip keeps it chosen.
    m_controller->isToday.set(today);
    m_controller->isTomorrow.set(!today);
    m_controller->updateDateSelection(today);
    Logger::info((today ? QStringLiteral("today Date..: ") : QStringLiteral("Date..: ")) + QString());
    // Choosing a day clears the missing-day message that book() may have shown.
    m_dayError->hide();
    showDayChoice();
}

QCoro::Task<> WakeUpFormScreen::loadRoomNumbers()
{
    QPointer<WakeUpFormScreen> self(this);
    // Without an address no rooms are looked up, yet the list still counts as loaded, and it is
    // empty.
    const QString address = co_await AppUtils::getIpAddress();
    QStringList numbers;
    if (!address.isEmpty()) {
        QList<RoomModel> rooms = co_await DatabaseHelper().getRooms(address);
        // Sorted with the room number's operator<, so the completer lists rooms in that order.
        std::sort(rooms.begin(), rooms.end(),
                  [](const RoomModel &a, const RoomModel &b) { return a.roomNumber < b.roomNumber; });
        for (const RoomModel &room : std::as_const(rooms))
            numbers << room.roomNumber;
    }
    // The screen may have been destroyed during the awaits, so no member is touched if it is gone.
    if (!self)
        co_return;
    m_roomNumbers = numbers;
    m_roomsLoaded = true;
    if (auto *model = qobject_cast<QStringListModel *>(m_room->lineEdit()->completer()->model()))
        model->setStringList(numbers);
    Q_EMIT roomNumbersLoaded();
}

void WakeUpFormScreen::showFailure(const QString &title, const QString &message)
{
    SnackBar::showTitled(this, title, message);
}

QCoro::Task<> WakeUpFormScreen::pickTime()
{
    QPointer<WakeUpFormScreen> self(this);
    // The picker opens at the current time on the timer service's clock. An empty result means
    // nothing was picked, and the earlier time stays.
    const std::optional<QTime> picked = co_await Pickers::timePicker()->pickTime(this, TimerService::instance().now().time());
    if (!self)
        co_return;
    // Only hour and minute are compared and stored, so seconds are always zero.
    if (picked && (picked->hour() != m_pickedTime->hour() || picked->minute() != m_pickedTime->minute())) {
        *m_pickedTime = QTime(picked->hour(), picked->minute());
        Logger::info(QStringLiteral("Selected Time: ") + timeText(*m_pickedTime));
    }
    // The warning check runs on the stored time even when the picker was dismissed, so an old time
    // is checked again against the current clock.
    switch (pickWarning(TimerService::instance().now(), *m_pickedTime, m_controller->isTomorrow.value())) {
    case PickWarning::Midnight:
        showFailure(trKey(QStringLiteral("Failed")),
                    trKey(QStringLiteral("You can't select 24:00 Please select a valid time such as before 23:59")));
        break;
    case PickWarning::Past:
        showFailure(trKey(QStringLiteral("Failed")), trKey(QStringLiteral("You cannot select a past time")));
        break;
    case PickWarning::TooSoon:
        showFailure(trKey(QStringLiteral("Failed")), trKey(QStringLiteral("Please select a time at least 5 minutes in the future")));
        break;
    case PickWarning::None: break;
    }
    // The field shows the stored time in every case, even when a warning was just shown.
    m_controller->timeController.setText(timeText(*m_pickedTime));
}

QCoro::Task<> WakeUpFormScreen::book()
{
    QPointer<WakeUpFormScreen> self(this);
    // Every field shows its message at once; a call without a day would ring unseen.
    const bool dayChosen = m_controller->isToday.value() || m_controller->isTomorrow.value();
    m_dayError->setVisible(!dayChosen);
    // Each check runs on its own line so all the field messages appear together; a single && would
    // stop at the first failure.
    const bool timeOk = m_time->validate();
    const bool roomOk = m_room->validate();
    if (!dayChosen || !timeOk || !roomOk) {
        Q_EMIT bookingFinished(false);
        co_return;
    }
    const QString time = m_controller->timeController.text();
    const QString room = m_controller->destinationController.text();
    // The dereference relies on the time field's check above having accepted the text.
    const QTime picked = *parseTimeText(time);
    *m_pickedTime = picked;
    // A local copy of the controller pointer, used after the awaits below without going through
    // this.
    WakeUpController *controller = m_controller;
    // The day the chosen chip names now: the form may have stayed open past midnight since the
    // chip was tapped.
    const QDateTime now = TimerService::instance().now();
    const QDate day = chosenDay(now, controller->isTomorrow.value());
    const QString date = day.toString(QStringLiteral("yyyy-MM-dd"));
    controller->selectedDate.set(date);

    // A time already past on the chosen day clears the whole form, not just the time.
    if (isPastBooking(now, day, picked)) {
        showFailure(QStringLiteral("Failed"),
                    QStringLiteral("Selected time is in the past  ") + QLocale().toString(picked, QLocale::ShortFormat));
        controller->clearAllControllers();
        Q_EMIT bookingFinished(false);
        co_return;
    }
    // The room must be in the loaded list. While the list is still loading, or when no address was
    // found, it is empty and every room is refused.
    if (!m_roomNumbers.contains(room)) {
        showFailure(QStringLiteral("Error"), trKey(QStringLiteral("The room does not exist")));
        Q_EMIT bookingFinished(false);
        co_return;
    }

    WakeUpModel call;
    // Each call gets a new UUID without braces; sync 0 is its starting value.
    call.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    call.time = time;
    call.date = date;
    call.destination = room;
    call.ipAddress = co_await AppUtils::getIpAddress();
    call.sync = 0;
    // The address lookup is a suspension point, so the screen may be gone when it returns.
    if (!self)
        co_return;
    Logger::info(QStringLiteral("...") + QString());

    // The call server rings only calls the desk has stored and can show and cancel.
    const bool stored = co_await WakeUpRepo().addWakeUpCall(call, this);
    if (!stored) {
        // The failure is shown and reported only if the screen still exists.
        if (self) {
            showFailure(trKey(QStringLiteral("Failed")), trKey(QStringLiteral("The wake-up call could not be stored")));
            Q_EMIT bookingFinished(false);
        }
        co_return;
    }
    // Sent only after the call has been stored. The controller is cleared whether or not the
    // screen survives.
    co_await findController<SocketController>()->sendMessage(setRecord(time, room));
    controller->clearAllControllers();
    if (!self)
        co_return;
    Q_EMIT bookingFinished(true);
    // After a successful booking the caller's callback switches to the list, if one was given.
    if (m_showList)
        m_showList();
}

void WakeUpFormScreen::cancel()
{
    // Cancel clears the form's input and goes to the first page of the home screen.
    m_controller->clearAllControllers();
    setHomePageIndex(0);
}
