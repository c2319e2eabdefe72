/*
 * Exercises the time and date picker dialogs both on their own and as a form uses them. In the
 * second case an ask coroutine is spawned over a shown window, openDialog waits for the dialog it
 * opens, and the test drives that dialog with keys or clicks. The coroutine then writes the
 * picker's answer into a two-level optional: the outer level says whether the picker has answered,
 * the inner one whether a value was picked or the clerk backed out. Visual checks grab widgets as
 * images and use darkest() to tell drawn, faint and missing content apart, with cellOf() finding a
 * date inside the calendar's table view.
 */
#include "view/check_in_screens/picker_dialogs.h"

#include "designsystem/app_theme.h"
#include "platform/plugin_registry.h"
#include "runtime/spawn.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

namespace {
// The picker dialog open over `window`, once it is shown.
template <typename Dialog>
Dialog *openDialog(QWidget &window)
{
    // The pointer stays null if no visible dialog of this type appears among the window's children
    // within 2000 ms; every caller QVERIFYs it.
    Dialog *dialog = nullptr;
    QTest::qWaitFor([&] {
        // The dialog can only be found here if it is a descendant of the window it was asked over.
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
        // The buttons are looked up by object name, so the dialogs must name them okButton and
        // cancelButton.
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
        break;
    case Leave::CancelButton:
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cancelButton")), Qt::LeftButton);
        break;
    case Leave::Escape:
        // Escape is sent to the dialog itself; the tests expect it to end the picker with no
        // value, as the cancel button does.
        QTest::keyClick(dialog, Qt::Key_Escape);
        break;
    }
}
// The darkest grey level (0 black, 255 white) drawn in `rect` of `picture`.
int darkest(const QImage &picture, QRect rect)
{
    // Starts at white, so an empty rect or a blank area gives 255; the rect's right and bottom
    // edges are included.
    int level = 255;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            level = qMin(level, qGray(picture.pixel(x, y)));
    return level;
}

QTableView *dayGrid(QCalendarWidget *calendar)
{
    // The calendar's day grid is the first QTableView among its children.
    return calendar->findChild<QTableView *>();
}

// Where the calendar draws `day` (viewport coordinates); empty when the shown page lacks it.
QRect cellOf(QCalendarWidget *calendar, QDate day)
{
    QAbstractItemModel *model = dayGrid(calendar)->model();
    // The first cell that reads 1 is the first of the shown month.
    int firstIndex = -1;
    // Cells are scanned row by row, stopping at the first match; row 0 is skipped here and never
    // returned below, so it is treated as a header.
    for (int i = 0; i < model->rowCount() * model->columnCount() && firstIndex < 0; ++i) {
        const QModelIndex index = model->index(i / model->columnCount(), i % model->columnCount());
        if (index.row() > 0 && model->data(index, Qt::DisplayRole).toInt() == 1)
            firstIndex = i;
    }
    // Day offsets are counted from the first of the shown month, not from the selected date.
    const QDate first(calendar->yearShown(), calendar->monthShown(), 1);
    // Worked example: with 7 columns and the 1st at index 9 (row 1, column 2), the 20th is at 9 +
    // 19 = 28, which is row 4, column 0, and the last day of the previous month is at 8.
    const int i = firstIndex + int(first.daysTo(day));
    // An empty rect is returned when no cell reads 1, when the day would fall in row 0, or when it
    // lies past the last cell.
    if (firstIndex < 0 || i < model->columnCount() || i >= model->rowCount() * model->columnCount())
        return {};
    // The rect is in viewport coordinates, which is what mouse events on the grid's viewport need.
    return dayGrid(calendar)->visualRect(model->index(i / model->columnCount(), i % model->columnCount()));
}

// Coroutines that keep the picker's answer (a lambda coroutine would outlive its captures).
QCoro::Task<> askTime(QWidget *window, std::optional<std::optional<QTime>> *answer)
{
    *answer = co_await DialogTimePicker().pickTime(window, QTime(9, 5));
}
// Today is both the starting date and the first pickable one; 2101-01-01 is the last.
QCoro::Task<> askDate(QWidget *window, QDate today, std::optional<std::optional<QDate>> *answer)
{
    *answer = co_await DialogDatePicker().pickDate(window, today, today, QDate(2101, 1, 1));
}

// A picker asked over a window, as a form asks it: the open dialog and, once it has closed,
// the answer.
template <typename Dialog, typename Value>
struct AskedPicker {
    // The window the picker is asked over; the test finds the dialog among its children.
    QWidget window;
    // Empty until the coroutine resumes after the dialog closes; it then holds the picked value,
    // or nullopt when the clerk backed out.
    std::optional<std::optional<Value>> answer;
    Dialog *dialog = nullptr;

    // The ask coroutine gets pointers to window and answer inside this object, so an AskedPicker
    // must stay where it was built until the answer has arrived.
    template <typename Ask>
    explicit AskedPicker(Ask ask)
    {
        window.resize(600, 400);
        window.show();
        // The coroutine stays suspended at its co_await while the dialog is open, so the
        // constructor returns with the dialog found and answer still empty.
        spawn(ask(&window, &answer));
        dialog = openDialog<Dialog>(window);
    }
};
using AskedTime = AskedPicker<TimePickerDialog, QTime>;
struct AskedDate : AskedPicker<DatePickerDialog, QDate> {
    // askDate also needs today, so the lambda binds it by value and returns askDate's task; the
    // lambda itself is not a coroutine.
    explicit AskedDate(QDate today)
        : AskedPicker([today](QWidget *w, std::optional<std::optional<QDate>> *a) { return askDate(w, today, a); }) {}
};
} // namespace
// Lets Leave be a test data column.
Q_DECLARE_METATYPE(Leave)

class TestPickerDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The desk's own look, under which the pickers are seen.
    void initTestCase() { applyAppTheme(*qApp); }

