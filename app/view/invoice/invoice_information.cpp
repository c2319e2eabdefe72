/*
 * Edits the hotel details an invoice prints: name, email, address, phone, room type with price,
 * and two tax rates. These are held in text models of the PdfController from putController, and
 * the fields bind to them. Construction queues a load of the info stored for this machine's IP
 * address; the load fills the models and phone control, then emits dataLoaded. A price per room
 * type lives only in the screen's table. "Save Price" checks the taxes, builds an InvoiceInfoModel
 * from the models and phone state, stores it and emits priceSaved.
 */
#include "view/invoice/invoice_information.h"

#include "app_localiazation/app_translation.h"
#include "constant/colors.h"
#include "constant/gaps.h"
#include "constant/paddings.h"
#include "controllers/pdf_controllers/pdf_controller.h"
#include "logger.h"
#include "runtime/controller_registry.h"
#include "runtime/spawn.h"
#include "service/database_helper.h"
#include "utils/utils.h"
#include "view/invoice/invoice_fields.h"
#include "widgets/custom_button.h"
#include "widgets/custom_fields_row.h"
#include "widgets/custom_rich_app_text.h"
#include "widgets/phone_numbers.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>

using InvoiceFields::digitsOf;
using InvoiceFields::notEmpty;

namespace {
// Unlike InvoiceFields::percentage, this reads only a point as the decimal separator. A text that
// fails leaves the type's table price as it was.
std::optional<double> parseNumber(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// A settings tax: nothing typed is no tax.
std::optional<double> taxPercent(const QString &text)
{
    // Blank gives 0 and a percentage gives its value. Any other text gives nothing, which stops a
    // save.
    return text.trimmed().isEmpty() ? std::optional(0.0) : InvoiceFields::percentage(text);
}

// A drop-down that draws its own arrow: the style's arrow box would lay a square frame over the
// rounded right end of the outline.
class RoundedComboBox : public QComboBox {
protected:
    // The default painting comes first, then a black downward triangle whose tip sits 20 pixels
    // from the right edge and 3 below the middle. The style sheet hides the native arrow.
    void paintEvent(QPaintEvent *event) override
    {
        QComboBox::paintEvent(event);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        const QPointF tip(width() - 20, height() / 2.0 + 3);
        painter.drawPolygon(QPolygonF({tip + QPointF(-5, -6), tip + QPointF(5, -6), tip}));
    }
};

PhoneNumberValue toValue(const PhoneNumber &number)
{
    return PhoneNumberValue{number.isoCode, number.number};
}
} // namespace

InvoiceInformation::InvoiceInformation(QWidget *parent)
    : Screen(parent), m_controller(putController(std::make_unique<PdfController>())),
      m_prices({{QStringLiteral("Deluxe"), 3000.0}, {QStringLiteral("Suite"), 5000.0}, {QStringLiteral("Standard"), 2000.0}})
{
    setObjectName(QStringLiteral("InvoiceInformation"));
    // Every change of the price text, typed or set, moves the selected type's price.
    connect(&m_controller->totalController, &TextFieldModel::textChanged, this, &InvoiceInformation::priceEdited);
    // Queued with a zero delay, so the load starts from the event loop after the constructor has
    // returned.
    QTimer::singleShot(0, this, [this] { spawn(initializeData()); });
}

PhoneNumberValue InvoiceInformation::storedPhone(const QString &hotelPhone, const std::optional<QString> &countryCode)
{
    // Only the digits are kept and read as an international number: "+1 (416) 555-0100" is parsed
    // as "+14165550100". No digits gives an empty value.
    const QString digits = digitsOf(hotelPhone);
    if (digits.isEmpty())
        return PhoneNumberValue{};
    const PhoneNumbers::Parsed parsed = PhoneNumbers::parse(QStringLiteral("+") + digits);
    const QString stored = countryCode.value_or(QString()).toUpper();
    // Canada and the United States share +1: the stored country tells them apart.
    if (!stored.isEmpty() && stored != parsed.isoCode && PhoneNumbers::dialCodeFor(stored) == PhoneNumbers::dialCodeFor(parsed.isoCode))
        return PhoneNumberValue{stored, parsed.nationalNumber};
    return PhoneNumberValue{parsed.isoCode, parsed.nationalNumber};
}

CustomTextFormField *InvoiceInformation::field(const QString &label) const
{
    // Looks up the field by the untranslated label recorded in bindRow. Returns nullptr before
    // build, or for a label with no field.
    for (const auto &[name, field] : m_fields)
        if (name == label)
            return field;
    return nullptr;
}

void InvoiceInformation::build(QVBoxLayout *layout)
{
    layout->addWidget(buildAppBar(this, trKey(QStringLiteral("Invoice Information"))));
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *page = new QWidget;
    fillWithWhite(page);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(symmetricPadding);
    column->setSpacing(0);
    // Rebuilding makes new fields, so those of an earlier build are forgotten before bindRow
    // records the new ones.
    m_fields.clear();

    auto *title = new QLabel(trKey(QStringLiteral("Invoice Information")));
    QFont titleFont = title->font();
    titleFont.setPixelSize(18);
    titleFont.setBold(true);
    title->setFont(titleFont);
    column->addWidget(title);
    addGap(column, gapH1);

    // The second name is recorded only when the row really has a second field; the address row
    // passes none.
    const auto bindRow = [this](CustomFieldsRow *row, const QString &first, TextFieldModel *firstModel,
                                const QString &second, TextFieldModel *secondModel) {
        row->firstField()->bind(firstModel);
        m_fields.append({first, row->firstField()});
        if (row->secondField()) {
            row->secondField()->bind(secondModel);
            m_fields.append({second, row->secondField()});
        }
    };

    FieldsRowOptions names;
    names.lastText = trKey(QStringLiteral("Hotel Email"));
    names.validation2 = notEmpty(QStringLiteral("Hotel Email cannot be empty"));
    auto *nameRow = new CustomFieldsRow(trKey(QStringLiteral("Hotel Name")), notEmpty(QStringLiteral("Hotel Name cannot be empty")), names);
    bindRow(nameRow, QStringLiteral("Hotel Name"), &m_controller->hotelNameController, QStringLiteral("Hotel Email"),
            &m_controller->hotelEmailController);
    column->addWidget(nameRow);
    addGap(column, gapH1);

    // Phone on the left, the address on the right.
    auto *phoneRow = new QHBoxLayout;
    phoneRow->setSpacing(0);
    auto *phoneColumn = new QVBoxLayout;
    phoneColumn->setSpacing(0);
    phoneColumn->addWidget(new CustomRichAppText(trKey(QStringLiteral("Phone")), 12, 500, true));
    addGap(phoneColumn, gapH3);
    // Starts from the controller's stored guest phone, which initializeData later replaces through
    // showPhone. Each edit goes through phoneChanged.
    m_phone = new PhoneInputWidget(
        toValue(m_controller->guestPhoneNumber->value()), [this](const PhoneNumberValue &value) { phoneChanged(value); },
        InvoiceFields::hotelPhone());
    m_phone->setObjectName(QStringLiteral("hotelPhone"));
    phoneColumn->addWidget(m_phone);
    phoneColumn->addStretch();
    phoneRow->addLayout(phoneColumn, 1);
    addGap(phoneRow, gapW2);
    FieldsRowOptions single;
    single.isTwoFields = false;
    auto *addressRow = new CustomFieldsRow(trKey(QStringLiteral("Hotel Address")),
                                           notEmpty(QStringLiteral("Hotel Address cannot be empty")), single);
    bindRow(addressRow, QStringLiteral("Hotel Address"), &m_controller->hotelLocationController, {}, nullptr);
    phoneRow->addWidget(addressRow, 1, Qt::AlignTop);
    column->addLayout(phoneRow);
    addGap(column, gapH1);

    m_roomTypeBox = new RoundedComboBox;
    m_roomTypeBox->setObjectName(QStringLiteral("roomType"));
    m_roomTypeBox->setPlaceholderText(trKey(QStringLiteral("Select Room Type")));
    m_roomTypeBox->setMinimumHeight(50);
    // The outline of the form fields around it, rounded at both ends.
    m_roomTypeBox->setStyleSheet(QStringLiteral("QComboBox { border: 1px solid black; border-radius: 10px; padding: 0 12px; "
                                                "background: white; font-size: 18px; }"
                                                "QComboBox::drop-down { border: none; background: transparent; width: 36px; }"
                                                "QComboBox::down-arrow { image: none; }"));
    // Items are added in m_prices order, so combo index i is m_prices.at(i); the activated handler
    // relies on this.
    for (const auto &[type, price] : std::as_const(m_prices))
        m_roomTypeBox->addItem(type);
    // With no type chosen yet, findText gives -1, which leaves the placeholder shown.
    m_roomTypeBox->setCurrentIndex(m_roomTypeBox->findText(m_roomType));
    // activated fires only on the user's choice, not on setCurrentIndex, so selectRoomType setting
    // the index does not call back here.
    connect(m_roomTypeBox, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < m_prices.size())
            selectRoomType(m_prices.at(index).first);
    });
    column->addWidget(m_roomTypeBox);
    addGap(column, gapH1);

    // There is no validator: the price text is read by parseNumber, which ignores what it cannot
    // read.
    m_price = new CustomTextFormField(trKey(QStringLiteral("Price")), {});
    m_price->setObjectName(QStringLiteral("price"));
    m_price->bind(&m_controller->totalController);
    column->addWidget(m_price);
    addGap(column, gapH1);

    // An empty tax is stored as no tax; any other text must be a percentage.
    FieldsRowOptions taxes;
    taxes.lastText = trKey(QStringLiteral("Occupancy Tax (%)"));
    taxes.validation2 = InvoiceFields::percentageField(std::nullopt);
    auto *taxRow = new CustomFieldsRow(trKey(QStringLiteral("Sales Tax (%)")), InvoiceFields::percentageField(std::nullopt), taxes);
    bindRow(taxRow, QStringLiteral("Sales Tax (%)"), &m_controller->salesTaxController, QStringLiteral("Occupancy Tax (%)"),
            &m_controller->occupancyTaxController);
    column->addWidget(taxRow);
    addGap(column, gapH1);

    auto *buttons = new QHBoxLayout;
    m_save = new CustomButton(trKey(QStringLiteral("Save Price")), [this] { spawn(updatePrice()); }, primaryColor);
    m_save->setObjectName(QStringLiteral("savePrice"));
    buttons->addWidget(m_save);
    buttons->addStretch();
    column->addLayout(buttons);
    addGap(column, gapH4);

    auto *updated = new QLabel(trKey(QStringLiteral("Updated Prices:")));
    QFont bold = updated->font();
    bold.setBold(true);
    updated->setFont(bold);
    column->addWidget(updated);
    column->addStretch();

    scroll->setWidget(page);
    layout->addWidget(scroll, 1);
}

