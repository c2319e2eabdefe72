/*
 * Builds the settings page as a scrolling list of section headers and tappable cards, and runs the
 * two destructive actions it offers. The page rebuilds when either of the connectivity
 * controller's flags changes, so the status banner above the list follows the network. Each card
 * is stored in m_rows under its untranslated key; row() searches that list, and rowTitles() reads
 * the titles back from the widget tree. Reset runs behind one busy dialog that ends by closing or
 * by showing an error. Overwrite asks twice and then starts a full re-send in the background. Both
 * long tasks guard the screen and the dialog with QPointer.
 */
#include "view/settings/settings_screen.h"

#include "app_localiazation/app_translation.h"
#include "constant/colors.h"
#include "controllers/connectivity_controller.h"
#include "controllers/full_resend.h"
#include "logger.h"
#include "platform/plugin_registry.h"
#include "platform/url_opener.h"
#include "repositories/cloud_sync_support.h"
#include "repositories/server_data_reset.h"
#include "runtime/app_error.h"
#include "runtime/controller_registry.h"
#include "runtime/spawn.h"
#include "utils/utils.h"
#include "utils/app_links.h"
#include "view/navigation/navigator.h"
#include "view/settings/settings_dialog.h"
#include "widgets/banner_widget.h"
#include "widgets/custom_item_card.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScrollArea>

namespace {
const char *const defaultDocumentationUrl = "https://www.corvane.com/docs/desk";

// The object name set here is how rowTitles tells headers from other labels; renaming it drops
// headers from that list.
QLabel *sectionHeader(const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(QStringLiteral("sectionHeader"));
    QFont f = label->font();
    f.setPixelSize(13);
    f.setBold(true);
    label->setFont(f);
    label->setStyleSheet(QStringLiteral("color: %1; padding: 16px 24px 6px 24px;").arg(cssColor(standardGrey)));
    return label;
}
} // namespace

SettingsScreen::SettingsScreen(QWidget *parent)
    : Screen(parent), m_connectivity(putController(std::make_unique<ConnectivityController>(), true))
{
    setObjectName(QStringLiteral("SettingsScreen"));
    // Changes that arrive before the first build are ignored; build reads both flags itself when
    // it first runs.
    const auto rebuildPage = [this] {
        if (buildCount() > 0)
            rebuild();
    };
    connect(&m_connectivity->isOnline, &ObservableBase::changed, this, rebuildPage);
    connect(&m_connectivity->connectionEstablished, &ObservableBase::changed, this, rebuildPage);
    // Runs in the constructor so m_version is set before the first build; its rebuild is skipped
    // there because nothing has been built yet.
    getDisplayVersion();
}

QString SettingsScreen::displayVersion(const QString &productVersion)
{
    // Cuts only one ".0": for "1.0.0" lastIndexOf finds the last dot and left gives "1.0". "1.10"
    // does not end in ".0" and stays as it is.
    if (productVersion.endsWith(QLatin1String(".0")))
        return productVersion.left(productVersion.lastIndexOf(QLatin1Char('.')));
    return productVersion;
}

QUrl SettingsScreen::documentationUrl()
{
    // The value is trimmed before the empty test, so a variable set to blanks only counts as
    // unset.
    const QString configured = qEnvironmentVariable("CORVANE_DOCS_URL").trimmed();
    return QUrl(configured.isEmpty() ? QString::fromLatin1(defaultDocumentationUrl) : configured);
}

void SettingsScreen::getDisplayVersion()
{
    m_version = displayVersion(QCoreApplication::applicationVersion());
    if (buildCount() > 0)
        rebuild();
}

QString SettingsScreen::bannerMessage() const
{
    return statusBannerMessage(m_connectivity->isOnline.value(), m_connectivity->connectionEstablished.value());
}

QStringList SettingsScreen::rowTitles() const
{
    QStringList titles;
    if (!content())
        return titles;
    // Headers and rows in the order they stand in the list.
    const auto *list = content()->findChild<QWidget *>(QStringLiteral("settingsList"));
    if (!list)
        return titles;
    // The column reparents each header and card as build adds it from top to bottom, so children()
    // yields them in screen order.
    for (QObject *child : list->children()) {
        if (auto *card = qobject_cast<CustomItemCard *>(child))
            titles << card->title();
        else if (auto *label = qobject_cast<QLabel *>(child); label && label->objectName() == QLatin1String("sectionHeader"))
            titles << label->text();
    }
    return titles;
}

