/*
 * Drives the invoice screens through the navigator and records each state through the sink,
 * pumping events before every grab so layouts and timers have settled. It first stores invoice
 * settings built for this machine's address, then photographs the settings screen before and after
 * saving. Next it opens the invoice form for room 101 and captures the refusal of an empty form,
 * the guest suggestions, and the filled form at full width and at 400 pixels. It then renders the
 * worked example to a PDF at `pdfPath` and ends with the About page. The worked example is written
 * into the registered PdfController before the form is rebuilt.
 */
#include "invoice_shots.h"

#include "controllers/pdf_controllers/pdf_controller.h"
#include "pdf/pdf_invoice_api.h"
#include "runtime/controller_registry.h"
#include "service/database_helper.h"
#include "support/invoice_records.h"
#include "utils/utils.h"
#include "view/about/about_us_screen.h"
#include "view/invoice/invoice_information.h"
#include "view/invoice/pdf_form_screen.h"
#include "view/navigation/navigator.h"
#include "widgets/custom_button.h"
#include "widgets/snack_bar.h"
#include "widgets/suggestion_field.h"

#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <qcoro/qcorotask.h>

#include <cstdio>

namespace {
// Puts one stay into the controller's text fields, as strings the way a clerk would type them:
// 2026-03-12 to 2026-03-15, one room, two guests, two dinners, three breakfasts, tax 10 and total
// 87.94.
void fillWorkedExample(PdfController *c)
{
    c->checkInDateController.setText(QStringLiteral("2026-03-12"));
    c->checkOutDateController.setText(QStringLiteral("2026-03-15"));
    c->noOfRoomsController.setText(QStringLiteral("1"));
    c->noOfGuestController.setText(QStringLiteral("2"));
    c->noOfDinners.setText(QStringLiteral("2"));
    c->noOfBreakfasts.setText(QStringLiteral("3"));
    c->guestNameController.setText(QStringLiteral("Anna Lee"));
    c->guestEmailController.setText(QStringLiteral("anna.lee@example.com"));
    c->guestPhoneNumberController.setText(QStringLiteral("+1 2015550123"));
    c->vatController.setText(QStringLiteral("10"));
    c->totalController.setText(QStringLiteral("87.94"));
}

// Only the first QScrollArea found is moved, by asking it to show the point at its content's full
// height; a screen without a scroll area is left unchanged.
void scrollToEnd(QWidget *screen)
{
    if (auto *scroll = screen->findChild<QScrollArea *>())
        scroll->ensureVisible(0, scroll->widget()->height());
}
} // namespace

void shootInvoices(Navigator *nav, QWidget *view, const ShotSink &sink, const QString &pdfPath)
{
    // waitFor blocks until the lookup finishes, so the settings inserted next already carry this
    // machine's address.
    const QString address = QCoro::waitFor(AppUtils::getIpAddress());
    QCoro::waitFor(DatabaseHelper().insertInvoiceInfo(hotelAdlerSettings(address)));

    // qobject_cast gives null when the route yields some other screen, and then this part of the
    // tour is skipped.
    if (auto *settings = qobject_cast<InvoiceInformation *>(nav->pushNamed(QStringLiteral("/invoice")))) {
        sink.pump(400);
        settings->selectRoomType(QStringLiteral("Suite"));
        sink.pump(150);
        sink.save(QStringLiteral("invoice-settings"), view->grab());
        settings->saveButton()->click();
        sink.pump(400);
        sink.save(QStringLiteral("invoice-settings-saved"), view->grab());
        nav->maybePop();
        // Waits past the snack bar's display time plus a margin of 300 ms, so the message has gone
        // before the next screen is drawn.
        sink.pump(SnackBar::displayMs + 300);
    }

    auto *pdf = findController<PdfController>();
    if (auto *form = qobject_cast<PdfFormScreen *>(nav->pushNamed(QStringLiteral("/pdfForm"), {{QStringLiteral("roomNumber"), QStringLiteral("101")}}))) {
        sink.pump(400);
        // Clicking before any field is filled produces the refused state that the next picture
        // shows.
        form->generateButton()->click();
        sink.pump(200);
        sink.save(QStringLiteral("invoice-form-refused"), view->grab());
        scrollToEnd(form);
        form->guestField()->lineEdit()->setFocus();
        // Focus comes first, so the field's offer of known guests opens on the focused line edit.
        form->guestField()->refreshOffer();
        sink.pump(300);
        sink.save(QStringLiteral("invoice-form-guests"), view->grab());
        // The offer is closed so its popup does not cover the filled form.
        form->guestField()->hideOffer();
        fillWorkedExample(pdf);
        // Drawn again without the messages of the refused attempt.
        form->rebuild();
        sink.pump(200);
        sink.save(QStringLiteral("invoice-form-filled"), view->grab());
        // The narrowest window: the buttons go below each other.
        const QSize wide = view->size();
        // Only the width changes; the height is kept so the picture differs from the wide one by
        // layout alone.
        view->resize(400, wide.height());
        sink.pump(300);
        // The form drawn now, not the one its rebuild left behind.
        for (auto *scroll : form->findChildren<QScrollArea *>())
            if (scroll->isVisible())
                scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        sink.pump(100);
        sink.save(QStringLiteral("invoice-form-narrow"), view->grab());
        // Back to full width before the document is built, so later screens get the normal size.
        view->resize(wide);
        sink.pump(200);

        // A fixed issue time and invoice number make the document come out the same on every run.
        const Invoice example = form->buildInvoice(QDateTime(QDate(2026, 3, 12), QTime(10, 0)), QStringLiteral("2026-0001"));
        QFile file(pdfPath);
        const QByteArray bytes = PdfInvoiceApi::render(example);
        // Checked left to right: an empty render never opens the file, and a short write counts as
        // a failure like a failed open; on success the path is printed as the PNG paths are.
        if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::fprintf(stderr, "could not write %s\n", qPrintable(pdfPath));
        else
            std::printf("%s\n", qPrintable(pdfPath));
        form->cancel();
        sink.pump(100);
    }

    // The About page is shot only when the route yields an AboutUsScreen.
    if (qobject_cast<AboutUsScreen *>(nav->pushNamed(QStringLiteral("/aboutUs")))) {
        sink.pump(200);
        sink.save(QStringLiteral("about"), view->grab());
        nav->maybePop();
    }
}
