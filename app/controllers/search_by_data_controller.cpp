#include "controllers/search_by_data_controller.h"

#include "runtime/spawn.h"
#include "service/database_helper.h"
#include "utils/utils.h"

#include <QPointer>
#include <QSet>

void SearchByDataController::onInit()
{
    ObservableController::onInit();
    connect(&queryController, &TextFieldModel::valueChanged, this,
            [this] { spawn(fetchSuggestions(queryController.text())); });
}

QCoro::Task<> SearchByDataController::fetchSuggestions(QString text)
{
    // The search screen may go, and this controller with it, while a query is still running.
    QPointer<SearchByDataController> self(this);
    const QString trimmed = text.trimmed();
    const QString address = co_await AppUtils::getIpAddress();
    const auto textClass = GuestSearch::classifyForSuggestions(trimmed);
    const auto query = GuestSearch::suggestionQuery(textClass, trimmed, address);
    const QList<QVariantMap> rows = co_await run(query);
    if (self)
        suggestions.assign(toSuggestions(query, rows));
}

QCoro::Task<> SearchByDataController::performSearch()
{
    QPointer<SearchByDataController> self(this);
    const QString address = co_await AppUtils::getIpAddress();
    if (!self)
        co_return;
    const QString text = queryController.text();
    const auto query = GuestSearch::searchQuery(GuestSearch::classifyForSearch(text), text, address);
    const QList<QVariantMap> rows = co_await run(query);
    QList<RoomModel> found;
    found.reserve(rows.size());
    for (const QVariantMap &row : rows)
        found << RoomModel::fromJson(row);
    if (self)
        results.assign(found);
}

QList<SuggestionItem> SearchByDataController::toSuggestions(const GuestSearch::Query &query, const QList<QVariantMap> &rows)
{
    if (query.column.isEmpty()) {
        if (rows.isEmpty())
            return {};
        return {SuggestionItem{QStringLiteral("vacant"), QStringLiteral("vacant")}};
    }
    QList<SuggestionItem> items;
    QSet<QString> seen;
    for (const QVariantMap &row : rows) {
        const QVariant value = row.value(query.column);
        const QString text = value.isNull() ? QStringLiteral("null") : value.toString();
        if (seen.contains(text))
            continue;
        seen.insert(text);
        items.append({text, text});
    }
    return items;
}

QCoro::Task<QList<QVariantMap>> SearchByDataController::run(GuestSearch::Query query)
{
    co_return co_await DatabaseHelper().rawQuery(query.sql, query.params);
}
