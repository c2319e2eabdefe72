#pragma once

#include "model/wake_up_model.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QList>

#include <functional>

// The rows of the wake-up list: one per call, in the order given, with the cells "time",
// "date", "destination" and "delete".
class WakeUpDataSource : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { TimeColumn, DateColumn, DestinationColumn, DeleteColumn, ColumnCount };

    explicit WakeUpDataSource(QObject *parent = nullptr);

    // Looks up the column titles (the translation table's look-up).
    void setTranslator(std::function<QString(const QString &)> translate) { m_translate = std::move(translate); }

    void setCalls(const QList<WakeUpModel> &calls);
    const QList<WakeUpModel> &calls() const { return m_calls; }
    WakeUpModel callAt(int row) const { return m_calls.value(row); }

    // Takes out the calls dated today whose moment lies before `now`. A call whose date or
    // time cannot be read stays.
    void dropPastCalls(const QDateTime &now);

    // "MMM dd yyyy" with English month names, whatever the language; the stored text when it
    // is not a date.
    static QString shownDate(const QString &storedDate);
    static const QStringList &cellNames();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<WakeUpModel> m_calls;
    std::function<QString(const QString &)> m_translate = [](const QString &key) { return key; };
};
