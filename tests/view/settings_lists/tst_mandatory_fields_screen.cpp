// The mandatory-fields list: what it shows for a call server, which ticks it takes, and what
// "Save" and "Cancel" leave in the local and the cloud store.
#include "view/settings_lists/mandatory_fields_screen.h"

#include "controllers/data_handler_controller.h"
#include "controllers/mandatory_controller.h"
#include "support/held_database.h"
#include "view/check_in_screens/mandatory_list.h"
#include "view/front_desk_fixture.h"
#include "widgets/custom_button.h"

#include <QCheckBox>
#include <QtTest>

namespace {
// Pushes the status screen first so the mandatory screen has a route under it. The Save and Cancel
// tests rely on that route to land back on "/status_screen". Waiting for exposure lets clicks and
// grabs reach a shown window.
MandatoryFieldsScreen *open(FrontDeskFixture &desk)
{
    desk.navigator->pushNamed(QStringLiteral("/status_screen"));
    auto *screen = qobject_cast<MandatoryFieldsScreen *>(desk.navigator->pushNamed(QStringLiteral("/mandatory")));
    desk.navigator->show();
    QTest::qWaitForWindowExposed(desk.navigator.get());
    return screen;
}

// Reads the screen on top at each call rather than keeping a pointer, just as the tests re-read
// desk.top() after every click. A missing screen or box counts as unticked, so QTRY_COMPARE keeps
// polling instead of crashing before the screen is up.
QList<bool> ticks(FrontDeskFixture &desk)
{
    QList<bool> out;
    auto *screen = qobject_cast<MandatoryFieldsScreen *>(desk.top());
    for (int i = 0; i < 9; ++i)
        out << (screen && screen->checkBox(i) && screen->checkBox(i)->isChecked());
    return out;
}

// Reads the local row for the fixture's address. With no row it returns an empty list, which looks
// the same as a row with no keys.
QStringList storedKeys(FrontDeskFixture &desk)
{
    const auto row = runTask(DatabaseHelper().getMandatoryFields(desk.address()));
    return row ? row->value(QStringLiteral("keys")).toStringList() : QStringList();
}
} // namespace

class TestMandatoryFieldsScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nothingStoredShowsAllNineTickedInBlack()
    {
        FrontDeskFixture desk;
        MandatoryFieldsScreen *screen = open(desk);
        QVERIFY(screen);
        // Polled, because the selection is read after the screen opens. With no stored row, every
        // box comes up ticked, the name rows included.
        QTRY_COMPARE(ticks(desk), QList<bool>(9, true));
        auto *controller = findController<MandatoryController>();
        for (int i = 0; i < 9; ++i)
            QCOMPARE(controller->fieldColors.at(i)->value(), MandatoryController::storedColor);
        QCOMPARE(screen->checkBox(4)->text(), QString("Check-in Date"));
        // The banner stays hidden under the fixture's default connectivity. The offline test below
        // shows that it appears once the fixture goes offline.
        QVERIFY(!screen->showsBanner());
    }

    void saveStoresTheTicksLocallyAndInTheCloudAndGoesBack()
    {
        FrontDeskFixture desk;
        desk.setMandatory({"Phone"});
        open(desk);
        // Only "Phone" is stored, yet rows 0 and 1 are ticked as well: the name rows come up
        // ticked whatever is stored.
        QTRY_COMPARE(ticks(desk), QList<bool>({true, true, true, false, false, false, false, false, false}));
        auto *screen = qobject_cast<MandatoryFieldsScreen *>(desk.top());
        // The name rows cannot be unticked.
        screen->checkBox(0)->click();
        QTRY_VERIFY(qobject_cast<MandatoryFieldsScreen *>(desk.top())->checkBox(0)->isChecked());
        QCOMPARE(findController<MandatoryController>()->selectedFlags.at(0)->value(), true);
        screen = qobject_cast<MandatoryFieldsScreen *>(desk.top());
        screen->checkBox(3)->click();
        // Ticking row 3 recolours it at once; the colour is checked without waiting.
        QCOMPARE(findController<MandatoryController>()->fieldColors.at(3)->value(), MandatoryController::tickedColor);
        screen = qobject_cast<MandatoryFieldsScreen *>(desk.top());
        QSignalSpy saved(screen, &MandatoryFieldsScreen::saved);
        QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(desk.topRoute(), QString("/status_screen"));
        // Keys are stored in row order: the two name rows, then Phone from row 2 and Email from
        // row 3.
        QCOMPARE(storedKeys(desk), QStringList({"First Name", "Last Name", "Phone", "Email"}));
        const auto cloud = desk.cloudDocuments(QStringLiteral("mandatory_fields"));
        // Saving writes a single cloud document for the selection.
        QCOMPARE(cloud.size(), 1);
    }

    // "Save" pressed while the screen still reads what is stored: what is stored afterwards is
    // the stored selection with the clerk's tick, and the check-in form still asks for the names.
    void saveBeforeTheLoadEndedKeepsTheStoredSelection()
    {
        FrontDeskFixture desk;
        desk.setMandatory({"Email"});
        {
            // While held is alive the screen has not read the store, so all nine boxes are
            // unticked, even the name rows.
            HeldDatabase held;
            MandatoryFieldsScreen *screen = open(desk);
            QCOMPARE(ticks(desk), QList<bool>(9, false));
            screen->checkBox(2)->click();
            screen = qobject_cast<MandatoryFieldsScreen *>(desk.top());
            QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
            QCoreApplication::processEvents();
            // The save cannot finish while the store is held, so the screen is still on top after
            // the event loop has run once.
            QCOMPARE(desk.topRoute(), QString("/mandatory"));
        }
        // Leaving the block releases held. The pending load and save then complete, and the screen
        // pops.
        QTRY_COMPARE(desk.topRoute(), QString("/status_screen"));
        const QStringList expected{"First Name", "Last Name", "Phone", "Email"};
        QCOMPARE(storedKeys(desk), expected);
        // The check-in form's loader returns the same list, with the name rows first.
        QCOMPARE(runTask(loadMandatoryList()), expected);
    }

    // A ticked box carries a tick mark in white on the field's colour, not just the colour.
    void aTickedBoxShowsATickMark()
    {
        FrontDeskFixture desk;
        desk.setMandatory({"Email"});
        open(desk);
        QTRY_COMPARE(ticks(desk).value(3), true);
        qobject_cast<MandatoryFieldsScreen *>(desk.top())->checkBox(2)->click();
        QCheckBox *box = qobject_cast<MandatoryFieldsScreen *>(desk.top())->checkBox(2);
        QTRY_VERIFY(box->isVisible());
        QVERIFY(box->isChecked());
        // Converted to RGB32 so that each pixel compares as an opaque colour against tickedColor.
        const QImage shot = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QColor green = QColor::fromRgba(MandatoryController::tickedColor);
        QRect indicator;
        // The bounding rectangle of every tickedColor pixel is taken as the box's indicator.
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixelColor(x, y) == green)
                    indicator |= QRect(x, y, 1, 1);
        QVERIFY(indicator.width() >= 18 && indicator.height() >= 18);
        int white = 0;
        // Three pixels are trimmed from each side to skip the border. A 20x20 indicator leaves a
        // 14x14 inside, which must then hold at least 14 white pixels.
        const QRect inside = indicator.adjusted(3, 3, -3, -3);
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                white += shot.pixelColor(x, y) == QColor(Qt::white);
        QVERIFY2(white >= inside.width(), qPrintable(QStringLiteral("%1 white pixels in the box").arg(white)));
    }

    void cancelDropsUnsavedTicks()
    {
        FrontDeskFixture desk;
        desk.setMandatory({"Email"});
        MandatoryFieldsScreen *screen = open(desk);
        QTRY_COMPARE(ticks(desk).value(3), true);
        screen = qobject_cast<MandatoryFieldsScreen *>(desk.top());
        screen->checkBox(2)->click();
        screen = qobject_cast<MandatoryFieldsScreen *>(desk.top());
        QTest::mouseClick(screen->cancelButton(), Qt::LeftButton);
        // Cancel returns at once, with no wait, and leaves the stored "Email" untouched.
        QCOMPARE(desk.topRoute(), QString("/status_screen"));
        QCOMPARE(storedKeys(desk), QStringList({"Email"}));
        open(desk);
        // Reopening shows only the name rows and the stored Email row; the unsaved tick on row 2
        // is gone.
        QTRY_COMPARE(ticks(desk), QList<bool>({true, true, false, true, false, false, false, false, false}));
    }

    void offlineBannerAndDownloadSpinner()
    {
        FrontDeskFixture desk;
        desk.connectivity()->isOnline = false;
        MandatoryFieldsScreen *screen = open(desk);
        QVERIFY(screen->showsBanner());
        // The spinner follows the DataHandlerController's loading flag and is read straight after
        // each change.
        auto *download = putController(std::make_unique<DataHandlerController>(), true);
        download->setLoading(true);
        QVERIFY(qobject_cast<MandatoryFieldsScreen *>(desk.top())->showsSpinner());
        download->setLoading(false);
        QVERIFY(!qobject_cast<MandatoryFieldsScreen *>(desk.top())->showsSpinner());
    }
};

QTEST_MAIN(TestMandatoryFieldsScreen)
#include "tst_mandatory_fields_screen.moc"
