// The invoice settings: the room-type price table, what "Save Price" stores for the current call
// server, and what opening the screen reads back (taxes and phone included).
#include "view/invoice/invoice_information.h"

#include "app_localiazation/app_translation.h"
#include "controllers/pdf_controllers/pdf_controller.h"
#include "support/invoice_records.h"
#include "view/front_desk_fixture.h"
#include "view/startup/guarded_zone.h"
#include "widgets/custom_button.h"
#include "widgets/custom_text_form_field.h"

#include <QComboBox>
#include <QtTest>

namespace {
// Pushes the invoice route and returns it only if it is an InvoiceInformation whose data has
// loaded. If dataLoaded has already fired by the time the window is exposed, the spy holds it and
// no wait is needed. Otherwise it waits up to 5 s. It returns nullptr on the wrong page type or on
// a timeout.
InvoiceInformation *open(FrontDeskFixture &desk)
{
    auto *screen = qobject_cast<InvoiceInformation *>(desk.navigator->pushNamed(QStringLiteral("/invoice")));
    if (!screen)
        return nullptr;
    QSignalSpy loaded(screen, &InvoiceInformation::dataLoaded);
    desk.navigator->show();
    QTest::qWaitForWindowExposed(desk.navigator.get());
    if (loaded.isEmpty() && !loaded.wait(5000))
        return nullptr;
    return screen;
}

// The shared PdfController: text set on its controllers shows up in the screen's fields (see the
// first test), and the fields are filled from it.
PdfController *pdf()
{
    return findController<PdfController>();
}

// Types into a field as the clerk does (select all, then the keys).
void retype(CustomTextFormField *field, const QString &text)
{
    // Select-all plus Backspace empties the field first, so the keys replace the old text. With an
    // empty `text` the field is left empty.
    field->lineEdit()->selectAll();
    QTest::keyClick(field->lineEdit(), Qt::Key_Backspace);
    QTest::keyClicks(field->lineEdit(), text);
}

// Presses "Save Price" and waits for the stored settings.
std::optional<InvoiceInfoModel> save(InvoiceInformation *screen, FrontDeskFixture &desk)
{
    // The spy is attached before the click so that a quick priceSaved is not missed. The stored
    // row is then read back for the desk's address. The result is nullopt if no save signal comes
    // within 5 s.
    QSignalSpy saved(screen, &InvoiceInformation::priceSaved);
    QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
    if (!saved.wait(5000))
        return std::nullopt;
    return runTask(DatabaseHelper().getInvoiceInfo(desk.address()));
}

} // namespace