// An unknown type changes nothing. For "Suite", the box selects it and the price model gets the
// table's Suite price (5000 at first), formatted by AppUtils::formatDecimal. That text reaches
// priceEdited, which writes the same price back.
void InvoiceInformation::selectRoomType(const QString &type)
{
    for (const auto &[name, price] : std::as_const(m_prices)) {
        if (name != type)
            continue;
        m_roomType = type;
        if (m_roomTypeBox)
            m_roomTypeBox->setCurrentIndex(m_roomTypeBox->findText(type));
        m_controller->totalController.setText(AppUtils::formatDecimal(price));
        return;
    }
}

void InvoiceInformation::priceEdited(const QString &text)
{
    // With no type chosen, a price edit is not kept anywhere in the table.
    if (m_roomType.isEmpty())
        return;
    const std::optional<double> price = parseNumber(text);
    if (!price)
        return;
    // With "Suite" chosen, typing "4500" makes Suite's entry 4500 for the screen's life, so
    // switching away and back shows 4500.
    for (auto &[name, value] : m_prices)
        if (name == m_roomType)
            value = *price;
}

void InvoiceInformation::phoneChanged(const PhoneNumberValue &value)
{
    // The typed number is normalised for the chosen country. The dial code is kept as digits only,
    // and the full phone is those digits followed by the national digits.
    const PhoneNumbers::Typed typed = PhoneNumbers::fromTyped(value.isoCode, value.number);
    m_isoCode = typed.isoCode;
    m_dialCode = digitsOf(PhoneNumbers::dialCodeFor(typed.isoCode));
    const QString national = digitsOf(typed.nationalNumber);
    // An empty control stores no phone rather than a bare calling code.
    m_fullPhone = national.isEmpty() ? QString() : m_dialCode + national;
    // The controller gets the value as typed, not the normalised one.
    m_controller->guestPhoneNumber->set(PhoneNumber{value.isoCode, value.number});
}

