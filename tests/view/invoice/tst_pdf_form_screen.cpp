// The invoice form: hotel details from the invoice settings, the guest chosen from the stays,
// the checks of "Generate PDF", the invoice it builds (items, tax, number, dates, customer), the
// running invoice number that only a written document uses up, and "Cancel".
#include "view/invoice/pdf_form_screen.h"

#include "app_localiazation/app_translation.h"
#include "controllers/pdf_controllers/pdf_controller.h"
#include "service/invoice_numbers.h"
#include "pdf/pdf_invoice_api.h"
#include "pdf/pdf_reader.h"
#include "support/fake_file_selector.h"
#include "support/fake_url_opener.h"
#include "support/held_file_selector.h"
#include "support/invoice_records.h"
#include "utils/app_links.h"
#include "view/front_desk_fixture.h"
#include "view/startup/guarded_zone.h"
#include "widgets/custom_button.h"
#include "widgets/custom_text_form_field.h"
#include "widgets/phone_input_widget.h"
#include "widgets/suggestion_field.h"

#include <QtTest>
#include <qcoro/qcorosignal.h>

#include <ctime>
#include <stdexcept>

namespace {
// Stands in for the document writer: records each invoice, answers with a path or the cancelled
// dialog, and can hold the answer until the test opens the gate.
class Gate : public QObject {
    Q_OBJECT
public:
    // Set by a test before pressing "Generate PDF"; while true, the recording writer stops after
    // it has recorded the invoice and before it takes a number, so the test can act while the save
    // dialog is still open.
    bool closed = false;
    // Clears the flag first, so a writer that resumes or starts later does not wait again, and
    // then wakes every writer waiting on the signal.
    void open()
    {
        closed = false;
        Q_EMIT opened();
    }
Q_SIGNALS:
    void opened();
};

// Each writer call appends the invoice it got, so `invoices.size()` counts the presses that
// reached the writer, cancelled ones included. Each written document adds its path to `opened`
// through the viewer call.
struct RecordingOutput {
    QList<Invoice> invoices; // the number is filled in when the document is written
    // Paths passed to the viewer call, in call order; a cancelled save adds none.
    QStringList opened;
    // When true, the next writer call throws after the gate, the way a closed save dialog ends the
    // save, so `number()` is never called for it.
    bool cancel = false;
    // Each RecordingOutput has its own gate, and every writer call from this output checks it.
    Gate gate;

    // Both lambdas capture `this`, so the output must stop being used before this object is
    // destroyed; InvoiceDesk's destructor resets the screen's output for that reason.
    PdfFormScreen::Output output()
    {
        return PdfFormScreen::Output{
            [this](Invoice invoice, PdfFormScreen::NumberSource number) -> QCoro::Task<SavedDocument> {
                // The invoice is recorded before any wait, so a test can see it at once. Its
                // number is still empty here, which is what a cancelled save leaves behind.
                invoices << invoice;
                // An index rather than a reference to the element: other presses may append while
                // this call waits, and an append can move the list's elements.
                const qsizetype index = invoices.size() - 1;
                if (gate.closed)
                    co_await qCoro(&gate, &Gate::opened);
                // The cancel check comes before `number()`, so a cancelled save uses no number.
                // The numbering tests count on this.
                if (cancel)
                    throw std::runtime_error("File save cancelled");
                // The number is asked for only now, when the document counts as written, and is
                // stored into the recorded copy. The invoice passed in was built with no number.
                invoices[index].info.number = co_await number();
                // The Nth recorded invoice is "written" to /tmp/invoice-N.pdf, so the first
                // written document of a desk gets /tmp/invoice-1.pdf.
                co_return SavedDocument{QStringLiteral("/tmp/invoice-%1.pdf").arg(index + 1), {}};
            },
            [this](QString path) -> QCoro::Task<> {
                // Records the path instead of opening a viewer.
                opened << path;
                co_return;
            }};
    }
};

// Errors that escape a tap go where the running desk sends them: the log.
struct ZoneHandler {
    // Installed on construction and removed on destruction, so an exception thrown from a tap,
    // such as the "File save cancelled" error, reaches `desk.log` during the test and nothing
    // handles it after.
    ZoneHandler() { installZoneErrorHandler(); }
    ~ZoneHandler() { setLastResortHandler({}); }
};

// Members are built in order: the fixture base, then the zone handler, then the recording output,
// and only then is the screen told to use that output. They are torn down in reverse, and the
// output is cleared before `out` is destroyed.
struct InvoiceDesk : FrontDeskFixture {
    ZoneHandler zone;
    RecordingOutput out;
    InvoiceDesk() { PdfFormScreen::setOutput(out.output()); }
    ~InvoiceDesk() { PdfFormScreen::setOutput({}); }

    PdfFormScreen *open(const QString &room = QStringLiteral("101"))
    {
        // The status screen goes under the form, so after "Cancel" or a written invoice the top
        // route is "/status_screen"; the tests check this.
        navigator->pushNamed(QStringLiteral("/status_screen"));
        auto *screen = qobject_cast<PdfFormScreen *>(navigator->pushNamed(QStringLiteral("/pdfForm"), {{QStringLiteral("roomNumber"), room}}));
        if (!screen)
            return nullptr;
        // The spy starts before the window is shown, so a dataLoaded emitted while showing is not
        // missed.
        QSignalSpy loaded(screen, &PdfFormScreen::dataLoaded);
        navigator->show();
        QTest::qWaitForWindowExposed(navigator.get());
        // A form that has already loaded skips the wait. A form that has not loaded within 5 s
        // gives nullptr, and the caller's QVERIFY fails.
        if (loaded.isEmpty() && !loaded.wait(5000))
            return nullptr;
        return screen;
    }

    // Runs the database task to completion, so the settings are stored before any form that is
    // opened afterwards loads.
    void storeSettings() { runTask(DatabaseHelper().insertInvoiceInfo(hotelAdlerSettings(address()))); }

    // A form ready to generate: the worked example (2 nights, 3 breakfasts, tax 10 %).
    static void fill(PdfController *c)
    {
        c->checkInDateController.setText(QStringLiteral("2026-03-12"));
        c->checkOutDateController.setText(QStringLiteral("2026-03-15"));
        c->noOfRoomsController.setText(QStringLiteral("1"));
        c->noOfGuestController.setText(QStringLiteral("2"));
        c->noOfDinners.setText(QStringLiteral("2"));
        c->noOfBreakfasts.setText(QStringLiteral("3"));
        c->guestNameController.setText(QStringLiteral("Anna Lee"));
        c->guestEmailController.setText(QStringLiteral("anna@example.com"));
        c->vatController.setText(QStringLiteral("10"));
        // 87.94 is the total of the worked example: 2 × 30.99 + 3 × 5.99 = 79.95, tax 10 % =
        // 7.995, shown as 7.99, and 79.95 + 7.99 = 87.94.
        c->totalController.setText(QStringLiteral("87.94"));
    }

