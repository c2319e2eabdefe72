#pragma once

#include "model/room_range_model.h"
#include "view/navigation/screen.h"

#include <QPointer>
#include <qcoro/qcorotask.h>

class ConnectivityController;
class SettingController;
class SuggestionField;

// Adds a room range to the current call server: room numbers and from-to ranges joined by
// commas. Saving creates the range and every room it names that does not exist yet, then shows
// the room-status page. The stored ranges appear only as suggestions of the field.
class RoomRangeScreen : public Screen {
    Q_OBJECT
public:
    explicit RoomRangeScreen(QWidget *parent = nullptr);

    SuggestionField *field() const;
    QString bannerMessage() const;
    QList<RoomRangeModel> storedRanges() const { return m_ranges; }

    QCoro::Task<> getIp();
    QCoro::Task<> getRoomRangeRecords(QString ipAddress);

    // Enter with no suggestion highlighted: a text of digits and hyphens stays, any other goes.
    void submit();
    void save();
    void cancel();

    // Whether `text` shares a piece (split at "-") with one of `stored`.
    static bool isDuplicate(const QList<RoomRangeModel> &stored, const QString &text);
    // Why `text` cannot be saved (a translation key), or "" when it can.
    static QString refusal(const QString &text);

Q_SIGNALS:
    void rangesLoaded();

protected:
    void build(QVBoxLayout *layout) override;

private:
    QStringList rangeTexts() const;

    ConnectivityController *m_connectivity;
    SettingController *m_settings;
    QString m_address;
    QList<RoomRangeModel> m_ranges;
    QPointer<SuggestionField> m_field;
};