    void timePickerShowsTwentyFourHoursWithTwoDigits()
    {
        TimePickerDialog dialog(QTime(21, 5));
        // A maximum of 23 is what makes the hour box a 24-hour box.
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
        // The out-of-range selection has no effect, so date() still returns the first pickable
        // day.
        dialog.calendar()->setSelectedDate(QDate(2026, 3, 1)); // before the first day: refused
        QCOMPARE(dialog.date(), today);
        dialog.calendar()->setSelectedDate(QDate(2026, 3, 9));
        QCOMPARE(dialog.date(), QDate(2026, 3, 9));
    }

    // Each box has an up and a down arrow the clerk can see and click.
    void timePickerArrowsShowAndStep()
    {
        // Starting at 23:05 puts the hour at its upper end, so the first up click shows the wrap.
        TimePickerDialog dialog(QTime(23, 5));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (QSpinBox *box : {dialog.hourBox(), dialog.minuteBox()}) {
            for (QToolButton *arrow : {dialog.upButton(box), dialog.downButton(box)}) {
                QVERIFY(arrow);
                QVERIFY(arrow->isVisible());
                // Each arrow must be at least 40 × 20 px and have something darker than grey level
                // 100 drawn on it.
                QVERIFY(arrow->width() >= 40 && arrow->height() >= 20);
                QVERIFY2(darkest(arrow->grab().toImage(), arrow->rect()) < 100, "the arrow is not drawn");
            }
        }
        QTest::mouseClick(dialog.upButton(dialog.hourBox()), Qt::LeftButton);
        QCOMPARE(dialog.time(), QTime(0, 5)); // wraps past 23
        // Two down clicks take the minutes from 5 to 4 to 3; one up click then gives 04, still
        // shown with two digits.
        QTest::mouseClick(dialog.downButton(dialog.minuteBox()), Qt::LeftButton);
        QTest::mouseClick(dialog.downButton(dialog.minuteBox()), Qt::LeftButton);
        QCOMPARE(dialog.time(), QTime(0, 3));
        QTest::mouseClick(dialog.upButton(dialog.minuteBox()), Qt::LeftButton);
        QCOMPARE(dialog.minuteBox()->text(), QString("04"));
    }

