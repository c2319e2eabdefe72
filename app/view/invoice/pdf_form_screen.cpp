/*
 * Builds and runs the invoice form for one room. The constructor registers a PdfController,
 * chooses the output (the one set through setOutput, else documentOutput()), and on the next
 * event-loop turn reads the room argument and loads the hotel settings. build lays out fields
 * bound to the controller's text models and records each under its untranslated label, for
 * validation and for field(). Choosing a guest fills e-mail and phone from the stored stay.
 * generatePdf validates every field, builds the invoice without a number, and lets the output take
 * a number only when the file is written; it gives the number back on failure, or opens the file,
 * empties the form and goes back on success.
 */
#include "view/invoice/pdf_form_screen.h"

#include "app_localiazation/app_translation.h"
#include "constant/colors.h"
#include "constant/gaps.h"
#include "constant/paddings.h"
#include "controllers/pdf_controllers/pdf_controller.h"
#include "logger.h"
#include "pdf/pdf_api.h"
#include "pdf/pdf_invoice_api.h"
#include "runtime/app_error.h"
#include "runtime/controller_registry.h"
#include "runtime/spawn.h"
#include "runtime/timer_service.h"
#include "service/database_helper.h"
#include "service/invoice_numbers.h"
#include "utils/app_links.h"
#include "utils/utils.h"
#include "view/invoice/invoice_fields.h"
#include "view/check_in_screens/form_icons.h"
#include "view/invoice/invoice_information.h"
#include "view/navigation/navigator.h"
#include "widgets/custom_button.h"
#include "widgets/custom_fields_row.h"
#include "widgets/custom_rich_app_text.h"
#include "widgets/divider_title.h"
#include "widgets/phone_input_widget.h"
#include "widgets/phone_numbers.h"
#include "widgets/suggestion_field.h"

#include <QScrollArea>
#include <QTimer>

using InvoiceFields::countField;
using InvoiceFields::digitsOf;
using InvoiceFields::notEmpty;
using InvoiceFields::percentageField;

namespace {
// The output set through setOutput lives in this function-local static. It starts with no generate
// function, which the constructor reads as "use documentOutput()".
PdfFormScreen::Output &configuredOutput()
{
    static PdfFormScreen::Output output;
    return output;
}

// The label sits above the input, with a stretch below. In a pair row, columns of different
// heights therefore keep their tops level.
QWidget *labelledColumn(const QString &label, bool mandatory, QWidget *input)
{
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new CustomRichAppText(label, 12, 500, mandatory));
    addGap(layout, gapH3);
    layout->addWidget(input);
    layout->addStretch();
    return column;
}

// Both columns get stretch factor 1, so they split the row width equally around the gap. AlignTop
// keeps a taller column from shifting the other one.
QWidget *pair(QWidget *left, QWidget *right, QSize gap)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(left, 1, Qt::AlignTop);
    addGap(layout, gap);
    layout->addWidget(right, 1, Qt::AlignTop);
    return row;
}

// Throws FormatError naming the field and the text, so buildInvoice stops instead of printing an
// item with a made-up quantity.
int wholeNumber(const QString &text, const QString &what)
{
    const std::optional<int> value = InvoiceFields::count(text);
    if (!value)
        throw FormatError(what + QStringLiteral(" is not a count: ") + text);
    return *value;
}

// Takes the invoice's number for the year and keeps it in `taken`, so that a failed write can
// give it back.
QCoro::Task<QString> takeNumber(int year, std::shared_ptr<QString> taken)
{
    *taken = co_await InvoiceNumbers::take(year);
    co_return *taken;
}

// Opening is not waited for; the form may be gone when the viewer refuses, so the message goes
// to the window.
QCoro::Task<> openSaved(std::function<QCoro::Task<>(QString)> open, QString path, QPointer<QWidget> window)
{
    // Stays empty when open returns normally. An exception whose what() is empty also ends here
    // without a message.
    QString reason;
    try {
        co_await open(path);
    } catch (const std::exception &e) {
        reason = QString::fromUtf8(e.what());
    }
    if (reason.isEmpty())
        co_return;
    Logger::warn(reason);
    AppUtils::showSnackBar(window, trKey(QStringLiteral("The invoice is saved, but it could not be opened: ")) + reason);
}

} // namespace