class TestInvoiceInformation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void withoutStoredSettingsTheFieldsShowTheController()
    {
        FrontDeskFixture desk;
        pdf()->hotelNameController.setText(QStringLiteral("Typed before"));
        InvoiceInformation *screen = open(desk);
        QVERIFY(screen);
        // With no stored row for this address, loaded() stays false and the fields keep what the
        // shared controllers hold.
        QVERIFY(!screen->loaded());
        QCOMPARE(screen->field(QStringLiteral("Hotel Name"))->text(), QStringLiteral("Typed before"));
        QCOMPARE(screen->selectedRoomType(), QString());
        QCOMPARE(screen->roomTypeBox()->currentIndex(), -1);
        QCOMPARE(screen->roomTypeBox()->placeholderText(), QStringLiteral("Select Room Type"));
        QStringList types;
        for (int i = 0; i < screen->roomTypeBox()->count(); ++i)
            types << screen->roomTypeBox()->itemText(i);
        // The drop-down lists the three types in this order. The index rows in the next test
        // depend on it.
        QCOMPARE(types, QStringList({"Deluxe", "Suite", "Standard"}));
    }

    void choosingATypeShowsItsPrice_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Deluxe") << 0 << "Deluxe" << "3000.0";
        QTest::newRow("Suite") << 1 << "Suite" << "5000.0";
        QTest::newRow("Standard") << 2 << "Standard" << "2000.0";
    }
    void choosingATypeShowsItsPrice()
    {
        QFETCH(int, index);
        QFETCH(QString, type);
        QFETCH(QString, shown);
        FrontDeskFixture desk;
        InvoiceInformation *screen = open(desk);
        QVERIFY(screen);
        // Emitting activated directly stands in for a pick by the user. Each type's default price
        // is shown with one decimal, e.g. Suite as "5000.0".
        Q_EMIT screen->roomTypeBox()->activated(index);
        QCOMPARE(screen->selectedRoomType(), type);
        QCOMPARE(screen->priceField()->text(), shown);
    }

    void typedPriceIsStoredForTheSelectedType()
    {
        FrontDeskFixture desk;
        InvoiceInformation *screen = open(desk);
        QVERIFY(screen);
        screen->selectRoomType(QStringLiteral("Standard"));
        QCOMPARE(screen->priceField()->text(), QStringLiteral("2000.0"));
        retype(screen->priceField(), QStringLiteral("2500"));
        const auto stored = save(screen, desk);
        QVERIFY(stored);
        QCOMPARE(stored->hotelRoomType, QStringLiteral("Standard"));
        // The typed "2500" is stored as the number 2500, with the selected type and the desk's
        // address.
        QCOMPARE(stored->hotelPrice, 2500.0);
        QCOMPARE(stored->ipAddress, desk.address());
        QCOMPARE(desk.snackBars(), QStringList{"Price updated for Standard!"});
        // The stored row is also logged at Info level as JSON.
        QVERIFY(desk.log.texts(LogLevel::Info).join(QLatin1Char('\n')).contains(QStringLiteral("\"hotelRoomType\":\"Standard\"")));
    }

    void taxesAndTheirTotal_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("sales");
        QTest::addColumn<QString>("occupancy");
        QTest::addColumn<double>("storedSales");
        QTest::addColumn<double>("storedOccupancy");
        QTest::addColumn<double>("totalTax");
        // The total is the sum of both rates applied to the Standard price of 2000. For example,
        // 10% gives 200 and 5% gives 100, so 300. In German, 7.5% + 2.5% = 10%, which gives 200.
        // Empty fields count as 0, and a trailing "%" is accepted with or without a space.
        QTest::newRow("10 and 5 of 2000") << "en_US" << "10" << "5" << 10.0 << 5.0 << 300.0;
        QTest::newRow("both empty") << "en_US" << "" << "" << 0.0 << 0.0 << 0.0;
        QTest::newRow("percent signs") << "en_US" << "10 %" << "5%" << 10.0 << 5.0 << 300.0;
        QTest::newRow("decimal commas in German") << "de_DE" << "7,5" << "2,5 %" << 7.5 << 2.5 << 200.0;
    }
    void taxesAndTheirTotal()
    {
        QFETCH(QString, language);
        QFETCH(QString, sales);
        QFETCH(QString, occupancy);
        QFETCH(double, storedSales);
        QFETCH(double, storedOccupancy);
        QFETCH(double, totalTax);
        FrontDeskFixture desk;
        // The locale is set before the screen opens, so the taxes are parsed with that locale's
        // decimal separator.
        Translations::instance().setLocale(UiLocale::fromCode(language));
        InvoiceInformation *screen = open(desk);
        QVERIFY(screen);
        screen->selectRoomType(QStringLiteral("Standard"));
        retype(screen->field(QStringLiteral("Sales Tax (%)")), sales);
        retype(screen->field(QStringLiteral("Occupancy Tax (%)")), occupancy);
        const auto stored = save(screen, desk);
        // The locale is reset before the first check, because a failing QVERIFY returns early and
        // would leave German in place for later tests.
        Translations::instance().setLocale(std::nullopt);
        QVERIFY(stored);
        QCOMPARE(stored->hotelPrice, 2000.0);
        QCOMPARE(stored->hotelSalesTax, storedSales);
        QCOMPARE(stored->hotelOccupancyTax, storedOccupancy);
        QVERIFY(stored->totalTax);
        QCOMPARE(*stored->totalTax, totalTax);
    }

    // A tax that does not read as a percentage from 0 to 100 is named under its field, and
    // nothing is stored.
    void aTaxThatIsNoPercentageIsNotStored_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        // In English the comma is not a decimal separator, so "7,5" is refused here, while the
        // German row above accepts it.
        QTest::newRow("decimal comma in English") << "Sales Tax (%)" << "7,5";
        QTest::newRow("letters") << "Occupancy Tax (%)" << "abc";
        QTest::newRow("not a number") << "Sales Tax (%)" << "nan";
        QTest::newRow("above 100") << "Occupancy Tax (%)" << "150";
        QTest::newRow("below 0") << "Sales Tax (%)" << "-1";
    }
    void aTaxThatIsNoPercentageIsNotStored()
    {
        QFETCH(QString, label);
        QFETCH(QString, text);
        FrontDeskFixture desk;
        InvoiceInformation *screen = open(desk);
        QVERIFY(screen);
        screen->selectRoomType(QStringLiteral("Suite"));
        // Both taxes are first given valid values, so only the field under test makes the save
        // fail.
        retype(screen->field(QStringLiteral("Sales Tax (%)")), QStringLiteral("7"));
        retype(screen->field(QStringLiteral("Occupancy Tax (%)")), QStringLiteral("5"));
        retype(screen->field(label), text);
        QSignalSpy saved(screen, &InvoiceInformation::priceSaved);
        QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
        // The error text is retried until it appears. After that: no save signal, no stored row,
        // no snack bar, and the field keeps the refused text.
        QTRY_COMPARE(screen->field(label)->errorText(), QStringLiteral("Enter a percentage from 0 to 100"));
        QCOMPARE(saved.count(), 0);
        QVERIFY(!runTask(DatabaseHelper().getInvoiceInfo(desk.address())));
        QVERIFY(desk.snackBars().isEmpty());
        QCOMPARE(screen->field(label)->text(), text);
    }

    void aChangedPriceLastsWhileTheScreenIsOpen()
    {
        FrontDeskFixture desk;
        InvoiceInformation *screen = open(desk);
        QVERIFY(screen);
        // Typed prices are kept per type while the screen is open. Switching away and back shows
        // the kept 4500 again, not the default.
        screen->selectRoomType(QStringLiteral("Suite"));
        retype(screen->priceField(), QStringLiteral("4500"));
        screen->selectRoomType(QStringLiteral("Deluxe"));
        QCOMPARE(screen->priceField()->text(), QStringLiteral("3000.0"));
        screen->selectRoomType(QStringLiteral("Suite"));
        QCOMPARE(screen->priceField()->text(), QStringLiteral("4500.0"));
        // An empty text leaves the price as it was.
        retype(screen->priceField(), QString());
        // Selecting the same type again reads back the kept price, so the empty text did not
        // replace it.
        screen->selectRoomType(QStringLiteral("Suite"));
        QCOMPARE(screen->priceField()->text(), QStringLiteral("4500.0"));

        // Popping and reopening builds a new screen. Nothing was saved, so Suite falls back to its
        // default of 5000.0.
        desk.navigator->maybePop();
        screen = open(desk);
        QVERIFY(screen);
        screen->selectRoomType(QStringLiteral("Suite"));
        QCOMPARE(screen->priceField()->text(), QStringLiteral("5000.0"));
    }

    void saveWithoutATypeDoesNothing()
    {
        FrontDeskFixture desk;
        InvoiceInformation *screen = open(desk);
        QVERIFY(screen);
        pdf()->hotelNameController.setText(QStringLiteral("Hotel Adler"));
        // updatePrice is called directly, without the button. With no type selected it neither
        // stores a row nor shows a snack bar, even though a hotel name is set.
        runTask(screen->updatePrice());
        QVERIFY(!runTask(DatabaseHelper().getInvoiceInfo(desk.address())));
        QVERIFY(desk.snackBars().isEmpty());
    }

    void storedSettingsFillTheScreen()
    {
        FrontDeskFixture desk;
        // A stored row for this address fills the fields when the screen opens. The stored phone
        // "49301234567" is split into country DE and national number 301234567.
        runTask(DatabaseHelper().insertInvoiceInfo(hotelAdlerSettings(desk.address())));
        InvoiceInformation *screen = open(desk);
        QVERIFY(screen);
        QCOMPARE(screen->field(QStringLiteral("Hotel Name"))->text(), QStringLiteral("Hotel Adler"));
        QCOMPARE(screen->field(QStringLiteral("Hotel Email"))->text(), QStringLiteral("desk@adler.example"));
        QCOMPARE(screen->field(QStringLiteral("Hotel Address"))->text(), QStringLiteral("Unter den Linden 1, Berlin"));
        QCOMPARE(screen->priceField()->text(), QStringLiteral("4200.0"));
        QCOMPARE(screen->phoneField()->value(), (PhoneNumberValue{"DE", "301234567"}));
        // The type is not taken from the stored row.
        QCOMPARE(screen->selectedRoomType(), QString());
    }

    void openingFillsTheTaxesFromTheStore()
    {
        FrontDeskFixture desk;
        runTask(DatabaseHelper().insertInvoiceInfo(hotelAdlerSettings(desk.address())));
        // A fresh start: the shared fields hold nothing yet.
        QCOMPARE(pdf()->salesTaxController.text(), QString());
        InvoiceInformation *screen = open(desk);
        QVERIFY(screen);
        // The stored rates come back with one decimal, as "7.0" and "5.0".
        QCOMPARE(screen->field(QStringLiteral("Sales Tax (%)"))->text(), QStringLiteral("7.0"));
        QCOMPARE(screen->field(QStringLiteral("Occupancy Tax (%)"))->text(), QStringLiteral("5.0"));
        // Saving a new price keeps the hotel's taxes.
        screen->selectRoomType(QStringLiteral("Deluxe"));
        const auto stored = save(screen, desk);
        QVERIFY(stored);
        QCOMPARE(stored->hotelSalesTax, 7.0);
        QCOMPARE(stored->hotelOccupancyTax, 5.0);
        // Deluxe costs 3000, so the total is 7% of it (210) plus 5% of it (150), which is 360.
        QCOMPARE(*stored->totalTax, 0.07 * 3000 + 0.05 * 3000);
    }

    void saveWithoutAPhoneChangeKeepsThePhoneShown()
    {
        FrontDeskFixture desk;
        runTask(DatabaseHelper().insertInvoiceInfo(hotelAdlerSettings(desk.address())));
        InvoiceInformation *screen = open(desk);
        QVERIFY(screen);
        screen->selectRoomType(QStringLiteral("Suite"));
        const auto stored = save(screen, desk);
        QVERIFY(stored);
        // An unchanged phone is stored as calling code plus national number, 49 followed by
        // 301234567, with its country code DE kept.
        QCOMPARE(stored->hotelPhone, QStringLiteral("49301234567"));
        QCOMPARE(stored->countryCode, std::optional<QString>("DE"));
    }

    void aPhoneChangeStoresCallingCodeAndNumber_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("hotelPhone");
        QTest::addColumn<QString>("countryCode");
        // For GB, "020 7946 0958" loses its leading 0 and gets 44 in front, giving 442079460958. A
        // number typed with "+49" overrides the selected US and stores DE. An empty number stores
        // an empty phone and no country code.
        QTest::newRow("national number") << "GB" << "020 7946 0958" << "442079460958" << "GB";
        QTest::newRow("international number names its country") << "US" << "+49 30 1234567" << "49301234567" << "DE";
        QTest::newRow("no number stores no phone") << "FR" << "" << "" << "";
    }
    void aPhoneChangeStoresCallingCodeAndNumber()
    {
        QFETCH(QString, country);
        QFETCH(QString, typed);
        QFETCH(QString, hotelPhone);
        QFETCH(QString, countryCode);
        FrontDeskFixture desk;
        runTask(DatabaseHelper().insertInvoiceInfo(hotelAdlerSettings(desk.address())));
        InvoiceInformation *screen = open(desk);
        QVERIFY(screen);
        // Clearing the value, choosing the country and emptying the number edit makes each row
        // start from its own country with no digits, whatever phone was stored.
        screen->phoneField()->setValue(PhoneNumberValue{country, QString()});
        screen->phoneField()->selectCountry(country);
        screen->phoneField()->numberEdit()->clear();
        QTest::keyClicks(screen->phoneField()->numberEdit(), typed);
        screen->selectRoomType(QStringLiteral("Suite"));
        const auto stored = save(screen, desk);
        QVERIFY(stored);
        QCOMPARE(stored->hotelPhone, hotelPhone);
        QCOMPARE(stored->countryCode.value_or(QString()), countryCode);
    }

    void aStoredRowReadsBackTheSameNumbers()
    {
        FrontDeskFixture desk;
        InvoiceInformation *screen = open(desk);
        QVERIFY(screen);
        screen->selectRoomType(QStringLiteral("Standard"));
        retype(screen->field(QStringLiteral("Sales Tax (%)")), QStringLiteral("10"));
        retype(screen->field(QStringLiteral("Occupancy Tax (%)")), QStringLiteral("5"));
        QVERIFY(save(screen, desk));
        // The raw columns read as text show the prices as stored reals ("2000.0", "300.0"), and
        // getInvoiceInfo turns them back into the same numbers.
        const auto rows = runTask(DatabaseHelper().rawQuery(
            QStringLiteral("SELECT hotelPrice, hotelSalesTax, hotelOccupancyTax, totalTax FROM invoice_info WHERE ipAddress = ?"),
            {desk.address()}));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value("hotelPrice").toString(), QStringLiteral("2000.0"));
        QCOMPARE(rows.first().value("totalTax").toString(), QStringLiteral("300.0"));
        const auto read = runTask(DatabaseHelper().getInvoiceInfo(desk.address()));
        QCOMPARE(read->hotelPrice, 2000.0);
        QCOMPARE(read->hotelSalesTax, 10.0);
        QCOMPARE(read->hotelOccupancyTax, 5.0);
        QCOMPARE(*read->totalTax, 300.0);
    }

    void withoutACallServerTheEmptyAddressIsUsed()
    {
        // A desk with an empty address still saves. The row is stored with an empty ipAddress.
        FrontDeskFixture desk(QString{});
        InvoiceInformation *screen = open(desk);
        QVERIFY(screen);
        screen->selectRoomType(QStringLiteral("Deluxe"));
        const auto stored = save(screen, desk);
        QVERIFY(stored);
        QCOMPARE(stored->ipAddress, QString());
    }

    void aFailingStoreEndsTheSaveBeforeTheSnackBar()
    {
        FrontDeskFixture desk;
        // With the zone handler installed, the failed write ends up in the log, and the test waits
        // for that message instead of a saved signal.
        installZoneErrorHandler();
        InvoiceInformation *screen = open(desk);
        QVERIFY(screen);
        // From here on, every insert into invoice_info aborts with the given message.
        runTask(DatabaseHelper().rawQuery(QStringLiteral(
            "CREATE TRIGGER refuse_invoice BEFORE INSERT ON invoice_info BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END")));
        screen->selectRoomType(QStringLiteral("Deluxe"));
        QSignalSpy saved(screen, &InvoiceInformation::priceSaved);
        QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(desk.log.all().join(QLatin1Char('\n')).contains(QStringLiteral("disk I/O error")));
        // The last-resort handler is cleared before the checks, so a failing check cannot leave it
        // set for later tests.
        setLastResortHandler({});
        QCOMPARE(saved.count(), 0);
        QVERIFY(desk.snackBars().isEmpty());
        QVERIFY(!runTask(DatabaseHelper().getInvoiceInfo(desk.address())));
        // The failed save leaves the chosen type selected.
        QCOMPARE(screen->selectedRoomType(), QStringLiteral("Deluxe"));
    }

    // The drop-down's outline is rounded at its right end as at its left, like the fields around
    // it, and it still shows its arrow.
    void theRoomTypeOutlineIsRoundedAtBothEnds()
    {
        FrontDeskFixture desk;
        InvoiceInformation *screen = open(desk);
        QVERIFY(screen);
        const QImage image = screen->roomTypeBox()->grab().toImage();
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        // The grey value is scaled by alpha, so fully transparent pixels read as 0. This lets the
        // rounded, see-through corners on the two sides compare equal.
        const auto grey = [&image](int x, int y) { return qGray(image.pixel(x, y)) * qAlpha(image.pixel(x, y)) / 255; };
        // At insets 0 to 2 from both top and bottom, each left corner pixel must be within 60 grey
        // levels of its mirror image on the right.
        for (int inset = 0; inset < 3; ++inset) {
            for (const QPoint corner : {QPoint(inset, inset), QPoint(inset, bottom - inset)}) {
                const int mirrored = grey(right - corner.x(), corner.y());
                QVERIFY2(qAbs(grey(corner.x(), corner.y()) - mirrored) < 60,
                         qPrintable(QStringLiteral("inset %1: %2 against %3").arg(inset).arg(grey(corner.x(), corner.y())).arg(mirrored)));
            }
        }
        int dark = 0;
        // The arrow is looked for as dark pixels (grey below 100) in a 30×16 box centred
        // vertically near the right edge. More than 10 of them count as an arrow.
        for (int x = image.width() - 36; x < image.width() - 6; ++x)
            for (int y = image.height() / 2 - 8; y < image.height() / 2 + 8; ++y)
                dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
        QVERIFY2(dark > 10, "no arrow");
    }

    void textsFollowTheLanguage()
    {
        FrontDeskFixture desk;
        // German is set before opening so the screen's texts are built in that language. It is
        // reset afterwards for later tests.
        Translations::instance().setLocale(UiLocale{QStringLiteral("de"), QStringLiteral("DE")});
        InvoiceInformation *screen = open(desk);
        QVERIFY(screen);
        QCOMPARE(screen->saveButton()->text(), QStringLiteral("Preis speichern"));
        QCOMPARE(screen->roomTypeBox()->placeholderText(), QStringLiteral("Zimmertyp auswählen"));
        Translations::instance().setLocale(std::nullopt);
    }
};

QTEST_MAIN(TestInvoiceInformation)
#include "tst_invoice_information.moc"
