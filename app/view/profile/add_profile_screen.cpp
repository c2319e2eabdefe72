#include "view/profile/add_profile_screen.h"

#include "app_localiazation/app_translation.h"
#include "constant/colors.h"
#include "constant/gaps.h"
#include "constant/paddings.h"
#include "controllers/connectivity_controller.h"
#include "controllers/data_handler_controller.h"
#include "controllers/profile_controllers/profile_controller.h"
#include "logger.h"
#include "runtime/controller_registry.h"
#include "runtime/spawn.h"
#include "runtime/timer_service.h"
#include "server_manager.h"
#include "socket_managers.h"
#include "view/navigation/navigator.h"
#include "view/profile/profile_detail_cell.h"
#include "view/profile/profile_icon.h"
#include "widgets/custom_button.h"
#include "widgets/custom_divider_widget.h"
#include "widgets/snack_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>

using namespace std::chrono_literals;

AddProfileScreen::AddProfileScreen(QWidget *parent)
    : Screen(parent), m_connectivity(findController<ConnectivityController>()), m_profiles(findController<ProfileController>()),
      m_socket(&SocketManager::instance())
{
    setObjectName(QStringLiteral("AddProfileScreen"));
}

ProfileDetailCell *AddProfileScreen::cell(int index) const
{
    return m_cells.value(index);
}

void AddProfileScreen::build(QVBoxLayout *layout)
{
    // Defaults fill empty fields once, when the screen opens; a rebuild (a language change)
    // keeps what the clerk has typed or emptied since.
    const bool opening = !m_textsLoaded;
    if (opening) {
        m_texts = m_profiles->profile.value();
        m_textsLoaded = true;
    }
    layout->addWidget(buildAppBar(this, QStringLiteral("Edit Profile")));

    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(symmetricPadding);
    column->setSpacing(0);

    addGap(column, gapH4);
    auto *icon = new QLabel;
    icon->setPixmap(ProfileIcon::draw(64, devicePixelRatioF()));
    icon->setAlignment(Qt::AlignCenter);
    column->addWidget(icon);
    addGap(column, gapH1);
    auto *heading = new QLabel(QStringLiteral("Edit Profile"));
    QFont hf = heading->font();
    hf.setPixelSize(22);
    hf.setBold(true);
    heading->setFont(hf);
    heading->setAlignment(Qt::AlignCenter);
    column->addWidget(heading);
    addGap(column, gapH4);
    column->addWidget(new CustomDividerWidget);
    addGap(column, gapH4);

    m_form = FormGroup();
    m_cells.clear();
    const QList<std::pair<ProfileKey, QString>> cells = {{ProfileKey::profileName, QStringLiteral("profileName")},
                                                         {ProfileKey::ipDomain, QStringLiteral("Primary IP Domain")},
                                                         {ProfileKey::s1Port, QStringLiteral("port")}};
    for (const auto &[key, label] : cells) {
        auto *cell = new ProfileDetailCell(key, label);
        QString *text = key == ProfileKey::profileName ? &m_texts.pName : key == ProfileKey::ipDomain ? &m_texts.s1Ip : &m_texts.s1Port;
        cell->field()->setText(*text);
        if (opening) {
            cell->_setDefaultValues();
            *text = cell->text();
        }
        connect(cell->field(), &CustomTextFormField::textEdited, this, [text](const QString &t) { *text = t; });
        m_form.add(cell->field());
        m_cells << cell;
        column->addWidget(cell);
        addGap(column, gapH4);
    }

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(20);
    buttons->addStretch();
    buttons->addWidget(new CustomButton(trKey(QStringLiteral("Save")), [this] { _saveProfile(); }, primaryColor));
    buttons->addWidget(new CustomButton(trKey(QStringLiteral("Cancel")), [this] { cancel(); }, cancelColor));
    buttons->addStretch();
    column->addLayout(buttons);
    column->addStretch();
    scroll->setWidget(page);
    layout->addWidget(scroll, 1);
}

void AddProfileScreen::mousePressEvent(QMouseEvent *event)
{
    // A tap outside the fields takes the focus away from the focused one.
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    Screen::mousePressEvent(event);
}

void AddProfileScreen::_saveProfile()
{
    if (!m_form.validate()) {
        // Nothing is stored; the link is still reconnected with the stored profile.
        spawn(reconnect(m_connectivity, m_profiles, m_socket));
        return;
    }
    spawn(_saveUsableProfile(ProfileModel{m_texts.pName, ProfileDetailCell::entered(ProfileKey::ipDomain, m_texts.s1Ip),
                                          ProfileDetailCell::entered(ProfileKey::s1Port, m_texts.s1Port)}));
}

QCoro::Task<> AddProfileScreen::_saveUsableProfile(ProfileModel model)
{
    QPointer<AddProfileScreen> self(this);
    ConnectivityController *connectivity = m_connectivity;
    ProfileController *profiles = m_profiles;
    SocketManager *socket = m_socket;
    const bool update = !arguments().isEmpty();
    // The host must give an IPv4 address before anything is stored: saved under an address
    // the link cannot reach, the desk's records would wait for a call server it never opens.
    QString host;
    try {
        host = (co_await ServerManager::instance().formatServerURL(model.s1Ip.trimmed())).trimmed();
    } catch (const std::exception &e) {
        Logger::error(QStringLiteral("Problem formatting server URL: ") + model.s1Ip + QStringLiteral(" (") +
                      QString::fromUtf8(e.what()) + QLatin1Char(')'));
    }
    if (host.isEmpty()) {
        if (self)
            self->m_cells.value(1)->field()->showError(trKey(QStringLiteral("Invalid IP")));
        co_return;
    }
    // Neither is awaited: the new profile is in ProfileController::profile before they reach
    // their first wait, which is all the reconnection needs.
    if (update)
        spawn(profiles->updateProfile(model));
    else
        spawn(profiles->saveProfile(model));
    if (self) {
        if (Navigator *nav = self->navigator())
            nav->maybePop();
    }
    co_await reconnect(connectivity, profiles, socket);
}

void AddProfileScreen::cancel()
{
    if (Navigator *nav = navigator())
        nav->maybePop();
}

QCoro::Task<> AddProfileScreen::reconnect(ConnectivityController *connectivity, ProfileController *profiles, SocketManager *socket)
{
    const ProfileModel profile = profiles->profile.value();
    co_await ServerManager::instance().setServerAddress(profile.s1Ip, profile.s1Port);
    co_await socket->close();
    co_await socket->start();
    co_await TimerService::instance().sleep(3s);
    if (connectivity->connectionEstablished.value()) {
        SnackBar::showTitled(nullptr, trKey(QStringLiteral("Connection Established")),
                             trKey(QStringLiteral("Connection Successfully Established")));
        // The room-status screen registers the download controller first; registering here
        // keeps that one and covers a save made before the home screen ever showed it.
        auto *download = putController(std::make_unique<DataHandlerController>(), true);
        co_await download->fetchData();
    } else {
        // The saved address stays current, so its records keep waiting: the link goes on
        // trying it every 60 s instead of staying shut until the next network change.
        co_await socket->closeKeepingRetries();
        SnackBar::showTitled(nullptr, trKey(QStringLiteral("Connection Failed")), trKey(QStringLiteral("Please Enter Correct IP")));
    }
}