CustomItemCard *SettingsScreen::row(const QString &key) const
{
    // Linear search over m_rows; a card deleted since the last build comes back as nullptr through
    // its QPointer.
    for (const auto &[rowKey, card] : m_rows)
        if (rowKey == key)
            return card;
    return nullptr;
}

void SettingsScreen::build(QVBoxLayout *layout)
{
    const QString banner = bannerMessage();
    // No banner is added when the message is empty.
    if (!banner.isEmpty())
        layout->addWidget(new BannerWidget(banner, standardRed));

    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *list = new QWidget;
    list->setObjectName(QStringLiteral("settingsList"));
    list->setAutoFillBackground(true);
    QPalette pal = list->palette();
    pal.setColor(QPalette::Window, greySideColor);
    list->setPalette(pal);
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Every build makes new cards, so the keys from the previous build are dropped before the new
    // ones are appended.
    m_rows.clear();
    // The shown title is translated, but the object name and the m_rows key stay untranslated, so
    // row() lookups work in any language.
    const auto addRow = [&](const QString &key, QWidget *trailing, std::function<void()> onTap, const QColor &color = {}) {
        auto *card = new CustomItemCard(trKey(key), color, trailing, std::move(onTap));
        card->setObjectName(key);
        m_rows.append({key, card});
        column->addWidget(card);
    };
    const auto routeRow = [&](const QString &key, const QString &route) {
        // openRoute skips the push when the route is already on top, so a repeated tap does not
        // stack the same screen twice.
        addRow(key, forwardArrow(), [this, route] { openRoute(route); });
    };

    column->addWidget(sectionHeader(trKey(QStringLiteral("App Configuration"))));
    routeRow(QStringLiteral("Profile Manager"), QStringLiteral("/addProfile"));
    routeRow(QStringLiteral("Room Range"), QStringLiteral("/roomRange"));
    routeRow(QStringLiteral("Display Name Order"), QStringLiteral("/nameOrder"));
    routeRow(QStringLiteral("Search"), QStringLiteral("/searchProfile"));
    routeRow(QStringLiteral("Mandatory Fields"), QStringLiteral("/mandatory"));
    // This header is the page's own and is not translated.
    column->addWidget(sectionHeader(QStringLiteral("Preferences")));
    routeRow(QStringLiteral("Language"), QStringLiteral("/language"));
    addRow(QStringLiteral("Reset Settings"), forwardArrow(), [this] { showDeleteConfirmationDialog(); });
    addRow(QStringLiteral("About"), nullptr, [this] { spawn(openAbout()); }, cancelColor);
    addRow(QStringLiteral("Overwrite Orvel Database"), nullptr, [this] { showDeleteConfirmationDialogGRS(); }, cancelColor);
    auto *version = new QLabel(m_version);
    version->setObjectName(QStringLiteral("versionText"));
    // The Version row gets an empty tap handler; its label holds m_version as it was when this
    // build ran.
    addRow(QStringLiteral("Version"), version, {});
    column->addStretch();

    scroll->setWidget(list);
    layout->addWidget(scroll, 1);
}

void SettingsScreen::openRoute(const QString &route)
{
    // A screen without its own navigator falls back to the root one; with neither, the tap does
    // nothing.
    Navigator *nav = navigator();
    if (!nav)
        nav = Navigator::root();
    if (!nav || (nav->top() && nav->top()->routeName() == route))
        return;
    nav->pushNamed(route);
}

SettingsDialog *SettingsScreen::showDialog(SettingsDialog *dialog)
{
    // Each dialog frees itself when it closes, which is why the tasks and lambdas reach it only
    // through QPointer; open() returns at once, unlike exec().
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    Q_EMIT dialogShown(dialog);
    return dialog;
}

SettingsDialog *SettingsScreen::showDeleteConfirmationDialog()
{
    auto *dialog = new SettingsDialog(trKey(QStringLiteral("Reset Orvel Data Confirmation")),
                                      trKey(QStringLiteral("Are you sure you want to delete all the records")),
                                      trKey(QStringLiteral("Yes")), trKey(QStringLiteral("No")), this);
    QPointer<SettingsDialog> guarded(dialog);
    // The guarded pointer lets the reset see whether the dialog was closed and deleted before the
    // reset ended.
    connect(dialog, &SettingsDialog::confirmed, this, [this, guarded] { spawn(resetAll(guarded)); });
    return showDialog(dialog);
}