// Generation goes to PdfInvoiceApi::generate, and the number source is passed through untouched.
// Opening goes to PdfApi::openFile.
PdfFormScreen::Output PdfFormScreen::documentOutput()
{
    return Output{[](Invoice invoice, NumberSource number) { return PdfInvoiceApi::generate(std::move(invoice), std::move(number)); },
                  [](QString path) { return PdfApi::openFile(std::move(path)); }};
}

// Each form copies the output in its constructor, so only forms made later see the change. An
// Output without generate makes them fall back to documentOutput().
void PdfFormScreen::setOutput(Output output)
{
    configuredOutput() = std::move(output);
}

// The unique_ptr is handed to putController, and the returned pointer is kept. Changes to
// guestRooms refresh the name suggestions, so guests loaded later still appear.
PdfFormScreen::PdfFormScreen(QWidget *parent)
    : Screen(parent), m_controller(putController(std::make_unique<PdfController>())),
      m_output(configuredOutput().generate ? configuredOutput() : documentOutput())
{
    setObjectName(QStringLiteral("PdfFormScreen"));
    connect(&m_controller->guestRooms, &ObservableBase::changed, this, &PdfFormScreen::refreshSuggestions);
    // The route's arguments are set once the screen is made.
    QTimer::singleShot(0, this, [this] {
        // A route without "roomNumber" gives an empty room number, because an invalid QVariant
        // converts to an empty string.
        m_roomNumber = arguments().value(QStringLiteral("roomNumber")).toString();
        spawn(initializeData());
    });
}

// "12.5" gives 0.125. Any text InvoiceFields::percentage rejects gives nullopt.
std::optional<double> PdfFormScreen::taxFraction(const QString &text)
{
    const std::optional<double> percent = InvoiceFields::percentage(text);
    return percent ? std::optional(*percent / 100) : std::nullopt;
}

// A code "+49" with " 301234567 " gives "+49 301234567". A code with no digits leaves only the
// trimmed number, and a blank number gives "" whatever the code.
QString PdfFormScreen::stayPhoneText(const QString &countryCode, const QString &phoneNumber)
{
    if (phoneNumber.trimmed().isEmpty())
        return {};
    const QString code = digitsOf(countryCode);
    return code.isEmpty() ? phoneNumber.trimmed() : QStringLiteral("+") + code + QLatin1Char(' ') + phoneNumber.trimmed();
}

// Searches the label pairs in build order and returns the first match. Labels are the untranslated
// keys. An unknown label gives null, and so does a field whose widget is gone, because the
// QPointer is then null.
CustomTextFormField *PdfFormScreen::field(const QString &label) const
{
    for (const auto &[name, field] : m_fields)
        if (name == label)
            return field;
    return nullptr;
}

// Does nothing before build has made the guest field. Otherwise there is one name per room, in the
// controller's order, with repeats passed as they are.
void PdfFormScreen::refreshSuggestions()
{
    if (!m_guest)
        return;
    QStringList names;
    for (const RoomModel &room : m_controller->guestRooms)
        names << room.guestName;
    m_guest->setSuggestions(names);
}