void InvoiceInformation::showPhone(const PhoneNumberValue &value)
{
    // Without a control, only the saved phone state is set.
    if (m_phone)
        m_phone->setValue(value);
    // What is shown is what a save stores until the clerk changes it.
    phoneChanged(value);
}

QCoro::Task<> InvoiceInformation::initializeData()
{
    // Both awaits can outlive the screen; the QPointer tells whether it is still there.
    QPointer<InvoiceInformation> self(this);
    PdfController *controller = m_controller;
    const QString address = co_await AppUtils::getIpAddress();
    std::optional<InvoiceInfoModel> info = co_await DatabaseHelper().getInvoiceInfo(address);
    // If the screen was deleted during the lookup, stop before touching any member.
    if (!self)
        co_return;
    // Kept even when nothing is stored, as an empty optional.
    m_loaded = info;
    if (info) {
        controller->hotelNameController.setText(info->hotelName);
        controller->hotelLocationController.setText(info->hotelAddress);
        controller->hotelEmailController.setText(info->hotelEmail);
        // storedPhone splits the stored digits back into a country and a national number.
        showPhone(storedPhone(info->hotelPhone, info->countryCode));
        controller->totalController.setText(AppUtils::formatDecimal(info->hotelPrice));
        // The stored taxes, so that "Save Price" after a restart keeps them.
        controller->salesTaxController.setText(AppUtils::formatDecimal(info->hotelSalesTax));
        controller->occupancyTaxController.setText(AppUtils::formatDecimal(info->hotelOccupancyTax));
    } else {
        // Nothing is stored, so show the controller's phone; this keeps m_fullPhone matching the
        // control.
        showPhone(toValue(controller->guestPhoneNumber->value()));
    }
    // Emitted after either branch.
    Q_EMIT dataLoaded();
}

