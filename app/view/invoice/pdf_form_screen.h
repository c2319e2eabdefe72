#pragma once

#include "pdf/invoice.h"
#include "pdf/pdf_api.h"
#include "view/navigation/screen.h"
#include "widgets/custom_button.h"
#include "widgets/custom_text_form_field.h"
#include "widgets/phone_input_widget.h"
#include "widgets/suggestion_field.h"

#include <QBoxLayout>
#include <QPointer>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

class PdfController;

// The invoice form of one room (route argument "roomNumber"): hotel details from the invoice
// settings of the current call server, the stay's dates and counts, the guest (chosen from the
// guests of the current call server) and the tax percentage. "Generate PDF" numbers the invoice,
// has it laid out, saved and opened, empties the form and goes back.
class PdfFormScreen : public Screen {
    Q_OBJECT
public:
    // Gives the invoice its number; asked for once the file is about to be written.
    using NumberSource = std::function<QCoro::Task<QString>()>;
    // Where a finished invoice goes: laid out and saved, then opened (throwing when the system
    // does not open it).
    struct Output {
        std::function<QCoro::Task<SavedDocument>(Invoice, NumberSource)> generate;
        std::function<QCoro::Task<>(QString)> open;
    };
    // The document writer and viewer of the desk.
    static Output documentOutput();
    // Replaces the output of forms made from now on; an empty one restores documentOutput().
    static void setOutput(Output output);

    // The unit prices of the two items.
    static constexpr double nightStayPrice = 30.99;
    static constexpr double breakfastPrice = 5.99;

    explicit PdfFormScreen(QWidget *parent = nullptr);

    QString roomNumber() const { return m_roomNumber; }

    // Reads the invoice settings of the current call server into the hotel fields and, when
    // there are any, the guest suggestions.
    QCoro::Task<> initializeData();
    // A suggestion was chosen: the guest's e-mail and phone fill the form; a name without a
    // stored stay empties them.
    QCoro::Task<> chooseGuest(QString name);
    // The typed name was confirmed: the first room whose guest has exactly that name, else none.
    QCoro::Task<> confirmTypedGuest();
    // "Generate PDF".
    QCoro::Task<> generatePdf();
    // "Cancel": empties the form and goes back.
    void cancel();

    // The invoice of the form's texts, issued at `now` under `number`, due seven calendar days
    // later. Throws FormatError when a count or the tax is not one the form accepts.
    Invoice buildInvoice(const QDateTime &now, const QString &number) const;
    // The "Tax" text, a percentage (see InvoiceFields::percentage), as the fraction the items
    // carry ("10" gives 0.1).
    static std::optional<double> taxFraction(const QString &text);
    // The customer's phone as the invoice prints it, from a stay's calling code and number.
    static QString stayPhoneText(const QString &countryCode, const QString &phoneNumber);

    bool isGenerating() const { return m_generating; }
    CustomTextFormField *field(const QString &label) const;
    PhoneInputWidget *phoneField() const { return m_phone; }
    SuggestionField *guestField() const { return m_guest; }
    CustomButton *generateButton() const { return m_generate; }
    CustomButton *cancelButton() const { return m_cancel; }

Q_SIGNALS:
    void dataLoaded();
    void guestChosen(const QString &name);
    // The document was saved at `path` and its number used up.
    void pdfGenerated(const QString &path);

protected:
    void build(QVBoxLayout *layout) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CustomTextFormField *addField(const QString &label, const QString &message);
    void refreshSuggestions();
    void close();
    // Whether this form is the one the clerk sees (the top of its navigator).
    bool isShown() const;
    void placeButtons();

    PdfController *m_controller;
    QString m_roomNumber;
    Output m_output;
    bool m_generating = false;

    QPointer<PhoneInputWidget> m_phone;
    QPointer<SuggestionField> m_guest;
    QPointer<CustomButton> m_generate;
    QPointer<CustomButton> m_cancel;
    QPointer<QBoxLayout> m_buttons;
    QPointer<QWidget> m_view;
    QList<QPair<QString, QPointer<CustomTextFormField>>> m_fields;
};