void PdfFormScreen::build(QVBoxLayout *layout)
{
    // Cleared first, so a second build does not keep entries for the widgets it replaces.
    m_fields.clear();
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("pdfFormContent"));
    fillWithWhite(page);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(symmetricPadding);
    column->setSpacing(0);
    PdfController *c = m_controller;

    // Makes a row of two fields, binds each to its controller model and records both under their
    // untranslated labels.
    const auto fieldsRow = [&](const QString &first, Validator firstCheck, TextFieldModel *firstModel, const QString &second,
                               Validator secondCheck, TextFieldModel *secondModel) {
        FieldsRowOptions options;
        options.lastText = trKey(second);
        options.validation2 = std::move(secondCheck);
        auto *row = new CustomFieldsRow(trKey(first), std::move(firstCheck), options);
        row->firstField()->bind(firstModel);
        row->secondField()->bind(secondModel);
        m_fields.append({first, row->firstField()});
        m_fields.append({second, row->secondField()});
        column->addWidget(row);
        addGap(column, gapH1);
    };

    column->addWidget(new DividerTitle(trKey(QStringLiteral("Hotel Details"))));
    addGap(column, gapH1);
    fieldsRow(QStringLiteral("Hotel Name"), notEmpty(QStringLiteral("Hotel Name cannot be empty")), &c->hotelNameController,
              QStringLiteral("Hotel Email"), notEmpty(QStringLiteral("Hotel Email cannot be empty")), &c->hotelEmailController);

    // The widget starts from the controller's phone and writes every change back to it.
    // buildInvoice therefore reads the phone from the controller, not from the widget.
    m_phone = new PhoneInputWidget(
        PhoneNumberValue{c->hotelPhoneNumber.value().isoCode, c->hotelPhoneNumber.value().number},
        [c](const PhoneNumberValue &value) { c->hotelPhoneNumber.set(PhoneNumber{value.isoCode, value.number}); },
        InvoiceFields::hotelPhone());
    m_phone->setObjectName(QStringLiteral("hotelPhone"));
    auto *address = new CustomTextFormField(QString(), notEmpty(QStringLiteral("Hotel Address cannot be empty")));
    address->bind(&c->hotelLocationController);
    m_fields.append({QStringLiteral("Hotel Address"), address});
    column->addWidget(pair(labelledColumn(trKey(QStringLiteral("Phone")), true, m_phone),
                           labelledColumn(trKey(QStringLiteral("Hotel Address")), true, address), gapW2));
    addGap(column, gapH1);

    // The date fields are read-only. A tap is the only way to fill them: it spawns the
    // controller's picker with this form as parent.
    const auto dateField = [&](const QString &label, TextFieldModel *model, std::function<void()> onTap) {
        TextFieldOptions options;
        options.readOnly = true;
        options.suffixIcon = FormIcons::calendar();
        options.onTap = std::move(onTap);
        auto *date = new CustomTextFormField(QStringLiteral("YYYY-MM-DD"), notEmpty(QStringLiteral("Date cannot be empty")), options);
        date->bind(model);
        m_fields.append({label, date});
        return labelledColumn(trKey(label), true, date);
    };
    column->addWidget(pair(dateField(QStringLiteral("Check-in Date"), &c->checkInDateController,
                                     [this, c] { spawn(c->selectDate(this)); }),
                           dateField(QStringLiteral("Check-out Date"), &c->checkOutDateController,
                                     [this, c] { spawn(c->selectCheckOutDate(this)); }),
                           gapW2));
    addGap(column, gapH1);
    fieldsRow(QStringLiteral("Number of Rooms"), notEmpty(QStringLiteral("Number of Rooms cannot be empty")), &c->noOfRoomsController,
              QStringLiteral("Number of Guests"), notEmpty(QStringLiteral("Number of Guests cannot be empty")), &c->noOfGuestController);
    // The two counts the invoice prints.
    fieldsRow(QStringLiteral("Number of Breakfasts"), countField(QStringLiteral("Number of Breakfasts cannot be empty")),
              &c->noOfBreakfasts, QStringLiteral("Number of dinners"), countField(QStringLiteral("Number of Dinners cannot be empty")),
              &c->noOfDinners);

    column->addWidget(new DividerTitle(trKey(QStringLiteral("Guest Personal Details"))));
    addGap(column, gapH1);
    // Suggestions are filled right away, because guestRooms may have loaded before build. The
    // constructor's connection only catches later changes.
    m_guest = new SuggestionField(false);
    m_guest->setObjectName(QStringLiteral("guestName"));
    m_guest->field()->bind(&c->guestNameController);
    refreshSuggestions();
    connect(m_guest, &SuggestionField::picked, this, [this](const QString &name) { spawn(chooseGuest(name)); });
    connect(m_guest, &SuggestionField::submitted, this, [this] { spawn(confirmTypedGuest()); });
    // What an e-mail address is made of.
    auto *email = new CustomTextFormField(QString(), notEmpty(QStringLiteral("Guest Email cannot be empty")),
                                          TextFieldOptions{.inputFormatters = {InputFormatters::allow(
                                                               QRegularExpression(QStringLiteral("^[A-Za-z0-9@._%+-]$")))}});
    email->bind(&c->guestEmailController);
    m_fields.append({QStringLiteral("Guest Email"), email});
    // The name field has no label; an empty one keeps it level with the e-mail field.
    column->addWidget(pair(labelledColumn(QStringLiteral(" "), false, m_guest),
                           labelledColumn(trKey(QStringLiteral("Guest Email")), true, email), gapW1));
    addGap(column, gapH1);

    column->addWidget(new DividerTitle(trKey(QStringLiteral("Payment Details"))));
    addGap(column, gapH1);
    // The total field has an empty label, so m_fields records it under "" and field(QString())
    // finds it.
    fieldsRow(QStringLiteral("Tax"), percentageField(QStringLiteral("Tax Percentage cannot be empty")), &c->vatController, QString(),
              notEmpty(QStringLiteral("Total Amount cannot be empty")), &c->totalController);
    addGap(column, gapH1);

    // The buttons get a layout of their own so that placeButtons can rearrange them as the width
    // changes.
    m_buttons = new QBoxLayout(QBoxLayout::LeftToRight);
    m_buttons->setAlignment(Qt::AlignHCenter);
    m_generate = new CustomButton(trKey(QStringLiteral("Generate PDF")), [this] { spawn(generatePdf()); }, primaryColor);
    m_generate->setObjectName(QStringLiteral("generatePdf"));
    m_cancel = new CustomButton(trKey(QStringLiteral("Cancel")), [this] { cancel(); }, cancelColor);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_buttons->addWidget(m_generate, 0, Qt::AlignHCenter);
    m_buttons->addWidget(m_cancel, 0, Qt::AlignHCenter);
    column->addLayout(m_buttons);
    column->addStretch();

    scroll->setWidget(page);
    layout->addWidget(scroll, 1);
    // Viewport resizes re-place the buttons. The call below places them once for the starting
    // width.
    m_view = scroll->viewport();
    m_view->installEventFilter(this);
    placeButtons();
}