    // The form of a hotel with stored settings, filled with the worked example.
    PdfFormScreen *openFilled()
    {
        // Settings first, so the load finds them. Filling after `open` has waited for dataLoaded
        // keeps the load from overwriting the filled fields.
        storeSettings();
        PdfFormScreen *screen = open();
        if (screen)
            fill(findController<PdfController>());
        return screen;
    }

    // Presses "Generate PDF" and lets the steps run.
    static void generate(PdfFormScreen *screen)
    {
        // A real click on the button, then 200 ms for the checks and the writer's first steps to
        // run.
        QTest::mouseClick(screen->generateButton(), Qt::LeftButton);
        settle(200);
    }
};

// The form's controller. Tests read and set fields through it as well as through the screen's
// widgets.
PdfController *pdf()
{
    return findController<PdfController>();
}

// The desk's own document writer and viewer, behind the given save dialog, with a home of its own
// for the Documents copy.
struct DeskWriter {
    QTemporaryDir home;
    // Read when the object is built, before the constructor body changes them, so the destructor
    // can put back exactly what was there.
    const QByteArray previousHome = qgetenv("HOME");
    const QByteArray previousConfig = qgetenv("XDG_CONFIG_HOME");
    std::shared_ptr<FakeUrlOpener> opener = std::make_shared<FakeUrlOpener>();

    explicit DeskWriter(std::shared_ptr<FileSelector> selector)
    {
        // HOME points at the temporary directory, so the Documents copy lands under it: for
        // example `path("Documents/my_invoice.pdf")`.
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
        // An empty output makes the screen use its own writer. DeskWriter is built after
        // InvoiceDesk, so this overrides the recording output that InvoiceDesk installed.
        PdfFormScreen::setOutput({});
        // The save dialog and the viewer are looked up in the registry under their plugin names,
        // so the tests control both.
        PluginRegistry::instance().add<FileSelector>(QString::fromLatin1(FileSelector::pluginName), std::move(selector));
        PluginRegistry::instance().add<UrlOpener>(QString::fromLatin1(UrlOpener::pluginName), opener);
    }
    // Removes both plugins and restores the environment. Being declared after the desk in each
    // test, the writer is destroyed first.
    ~DeskWriter()
    {
        PluginRegistry::instance().remove(QString::fromLatin1(FileSelector::pluginName));
        PluginRegistry::instance().remove(QString::fromLatin1(UrlOpener::pluginName));
        restore("HOME", previousHome);
        restore("XDG_CONFIG_HOME", previousConfig);
    }
    QString path(const QString &name) const { return home.filePath(name); }

    static void restore(const char *name, const QByteArray &value)
    {
        // A null value stands for a variable that was unset before, so it is removed again rather
        // than set to an empty string.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
};

// The invoice number a written document prints, "" when there is no such document.
QString printedNumber(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // `text()` gives no value when the text cannot be extracted; that case, like a missing file,
    // ends in an empty result.
    const auto text = PdfReader(file.readAll()).text();
    // The part after "Invoice Number:" and one or more blanks, up to the next blank. For example,
    // "Invoice Number:  2026-0001" gives "2026-0001"; no match gives "".
    return QRegularExpression(QStringLiteral("Invoice Number: +(\\S+)")).match(text.value_or(QString())).captured(1);
}

// Local time in Berlin, where the clocks change twice a year, while the test runs.
struct BerlinTime {
    const QByteArray previous = qgetenv("TZ");
    BerlinTime()
    {
        // `tzset` makes the C library read the new TZ, so local-time conversions in the test
        // follow Berlin's rules.
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }
    ~BerlinTime()
    {
        // The old TZ, or none, is restored and `tzset` is called again, so later tests use the
        // usual zone.
        DeskWriter::restore("TZ", previous);
        tzset();
    }
};

QString thisYear()
{
    // Numbers have the form "<year>-NNNN", so the tests build the expected numbers from the year
    // the desk's clock reports.
    return QString::number(TimerService::instance().now().date().year());
}
} // namespace

// Every slot builds its own InvoiceDesk, and the numbering checks expect the first number of the
// year in each of them, so no stored data carries over between slots.
class TestPdfFormScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void withoutSettingsTheHotelFieldsStayAsTheyWere()
    {
        InvoiceDesk desk;
        desk.addRoom(QStringLiteral("101"), QStringLiteral("Anna Lee"));
        // Set before the form opens. With no stored settings, the load leaves the field with the
        // earlier text.
        pdf()->hotelNameController.setText(QStringLiteral("Typed before"));
        PdfFormScreen *screen = desk.open();
        QVERIFY(screen);
        QCOMPARE(screen->roomNumber(), QStringLiteral("101"));
        QCOMPARE(screen->field(QStringLiteral("Hotel Name"))->text(), QStringLiteral("Typed before"));
        // Without settings, no guests are offered, even though room 101 has one.
        QCOMPARE(screen->guestField()->suggestions(), QStringList());
    }

    void settingsFillTheHotelAndOfferTheGuests()
    {
        InvoiceDesk desk;
        desk.storeSettings();
        desk.addRoom(QStringLiteral("101"), QStringLiteral("Anna Lee"));
        // A room without a guest is offered as "vacant".
        desk.addRoom(QStringLiteral("102"));
        PdfFormScreen *screen = desk.open();
        QVERIFY(screen);
        QCOMPARE(screen->field(QStringLiteral("Hotel Name"))->text(), QStringLiteral("Hotel Adler"));
        QCOMPARE(screen->field(QStringLiteral("Hotel Email"))->text(), QStringLiteral("desk@adler.example"));
        QCOMPARE(screen->field(QStringLiteral("Hotel Address"))->text(), QStringLiteral("Unter den Linden 1, Berlin"));
        QCOMPARE(screen->phoneField()->value(), (PhoneNumberValue{"DE", "301234567"}));
        QCOMPARE(pdf()->hotelPhoneNumber.value(), (PhoneNumber{"DE", "301234567"}));
        QStringList offered = screen->guestField()->suggestions();
        // Only the set of names is checked, not the order they are offered in.
        offered.sort();
        QCOMPARE(offered, QStringList({"Anna Lee", "vacant"}));
        // The stored phone is logged as its country calling code followed by the number.
        QVERIFY(desk.log.contains(QStringLiteral("... 49301234567")));
    }

