/*
 * Builds the time and date dialogs behind the platform's pickers and registers them in the plugin
 * registry. Helpers in the anonymous namespace make the pieces: wrapping two-digit spin boxes with
 * their own arrow buttons, a calendar that draws unpickable days faint, and a shared OK/Cancel box
 * wired to accept and reject. DialogTimePicker and DialogDatePicker each create a fresh dialog
 * parented to the context's window, await how it closed, and read the value back only when it was
 * accepted and still exists. Every other outcome gives no value.
 */
#include "view/check_in_screens/picker_dialogs.h"

#include "constant/colors.h"
#include "platform/plugin_registry.h"
#include "view/dialog_outcome.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QTextCharFormat>
#include <QVBoxLayout>

namespace {
// A widget context gives its top-level window as the dialog's parent. A non-widget or null context
// makes qobject_cast return null, so the dialog gets no parent.
QWidget *windowOf(QObject *context)
{
    auto *widget = qobject_cast<QWidget *>(context);
    return widget ? widget->window() : nullptr;
}

// One style sheet for both dialogs: a white background and flat bold buttons in the primary
// colour, tinted on hover. cssColor fills %1 and %2.
QString pickerStyle()
{
    return QStringLiteral("QDialog { background: white; }"
                          "QPushButton { color: %1; background: transparent; border: none; font-weight: bold;"
                          " padding: 8px 14px; }"
                          "QPushButton:hover { background: %2; }")
        .arg(cssColor(primaryColor), cssColor(QColor(135, 181, 44, 30)));
}

// Shows its value with two digits ("09").
class TwoDigitSpinBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    // Pads to width 2 with '0' in base 10, so 9 shows "09" and 23 stays "23". Only the text
    // changes; value() still returns the plain number.
    QString textFromValue(int value) const override { return QStringLiteral("%1").arg(value, 2, 10, QChar('0')); }
};

// Makes one hour or minute box with range 0..max. Wrapping makes stepping up from max go to 0 and
// down from 0 go to max, so hour 23 plus one shows 00. The native buttons are hidden, so
// steppedBox adds arrows of its own.
QSpinBox *twoDigitBox(int max, QWidget *parent)
{
    auto *box = new TwoDigitSpinBox(parent);
    box->setRange(0, max);
    box->setWrapping(true);
    box->setAlignment(Qt::AlignCenter);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setMinimumSize(96, 72);
    QFont f = box->font();
    f.setPixelSize(40);
    box->setFont(f);
    box->setStyleSheet(QStringLiteral("QSpinBox { background: %1; border: 2px solid %2; border-radius: 8px; }")
                           .arg(cssColor(QColor(135, 181, 44, 40)), cssColor(primaryColor)));
    return box;
}

// An arrow that steps `box` (the buttons of the box itself vanish under its style sheet).
QToolButton *stepButton(QSpinBox *box, Qt::ArrowType arrow, const QString &name)
{
    // The button is parented to the box's parent, so the box must already have one; twoDigitBox
    // gives each box the dialog as parent. Auto-repeat keeps stepping while the arrow is held.
    auto *button = new QToolButton(box->parentWidget());
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus); // Enter stays with the box and the dialog
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedHeight(28);
    button->setMinimumWidth(96);
    button->setStyleSheet(QStringLiteral("QToolButton { background: transparent; border: none; border-radius: 6px; }"
                                         "QToolButton:hover { background: %1; }")
                              .arg(cssColor(QColor(135, 181, 44, 40))));
    // Up arrows call stepUp and all others call stepDown. Because the box wraps, minute 59 stepped
    // up becomes 00.
    QObject::connect(button, &QToolButton::clicked, box, arrow == Qt::UpArrow ? &QSpinBox::stepUp : &QSpinBox::stepDown);
    return button;
}

// The box with its arrows above and below.
QVBoxLayout *steppedBox(QSpinBox *box, const QString &name)
{
    // The names built here ("hourUp", "minuteDown" and so on) are the ones upButton and downButton
    // search for. The name passed in must therefore be "hour" or "minute".
    auto *column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(stepButton(box, Qt::UpArrow, name + QStringLiteral("Up")));
    column->addWidget(box);
    column->addWidget(stepButton(box, Qt::DownArrow, name + QStringLiteral("Down")));
    return column;
}