bool PdfFormScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::Resize)
        placeButtons();
    // The event is always passed on to Screen, so the filter never swallows it.
    return Screen::eventFilter(watched, event);
}

void PdfFormScreen::placeButtons()
{
    if (!m_buttons || !m_view || !m_generate)
        return;
    // The available width is the viewport width less both side paddings. For example, a 400 px
    // viewport with 16 px on each side leaves 368. That is compared with both buttons plus the gap
    // between them.
    const int available = m_view->width() - symmetricPadding.left() - symmetricPadding.right();
    arrangeButtonPair(m_buttons, available, m_generate->width() + gapW1.width() + m_cancel->width());
}

QCoro::Task<> PdfFormScreen::initializeData()
{
    // After each await the form may be gone. Widget access goes through self, while the controller
    // is used through c.
    QPointer<PdfFormScreen> self(this);
    PdfController *c = m_controller;
    const QString address = co_await AppUtils::getIpAddress();
    // The settings are stored under the address that getIpAddress returns. Without settings the
    // hotel fields stay as they are and no guest names are loaded, but dataLoaded is still
    // emitted.
    const std::optional<InvoiceInfoModel> info = co_await DatabaseHelper().getInvoiceInfo(address);
    if (info) {
        c->hotelNameController.setText(info->hotelName);
        c->hotelLocationController.setText(info->hotelAddress);
        c->hotelEmailController.setText(info->hotelEmail);
        Logger::info(QStringLiteral("... ") + info->hotelPhone);
        const PhoneNumberValue phone = InvoiceInformation::storedPhone(info->hotelPhone, info->countryCode);
        c->hotelPhoneNumber.set(PhoneNumber{phone.isoCode, phone.number});
        if (self && self->m_phone)
            self->m_phone->setValue(phone);
        co_await c->getAllGuestNames();
    }
    if (self)
        Q_EMIT self->dataLoaded();
}

