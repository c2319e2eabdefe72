// Renders every screen of the desk, in the window the clerk gets (1080 x 750 after the window's
// preparation), to PNG files: the splash, the three home
// pages, every named route, the profile form with its messages and result, the language list
// (also offline), the invoice screens with the worked example's document (invoice-example.pdf),
// the shared controls, the loading overlay and the country list.
//
//   screenshot_tour <output folder> <language code, e.g. en_US or de_DE>

#include "app_localiazation/app_translation.h"
#include "cloud/embedded_cloud_store.h"
#include "controllers/connectivity_controller.h"
#include "controllers/language_controller.h"
#include "controllers/profile_controllers/profile_controller.h"
#include "designsystem/app_theme.h"
#include "back_office_shots.h"
#include "front_desk_shots.h"
#include "invoice_shots.h"
#include "wake_up_shots.h"
#include "main.h"
#include "platform/plugin_registry.h"
#include "runtime/controller_registry.h"
#include "plugins/qt_display_info.h"
#include "plugins/qt_window_control.h"
#include "view/app_routes.h"
#include "view/home/home_screen.h"
#include "view/my_app.h"
#include "view/navigation/navigator.h"
#include "view/profile/add_profile_screen.h"
#include "view/profile/profile_detail_cell.h"
#include "widgets/banner_widget.h"
#include "widgets/country_picker.h"
#include "widgets/custom_button.h"
#include "widgets/custom_divider_widget.h"
#include "widgets/custom_fields_row.h"
#include "widgets/custom_item_card.h"
#include "widgets/divider_title.h"
#include "widgets/loading_overlay.h"
#include "widgets/phone_input_widget.h"
#include "widgets/snack_bar.h"
#include "constant/colors.h"
#include "constant/paddings.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QVBoxLayout>

#include <cstdio>

