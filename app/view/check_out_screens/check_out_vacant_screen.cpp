/*
 * Shows the Checkout tab: an offline banner and one Check Out button. checkOut opens a
 * confirmation and waits until it closes, then pops the page. Yes starts checkOutConfirmed, which
 * stores the room as free, tells the call server only if that worked, and then accepts the dialog,
 * which ends the wait in checkOut.
 */
#include "view/check_out_screens/check_out_vacant_screen.h"

#include "constant/colors.h"
#include "constant/paddings.h"
#include "controllers/check_controllers/check_out_controller.h"
#include "controllers/connectivity_controller.h"
#include "controllers/socket_controller.h"
#include "repositories/status_methods_repo.h"
#include "runtime/controller_registry.h"
#include "runtime/spawn.h"
#include "utils/utils.h"
#include "view/dialog_outcome.h"
#include "view/navigation/navigator.h"
#include "view/room_data_screens/confirm_dialog.h"
#include "app_localiazation/app_translation.h"
#include "widgets/banner_widget.h"
#include "widgets/custom_button.h"

#include <QHBoxLayout>

CheckOutVacantdScreen::CheckOutVacantdScreen(QWidget *parent) : Screen(parent), m_repo(std::make_shared<StatusRepo>())
{
    setObjectName(QStringLiteral("checkOutVacantScreen"));
}

void CheckOutVacantdScreen::build(QVBoxLayout *layout)
{
    // The room number is read and handed to the check-out controller only on the first build;
    // later rebuilds keep it.
    if (!m_setUp) {
        m_setUp = true;
        m_roomNumber = arguments().value(QStringLiteral("roomNumber")).toString();
        findController<CheckOutController>()->roomNumberController.setText(m_roomNumber);
    }
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(symmetricPadding);
    // The banner shows the connection as it is at build time only.
    if (!findController<ConnectivityController>()->isOnline.value())
        column->addWidget(new BannerWidget(QStringLiteral("Internet disconnected"), standardRed));
    column->addStretch();
    auto *row = new QHBoxLayout;
    row->addStretch();
    // Each build replaces m_button with a new button.
    m_button = new CustomButton(trKey(QStringLiteral("Check Out")), [this] { spawn(checkOut()); }, cancelColor);
    m_button->setObjectName(QStringLiteral("checkOutButton"));
    row->addWidget(m_button);
    row->addStretch();
    column->addLayout(row);
    column->addStretch();
    layout->addWidget(page);
}

QCoro::Task<> CheckOutVacantdScreen::checkOut()
{
    QPointer<CheckOutVacantdScreen> self(this);
    auto *dialog = new ConfirmDialog(trKey(QStringLiteral("Check Out")),
                                     trKey(QStringLiteral("Are you sure you want to proceed with the checkout")),
                                     window(), false);
    dialog->yesButton()->setText(trKey(QStringLiteral("Yes")));
    dialog->noButton()->setText(trKey(QStringLiteral("No")));
    // "Yes" keeps the dialog open until the check-out record is queued.
    connect(dialog, &ConfirmDialog::yesPressed, dialog, [this, dialog] { spawn(checkOutConfirmed(dialog)); });
    m_dialog = dialog;
    QCoro::Task<int> outcome = dialogOutcome(dialog);
    Q_EMIT dialogShown(dialog);
    // The wait ends on No as well as on the accept from checkOutConfirmed.
    co_await std::move(outcome);
    // Whichever way the dialog closed, the page closes.
    if (self)
        if (Navigator *nav = self->navigator())
            nav->maybePop();
}

QCoro::Task<> CheckOutVacantdScreen::checkOutConfirmed(ConfirmDialog *dialog)
{
    // The QPointers let the task see whether the dialog or the screen was destroyed during the
    // awaits.
    QPointer<ConfirmDialog> alive(dialog);
    QPointer<CheckOutVacantdScreen> self(this);
    dialog->setBusy(true);
    // The room and repo are copied first, so the await does not depend on the screen staying
    // alive.
    const QString room = m_roomNumber;
    const std::shared_ptr<StatusRepo> repo = m_repo;
    const bool stored = co_await repo->removeGuestNameCheckOut(room, dialog);
    // The call server hears of the check-out only once the room is stored as free; otherwise
    // the clerk learns that the guest is still checked in. The message goes to the page's window:
    // the question closes at once and would take it along.
    if (stored)
        co_await findController<SocketController>()->sendMessage(QStringLiteral("CHK1 ") + room);
    else
        AppUtils::showSnackBar(self.data(), checkOutNotStored);
    // Accepting ends the wait in checkOut, which then pops the page. If the dialog is already
    // gone, nothing more happens here.
    if (alive) {
        alive->setBusy(false);
        alive->accept();
    }
}