    // A time typed into the boxes and confirmed with Enter is the picked time.
    void typedTimeAndEnterPick()
    {
        AskedTime asked(askTime);
        auto &answer = asked.answer;
        TimePickerDialog *dialog = asked.dialog;
        QVERIFY(dialog);
        dialog->hourBox()->setFocus();
        // selectAll makes the typed digits replace the shown 09 and 05 instead of joining them.
        dialog->hourBox()->selectAll();
        QTest::keyClicks(dialog->hourBox(), QStringLiteral("18"));
        dialog->minuteBox()->setFocus();
        dialog->minuteBox()->selectAll();
        QTest::keyClicks(dialog->minuteBox(), QStringLiteral("40"));
        // Return in the minute box accepts the dialog, which resumes askTime with 18:40.
        QTest::keyClick(dialog->minuteBox(), Qt::Key_Return);
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(*answer, std::optional<QTime>(QTime(18, 40)));
    }

    void calendarShowsOnlyPickableDaysActive_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<bool>("active");
        // Today, 2026-03-07, is the first pickable day; February 28 and April 2 appear on the
        // March page but belong to other months.
        QTest::newRow("before the first day") << QDate(2026, 3, 5) << false;
        QTest::newRow("pickable") << QDate(2026, 3, 20) << true;
        QTest::newRow("last of the month") << QDate(2026, 3, 31) << true;
        QTest::newRow("previous month") << QDate(2026, 2, 28) << false;
        QTest::newRow("next month") << QDate(2026, 4, 2) << false;
    }
    // Days that cannot be picked on this page are drawn faint; the pickable ones in full black.
    void calendarShowsOnlyPickableDaysActive()
    {
        QFETCH(QDate, day);
        QFETCH(bool, active);
        const QDate today(2026, 3, 7);
        DatePickerDialog dialog(today, today, QDate(2101, 1, 1));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // isActiveDay must agree with how the cell is drawn below.
        QCOMPARE(dialog.isActiveDay(day), active);
        const QRect cell = cellOf(dialog.calendar(), day);
        QVERIFY(!cell.isEmpty());
        // This checks cellOf against the grid: the cell's centre must hold the day's number.
        QCOMPARE(dayGrid(dialog.calendar())->model()->data(dayGrid(dialog.calendar())->indexAt(cell.center())).toInt(), day.day());
        // The cell is shrunk by 2 px on each side so that only its inside is measured; the
        // viewport is grabbed because cellOf gives viewport coordinates.
        const int level = darkest(dayGrid(dialog.calendar())->viewport()->grab().toImage(), cell.adjusted(2, 2, -2, -2));
        if (active)
            QVERIFY2(level < 100, qPrintable(QString::number(level)));
        else
            QVERIFY2(level > 150, qPrintable(QString::number(level)));
    }

    // The month's name is not covered by the arrow of its drop-down.
    void monthButtonLeavesRoomForItsArrow()
    {
        const QDate today(2026, 9, 7);
        DatePickerDialog dialog(today, today, QDate(2101, 1, 1));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *month = dialog.calendar()->findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"));
        QVERIFY(month);
        QVERIFY(!month->text().isEmpty());
        const int textWidth = month->fontMetrics().horizontalAdvance(month->text());
        // The button must be at least 32 px wider than the advance of its text, the two 16 px
        // allowances added to the text width.
        QVERIFY2(month->width() >= textWidth + 16 + 16, qPrintable(QStringLiteral("%1 px for %2 px of text").arg(month->width()).arg(textWidth)));
    }

    void confirmations_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<bool>("confirmed");
        // Each row gives how the day is confirmed and whether a confirmation is expected.
        QTest::newRow("enter") << false << QDate(2026, 3, 20) << true;
        QTest::newRow("double-click") << true << QDate(2026, 3, 20) << true;
        QTest::newRow("double-click before the first day") << true << QDate(2026, 3, 5) << false;
    }
    // Enter, or a double-click on a pickable day, confirms it as the OK button does.
    void confirmations()
    {
        QFETCH(bool, doubleClick);
        QFETCH(QDate, day);
        QFETCH(bool, confirmed);
        const QDate today(2026, 3, 7);
        AskedDate asked(today);
        auto &answer = asked.answer;
        DatePickerDialog *dialog = asked.dialog;
        QVERIFY(dialog);
        QTableView *grid = dayGrid(dialog->calendar());
        if (doubleClick) {
            const QRect cell = cellOf(dialog->calendar(), day);
            QVERIFY(!cell.isEmpty());
            // The first click selects the day; the double-click then confirms it.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        } else {
            // The Enter path selects the day in code and sends Return to the focused grid.
            dialog->calendar()->setSelectedDate(day);
            grid->setFocus();
            QTest::keyClick(grid, Qt::Key_Return);
        }
        if (!confirmed) {
            // A 50 ms wait lets any pending acceptance resume the coroutine before the answer is
            // checked to be still empty.
            QTest::qWait(50);
            QVERIFY(!answer.has_value());
            QCOMPARE(dialog->date(), today);
            // reject() closes the dialog, so the coroutine ends with nullopt.
            dialog->reject();
            QTRY_VERIFY(answer.has_value());
            QCOMPARE(*answer, std::nullopt);
            return;
        }
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(*answer, std::optional<QDate>(day));
    }

    void pickersAreTheRegisteredOnes()
    {
        // registerAll makes Pickers::timePicker() and datePicker() return the dialog-backed
        // pickers.
        PickerDialogs::registerAll();
        QVERIFY(dynamic_cast<DialogTimePicker *>(Pickers::timePicker().get()));
        QVERIFY(dynamic_cast<DialogDatePicker *>(Pickers::datePicker().get()));
        // Both plugins are removed again so these registrations do not carry into later tests.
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
        AskedTime asked(askTime);
        auto &answer = asked.answer;
        TimePickerDialog *dialog = asked.dialog;
        QVERIFY(dialog);
        // The dialog opens at the time askTime passed, 09:05.
        QCOMPARE(dialog->time(), QTime(9, 5));
        dialog->setTime(QTime(17, 45));
        // The QPointer becomes null once the dialog is deleted, which must happen on OK, Cancel
        // and Escape alike.
        QPointer<TimePickerDialog> alive(dialog);
        leave(dialog, how);
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(*answer, picked ? std::optional<QTime>(QTime(17, 45)) : std::nullopt);
        QTRY_VERIFY(!alive);
    }

    // The date picker is left in the same three ways, so the rows are shared.
    void datePickerAnswers_data() { timePickerAnswers_data(); }
    void datePickerAnswers()
    {
        QFETCH(Leave, how);
        QFETCH(bool, picked);
        const QDate today(2026, 3, 7);
        AskedDate asked(today);
        auto &answer = asked.answer;
        DatePickerDialog *dialog = asked.dialog;
        QVERIFY(dialog);
        QCOMPARE(dialog->date(), today);
        // April 1 lies on a later calendar page but within range, so it can be picked.
        dialog->calendar()->setSelectedDate(QDate(2026, 4, 1));
        QPointer<DatePickerDialog> alive(dialog);
        leave(dialog, how);
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(*answer, picked ? std::optional<QDate>(QDate(2026, 4, 1)) : std::nullopt);
        QTRY_VERIFY(!alive);
    }
};

// QTEST_MAIN creates the QApplication that the dialogs need.
QTEST_MAIN(TestPickerDialogs)
#include "tst_picker_dialogs.moc"
