#pragma once

#include "view/navigation/screen.h"

#include <QPointer>
#include <QStringList>
#include <QTableView>
#include <qcoro/qcorotask.h>

class ConnectivityController;
class NamePatternController;
class SearchByDataController;
class SearchStatusDataSource;
class SuggestionField;

// Guest search: a name field with suggestions, "Search" and "Cancel", and a read-only grid of
// the stays found for the current call server, ordered by room number.
class SearchScreen : public Screen {
    Q_OBJECT
public:
    // Column titles of the result grid (translation keys).
    static const QStringList roomDataTableTitles;

    explicit SearchScreen(QWidget *parent = nullptr);

    SearchByDataController *controller() const { return m_search; }
    SuggestionField *field() const;
    // The result grid and its rows; nullptr while no result is shown.
    QTableView *grid() const { return m_grid; }
    SearchStatusDataSource *dataSource() const;
    // The status banner shown, "" for none.
    QString bannerMessage() const { return m_banner; }

    // "Search": trims the field's text, then searches it.
    QCoro::Task<> search();
    void cancel();

Q_SIGNALS:
    // The result grid was built for a non-empty result list.
    void resultsShown();
    // A search started by "Search" has ended.
    void searchFinished();

protected:
    void build(QVBoxLayout *layout) override;

private:
    void showResults();
    void offerSuggestions();

    SearchByDataController *m_search;
    ConnectivityController *m_connectivity;
    NamePatternController *m_pattern;
    QString m_banner;
    QPointer<SuggestionField> m_field;
    QPointer<QWidget> m_resultArea;
    QPointer<QTableView> m_grid;
};
