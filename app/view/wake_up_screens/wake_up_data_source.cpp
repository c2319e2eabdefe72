/*
 * A table model of wake-up calls with four columns, the last one showing no text. Calls come in
 * whole through setCalls, which resets the model. dropPastCalls filters them with hand-written
 * date and time parsers and resets the model only if something was removed. Dates are displayed in
 * a fixed English format. Column titles go through a translator function that can be swapped.
 */
#include "view/wake_up_screens/wake_up_data_source.h"

#include "constant/colors.h"

#include <QDebug>
#include <QLocale>

namespace {
// The form in which dates are stored, used by shownDate.
const QString dayPattern = QStringLiteral("yyyy-MM-dd");

// Reads the digits of `text` from `at` on; -1 when one is not a digit. The refresh reads
// thousands of stored texts, and the format-driven parsers are slow for that.
int digitsAt(QStringView text, qsizetype at, qsizetype count)
{
    // Adds up decimal digits from left to right; "07" gives 0, then 7.
    int value = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < '0' || c.unicode() > '9')
            return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

QDate storedDate(QStringView text)
{
    // Only the exact ten-character "yyyy-MM-dd" shape with dashes at indexes 4 and 7 is read;
    // anything else gives a null date.
    if (text.size() != 10 || text.at(4) != QLatin1Char('-') || text.at(7) != QLatin1Char('-'))
        return {};
    return QDate(digitsAt(text, 0, 4), digitsAt(text, 5, 2), digitsAt(text, 8, 2));
}

QTime storedTime(QStringView text)
{
    // Only "HH:mm" with a colon at index 2 is accepted. For example, "07:30" gives QTime(7, 30),
    // and hour or minute values outside QTime's range make it invalid.
    if (text.size() != 5 || text.at(2) != QLatin1Char(':'))
        return {};
    return QTime(digitsAt(text, 0, 2), digitsAt(text, 3, 2));
}
// Indexed by column number, in the order of the Column enum.
const QStringList titles = {QStringLiteral("Time"), QStringLiteral("Date"), QStringLiteral("Destination"), QStringLiteral("Delete")};
} // namespace

WakeUpDataSource::WakeUpDataSource(QObject *parent) : QAbstractTableModel(parent) {}

const QStringList &WakeUpDataSource::cellNames()
{
    static const QStringList names = {QStringLiteral("time"), QStringLiteral("date"), QStringLiteral("destination"),
                                      QStringLiteral("delete")};
    return names;
}

void WakeUpDataSource::setCalls(const QList<WakeUpModel> &calls)
{
    // A full reset, so views drop every row and read all of them again.
    beginResetModel();
    m_calls = calls;
    endResetModel();
}

void WakeUpDataSource::dropPastCalls(const QDateTime &now)
{
    QList<WakeUpModel> kept;
    kept.reserve(m_calls.size());
    for (const WakeUpModel &call : std::as_const(m_calls)) {
        const QDate date = storedDate(call.date);
        const QTime time = storedTime(call.time);
        // A call that cannot be read is logged and kept rather than dropped.
        if (!date.isValid() || !time.isValid()) {
            qDebug().noquote() << QStringLiteral("Error parsing date/time: ") +
                                      QStringLiteral("cannot read \"%1 %2\"").arg(call.date, call.time);
            kept << call;
            continue;
        }
        // Only calls dated on now's date that lie before now are removed; calls on any other date
        // stay.
        if (date == now.date() && QDateTime(date, time) < now)
            continue;
        kept << call;
    }
    // The model is reset only when something was actually removed, which spares views a needless
    // reload.
    if (kept.size() != m_calls.size())
        setCalls(kept);
}

QString WakeUpDataSource::shownDate(const QString &storedDate)
{
    const QDate date = QDate::fromString(storedDate, dayPattern);
    if (!date.isValid())
        return storedDate;
    // The locale is fixed to US English, so month names do not follow the user's language; the
    // result looks like "Jan 05 2025".
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(date, QStringLiteral("MMM dd yyyy"));
}

int WakeUpDataSource::rowCount(const QModelIndex &parent) const
{
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_calls.size());
}

int WakeUpDataSource::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant WakeUpDataSource::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_calls.size())
        return {};
    const WakeUpModel &call = m_calls.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case TimeColumn: return call.time;
        case DateColumn: return shownDate(call.date);
        case DestinationColumn: return call.destination;
        // The delete column and any unknown column return no display text.
        default: return {};
        }
    // Every cell, in every column, gets the same background and centred text.
    case Qt::BackgroundRole: return secondaryColor;
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    default: return {};
    }
}

QVariant WakeUpDataSource::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal display titles within the four columns are answered; the titles pass through
    // m_translate.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    return m_translate(titles.at(section));
}
