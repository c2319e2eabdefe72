#include "controllers/search_by_data_controller.h"

#include "runtime/on_pool_thread.h"
#include "runtime/release_off_loop.h"
#include "runtime/spawn.h"
#include "service/database_helper.h"
#include "utils/utils.h"

#include <QPointer>
#include <QSet>

#include <utility>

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
    const quint64 asked = ++m_suggestionsAsked;
    const QString trimmed = text.trimmed();
    const QString address = co_await AppUtils::getIpAddress();
    const auto textClass = GuestSearch::classifyForSuggestions(trimmed);
    const auto query = GuestSearch::suggestionQuery(textClass, trimmed, address);
    QStringList texts = co_await DatabaseHelper().rawTexts(query.sql, query.params);
    // A first letter finds tens of thousands of names: the repeats are dropped, and the lists
    // freed, away from the event loop.
    QList<SuggestionItem> items;
    QStringList shown;
    OnPoolThread dropRepeats{[&] {
        items = toSuggestions(query, texts);
        texts = {};
        shown.reserve(items.size());
        for (const SuggestionItem &item : items)
            shown << item.shown;
    }};
    co_await dropRepeats;
    // Answers come in the order asked, but a long list may leave the pool after a shorter, newer
    // one: the list always ends with the answer for the latest text.
    if (!self || asked < m_suggestionsShown) {
        releaseOffLoop(std::move(items), std::move(shown));
        co_return;
    }
    m_suggestionsShown = asked;
    QList<SuggestionItem> previous = suggestions.value();
    QStringList previousTexts = std::exchange(m_suggestionTexts, std::move(shown));
    suggestions.assign(std::move(items));
    releaseOffLoop(std::move(previous), std::move(previousTexts));
}

QCoro::Task<> SearchByDataController::performSearch()
{
    QPointer<SearchByDataController> self(this);
    const QString address = co_await AppUtils::getIpAddress();
    if (!self)
        co_return;
    const QString text = queryController.text();
    const auto query = GuestSearch::searchQuery(GuestSearch::classifyForSearch(text), text, address);
    const QList<RoomModel> found = co_await DatabaseHelper().rawRooms(query.sql, query.params);
    if (self)
        results.assign(found);
}

QList<SuggestionItem> SearchByDataController::toSuggestions(const GuestSearch::Query &query, const QStringList &texts)
{
    if (query.column.isEmpty()) {
        if (texts.isEmpty())
            return {};
        return {SuggestionItem{QStringLiteral("vacant"), QStringLiteral("vacant")}};
    }
    QList<SuggestionItem> items;
    items.reserve(texts.size());
    QSet<QString> seen;
    seen.reserve(texts.size());
    for (const QString &text : texts) {
        const qsizetype before = seen.size();
        seen.insert(text); // one look-up: a repeat leaves the size as it was
        if (seen.size() != before)
            items.append({text, text});
    }
    return items;
}
