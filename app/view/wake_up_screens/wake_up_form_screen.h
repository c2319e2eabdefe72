#pragma once

#include <QPointer>
#include <QStringList>
#include <QTime>
#include <QWidget>
#include <qcoro/qcorotask.h>

#include <functional>

class CustomButton;
class CustomTextFormField;
class QBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class WakeUpController;

// The "Wake Up Calls" tab: the day chips, the Time field with the 24-hour picker, the Room field
// with the call server's room numbers as suggestions, and the two buttons. The texts and the
// day choice live in the wake-up controller, so they survive a change of tab.
class WakeUpFormScreen : public QWidget {
    Q_OBJECT
public:
    // `pickedTime` belongs to the page, so it outlives a rebuild of the form;
    // `showList` switches the page to the list tab.
    WakeUpFormScreen(QTime *pickedTime, std::function<void()> showList, QWidget *parent = nullptr);

    QPushButton *todayChip() const { return m_today; }
    QPushButton *tomorrowChip() const { return m_tomorrow; }
    QLabel *dayError() const { return m_dayError; }
    CustomTextFormField *timeField() const { return m_time; }
    CustomTextFormField *roomField() const { return m_room; }
    CustomButton *wakeUpButton() const { return m_wakeUp; }
    CustomButton *cancelButton() const { return m_cancel; }
    // The room numbers offered, once loaded.
    const QStringList &roomNumbers() const { return m_roomNumbers; }
    bool roomsLoaded() const { return m_roomsLoaded; }

    QCoro::Task<> pickTime();
    QCoro::Task<> book();
    void cancel();

Q_SIGNALS:
    void roomNumbersLoaded();
    // A booking ended: stored and sent, or refused.
    void bookingFinished(bool booked);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void chooseDay(bool today);
    void showDayChoice();
    QCoro::Task<> loadRoomNumbers();
    void showFailure(const QString &title, const QString &message);

    WakeUpController *m_controller;
    QTime *m_pickedTime;
    std::function<void()> m_showList;
    QStringList m_roomNumbers;
    bool m_roomsLoaded = false;
    QPushButton *m_today;
    QPushButton *m_tomorrow;
    QLabel *m_dayError;
    CustomTextFormField *m_time;
    CustomTextFormField *m_room;
    CustomButton *m_wakeUp;
    CustomButton *m_cancel;
    QBoxLayout *m_buttons;
    QScrollArea *m_scroll;
};