// The calendar of the date picker: days that cannot be picked (outside the range or of the
// neighbouring months) are drawn faint, so only the pickable ones look active.
class PickerCalendar : public QCalendarWidget {
public:
    using QCalendarWidget::QCalendarWidget;
    // A day is active only if it lies within the date range and in the month and year shown. With
    // a range starting today, yesterday is inactive. A day of the next month that is in range but
    // shown in this month's grid is inactive too.
    bool isActiveDay(QDate day) const
    {
        return day >= minimumDate() && day <= maximumDate() && day.month() == monthShown() && day.year() == yearShown();
    }

protected:
    // Inactive days skip the base painting: the cell is filled white and only the day number is
    // drawn in grey, so no selection or today format appears on them. save and restore keep the
    // painter's pen for the cells painted after.
    void paintCell(QPainter *painter, const QRect &rect, QDate date) const override
    {
        if (isActiveDay(date)) {
            QCalendarWidget::paintCell(painter, rect, date);
            return;
        }
        painter->save();
        painter->fillRect(rect, Qt::white);
        painter->setPen(QColor(0xBD, 0xBD, 0xBD));
        painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
        painter->restore();
    }
};

// Cancel gets RejectRole and OK AcceptRole. The box's accepted and rejected signals call the
// dialog's accept and reject, which close it as Accepted or Rejected. The object names let the
// buttons be found by name.
QDialogButtonBox *okCancel(QDialog *dialog)
{
    auto *buttons = new QDialogButtonBox(dialog);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole)->setObjectName("cancelButton");
    QPushButton *ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName("okButton");
    ok->setDefault(true); // Enter confirms
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}
} // namespace

TimePickerDialog::TimePickerDialog(QTime initial, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("timePicker"));
    setWindowTitle(QStringLiteral("Select time"));
    setStyleSheet(pickerStyle());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 12);
    auto *title = new QLabel(QStringLiteral("Select time"), this);
    layout->addWidget(title);
    auto *row = new QHBoxLayout;
    // Ranges of 0..23 and 0..59 keep the picker in 24-hour time whatever the locale says.
    m_hour = twoDigitBox(23, this);
    m_minute = twoDigitBox(59, this);
    auto *colon = new QLabel(QStringLiteral(":"), this);
    QFont f = colon->font();
    f.setPixelSize(40);
    colon->setFont(f);
    row->addLayout(steppedBox(m_hour, QStringLiteral("hour")));
    row->addWidget(colon);
    row->addLayout(steppedBox(m_minute, QStringLiteral("minute")));
    layout->addLayout(row);
    auto *hints = new QHBoxLayout;
    hints->addWidget(new QLabel(QStringLiteral("Hour"), this), 0, Qt::AlignLeft);
    hints->addWidget(new QLabel(QStringLiteral("Minute"), this), 0, Qt::AlignRight);
    layout->addLayout(hints);
    layout->addWidget(okCancel(this));
    // An invalid initial time starts the boxes at 00:00.
    setTime(initial.isValid() ? initial : QTime(0, 0));
}

QTime TimePickerDialog::time() const
{
    // Both boxes are kept within their ranges, so the result is always a valid time.
    return QTime(m_hour->value(), m_minute->value());
}

QToolButton *TimePickerDialog::upButton(QSpinBox *box) const
{
    // The arrow is found by the name steppedBox gave it. Any box other than m_hour is treated as
    // the minute box.
    return findChild<QToolButton *>(box == m_hour ? QStringLiteral("hourUp") : QStringLiteral("minuteUp"));
}

QToolButton *TimePickerDialog::downButton(QSpinBox *box) const
{
    return findChild<QToolButton *>(box == m_hour ? QStringLiteral("hourDown") : QStringLiteral("minuteDown"));
}