    void anEmptyFieldStopsTheGeneration_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("message");
        // Each row names the field to empty and the error shown under it.
        QTest::newRow("Hotel Name") << "Hotel Name" << "Hotel Name cannot be empty";
        QTest::newRow("Hotel Email") << "Hotel Email" << "Hotel Email cannot be empty";
        QTest::newRow("Hotel Address") << "Hotel Address" << "Hotel Address cannot be empty";
        QTest::newRow("Check-in Date") << "Check-in Date" << "Date cannot be empty";
        QTest::newRow("Check-out Date") << "Check-out Date" << "Date cannot be empty";
        QTest::newRow("Number of Rooms") << "Number of Rooms" << "Number of Rooms cannot be empty";
        QTest::newRow("Number of Guests") << "Number of Guests" << "Number of Guests cannot be empty";
        QTest::newRow("Number of Breakfasts") << "Number of Breakfasts" << "Number of Breakfasts cannot be empty";
        QTest::newRow("Number of dinners") << "Number of dinners" << "Number of Dinners cannot be empty";
        QTest::newRow("Guest Email") << "Guest Email" << "Guest Email cannot be empty";
        QTest::newRow("Tax") << "Tax" << "Tax Percentage cannot be empty";
        // The total field is found by an empty label.
        QTest::newRow("total") << "" << "Total Amount cannot be empty";
    }
    void anEmptyFieldStopsTheGeneration()
    {
        QFETCH(QString, label);
        QFETCH(QString, message);
        InvoiceDesk desk;
        PdfFormScreen *screen = desk.openFilled();
        QVERIFY(screen);
        CustomTextFormField *field = screen->field(label);
        QVERIFY(field);
        field->setText(QString());
        // `setText` does not emit `textEdited`, so the signal is emitted by hand, the way typing
        // would.
        field->lineEdit()->textEdited(QString());
        InvoiceDesk::generate(screen);
        QCOMPARE(field->errorText(), message);
        // A failed check stops the generation before the writer, so nothing is recorded and the
        // form stays open.
        QVERIFY(desk.out.invoices.isEmpty());
        QCOMPARE(desk.topRoute(), QStringLiteral("/pdfForm"));
    }

    void theHotelPhoneIsChecked_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("message");
        // An empty number and one too short for the country are told apart by their messages.
        QTest::newRow("none") << "" << "Phone Number can not be empty";
        QTest::newRow("not a number of the country") << "12" << "Invalid Phone Number";
    }
    void theHotelPhoneIsChecked()
    {
        QFETCH(QString, number);
        QFETCH(QString, message);
        InvoiceDesk desk;
        PdfFormScreen *screen = desk.openFilled();
        QVERIFY(screen);
        // The clerk empties the number, then types.
        screen->phoneField()->numberEdit()->selectAll();
        QTest::keyClick(screen->phoneField()->numberEdit(), Qt::Key_Backspace);
        QTest::keyClicks(screen->phoneField()->numberEdit(), number);
        // Typing replaces only the digits. The country stays the one from the settings.
        QCOMPARE(pdf()->hotelPhoneNumber.value(), (PhoneNumber{"DE", number}));
        InvoiceDesk::generate(screen);
        QCOMPARE(screen->phoneField()->errorText(), message);
        QVERIFY(desk.out.invoices.isEmpty());
    }

    void theWorkedExampleBecomesTheInvoice()
    {
        InvoiceDesk desk;
        desk.storeSettings();
        PdfFormScreen *screen = desk.open(QStringLiteral("204"));
        QVERIFY(screen);
        InvoiceDesk::fill(pdf());
        // Set directly on the controller; the customer's country code "+1" is read from this
        // text's prefix.
        pdf()->guestPhoneNumberController.setText(QStringLiteral("+1 2015550123"));
        // Taken before the press, so it is a lower bound for the invoice date.
        const QDateTime before = TimerService::instance().now();
        QSignalSpy generated(screen, &PdfFormScreen::pdfGenerated);
        InvoiceDesk::generate(screen);
        // The signal may already have fired during `generate`'s settle, so the count is checked
        // before waiting.
        QVERIFY(generated.count() == 1 || generated.wait(5000));
        QCOMPARE(desk.out.invoices.size(), 1);
        const Invoice invoice = desk.out.invoices.first();

        // Two lines: 2 night stays at 30.99 and 3 breakfasts at 5.99, each with the tax as a
        // fraction, 10 → 0.1.
        QCOMPARE(invoice.items.size(), 2);
        QCOMPARE(invoice.items.at(0).description, QStringLiteral("night stay"));
        QCOMPARE(invoice.items.at(0).quantity, 2);
        QCOMPARE(invoice.items.at(0).unitPrice, 30.99);
        QCOMPARE(invoice.items.at(0).vat, 0.1);
        QCOMPARE(invoice.items.at(1).description, QStringLiteral("breakfast"));
        QCOMPARE(invoice.items.at(1).quantity, 3);
        QCOMPARE(invoice.items.at(1).unitPrice, 5.99);
        QCOMPARE(invoice.items.at(1).vat, 0.1);

        // This desk has written nothing yet, so the first written document gets the year's number
        // 0001.
        QCOMPARE(invoice.info.number, thisYear() + QStringLiteral("-0001"));
        QCOMPARE(invoice.info.description, QStringLiteral("Invoice Summary: Quantity, Unit Price, Total Cost,VAT"));
        QVERIFY(invoice.info.date >= before);
        // Due seven days after the invoice date; the item lines carry the invoice date.
        QCOMPARE(invoice.info.dueDate, invoice.info.date.addDays(7));
        QCOMPARE(invoice.items.at(0).date, invoice.info.date);

        QCOMPARE(invoice.supplier.name, QStringLiteral("Hotel Adler"));
        // The supplier phone is the settings' number with its calling code and no "+" or blank.
        QCOMPARE(invoice.supplier.phone, QStringLiteral("49301234567"));
        QCOMPARE(invoice.supplier.address, QStringLiteral("Unter den Linden 1, Berlin"));
        QCOMPARE(invoice.supplier.email, QStringLiteral("desk@adler.example"));
        QCOMPARE(invoice.supplier.paymentInfo, AppLinks::paymentLink());

        QCOMPARE(invoice.customer.guestName, QStringLiteral("Anna Lee"));
        QCOMPARE(invoice.customer.roomNumber, QStringLiteral("204"));
        QCOMPARE(invoice.customer.phoneNumber, QStringLiteral("+1 2015550123"));
        QCOMPARE(invoice.customer.email, QStringLiteral("anna@example.com"));
        QCOMPARE(invoice.customer.checkInDate, QStringLiteral("2026-03-12"));
        QCOMPARE(invoice.customer.checkOutDate, QStringLiteral("2026-03-15"));
        // The customer country code is the prefix of the guest phone text.
        QCOMPARE(invoice.customer.countryCode, QStringLiteral("+1"));

        // Written: opened, the form emptied (the settings' taxes aside) and closed.
        QCOMPARE(desk.out.opened, QStringList{"/tmp/invoice-1.pdf"});
        QCOMPARE(pdf()->noOfDinners.text(), QString());
        QCOMPARE(pdf()->hotelNameController.text(), QString());
        // After the invoice is written, the form is popped back to the status screen that `open`
        // placed under it.
        QCOMPARE(desk.topRoute(), QStringLiteral("/status_screen"));
    }

    // "Tax" as the clerk types it, in the desk's language; nothing for a text that is no
    // percentage from 0 to 100.
    void theTaxIsAPercentage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<double>("fraction");
        // Percentages from 0 to 100 inclusive, as fractions: "10" → 0.1, "7.5" → 0.075, "100" →
        // 1.0.
        QTest::newRow("10 %") << "en_US" << "10" << true << 0.1;
        QTest::newRow("19 %") << "en_US" << "19" << true << 0.19;
        QTest::newRow("7.5 %") << "en_US" << "7.5" << true << 0.075;
        QTest::newRow("0 %") << "en_US" << "0" << true << 0.0;
        QTest::newRow("100 %") << "en_US" << "100" << true << 1.0;
        // A trailing "%" and surrounding blanks are accepted.
        QTest::newRow("percent sign") << "en_US" << "10%" << true << 0.1;
        QTest::newRow("blank and percent sign") << "en_US" << " 10 % " << true << 0.1;
        // In German both the decimal comma and the point are read, so "7,5" and "7.5" both give
        // 0.075.
        QTest::newRow("decimal comma in German") << "de_DE" << "7,5" << true << 0.075;
        QTest::newRow("decimal point in German") << "de_DE" << "7.5" << true << 0.075;
        QTest::newRow("decimal comma and sign in French") << "fr" << "7,5 %" << true << 0.075;
        // In English a comma is no decimal separator, and "1,000" is not read as a thousand, so
        // neither text is readable.
        QTest::newRow("comma in English") << "en_US" << "7,5" << false << 0.0;
        QTest::newRow("thousands in English") << "en_US" << "1,000" << false << 0.0;
        QTest::newRow("two decimal commas in German") << "de_DE" << "7,5,1" << false << 0.0;
        QTest::newRow("not a number") << "en_US" << "nan" << false << 0.0;
        QTest::newRow("infinite") << "en_US" << "inf" << false << 0.0;
        // Negative values, values above 100, "nan" and "inf" are rejected even though they parse
        // as numbers.
        QTest::newRow("below 0") << "en_US" << "-10" << false << 0.0;
        QTest::newRow("above 100") << "en_US" << "100.5" << false << 0.0;
        QTest::newRow("words") << "en_US" << "two" << false << 0.0;
        // A "%" before the number is rejected.
        QTest::newRow("sign first") << "en_US" << "%10" << false << 0.0;
    }
    void theTaxIsAPercentage()
    {
        QFETCH(QString, language);
        QFETCH(QString, tax);
        QFETCH(bool, readable);
        QFETCH(double, fraction);
        // The locale changes only around the call. It is reset before QCOMPARE, which returns
        // early when it fails, so a failing row cannot leave the locale set for later rows.
        Translations::instance().setLocale(UiLocale::fromCode(language));
        const std::optional<double> read = PdfFormScreen::taxFraction(tax);
        Translations::instance().setLocale(std::nullopt);
        QCOMPARE(read, readable ? std::optional<double>(fraction) : std::nullopt);
    }

    // A text the invoice cannot print as the clerk meant it is named under its field; nothing is
    // written, no number is used and the form stays as it was.
    void textsThatAreNoNumbersEndTheGeneration_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // The two messages come from the generation's checks: tax needs a percentage, and the meal
        // counts need whole numbers from 0 to 9999.
        const QString percentage = QStringLiteral("Enter a percentage from 0 to 100");
        const QString count = QStringLiteral("Enter a whole number from 0 to 9999");
        QTest::newRow("tax abc") << "Tax" << "abc" << percentage;
        QTest::newRow("tax nan") << "Tax" << "nan" << percentage;
        QTest::newRow("tax inf") << "Tax" << "inf" << percentage;
        QTest::newRow("tax -10") << "Tax" << "-10" << percentage;
        QTest::newRow("tax 101") << "Tax" << "101" << percentage;
        QTest::newRow("tax 7,5 in English") << "Tax" << "7,5" << percentage;
        QTest::newRow("dinners 2.5") << "Number of dinners" << "2.5" << count;
        QTest::newRow("dinners -2") << "Number of dinners" << "-2" << count;
        QTest::newRow("dinners two") << "Number of dinners" << "two" << count;
        QTest::newRow("dinners 10000") << "Number of dinners" << "10000" << count;
        QTest::newRow("breakfasts -1") << "Number of Breakfasts" << "-1" << count;
        // The largest int, 2147483647, is rejected like 10000, because the limit is 9999.
        QTest::newRow("breakfasts 2147483647") << "Number of Breakfasts" << "2147483647" << count;
    }
    void textsThatAreNoNumbersEndTheGeneration()
    {
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(QString, message);
        InvoiceDesk desk;
        PdfFormScreen *screen = desk.openFilled();
        QVERIFY(screen);
        // A guarded pointer, so the later QVERIFY notices if the field was destroyed, for example
        // by the form being closed.
        const QPointer<CustomTextFormField> field = screen->field(label);
        QVERIFY(field);
        field->setText(text);
        // Emitted by hand, as typing would emit it, because `setText` does not.
        field->lineEdit()->textEdited(text);
        InvoiceDesk::generate(screen);
        QVERIFY(desk.out.invoices.isEmpty());
        QVERIFY(field);
        QCOMPARE(field->errorText(), message);
        // The press has ended: the form is not left in its generating state.
        QVERIFY(!screen->isGenerating());
        QCOMPARE(field->text(), text);
        QCOMPARE(pdf()->guestNameController.text(), QStringLiteral("Anna Lee"));
        QCOMPARE(desk.topRoute(), QStringLiteral("/pdfForm"));
        const QString year = thisYear();
        // Nothing was written, so the next number is still 0001.
        QCOMPARE(runTask(InvoiceNumbers::next(year.toInt())), year + QStringLiteral("-0001"));
    }

    // "Payment Terms" reads 7 days in every week of the year, also in the weeks the clocks change.
    void theDueDateIsSevenCalendarDaysLater_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        // 2026-03-25 23:30 plus seven days is 2026-04-01 23:30. Seven times 24 hours across the
        // spring change would end at 00:30 on 04-02, a day too late.
        QTest::newRow("late in the week the clocks go forward") << QDate(2026, 3, 25) << QTime(23, 30);
        // 2026-10-20 00:30 plus seven days is 10-27 00:30. Seven times 24 hours across the autumn
        // change would end at 23:30 on 10-26, a day too early.
        QTest::newRow("early in the week the clocks go back") << QDate(2026, 10, 20) << QTime(0, 30);
        QTest::newRow("an ordinary week") << QDate(2026, 6, 10) << QTime(12, 0);
    }
    void theDueDateIsSevenCalendarDaysLater()
    {
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        // Built before the desk, so the form and its invoice use Berlin time from the start.
        const BerlinTime berlin;
        InvoiceDesk desk;
        PdfFormScreen *screen = desk.openFilled();
        QVERIFY(screen);
        // The invoice is built directly with a given time and number, so no press and no save are
        // involved.
        const Invoice invoice = screen->buildInvoice(QDateTime(date, time), QStringLiteral("2026-0001"));
        // Same clock time seven calendar days later, whatever the clock change does to the hours
        // in between.
        QCOMPARE(invoice.info.dueDate, QDateTime(date.addDays(7), time));
        // The rendered document must print the term as 7 days. Reading its text needs pdftotext,
        // so the test is skipped without it.
        const auto text = PdfReader(PdfInvoiceApi::render(invoice)).text();
        if (!text)
            QSKIP("pdftotext is not installed");
        QVERIFY2(QRegularExpression(QStringLiteral("Payment Terms: +7 days")).match(*text).hasMatch(), qPrintable(*text));
    }

    void numbersRunOnAndACancelledSaveUsesNone()
    {
        InvoiceDesk desk;
        desk.storeSettings();
        QStringList numbers;
        // Three forms in turn: written, cancelled, written. The cancelled one must leave no gap in
        // the numbers.
        for (bool cancel : {false, true, false}) {
            PdfFormScreen *screen = desk.open();
            QVERIFY(screen);
            InvoiceDesk::fill(pdf());
            // Set before the press, so only this form's save is cancelled.
            desk.out.cancel = cancel;
            QSignalSpy generated(screen, &PdfFormScreen::pdfGenerated);
            InvoiceDesk::generate(screen);
            if (cancel) {
                // The form stays filled and open, and nothing is opened.
                QTRY_VERIFY(!screen->isGenerating());
                QCOMPARE(desk.topRoute(), QStringLiteral("/pdfForm"));
                QCOMPARE(pdf()->noOfDinners.text(), QStringLiteral("2"));
                QVERIFY(desk.log.contains(QStringLiteral("File save cancelled")));
                // The cancelled call was recorded but never took a number.
                QCOMPARE(desk.out.invoices.last().info.number, QString());
                // The cancelled form stays open, so it is popped before the next form is opened.
                desk.navigator->maybePop();
            } else {
                QVERIFY(generated.count() == 1 || generated.wait(5000));
                QTRY_COMPARE(desk.topRoute(), QStringLiteral("/status_screen"));
                // The number the writer took for this written invoice.
                numbers << desk.out.invoices.last().info.number;
            }
        }
        const QString year = thisYear();
        // Consecutive numbers: the cancelled save in between used none.
        QCOMPARE(numbers, QStringList({year + "-0001", year + "-0002"}));
        QCOMPARE(desk.out.opened.size(), 2);
        // After two written documents, the next number is 0003.
        QCOMPARE(runTask(InvoiceNumbers::next(year.toInt())), year + QStringLiteral("-0003"));
    }

    void aSecondPressWhileTheSaveDialogIsOpenDoesNothing()
    {
        InvoiceDesk desk;
        PdfFormScreen *screen = desk.openFilled();
        QVERIFY(screen);
        // Closing the gate keeps the first press inside its save until the test opens it.
        desk.out.gate.closed = true;
        InvoiceDesk::generate(screen);
        // The invoice is recorded before the wait, so the count reaches 1 while the save is still
        // pending.
        QTRY_COMPARE(desk.out.invoices.size(), 1);
        QVERIFY(screen->isGenerating());
        InvoiceDesk::generate(screen);
        // A press while the form is generating never reaches the writer.
        QCOMPARE(desk.out.invoices.size(), 1);
        // Nothing is used up while the dialog is open.
        const QString year = thisYear();
        // `next` only reads the coming number: it gives 0001 here, and still 0002 after the one
        // document written below.
        QCOMPARE(runTask(InvoiceNumbers::next(year.toInt())), year + QStringLiteral("-0001"));
        // Opening the gate lets the held save go on, take 0001 and close the form.
        desk.out.gate.open();
        QTRY_COMPARE(desk.topRoute(), QStringLiteral("/status_screen"));
        QCOMPARE(runTask(InvoiceNumbers::next(year.toInt())), year + QStringLiteral("-0002"));
    }

    void aChosenGuestFillsEmailAndPhone()
    {
        InvoiceDesk desk;
        desk.storeSettings();
        desk.addRoom(QStringLiteral("101"), QStringLiteral("Anna Lee"));
        desk.addGuest(QStringLiteral("101"), QStringLiteral("Anna Lee"), QStringLiteral("301234567"), QStringLiteral("+49"));
        PdfFormScreen *screen = desk.open();
        QVERIFY(screen);
        QSignalSpy chosen(screen, &PdfFormScreen::guestChosen);
        screen->guestField()->setSuggestions(screen->guestField()->suggestions());
        screen->guestField()->lineEdit()->setFocus();
        // Typed with focus, so the field filters its suggestions as the clerk types.
        QTest::keyClicks(screen->guestField()->lineEdit(), QStringLiteral("Anna"));
        // "Anna" matches only the one stored guest.
        QTRY_COMPARE(screen->guestField()->offered(), QStringList{"Anna Lee"});
        // Picking a suggestion looks up the guest, which ends with guestChosen.
        screen->guestField()->pick(0);
        QVERIFY(chosen.wait(5000));
        QCOMPARE(pdf()->guestNameController.text(), QStringLiteral("Anna Lee"));
        // The email and phone come from the stored guest.
        QCOMPARE(screen->field(QStringLiteral("Guest Email"))->text(), QStringLiteral("guest@example.com"));
        QCOMPARE(pdf()->guestPhoneNumber->value(), (PhoneNumber{"DE", "301234567"}));
        // The phone text is the calling code, a blank and the number.
        QCOMPARE(pdf()->guestPhoneNumberController.text(), QStringLiteral("+49 301234567"));
        QVERIFY(desk.log.contains(QStringLiteral("meesage... +49301234567")));

        // The invoice's customer block carries that phone.
        InvoiceDesk::fill(pdf());
        pdf()->guestNameController.setText(QStringLiteral("Anna Lee"));
        InvoiceDesk::generate(screen);
        QTRY_COMPARE(desk.out.invoices.size(), 1);
        // The invoice's customer phone comes from the phone field, which `fill` does not
        // overwrite.
        QCOMPARE(desk.out.invoices.first().customer.phoneNumber, QStringLiteral("+49 301234567"));
    }

    void aNameWithoutAStayEmptiesEmailAndPhone_data()
    {
        QTest::addColumn<QString>("name");
        // A vacant room's entry, the "No Guest" text, and a name with no stay.
        QTest::newRow("free room") << "vacant";
        QTest::newRow("No Guest") << "No Guest";
        QTest::newRow("unknown text") << "Somebody Else";
    }
    void aNameWithoutAStayEmptiesEmailAndPhone()
    {
        QFETCH(QString, name);
        InvoiceDesk desk;
        desk.storeSettings();
        PdfFormScreen *screen = desk.open();
        QVERIFY(screen);
        pdf()->guestEmailController.setText(QStringLiteral("earlier@example.com"));
        pdf()->guestPhoneNumberController.setText(QStringLiteral("+49 301234567"));
        // Email and phone hold earlier values, so the test can see them being emptied.
        pdf()->guestPhoneNumber->set(PhoneNumber{"DE", "301234567"});
        // Error count before the choice; a name without a stay must log no error.
        const int errors = desk.log.texts(LogLevel::Error).size();
        // Run to completion, so the fields can be checked right after.
        runTask(screen->chooseGuest(name));
        QCOMPARE(pdf()->guestNameController.text(), name);
        QCOMPARE(pdf()->guestEmailController.text(), QString());
        QCOMPARE(pdf()->guestPhoneNumberController.text(), QString());
        // The phone goes back to the empty value, not to the earlier country.
        QCOMPARE(pdf()->guestPhoneNumber->value(), PhoneNumber::emptyUs());
        QCOMPARE(desk.log.texts(LogLevel::Error).size(), errors);
    }

    void aConfirmedTypedNameMustMatchAGuestExactly_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // Only the full name with the same case is kept. A part of the name, or the name in
        // another case, is cleared, and so is the email.
        QTest::newRow("exact") << "Anna Lee" << "Anna Lee";
        QTest::newRow("part of a name") << "Anna" << "";
        QTest::newRow("other case") << "anna lee" << "";
    }
    void aConfirmedTypedNameMustMatchAGuestExactly()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        InvoiceDesk desk;
        desk.storeSettings();
        desk.addRoom(QStringLiteral("101"), QStringLiteral("Anna Lee"));
        desk.addGuest(QStringLiteral("101"), QStringLiteral("Anna Lee"));
        PdfFormScreen *screen = desk.open();
        QVERIFY(screen);
        pdf()->guestNameController.setText(typed);
        // Confirms what was typed, as leaving the field would, and runs to completion.
        runTask(screen->confirmTypedGuest());
        QCOMPARE(pdf()->guestNameController.text(), kept);
        // The stored guest's email is filled only when the name is kept.
        QCOMPARE(pdf()->guestEmailController.text(), kept.isEmpty() ? QString() : QStringLiteral("guest@example.com"));
    }

    void guestEmailTakesTheCharactersOfAnAddress_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("address") << "anna.lee+desk_1@example-hotel.com" << "anna.lee+desk_1@example-hotel.com";
        QTest::newRow("percent") << "a%b@x.org" << "a%b@x.org";
        // Blanks, "!" and "#" are dropped. Letters, digits and ".", "+", "_", "-", "%", "@" are
        // kept, as the rows show.
        QTest::newRow("blanks and others dropped") << "an na!#@x.org" << "anna@x.org";
    }
    void guestEmailTakesTheCharactersOfAnAddress()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        InvoiceDesk desk;
        PdfFormScreen *screen = desk.open();
        QVERIFY(screen);
        CustomTextFormField *email = screen->field(QStringLiteral("Guest Email"));
        email->lineEdit()->setFocus();
        // Typed key by key, so the field's character filter applies to each key.
        QTest::keyClicks(email->lineEdit(), typed);
        QCOMPARE(email->text(), shown);
        QCOMPARE(pdf()->guestEmailController.text(), shown);
    }

    void theDateFieldsOpenTheirPickers()
    {
        InvoiceDesk desk;
        PdfFormScreen *screen = desk.open();
        QVERIFY(screen);
        const QDate today = TimerService::instance().now().date();
        // The fake picker answers in order: today for check-in, three days later for check-out.
        desk.pickers.date->answers = {today, today.addDays(3)};
        QTest::mouseClick(screen->field(QStringLiteral("Check-in Date"))->lineEdit(), Qt::LeftButton);
        QTRY_COMPARE(pdf()->checkInDateController.text(), today.toString(Qt::ISODate));
        QTest::mouseClick(screen->field(QStringLiteral("Check-out Date"))->lineEdit(), Qt::LeftButton);
        QTRY_COMPARE(pdf()->checkOutDateController.text(), today.addDays(3).toString(Qt::ISODate));
        QCOMPARE(desk.pickers.date->asked.size(), 2);
        // The check-in picker offers dates up to today.
        QCOMPARE(desk.pickers.date->asked.at(0).last, today);
        // The check-out picker's last date is 2101-01-01.
        QCOMPARE(desk.pickers.date->asked.at(1).last, QDate(2101, 1, 1));
    }

    void cancelEmptiesTheFormButNotTheTaxesAndGoesBack()
    {
        InvoiceDesk desk;
        PdfFormScreen *screen = desk.open();
        QVERIFY(screen);
        InvoiceDesk::fill(pdf());
        // The tax fields from the settings are set, to show that "Cancel" keeps them.
        pdf()->salesTaxController.setText(QStringLiteral("7"));
        pdf()->occupancyTaxController.setText(QStringLiteral("3"));
        QTest::mouseClick(screen->cancelButton(), Qt::LeftButton);
        // The tax percentage is emptied along with the guest fields.
        QCOMPARE(pdf()->vatController.text(), QString());
        QCOMPARE(pdf()->guestEmailController.text(), QString());
        // Sales and occupancy tax survive "Cancel".
        QCOMPARE(pdf()->salesTaxController.text(), QStringLiteral("7"));
        QCOMPARE(pdf()->occupancyTaxController.text(), QStringLiteral("3"));
        QCOMPARE(desk.topRoute(), QStringLiteral("/status_screen"));
        QVERIFY(desk.out.invoices.isEmpty());
    }
    // The whole way, with the desk's own document writer: the save dialog's path, the copy in
    // Documents, the viewer, and the document's text and QR code as a reader sees them.
    void theDocumentIsWrittenWhereTheClerkChoseAndOpened()
    {
        InvoiceDesk desk;
        // The fake dialog starts with no answer, so the first save is cancelled.
        auto selector = std::make_shared<FakeFileSelector>();
        // Built after the desk: it replaces the recording output with the screen's own writer and
        // is torn down first.
        DeskWriter writer(selector);
        const auto &opener = writer.opener;
        const QString chosen = writer.path(QStringLiteral("room-204.pdf"));
        const QString year = thisYear();

        desk.addRoom(QStringLiteral("204"), QStringLiteral("Anna Lee"));
        desk.addGuest(QStringLiteral("204"), QStringLiteral("Anna Lee"), QStringLiteral("301234567"), QStringLiteral("+49"));
        // First the clerk cancels the save dialog: nothing written, nothing opened, no number used.
        PdfFormScreen *screen = desk.openFilled();
        QVERIFY(screen);
        // The stored guest fills the email and phone that the document must print.
        runTask(screen->chooseGuest(QStringLiteral("Anna Lee")));
        InvoiceDesk::generate(screen);
        // One dialog was shown for the first press.
        QTRY_COMPARE(selector->requests.size(), 1);
        QTRY_VERIFY(!screen->isGenerating());
        QCOMPARE(desk.topRoute(), QStringLiteral("/pdfForm"));
        // A cancelled dialog leaves the chosen path unwritten.
        QVERIFY(!QFile::exists(chosen));
        QVERIFY(opener->opened.isEmpty());
        // No number was used by the cancelled save.
        QCOMPARE(runTask(InvoiceNumbers::next(year.toInt())), year + QStringLiteral("-0001"));

        // From now on the dialog answers with this path.
        selector->answer = chosen;
        QSignalSpy generated(screen, &PdfFormScreen::pdfGenerated);
        InvoiceDesk::generate(screen);
        // Writing a real document can take longer, so the wait is 10 s.
        QVERIFY(generated.count() == 1 || generated.wait(10000));
        // pdfGenerated carries the path that was written.
        QCOMPARE(generated.first().first().toString(), chosen);
        QTRY_COMPARE(opener->opened, QList<QUrl>{QUrl::fromLocalFile(chosen)});
        // A copy goes to Documents under the temporary HOME.
        QVERIFY(QFile::exists(writer.path(QStringLiteral("Documents/my_invoice.pdf"))));
        // The written document used 0001, so 0002 is next.
        QCOMPARE(runTask(InvoiceNumbers::next(year.toInt())), year + QStringLiteral("-0002"));

        QFile file(chosen);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const PdfReader reader(file.readAll());
        const auto text = reader.text();
        if (!text)
            QSKIP("pdftotext is not installed");
        // Amounts of the worked example: 61.98 × 1.1 = 68.18 and 17.97 × 1.1 = 19.77 per line; net
        // 79.95, tax 7.99, total 87.94.
        for (const QString &expected : {year + QStringLiteral("-0001"), QStringLiteral("2 x night stay"), QStringLiteral("3 x breakfast"),
                                        QStringLiteral("10.0 %"), QStringLiteral("$ 68.18"), QStringLiteral("$ 19.77"),
                                        QStringLiteral("$ 79.95"), QStringLiteral("$ 7.99"), QStringLiteral("$ 87.94"),
                                        QStringLiteral("+49 301234567"), QStringLiteral("guest@example.com"), QStringLiteral("Hotel Adler"),
                                        AppLinks::paymentLink()})
            QVERIFY2(text->contains(expected), qPrintable(expected));
        // The QR code is checked only when a scanner is available; it holds the invoice number.
        if (const auto codes = reader.scanCodes())
            QCOMPARE(codes->trimmed(), year + QStringLiteral("-0001"));
    }

    // Once the chosen file is written its number is used up and the form is done, even when the
    // copy in Documents or the viewer fails; the clerk is told which.
    void aWrittenInvoiceUsesItsNumberWhateverFollows_data()
    {
        QTest::addColumn<bool>("copyBlocked");
        QTest::addColumn<bool>("viewerRefuses");
        QTest::addColumn<QString>("told");
        QTest::newRow("a folder where the Documents copy goes")
            << true << false << "The invoice is saved, but its copy in Documents failed: ";
        QTest::newRow("the viewer refuses") << false << true << "The invoice is saved, but it could not be opened: ";
    }
    void aWrittenInvoiceUsesItsNumberWhateverFollows()
    {
        QFETCH(bool, copyBlocked);
        QFETCH(bool, viewerRefuses);
        QFETCH(QString, told);
        InvoiceDesk desk;
        auto selector = std::make_shared<FakeFileSelector>();
        DeskWriter writer(selector);
        // A viewer that fails leaves the written document in place.
        writer.opener->opensSucceed = !viewerRefuses;
        if (copyBlocked)
            QVERIFY(QDir().mkpath(writer.path(QStringLiteral("Documents/my_invoice.pdf"))));
        selector->answer = writer.path(QStringLiteral("room-101.pdf"));
        PdfFormScreen *screen = desk.openFilled();
        QVERIFY(screen);
        QSignalSpy generated(screen, &PdfFormScreen::pdfGenerated);
        QTest::mouseClick(screen->generateButton(), Qt::LeftButton);
        // pdfGenerated still fires when only the copy or the viewer failed.
        QVERIFY(generated.count() == 1 || generated.wait(10000));
        QVERIFY(QFile::exists(*selector->answer));
        const QString year = thisYear();
        // The chosen file was written, so 0001 is used up and 0002 is next.
        QCOMPARE(runTask(InvoiceNumbers::next(year.toInt())), year + QStringLiteral("-0002"));
        QCOMPARE(desk.topRoute(), QStringLiteral("/status_screen"));
        QCOMPARE(pdf()->noOfDinners.text(), QString());
        // The clerk gets one snack bar, whose text starts with the row's message and then gives
        // the error.
        QTRY_COMPARE(desk.snackBars().size(), 1);
        QVERIFY2(desk.snackBars().constFirst().startsWith(told), qPrintable(desk.snackBars().constFirst()));
    }

    // Form A waits in its save dialog and is closed; form B is filled and waits in its own. Whatever
    // order the dialogs close in, the written invoices carry different numbers, a cancelled
    // dialog uses none, and the end of one form's invoice leaves the other form's fields alone.
    void twoOpenDialogsNeverShareANumber_data()
    {
        QTest::addColumn<QString>("order"); // the dialogs as answered: upper case written, lower case cancelled
        QTest::addColumn<QString>("numberA");
        QTest::addColumn<QString>("numberB");
        // Numbers follow the order in which documents are written, not the order the dialogs
        // opened: in "BA", B gets 0001 and A gets 0002.
        QTest::newRow("A written first") << "AB" << "0001" << "0002";
        QTest::newRow("B written first") << "BA" << "0002" << "0001";
        QTest::newRow("A cancelled") << "aB" << "" << "0001";
        QTest::newRow("B cancelled") << "bA" << "0001" << "";
    }
    void twoOpenDialogsNeverShareANumber()
    {
        QFETCH(QString, order);
        QFETCH(QString, numberA);
        QFETCH(QString, numberB);
        // Skipped up front, because `printedNumber` needs the document text to read the numbers.
        if (!PdfReader::has(QStringLiteral("pdftotext")))
            QSKIP("pdftotext is not installed");
        InvoiceDesk desk;
        // The held selector keeps each dialog open until the test answers it by index.
        auto held = std::make_shared<HeldFileSelector>();
        DeskWriter writer(held);
        const QString year = thisYear();

        PdfFormScreen *formA = desk.openFilled();
        QVERIFY(formA);
        QTest::mouseClick(formA->generateButton(), Qt::LeftButton);
        // Form A is now waiting in its dialog, which is number 0.
        QTRY_COMPARE(held->opened(), 1);
        // The dialog has no owner window: the desk stays clickable while it is open.
        QTest::mouseClick(formA->cancelButton(), Qt::LeftButton);
        QCOMPARE(desk.topRoute(), QStringLiteral("/status_screen"));
        // Another room, so form B is a second, separate form.
        PdfFormScreen *formB = desk.open(QStringLiteral("102"));
        QVERIFY(formB);
        InvoiceDesk::fill(pdf());
        pdf()->guestNameController.setText(QStringLiteral("Ben Okafor"));
        QTest::mouseClick(formB->generateButton(), Qt::LeftButton);
        // B's dialog is number 1; both dialogs are open at once.
        QTRY_COMPARE(held->opened(), 2);

        // Counts the cancellations logged so far, so the test can wait for a new one.
        const auto cancelsLogged = [&desk] { return desk.log.all().filter(QStringLiteral("File save cancelled")).size(); };
        bool formBClosed = false;
        for (const QChar step : order) {
            // Upper or lower case names the same form; only the case tells written from cancelled.
            const bool isA = step.toUpper() == QLatin1Char('A');
            const bool written = step.isUpper();
            const QString path = writer.path(QString(step.toUpper()) + QStringLiteral(".pdf"));
            // Counts taken before answering, so the test waits for exactly this step's effect.
            const qsizetype opened = writer.opener->opened.size();
            const qsizetype cancels = cancelsLogged();
            // Index 0 is A's dialog and 1 is B's; a path writes, no value cancels.
            held->answer(isA ? 0 : 1, written ? std::optional(path) : std::nullopt);
            if (written)
                QTRY_COMPARE(writer.opener->opened.size(), opened + 1);
            else
                QTRY_VERIFY(cancelsLogged() > cancels);
            // Only a written B closes form B. A cancelled b leaves it open.
            formBClosed = formBClosed || step == QLatin1Char('B');
            // While form B is open, finishing A's invoice must leave it untouched.
            if (isA && !formBClosed) {
                // B's form is still the one shown, as the clerk left it.
                QCOMPARE(desk.top(), formB);
                QCOMPARE(pdf()->guestNameController.text(), QStringLiteral("Ben Okafor"));
                QCOMPARE(pdf()->noOfDinners.text(), QStringLiteral("2"));
            }
        }
        // A cancelled B must end its generating state before the test ends.
        if (order.contains(QLatin1Char('b')))
            QTRY_VERIFY(!formB->isGenerating());
        // An empty entry means the dialog was cancelled; no file exists, so `printedNumber` gives
        // "".
        const auto expected = [&](const QString &number) { return number.isEmpty() ? QString() : year + QLatin1Char('-') + number; };
        QCOMPARE(printedNumber(writer.path(QStringLiteral("A.pdf"))), expected(numberA));
        QCOMPARE(printedNumber(writer.path(QStringLiteral("B.pdf"))), expected(numberB));
        // Upper-case steps are written documents. For example, "aB" writes one, so the next number
        // is the year's 0002.
        const int written = int(order.count(QRegularExpression(QStringLiteral("[AB]"))));
        QCOMPARE(runTask(InvoiceNumbers::next(year.toInt())), InvoiceNumbers::format(year.toInt(), written + 1));
    }

    // "Generate PDF" and "Cancel" side by side 10 apart, or below each other 20 apart where the
    // window is too narrow for both.
    void theButtonsGoBelowEachOtherWhenNarrow_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("stacked");
        // 400 is too narrow for both buttons in a row; 1150 fits both.
        QTest::newRow("narrow") << 400 << true;
        QTest::newRow("wide") << 1150 << false;
    }
    void theButtonsGoBelowEachOtherWhenNarrow()
    {
        QFETCH(int, width);
        QFETCH(bool, stacked);
        InvoiceDesk desk;
        PdfFormScreen *screen = desk.open();
        QVERIFY(screen);
        desk.navigator->resize(width, 750);
        // Rectangles in the form's coordinates, so the buttons' positions can be compared.
        const auto at = [screen](QWidget *button) { return QRect(button->mapTo(screen, QPoint(0, 0)), button->size()); };
        // Retried because the layout updates after the resize.
        QTRY_COMPARE(at(screen->cancelButton()).top() > at(screen->generateButton()).top(), stacked);
        const QRect generate = at(screen->generateButton());
        const QRect cancel = at(screen->cancelButton());
        // Both buttons stay inside the form's width.
        QVERIFY(generate.left() >= 0 && cancel.right() < screen->width());
        if (stacked) {
            QCOMPARE(cancel.left(), generate.left());
            // QRect's bottom is its top plus its height minus 1, hence the −1: with generate's
            // bottom at 139 and cancel's top at 160, the gap is 160 − 139 − 1 = 20.
            QCOMPARE(cancel.top() - generate.bottom() - 1, 20);
        } else {
            QCOMPARE(cancel.top(), generate.top());
            // Same rule across: with generate's right at 199 and cancel's left at 210, the gap is
            // 10.
            QCOMPARE(cancel.left() - generate.right() - 1, 10);
        }
    }
};

// Creates the application the widgets need and runs every slot of the test class.
QTEST_MAIN(TestPdfFormScreen)
#include "tst_pdf_form_screen.moc"