QCoro::Task<> PdfFormScreen::confirmTypedGuest()
{
    // The comparison is exact and case-sensitive. With no match an empty name goes on, which also
    // empties the name field.
    const QString typed = m_controller->guestNameController.text();
    QString name;
    for (const RoomModel &room : m_controller->guestRooms) {
        if (room.guestName == typed) {
            name = room.guestName;
            break;
        }
    }
    co_await chooseGuest(name);
}

QCoro::Task<> PdfFormScreen::chooseGuest(QString name)
{
    QPointer<PdfFormScreen> self(this);
    PdfController *c = m_controller;
    // The name is set before the await, so the field shows the choice at once.
    c->guestNameController.setText(name);
    const std::optional<GuestInfoModel> stay = co_await DatabaseHelper().getGuestByName(name);
    // A free room ("vacant"), "No Guest" or a name no stay has: no e-mail and no phone.
    if (!stay) {
        c->guestEmailController.clear();
        c->guestPhoneNumber->set(PhoneNumber::emptyUs());
        c->guestPhoneNumberController.clear();
    } else {
        c->guestEmailController.setText(stay->email);
        // Code and number are parsed together to get the country and national number. The printed
        // text is built separately by stayPhoneText. A blank stored number gives the empty default
        // phone instead of the parsed one.
        const PhoneNumbers::Parsed parsed = PhoneNumbers::parse(stay->countryCode + stay->phoneNumber);
        c->guestPhoneNumber->set(stay->phoneNumber.trimmed().isEmpty() ? PhoneNumber::emptyUs()
                                                                       : PhoneNumber{parsed.isoCode, parsed.nationalNumber});
        c->guestPhoneNumberController.setText(stayPhoneText(stay->countryCode, stay->phoneNumber));
    }
    const PhoneNumber phone = c->guestPhoneNumber->value();
    Logger::info(QStringLiteral("meesage... ") + PhoneNumbers::dialCodeFor(phone.isoCode) + phone.number);
    if (self)
        Q_EMIT self->guestChosen(name);
}

Invoice PdfFormScreen::buildInvoice(const QDateTime &now, const QString &number) const
{
    // Reads only the controller's texts and m_roomNumber. Apart from FormatError, it does not
    // touch the form.
    const PdfController *c = m_controller;
    Invoice invoice;
    const PhoneNumber hotelPhone = c->hotelPhoneNumber.value();
    const PhoneNumbers::Typed typed = PhoneNumbers::fromTyped(hotelPhone.isoCode, hotelPhone.number);
    invoice.supplier.name = c->hotelNameController.text();
    // Normalised first, then written as the digits of the calling code followed by the national
    // digits. For example, "+49" and "30 1234567" give "49301234567".
    invoice.supplier.phone = digitsOf(PhoneNumbers::dialCodeFor(typed.isoCode)) + digitsOf(typed.nationalNumber);
    invoice.supplier.address = c->hotelLocationController.text();
    invoice.supplier.email = c->hotelEmailController.text();
    invoice.supplier.paymentInfo = AppLinks::paymentLink();

    GuestInfoModel &customer = invoice.customer;
    customer.guestName = c->guestNameController.text();
    customer.roomNumber = m_roomNumber;
    customer.phoneNumber = c->guestPhoneNumberController.text();
    customer.email = c->guestEmailController.text();
    customer.checkInDate = c->checkInDateController.text();
    customer.checkOutDate = c->checkOutDateController.text();
    customer.countryCode = QStringLiteral("+1");
    customer.isActive = 0;

    invoice.info.description = QStringLiteral("Invoice Summary: Quantity, Unit Price, Total Cost,VAT");
    invoice.info.number = number;
    invoice.info.date = now;
    // Seven calendar days, so the terms read 7 days also across a change of the clocks.
    invoice.info.dueDate = now.addDays(7);

    // The tax is checked before any item is built. Both items carry the same fraction, the issue
    // time as date and a fixed unit price.
    const std::optional<double> vat = taxFraction(c->vatController.text());
    if (!vat)
        throw FormatError(QStringLiteral("Tax is not a number: ") + c->vatController.text());
    invoice.items = {
        InvoiceItem{QStringLiteral("night stay"), now, wholeNumber(c->noOfDinners.text(), QStringLiteral("Number of dinners")), *vat,
                    nightStayPrice},
        InvoiceItem{QStringLiteral("breakfast"), now, wholeNumber(c->noOfBreakfasts.text(), QStringLiteral("Number of Breakfasts")),
                    *vat, breakfastPrice},
    };
    return invoice;
}