void TimePickerDialog::setTime(QTime time)
{
    // QTime::hour() and minute() of an invalid time are -1, which QSpinBox::setValue clamps to 0.
    m_hour->setValue(time.hour());
    m_minute->setValue(time.minute());
}

DatePickerDialog::DatePickerDialog(QDate initial, QDate first, QDate last, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("datePicker"));
    setWindowTitle(QStringLiteral("Select date"));
    setStyleSheet(pickerStyle());
    auto *layout = new QVBoxLayout(this);
    m_calendar = new PickerCalendar(this);
    // The range bounds both what can be selected and which days PickerCalendar draws as active.
    m_calendar->setDateRange(first, last);
    m_calendar->setSelectedDate(initial);
    m_calendar->setGridVisible(false);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    QTextCharFormat today;
    today.setForeground(primaryColor);
    today.setFontWeight(QFont::Bold);
    // Only the date current at construction gets this bold primary-colour format.
    m_calendar->setDateTextFormat(QDate::currentDate(), today);
    // The month button keeps room at its right for its drop-down arrow.
    m_calendar->setStyleSheet(QStringLiteral("QCalendarWidget QAbstractItemView { selection-background-color: %1; }"
                                             "QCalendarWidget QWidget#qt_calendar_navigationbar { background: %1; }"
                                             "QCalendarWidget QToolButton { color: white; background: transparent; border: none;"
                                             " border-radius: 4px; font-weight: bold; padding: 4px 8px; }"
                                             "QCalendarWidget QToolButton:hover { background: rgba(255, 255, 255, 50); }"
                                             "QCalendarWidget QToolButton#qt_calendar_monthbutton { padding-right: 24px; }"
                                             "QCalendarWidget QToolButton#qt_calendar_monthbutton::menu-indicator {"
                                             " subcontrol-origin: padding; subcontrol-position: right center; right: 6px; }")
                                  .arg(cssColor(primaryColor)));
    // Enter or a double-click on a day picks it, like the OK button.
    connect(m_calendar, &QCalendarWidget::activated, this, [this](QDate day) {
        // Activating a day outside [first, last] leaves the dialog open. With first set to today,
        // a double-click on yesterday does nothing.
        if (day.isValid() && day >= m_calendar->minimumDate() && day <= m_calendar->maximumDate())
            accept();
    });
    layout->addWidget(m_calendar);
    layout->addWidget(okCancel(this));
}

bool DatePickerDialog::isActiveDay(QDate day) const
{
    // The cast holds because the constructor always creates m_calendar as a PickerCalendar.
    return static_cast<const PickerCalendar *>(m_calendar)->isActiveDay(day);
}

QCoro::Task<std::optional<QTime>> DialogTimePicker::pickTime(QObject *context, QTime initial)
{
    // The QPointer turns null if the dialog is destroyed while the task waits.
    QPointer<TimePickerDialog> dialog = new TimePickerDialog(initial, windowOf(context));
    const int result = co_await dialogOutcome(dialog);
    // The dialog is deleted later, so it still holds the picked time here.
    if (result != QDialog::Accepted || !dialog)
        co_return std::nullopt;
    co_return dialog->time();
}

QCoro::Task<std::optional<QDate>> DialogDatePicker::pickDate(QObject *context, QDate initial, QDate first, QDate last)
{
    QPointer<DatePickerDialog> dialog = new DatePickerDialog(initial, first, last, windowOf(context));
    const int result = co_await dialogOutcome(dialog);
    // Cancel, or a dialog already destroyed, gives no date. Otherwise the result is the calendar's
    // selected date.
    if (result != QDialog::Accepted || !dialog)
        co_return std::nullopt;
    co_return dialog->date();
}

void PickerDialogs::registerAll()
{
    // Each picker is registered once, as one shared instance under its interface and the name from
    // Pickers. The instances hold no state, and every call builds its own dialog.
    PluginRegistry::instance().add<TimePicker>(Pickers::timePluginName, std::make_shared<DialogTimePicker>());
    PluginRegistry::instance().add<DatePicker>(Pickers::datePluginName, std::make_shared<DialogDatePicker>());
}