QCoro::Task<> SettingsScreen::resetAll(QPointer<SettingsDialog> dialog)
{
    // The screen may be destroyed during any co_await, so self is checked before resetFinished is
    // emitted.
    QPointer<SettingsScreen> self(this);
    if (dialog)
        dialog->setBusy(true);
    QString error;
    QString refusal;
    bool done = false;
    try {
        // Done, CloudUnreachable and every other outcome lead to three different endings; any
        // other outcome is reported with the no-server message.
        const auto outcome = co_await ServerDataReset().resetAll();
        if (outcome == ServerDataReset::Outcome::Done) {
            done = true;
            // The lists on the other pages show the emptied database, not what it held.
            co_await CloudSync::reloadRoomList();
            co_await CloudSync::reloadWakeUpList();
        } else if (outcome == ServerDataReset::Outcome::CloudUnreachable) {
            refusal = trKey(ServerDataReset::cloudUnreachableMessage());
        } else {
            error = trKey(ServerDataReset::noServerMessage());
        }
    } catch (const std::exception &e) {
        // An exception from the reset or from either reload lands here. If a reload threw, done is
        // already true, so the dialog still closes and resetFinished(true) is still emitted.
        Logger::error(QStringLiteral("Reset failed: ") + QString::fromUtf8(e.what()));
        error = trKey(QStringLiteral("Reset failed")) + QStringLiteral(": ") + QString::fromUtf8(e.what());
    }
    if (dialog) {
        // Busy is cleared before either branch, so after an error both buttons work again and the
        // user can retry or close.
        dialog->setBusy(false);
        // Refused for want of the cloud: the page says so, where the dialog would cover it.
        if (done || !refusal.isEmpty())
            dialog->accept();
        else
            dialog->showError(error);
    }
    // The refusal is reported on the page whether or not the dialog was still open.
    if (!refusal.isEmpty())
        AppUtils::showSnackBar(self.data(), refusal);
    if (self)
        Q_EMIT resetFinished(done);
}

SettingsDialog *SettingsScreen::showDeleteConfirmationDialogGRS()
{
    auto *dialog = new SettingsDialog(
        trKey(QStringLiteral("Confirm Deletion")),
        trKey(QStringLiteral("This action will send all information about the Checked-in state of each room to the Orvel and will "
                             "overwrite any information in the current Orvel database. Do you wish to continue? Continue/Cancel")),
        trKey(QStringLiteral("Continue")), trKey(QStringLiteral("Cancel")), this);
    QPointer<SettingsDialog> guarded(dialog);
    // The first dialog stays open beneath the second; the guard skips opening the second if the
    // first has already gone.
    connect(dialog, &SettingsDialog::confirmed, this, [this, guarded] {
        if (guarded)
            showConfirmationDialogGRSSure(guarded);
    });
    return showDialog(dialog);
}

SettingsDialog *SettingsScreen::showConfirmationDialogGRSSure(SettingsDialog *first)
{
    auto *dialog = new SettingsDialog(trKey(QStringLiteral("Are you sure?")), QString(), trKey(QStringLiteral("Yes")),
                                      trKey(QStringLiteral("Cancel")), this);
    QPointer<SettingsDialog> firstDialog(first);
    // finished fires on both accept and reject, so answering the second question either way also
    // closes the first.
    connect(dialog, &QDialog::finished, this, [firstDialog] {
        if (firstDialog)
            firstDialog->accept();
    });
    connect(dialog, &SettingsDialog::confirmed, this, [this, dialog] {
        // Accepting closes this dialog, and through finished the first one too, before the re-send
        // starts; the re-send then runs with no dialog open.
        dialog->accept();
        spawn(resendAll());
    });
    return showDialog(dialog);
}

QCoro::Task<> SettingsScreen::resendAll()
{
    QPointer<SettingsScreen> self(this);
    try {
        co_await FullResend::sendAll();
    } catch (...) {
        // Any exception, not only std::exception, is handed to reportUncaught, and resendFinished
        // is still emitted afterwards.
        reportUncaught(std::current_exception());
    }
    if (self)
        Q_EMIT resendFinished();
}

QCoro::Task<> SettingsScreen::openAbout()
{
    // documentationUrl is called on each tap, so the environment variable is read again every
    // time.
    co_await AppLinks::launch(documentationUrl());
}
