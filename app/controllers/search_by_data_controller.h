#pragma once

#include "controllers/observable_controller.h"
#include "controllers/search_query.h"
#include "controllers/text_field_model.h"
#include "model/room_model.h"
#include "runtime/observable.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>

// One entry of the search field's suggestion list. Two items are equal when their keys are.
struct SuggestionItem {
    QString key;
    QString shown;
    bool operator==(const SuggestionItem &other) const { return key == other.key; }
};

// The guest search of the search screen: the clerk's text, the suggestions offered while
// typing, and the rows of the last search, limited to the current call server.
class SearchByDataController : public ObservableController {
    Q_OBJECT
public:
    SearchByDataController() = default;

    TextFieldModel queryController;
    ObservableList<SuggestionItem> suggestions;
    ObservableList<RoomModel> results;

    // The shown texts of `suggestions`, in order, made with them off the event loop.
    const QStringList &suggestionTexts() const { return m_suggestionTexts; }

    // Every change of the field (text or cursor) refreshes the suggestions.
    void onInit() override;

    QCoro::Task<> fetchSuggestions(QString text);
    // Searches with the field's current text as it is.
    QCoro::Task<> performSearch();

    // Suggestion items from the texts a suggestion query found, in row order: one per text,
    // repeats dropped, first kept; the vacancy query gives the one item "vacant".
    static QList<SuggestionItem> toSuggestions(const GuestSearch::Query &query, const QStringList &texts);

private:
    QStringList m_suggestionTexts;
    // Numbers of the suggestion fetches: the last one started, and the one whose list is held.
    quint64 m_suggestionsAsked = 0;
    quint64 m_suggestionsShown = 0;
};
