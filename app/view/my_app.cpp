#include "view/my_app.h"

#include "app_localiazation/app_translation.h"
#include "controllers/connectivity_controller.h"
#include "controllers/language_controller.h"
#include "runtime/controller_registry.h"
#include "socket_managers.h"
#include "designsystem/app_theme.h"
#include "logger.h"
#include "platform/plugin_registry.h"
#include "runtime/spawn.h"
#include "view/app_routes.h"
#include "view/navigation/navigator.h"
#include "view/splash/splash_screen.h"

#include <QPalette>
#include <QVBoxLayout>

MyApp::MyApp(QWidget *parent) : QWidget(parent), m_navigator(new Navigator(this))
{
    setObjectName(QStringLiteral("MyApp"));
    // The main window itself is transparent: the root paints the page colour for every screen.
    QPalette page = palette();
    page.setColor(QPalette::Window, Qt::white);
    setPalette(page);
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_navigator);
    Navigator::setRoot(m_navigator);
    m_navigator->setRoutes(AppRoutes::appRoutes());

    m_link.close = []() -> QCoro::Task<> { co_await SocketManager::instance().close(); };
    m_link.start = []() -> QCoro::Task<> { co_await SocketManager::instance().start(); };
    m_link.isUp = [] {
        // A link still trying (an attempt or the 60 s retries) counts too: pausing or hiding
        // stops its tries, so resuming must pick them up again.
        const SocketManager &link = SocketManager::instance();
        if (link.connectionFlowRunning() || link.healPending())
            return true;
        auto &registry = ControllerRegistry::instance();
        return registry.isRegistered<ConnectivityController>() && registry.find<ConnectivityController>()->connectionEstablished.value();
    };
    m_link.closeAfterDelivery = []() -> QCoro::Task<> { co_await SocketManager::instance().closeAfterDelivery(); };

    m_window = PluginRegistry::instance().get<WindowControl>(QLatin1String(WindowControl::pluginName)).get();
    if (m_window) {
        m_lifecycle = connect(m_window, &WindowControl::lifecycleChanged, this,
                              [this](WindowControl::Lifecycle state) { spawn(didChangeAppLifecycleState(state)); });
    }
    applyLocale();
    m_navigator->push(new SplashScreen);
}

MyApp::~MyApp()
{
    disconnect(m_lifecycle);
    if (m_link.close)
        spawn(m_link.close());
}

void MyApp::applyLocale()
{
    Translations::instance().setFallbackLocale(UiLocale{QStringLiteral("en"), QStringLiteral("US")});
    auto &registry = ControllerRegistry::instance();
    if (!registry.isRegistered<LanguageController>()) {
        Translations::instance().setLocale(UiLocale::fromCode(QStringLiteral("en_US")));
        return;
    }
    auto *languages = registry.find<LanguageController>();
    // The start locale: the current language split into language and country.
    Translations::instance().setLocale(UiLocale::fromCode(languages->languages.value(LanguageController::validIndex(languages->languageIndex.value())).code));
    // From then on the code that getLocalLang makes active (the code itself as the language).
    connect(languages, &LanguageController::localeChanged, this, [](const QString &code) {
        Translations::instance().setLocale(UiLocale{code, QString()});
    });
}

QCoro::Task<> MyApp::didChangeAppLifecycleState(WindowControl::Lifecycle state)
{
    switch (state) {
    case WindowControl::Lifecycle::Paused:
        Logger::info(QStringLiteral("closed....."));
        m_reopenOnResume = m_reopenOnResume || (m_link.isUp && m_link.isUp());
        co_await m_link.close();
        break;
    case WindowControl::Lifecycle::Hidden:
        Logger::info(QStringLiteral("closed. hidden...."));
        m_reopenOnResume = m_reopenOnResume || (m_link.isUp && m_link.isUp());
        // A record queued just before the window went away still goes out first.
        if (m_link.closeAfterDelivery)
            co_await m_link.closeAfterDelivery();
        else
            co_await m_link.close();
        break;
    case WindowControl::Lifecycle::Inactive:
        Logger::info(QStringLiteral("closed inactive...."));
        break;
    case WindowControl::Lifecycle::Resumed:
        Logger::info(QStringLiteral("resumed...."));
        // Only a link that was up when the desk was paused or hidden is reopened.
        if (std::exchange(m_reopenOnResume, false))
            co_await m_link.start();
        break;
    case WindowControl::Lifecycle::Detached:
        break;
    }
}

void MyApp::resizeEvent(QResizeEvent *event)
{
    m_breakpoint = breakpointFor(width());
    QWidget::resizeEvent(event);
}
