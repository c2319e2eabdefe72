#pragma once

#include "model/invoice_info_model.h"
#include "view/navigation/screen.h"
#include "widgets/custom_button.h"
#include "widgets/custom_text_form_field.h"
#include "widgets/phone_input_widget.h"

#include <QComboBox>
#include <QList>
#include <QPair>
#include <QPointer>
#include <optional>
#include <qcoro/qcorotask.h>

class PdfController;

// The hotel's invoice settings for the current call server: name, e-mail, phone, address, the
// price of one room type and the two tax percentages. The text fields are the invoice
// controller's, shared with the invoice form. "Save Price" stores the settings locally.
class InvoiceInformation : public Screen {
    Q_OBJECT
public:
    using PriceTable = QList<QPair<QString, double>>;

    explicit InvoiceInformation(QWidget *parent = nullptr);

    // The room types and their prices while the screen is open ("Deluxe", "Suite", "Standard").
    const PriceTable &priceTable() const { return m_prices; }
    // The selected room type, "" for none.
    QString selectedRoomType() const { return m_roomType; }
    // What the phone control reported last (or the phone shown at opening): the calling code
    // ("49"), the country ("DE") and calling code plus national number ("49301234567").
    QString dialCode() const { return m_dialCode; }
    QString isoCode() const { return m_isoCode; }
    QString fullPhone() const { return m_fullPhone; }
    // The settings read when the screen opened.
    const std::optional<InvoiceInfoModel> &loaded() const { return m_loaded; }

    // Chooses a room type as the drop-down does: the Price field shows its price.
    void selectRoomType(const QString &type);
    // A change of the Price field's text: the selected type's price follows a text that reads as
    // a number.
    void priceEdited(const QString &text);
    // A change of the phone control.
    void phoneChanged(const PhoneNumberValue &value);

    // Reads the settings of the current call server into the fields.
    QCoro::Task<> initializeData();
    // "Save Price": stores the settings of the current call server (nothing without a room type).
    QCoro::Task<> updatePrice();

    // A stored hotel phone (calling code and national number, digits) as the phone control
    // shows it; the stored country decides between countries that share a calling code.
    static PhoneNumberValue storedPhone(const QString &hotelPhone, const std::optional<QString> &countryCode);

    QComboBox *roomTypeBox() const { return m_roomTypeBox; }
    CustomTextFormField *priceField() const { return m_price; }
    CustomTextFormField *field(const QString &label) const;
    PhoneInputWidget *phoneField() const { return m_phone; }
    CustomButton *saveButton() const { return m_save; }

Q_SIGNALS:
    void dataLoaded();
    void priceSaved(const InvoiceInfoModel &info);

protected:
    void build(QVBoxLayout *layout) override;

private:
    void showPhone(const PhoneNumberValue &value);

    PdfController *m_controller;
    PriceTable m_prices;
    QString m_roomType;
    std::optional<InvoiceInfoModel> m_loaded;
    QString m_dialCode;
    QString m_isoCode;
    QString m_fullPhone;

    QPointer<QComboBox> m_roomTypeBox;
    QPointer<CustomTextFormField> m_price;
    QPointer<PhoneInputWidget> m_phone;
    QPointer<CustomButton> m_save;
    QList<QPair<QString, QPointer<CustomTextFormField>>> m_fields;
};