QCoro::Task<> InvoiceInformation::updatePrice()
{
    // With no type chosen, nothing is checked, stored or shown.
    if (m_roomType.isEmpty())
        co_return;
    QPointer<InvoiceInformation> self(this);
    PdfController *controller = m_controller;
    // A tax that does not read as a percentage is shown under its field and nothing is stored.
    bool valid = true;
    for (const QString &label : {QStringLiteral("Sales Tax (%)"), QStringLiteral("Occupancy Tax (%)")})
        if (CustomTextFormField *tax = field(label))
            valid = tax->validate() && valid;
    // The taxes are parsed again for their values; the check above decides which messages are
    // shown under the fields.
    const std::optional<double> salesTax = taxPercent(controller->salesTaxController.text());
    const std::optional<double> occupancyTax = taxPercent(controller->occupancyTaxController.text());
    if (!valid || !salesTax || !occupancyTax)
        co_return;
    // Applies the current price text once more. Text that does not read as a number leaves the
    // type's last price.
    priceEdited(controller->totalController.text());
    double price = 0;
    for (const auto &[name, value] : std::as_const(m_prices))
        if (name == m_roomType)
            price = value;

    InvoiceInfoModel info;
    info.hotelName = controller->hotelNameController.text();
    info.hotelEmail = controller->hotelEmailController.text();
    info.hotelAddress = controller->hotelLocationController.text();
    info.hotelPhone = m_fullPhone;
    // The country is stored only together with a phone.
    info.countryCode = m_fullPhone.isEmpty() ? QString() : m_isoCode;
    info.hotelRoomType = m_roomType;
    info.hotelPrice = price;
    info.hotelSalesTax = *salesTax;
    info.hotelOccupancyTax = *occupancyTax;
    // The address is looked up again at save time.
    info.ipAddress = co_await AppUtils::getIpAddress();
    // For example, price 5000 with sales tax 10 and occupancy tax 5 gives 0.1 × 5000 + 0.05 × 5000
    // = 750.
    info.totalTax = (info.hotelSalesTax / 100) * price + (info.hotelOccupancyTax / 100) * price;

    co_await DatabaseHelper().insertInvoiceInfo(info);
    // The saved record is logged as compact JSON.
    Logger::info(QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(info.toJson())).toJson(QJsonDocument::Compact)));
    AppUtils::showSnackBar(self, trKey(QStringLiteral("Price updated for ")) + info.hotelRoomType + QStringLiteral("!"));
    // The screen may be gone after the awaits, so the signal is only sent when it is still there.
    if (self)
        Q_EMIT self->priceSaved(info);
}
