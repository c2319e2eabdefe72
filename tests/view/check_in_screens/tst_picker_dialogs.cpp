#include "view/check_in_screens/picker_dialogs.h"

#include "platform/plugin_registry.h"
#include "runtime/spawn.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

namespace {
// The picker dialog open over `window`, once it is shown.
template <typename Dialog>
Dialog *openDialog(QWidget &window)
{
    Dialog *dialog = nullptr;
    QTest::qWaitFor([&] {
        dialog = window.findChild<Dialog *>();
        return dialog && dialog->isVisible();
    }, 2000);
    return dialog;
}

// How the clerk leaves a picker.
enum class Leave { Ok, CancelButton, Escape };

void leave(QDialog *dialog, Leave how)
{
    switch (how) {
    case Leave::Ok:
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
        break;
    case Leave::CancelButton:
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cancelButton")), Qt::LeftButton);
        break;
    case Leave::Escape:
        QTest::keyClick(dialog, Qt::Key_Escape);
        break;
    }
}
// Coroutines that keep the picker's answer (a lambda coroutine would outlive its captures).
QCoro::Task<> askTime(QWidget *window, std::optional<std::optional<QTime>> *answer)
{
    *answer = co_await DialogTimePicker().pickTime(window, QTime(9, 5));
}
QCoro::Task<> askDate(QWidget *window, QDate today, std::optional<std::optional<QDate>> *answer)
{
    *answer = co_await DialogDatePicker().pickDate(window, today, today, QDate(2101, 1, 1));
}
} // namespace
Q_DECLARE_METATYPE(Leave)

class TestPickerDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void timePickerShowsTwentyFourHoursWithTwoDigits()
    {
        TimePickerDialog dialog(QTime(21, 5));
        QCOMPARE(dialog.hourBox()->maximum(), 23);
        QCOMPARE(dialog.hourBox()->text(), QString("21"));
        QCOMPARE(dialog.minuteBox()->text(), QString("05"));
        QCOMPARE(dialog.time(), QTime(21, 5));
    }

    void datePickerKeepsToItsRange()
    {
        const QDate today(2026, 3, 7);
        DatePickerDialog dialog(today, today, QDate(2101, 1, 1));
        QCOMPARE(dialog.calendar()->minimumDate(), today);
        QCOMPARE(dialog.calendar()->maximumDate(), QDate(2101, 1, 1));
        dialog.calendar()->setSelectedDate(QDate(2026, 3, 1)); // before the first day: refused
        QCOMPARE(dialog.date(), today);
        dialog.calendar()->setSelectedDate(QDate(2026, 3, 9));
        QCOMPARE(dialog.date(), QDate(2026, 3, 9));
    }

    void pickersAreTheRegisteredOnes()
    {
        PickerDialogs::registerAll();
        QVERIFY(dynamic_cast<DialogTimePicker *>(Pickers::timePicker().get()));
        QVERIFY(dynamic_cast<DialogDatePicker *>(Pickers::datePicker().get()));
        PluginRegistry::instance().remove(Pickers::timePluginName);
        PluginRegistry::instance().remove(Pickers::datePluginName);
    }

    void timePickerAnswers_data()
    {
        QTest::addColumn<Leave>("how");
        QTest::addColumn<bool>("picked");
        QTest::newRow("ok") << Leave::Ok << true;
        QTest::newRow("cancel") << Leave::CancelButton << false;
        QTest::newRow("escape") << Leave::Escape << false;
    }
    // The picker gives the time set in the dialog, nothing when the clerk backs out, and the
    // dialog goes either way.
    void timePickerAnswers()
    {
        QFETCH(Leave, how);
        QFETCH(bool, picked);
        QWidget window;
        window.resize(600, 400);
        window.show();
        std::optional<std::optional<QTime>> answer;
        spawn(askTime(&window, &answer));
        auto *dialog = openDialog<TimePickerDialog>(window);
        QVERIFY(dialog);
        QCOMPARE(dialog->time(), QTime(9, 5));
        dialog->setTime(QTime(17, 45));
        QPointer<TimePickerDialog> alive(dialog);
        leave(dialog, how);
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(*answer, picked ? std::optional<QTime>(QTime(17, 45)) : std::nullopt);
        QTRY_VERIFY(!alive);
    }

    void datePickerAnswers_data() { timePickerAnswers_data(); }
    void datePickerAnswers()
    {
        QFETCH(Leave, how);
        QFETCH(bool, picked);
        QWidget window;
        window.resize(600, 400);
        window.show();
        const QDate today(2026, 3, 7);
        std::optional<std::optional<QDate>> answer;
        spawn(askDate(&window, today, &answer));
        auto *dialog = openDialog<DatePickerDialog>(window);
        QVERIFY(dialog);
        QCOMPARE(dialog->date(), today);
        dialog->calendar()->setSelectedDate(QDate(2026, 4, 1));
        QPointer<DatePickerDialog> alive(dialog);
        leave(dialog, how);
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(*answer, picked ? std::optional<QDate>(QDate(2026, 4, 1)) : std::nullopt);
        QTRY_VERIFY(!alive);
    }
};

QTEST_MAIN(TestPickerDialogs)
#include "tst_picker_dialogs.moc"
