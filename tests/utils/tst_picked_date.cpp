/*
 * Checks PickedDate. A fixed QDateTime marker stands for "nothing picked", and outcome turns a
 * cancelled picker into that marker and a chosen day into midnight of that day. fill writes to a
 * text field only when the value is not the marker.
 */
#include "controllers/text_field_model.h"
#include "utils/picked_date.h"

#include <QtTest>

class TestPickedDate : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void markerIsYearZero()
    {
        // The marker must be a valid QDateTime, so it can be told apart from real picks by value
        // rather than by validity.
        const QDateTime marker = PickedDate::nothingPicked();
        QVERIFY(marker.isValid());
        QVERIFY(PickedDate::isNothingPicked(marker));
        // 0000-01-01T00:00 as seconds since the epoch, counted in UTC.
        QCOMPARE(QDateTime(marker.date(), marker.time(), Qt::UTC).toSecsSinceEpoch(), Q_INT64_C(-62167219200));
    }

    void cancelledMeansNothingPicked()
    {
        QVERIFY(PickedDate::isNothingPicked(PickedDate::outcome(std::nullopt)));
    }

    void pickingTheHeldDayKeepsIt()
    {
        const QDate day(2026, 3, 12);
        // Asking twice for the same day must give equal results: the outcome does not depend on a
        // pick held from before.
        const QDateTime first = PickedDate::outcome(day);
        const QDateTime again = PickedDate::outcome(day);
        QCOMPARE(again, first);
        QCOMPARE(again, QDateTime(day, QTime(0, 0)));
        QVERIFY(!PickedDate::isNothingPicked(again));
    }

    void fillWritesOnlyRealPicks()
    {
        TextFieldModel field;
        // The preset text shows that the marker leaves the field untouched rather than clearing
        // it.
        field.setText("2026-01-01");
        PickedDate::fill(field, PickedDate::nothingPicked());
        QCOMPARE(field.text(), QString("2026-01-01"));
        // A real pick is written as yyyy-MM-dd, dropping the midnight time.
        PickedDate::fill(field, QDateTime(QDate(2026, 3, 15), QTime(0, 0)));
        QCOMPARE(field.text(), QString("2026-03-15"));
    }
};

QTEST_GUILESS_MAIN(TestPickedDate)
#include "tst_picked_date.moc"