QCoro::Task<> PdfFormScreen::generatePdf()
{
    // One document at a time from this form.
    if (m_generating)
        co_return;
    // Every field is validated, because validate() comes before the && and always runs. All errors
    // show at once, and a destroyed field counts as valid.
    bool valid = true;
    for (const auto &[name, field] : std::as_const(m_fields))
        valid = (!field || field->validate()) && valid;
    valid = (!m_phone || m_phone->validate()) && valid;
    if (!valid)
        co_return;

    QPointer<PdfFormScreen> self(this);
    const QPointer<QWidget> window(this->window());
    // Copied, so the coroutine still has the output if the form is destroyed while it waits.
    const Output output = m_output;
    PdfController *c = m_controller;
    const QDateTime now = TimerService::instance().now();
    // Read now: while the save dialog is open the shared fields may change or serve another form.
    // The number comes when the file is written, so two open dialogs never get the same one.
    Invoice invoice = buildInvoice(now, QString());
    // Shared between the number callback and this coroutine. It stays empty when no number was
    // taken.
    const auto taken = std::make_shared<QString>();
    const int year = now.date().year();
    // Set only after buildInvoice, so a FormatError from it leaves the flag false.
    m_generating = true;

    SavedDocument saved;
    std::exception_ptr failure;
    try {
        saved = co_await output.generate(std::move(invoice), [year, taken] { return takeNumber(year, taken); });
    } catch (...) {
        failure = std::current_exception();
    }
    if (self)
        self->m_generating = false;
    if (failure) {
        // Nothing was written under it.
        if (!taken->isEmpty())
            co_await InvoiceNumbers::giveBack(*taken);
        std::rethrow_exception(failure);
    }

    // A failed copy does not stop the rest. The saved path is still opened and reported.
    if (!saved.copyError.isEmpty()) {
        Logger::warn(saved.copyError);
        AppUtils::showSnackBar(window, trKey(QStringLiteral("The invoice is saved, but its copy in Documents failed: ")) + saved.copyError);
    }
    // Spawned, not awaited, so the form closes without waiting for the viewer.
    spawn(openSaved(output.open, saved.path, window));
    // A form closed meanwhile, or one under another, leaves the shared fields to the form shown.
    if (self && self->isShown()) {
        // The shared fields are emptied before going back, so the next form opens empty.
        c->clear();
        self->close();
    }
    // Emitted even when the form is no longer shown, as long as it still exists.
    if (self)
        Q_EMIT self->pdfGenerated(saved.path);
}

bool PdfFormScreen::isShown() const
{
    const Navigator *nav = navigator();
    // A form with no navigator counts as shown.
    return !nav || nav->top() == this;
}

void PdfFormScreen::cancel()
{
    // The controller is cleared before going back, the same order generatePdf uses.
    m_controller->clear();
    close();
}

void PdfFormScreen::close()
{
    // Does nothing for a form that is not on a navigator.
    if (Navigator *nav = navigator())
        nav->maybePop();
}
