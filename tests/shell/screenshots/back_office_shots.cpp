/*
 * shootBackOffice walks the settings page, the room-range field and the guest search on the
 * running shell, using sink to pump events and to save each picture. On the settings page it opens
 * the reset question and both re-send questions one after another and overlays each on the view
 * with withDialog. It then stores two room ranges so the range field has suggestions to offer,
 * types into the range and search fields and captures their suggestion lists, runs a search and
 * captures its results.
 */
#include "back_office_shots.h"

#include "model/room_range_model.h"
#include "service/database_helper.h"
#include "view/home/home_screen.h"
#include "view/navigation/navigator.h"
#include "view/room_range/room_range_screen.h"
#include "view/search/search_screen.h"
#include "view/settings/settings_dialog.h"
#include "view/settings/settings_screen.h"
#include "widgets/suggestion_field.h"

#include <QCoreApplication>
#include <QTest>
#include <qcoro/qcorotask.h>

namespace {
// The line edit is focused first so the simulated keys reach it. The 300 ms pump gives the
// suggestion list time to appear.
void typeInto(SuggestionField *field, const QString &text, const ShotSink &sink)
{
    field->lineEdit()->setFocus();
    QTest::keyClicks(field->lineEdit(), text);
    sink.pump(300);
}
} // namespace

void shootBackOffice(Navigator *nav, QWidget *view, const ShotSink &sink)
{
    // A version is set only when none exists, so the settings page has one to display.
    if (QCoreApplication::applicationVersion().isEmpty())
        QCoreApplication::setApplicationVersion(QStringLiteral("1.2.0"));
    setHomePageIndex(2);
    sink.pump(200);
    auto *home = qobject_cast<HomeScreen *>(nav->top());
    // Only if the home screen shows a SettingsScreen on that page are its dialogs shot; otherwise
    // this part is skipped.
    if (auto *settings = home ? qobject_cast<SettingsScreen *>(home->page()) : nullptr) {
        settings->getDisplayVersion();
        SettingsDialog *reset = settings->showDeleteConfirmationDialog();
        sink.pump(150);
        sink.save(QStringLiteral("settings-reset-question"), withDialog(view, reset));
        reset->reject();
        SettingsDialog *first = settings->showDeleteConfirmationDialogGRS();
        sink.pump(150);
        sink.save(QStringLiteral("settings-resend-question"), withDialog(view, first));
        // The second question is opened from the first, so both are on screen when it is captured.
        SettingsDialog *second = settings->showConfirmationDialogGRSSure(first);
        sink.pump(150);
        sink.save(QStringLiteral("settings-resend-are-you-sure"), withDialog(view, second));
        second->reject();
        sink.pump(100);
    }
    setHomePageIndex(0);

    // Two stored ranges, offered under the field.
    for (const QString &text : {QStringLiteral("100-110"), QStringLiteral("9,10")}) {
        RoomRangeModel range;
        range.id = QStringLiteral("shot-") + text;
        range.roomRange = text;
        range.ipAddress = QStringLiteral("127.0.0.1");
        range.sync = 1;
        // Each range is inserted with waitFor so it is stored before the range screen opens; the
        // ids come out as shot-100-110 and shot-9,10.
        QCoro::waitFor(DatabaseHelper().insertRoomRange(range));
    }
    if (auto *ranges = qobject_cast<RoomRangeScreen *>(nav->pushNamed(QStringLiteral("/roomRange")))) {
        sink.pump(300);
        // Both stored ranges contain a 1, so typing "1" offers both.
        typeInto(ranges->field(), QStringLiteral("1"), sink);
        sink.save(QStringLiteral("room-range-suggestions"), view->grab());
        ranges->cancel();
    }

    if (auto *search = qobject_cast<SearchScreen *>(nav->pushNamed(QStringLiteral("/searchProfile")))) {
        sink.pump(200);
        typeInto(search->field(), QStringLiteral("a"), sink);
        sink.save(QStringLiteral("search-suggestions"), view->grab());
        // The suggestion list is closed before searching so that it does not cover the results.
        search->field()->hideOffer();
        QCoro::waitFor(search->search());
        sink.pump(200);
        sink.save(QStringLiteral("search-results"), view->grab());
        search->cancel();
    }
    sink.pump(100);
}