namespace {

// Output folder from the first argument; every PNG and the PDF go here.
QString g_out;
// The window grabbed by shoot when no widget is given.
QWidget *g_view = nullptr;
// Running count that gives each picture the next number, starting at 1.
int g_shot = 0;

// Keeps the event loop running for at least `ms` milliseconds, handling events for up to 10 ms and
// then sleeping 5 ms each round, so timers, layouts and animations advance while the tour waits.
// An `ms` of 0 returns at once without handling any event.
void pump(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

void save(const QString &name, const QPixmap &picture)
{
    // The number is padded to at least two digits, so the third picture named "splash" becomes
    // "<out>/03-splash.png"; the counter goes up even when writing fails.
    const QString file = QStringLiteral("%1/%2-%3.png").arg(g_out).arg(++g_shot, 2, 10, QLatin1Char('0')).arg(name);
    if (!picture.save(file))
        std::fprintf(stderr, "could not write %s\n", qPrintable(file));
    else
        std::printf("%s\n", qPrintable(file));
}

// Lets 150 ms of events run first, then grabs `what`, or the main view when none is given.
void shoot(const QString &name, QWidget *what = nullptr)
{
    pump(150);
    save(name, (what ? what : g_view)->grab());
}

// Drops every slash, so "/checkIn" becomes "checkIn" and its picture "route-checkIn".
QString fileName(QString route)
{
    return route.remove(QLatin1Char('/'));
}

// Builds a parentless page with one of each shared control in a column; the caller must give it a
// parent and a size.
QWidget *controlsGallery()
{
    auto *page = new QWidget;
    page->setAutoFillBackground(true);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(symmetricPadding);
    column->addWidget(new BannerWidget(QStringLiteral("Orvel Disconnected"), standardRed));
    column->addWidget(new DividerTitle(trKey(QStringLiteral("Guest Personal Details"))));
    FieldsRowOptions two;
    two.lastText = trKey(QStringLiteral("Last Name"));
    auto *names = new CustomFieldsRow(trKey(QStringLiteral("First Name")), [](const QString &t) -> std::optional<QString> {
        if (t.isEmpty())
            return trKey(QStringLiteral("First Name can not be empty"));
        return std::nullopt;
    }, two);
    column->addWidget(names);
    // Validating the empty first-name field makes its error message appear in the picture.
    names->firstField()->validate();
    FieldsRowOptions one;
    one.isTwoFields = false;
    one.isMandatoryFirst = false;
    // A single, optional field, so no validator is given.
    auto *date = new CustomFieldsRow(trKey(QStringLiteral("Check-in Date")), {}, one);
    date->firstField()->setText(QStringLiteral("2026-03-07"));
    column->addWidget(date);
    column->addWidget(new PhoneInputWidget({QStringLiteral("DE"), QStringLiteral("30 1234567")}, {}, {}));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(new CustomButton(trKey(QStringLiteral("Save")), [] {}, primaryColor));
    buttons->addWidget(new CustomButton(trKey(QStringLiteral("Cancel")), [] {}, cancelColor));
    buttons->addStretch();
    column->addLayout(buttons);
    column->addWidget(new CustomDividerWidget);
    column->addWidget(new CustomItemCard(trKey(QStringLiteral("Language")), QColor(), forwardArrow(), [] {}));
    column->addWidget(new CustomItemCard(trKey(QStringLiteral("Reset Settings")), cancelColor, nullptr, [] {}));
    column->addStretch();
    return page;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The application is created before the argument check; too few arguments return 2.
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output folder> <language code>\n", argv[0]);
        return 2;
    }
    g_out = QString::fromLocal8Bit(argv[1]);
    const QString code = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(g_out);
    // The temporary folder lives until main returns. The desk's data folder is set to it through
    // CORVANE_DATA_DIR before the desk starts, and the cloud store below uses the same folder.
    QTemporaryDir data;
    qputenv("CORVANE_DATA_DIR", data.path().toUtf8());
    applyAppTheme(app);

    // The desk's own default: the embedded cloud store in the data folder.
    PluginRegistry::instance().add<CloudStore>(kCloudStorePlugin,
                                               std::make_shared<EmbeddedCloudStore>(QDir(data.path()).filePath(QStringLiteral("cloud_store.db"))));
    // The host's own window control prepares the view as it prepares the desk's main window.
    QWidget view;
    // This is the size before the window control prepares the view.
    view.resize(1280, 720);
    // All plugins are registered before AppMain::main, so the start-up finds them.
    PluginRegistry::instance().add<WindowControl>(QLatin1String(WindowControl::pluginName), std::make_shared<QtWindowControl>(&view));
    PluginRegistry::instance().add<DisplayInfo>(QLatin1String(DisplayInfo::pluginName), std::make_shared<QtDisplayInfo>());
    view.show();
    g_view = &view;
    AppMain::main(&view);
    QElapsedTimer started;
    started.start();
    // Waits up to 10 s in 20 ms steps for the desk's root; without it the tour returns 1.
    while (!AppMain::root() && started.elapsed() < 10000)
        pump(20);
    if (!AppMain::root()) {
        std::fprintf(stderr, "the desk did not start\n");
        return 1;
    }
    auto &registry = ControllerRegistry::instance();
    // Both controllers are added here only when the start-up has not registered them.
    if (!registry.isRegistered<ConnectivityController>())
        putController(std::make_unique<ConnectivityController>(), true);
    if (!registry.isRegistered<ProfileController>())
        putController(std::make_unique<ProfileController>(), true);

    pump(400);
    shoot(QStringLiteral("splash"));
    // Chosen the way the clerk does it, so the language list ticks it and keeps it. The choice is
    // stored per call server: it is made again once the tour has chosen one.
    auto *languages = findController<LanguageController>();
    // An unknown code gives -1, which falls back to index 0, the first language in the list.
    const int index = LanguageController::languageCodes().indexOf(code);
    // Waits for both the stored choice and the reload of the chosen language before going on.
    const auto chooseLanguage = [&] {
        QCoro::waitFor(languages->setLocalIndex(index < 0 ? 0 : index));
        QCoro::waitFor(languages->getLocalLang());
    };
    chooseLanguage();
    Navigator *nav = Navigator::root();
    // Waits until the navigator holds only the home screen, so the splash has been replaced.
    while (nav->depth() != 1 || !qobject_cast<HomeScreen *>(nav->top()))
        pump(50);
    pump(300);

    // The names follow home page indexes 0, 1 and 2; page 0 is restored afterwards.
    const QStringList pages = {QStringLiteral("home-room-status"), QStringLiteral("home-wake-up"), QStringLiteral("home-settings")};
    for (int i = 0; i < pages.size(); ++i) {
        setHomePageIndex(i);
        shoot(pages.at(i));
    }
    setHomePageIndex(0);

    // Every route is pushed, shot and popped in turn; check-in and check-out get room 101, and
    // check-out is also told to open its check-out part.
    for (const auto &route : AppRoutes::appRoutes()) {
        QVariantMap args;
        if (route.name == QLatin1String("/checkIn") || route.name == QLatin1String("/checkOut"))
            args.insert(QStringLiteral("roomNumber"), QStringLiteral("101"));
        if (route.name == QLatin1String("/checkOut"))
            args.insert(QStringLiteral("navigateToCheckOut"), true);
        nav->pushNamed(route.name, args);
        shoot(QStringLiteral("route-") + fileName(route.name));
        nav->maybePop();
    }

    shootFrontDesk(nav, &view, ShotSink{pump, save});
    chooseLanguage();
    pump(300);
    shootBackOffice(nav, &view, ShotSink{pump, save});
    shootWakeUp(nav, ShotSink{pump, save});
    // The PDF goes into the same folder under a fixed, unnumbered name.
    shootInvoices(nav, &view, ShotSink{pump, save}, QDir(g_out).filePath(QStringLiteral("invoice-example.pdf")));

    // The profile form refusing its input, then the result of a connection attempt.
    if (auto *profile = qobject_cast<AddProfileScreen *>(nav->pushNamed(QStringLiteral("/addProfile")))) {
        // The trailing space and the cleared third field make validation refuse the input, and all
        // three fields are validated so that every message shows.
        profile->cell(1)->field()->setText(QStringLiteral("pbx.hotel.com "));
        profile->cell(2)->field()->setText(QString());
        profile->cell(0)->field()->validate();
        profile->cell(1)->field()->validate();
        profile->cell(2)->field()->validate();
        shoot(QStringLiteral("profile-refused"));
        nav->maybePop();
    }
    SnackBar::showTitled(nullptr, trKey(QStringLiteral("Connection Failed")), trKey(QStringLiteral("Please Enter Correct IP")));
    shoot(QStringLiteral("profile-connection-failed"));
    // The snack bar is left to disappear before the next screens are drawn.
    pump(SnackBar::displayMs + 100);

    // The language list while the network is down.
    if (registry.isRegistered<ConnectivityController>()) {
        auto *connectivity = registry.find<ConnectivityController>();
        connectivity->isOnline.set(false);
        nav->pushNamed(QStringLiteral("/language"));
        shoot(QStringLiteral("language-offline"));
        nav->maybePop();
        connectivity->isOnline.set(true);
    }

    // The shared controls, the loading overlay and the country list.
    QWidget *gallery = controlsGallery();
    // Parented to the root and given its full rect, then raised, so the gallery covers the desk in
    // the picture.
    gallery->setParent(AppMain::root());
    gallery->setGeometry(AppMain::root()->rect());
    gallery->show();
    gallery->raise();
    shoot(QStringLiteral("shared-controls"));
    // The overlay gets 120 ms to appear before the shot and is ended right after it.
    LoadingOverlay::of(gallery)->begin();
    pump(120);
    shoot(QStringLiteral("loading-overlay"));
    LoadingOverlay::of(gallery)->end();
    if (auto *phone = gallery->findChild<PhoneInputWidget *>()) {
        // The list is opened on the gallery's own phone input.
        phone->openCountryList();
        shoot(QStringLiteral("country-list"));
    }
    // Returns 0 even if some pictures could not be written; such failures only appear on stderr.
    return 0;
}
