#include "view/check_in_screens/picker_dialogs.h"

#include "constant/colors.h"
#include "platform/plugin_registry.h"
#include "view/dialog_outcome.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTextCharFormat>
#include <QVBoxLayout>

namespace {
QWidget *windowOf(QObject *context)
{
    auto *widget = qobject_cast<QWidget *>(context);
    return widget ? widget->window() : nullptr;
}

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
    QString textFromValue(int value) const override { return QStringLiteral("%1").arg(value, 2, 10, QChar('0')); }
};

QSpinBox *twoDigitBox(int max, QWidget *parent)
{
    auto *box = new TwoDigitSpinBox(parent);
    box->setRange(0, max);
    box->setWrapping(true);
    box->setAlignment(Qt::AlignCenter);
    box->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    box->setMinimumSize(96, 72);
    QFont f = box->font();
    f.setPixelSize(40);
    box->setFont(f);
    box->setStyleSheet(QStringLiteral("QSpinBox { background: %1; border: 2px solid %2; border-radius: 8px; }")
                           .arg(cssColor(QColor(135, 181, 44, 40)), cssColor(primaryColor)));
    return box;
}

QDialogButtonBox *okCancel(QDialog *dialog)
{
    auto *buttons = new QDialogButtonBox(dialog);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole)->setObjectName("cancelButton");
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setObjectName("okButton");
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
    m_hour = twoDigitBox(23, this);
    m_minute = twoDigitBox(59, this);
    auto *colon = new QLabel(QStringLiteral(":"), this);
    QFont f = colon->font();
    f.setPixelSize(40);
    colon->setFont(f);
    row->addWidget(m_hour);
    row->addWidget(colon);
    row->addWidget(m_minute);
    layout->addLayout(row);
    auto *hints = new QHBoxLayout;
    hints->addWidget(new QLabel(QStringLiteral("Hour"), this), 0, Qt::AlignLeft);
    hints->addWidget(new QLabel(QStringLiteral("Minute"), this), 0, Qt::AlignRight);
    layout->addLayout(hints);
    layout->addWidget(okCancel(this));
    setTime(initial.isValid() ? initial : QTime(0, 0));
}

QTime TimePickerDialog::time() const
{
    return QTime(m_hour->value(), m_minute->value());
}

void TimePickerDialog::setTime(QTime time)
{
    m_hour->setValue(time.hour());
    m_minute->setValue(time.minute());
}

DatePickerDialog::DatePickerDialog(QDate initial, QDate first, QDate last, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("datePicker"));
    setWindowTitle(QStringLiteral("Select date"));
    setStyleSheet(pickerStyle());
    auto *layout = new QVBoxLayout(this);
    m_calendar = new QCalendarWidget(this);
    m_calendar->setDateRange(first, last);
    m_calendar->setSelectedDate(initial);
    m_calendar->setGridVisible(false);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    QTextCharFormat today;
    today.setForeground(primaryColor);
    today.setFontWeight(QFont::Bold);
    m_calendar->setDateTextFormat(QDate::currentDate(), today);
    m_calendar->setStyleSheet(QStringLiteral("QCalendarWidget QAbstractItemView { selection-background-color: %1; }"
                                             "QCalendarWidget QWidget#qt_calendar_navigationbar { background: %1; }")
                                  .arg(cssColor(primaryColor)));
    layout->addWidget(m_calendar);
    layout->addWidget(okCancel(this));
}

QCoro::Task<std::optional<QTime>> DialogTimePicker::pickTime(QObject *context, QTime initial)
{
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
    if (result != QDialog::Accepted || !dialog)
        co_return std::nullopt;
    co_return dialog->date();
}

void PickerDialogs::registerAll()
{
    PluginRegistry::instance().add<TimePicker>(Pickers::timePluginName, std::make_shared<DialogTimePicker>());
    PluginRegistry::instance().add<DatePicker>(Pickers::datePluginName, std::make_shared<DialogDatePicker>());
}
