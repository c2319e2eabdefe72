/*
 * Searches stays by guest name and shows them in a read-only table. SearchByDataController holds
 * the query, suggestions and results. The screen mirrors the query into the field and rebuilds the
 * result table whenever the results change. Each result table owns its SearchStatusDataSource, so
 * replacing the table also disposes of the old rows. The banner is chosen once per build from the
 * connectivity flags.
 */
#include "view/search/search_screen.h"

#include "app_localiazation/app_translation.h"
#include "constant/colors.h"
#include "constant/gaps.h"
#include "constant/paddings.h"
#include "controllers/connectivity_controller.h"
#include "controllers/name_pattern_controller.h"
#include "controllers/search_by_data_controller.h"
#include "runtime/controller_registry.h"
#include "runtime/spawn.h"
#include "view/navigation/navigator.h"
#include "view/room_data_screens/room_grid_view.h"
#include "view/search/search_status_data_source.h"
#include "widgets/banner_widget.h"
#include "widgets/custom_button.h"
#include "widgets/suggestion_field.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {
// Cells of the result grid: centred text and a thin line under each row.
class ResultCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Painter state is saved and restored so pen and font changes do not leak into other
        // cells.
        painter->save();
        const QRect r = option.rect;
        QColor line = standardGrey;
        // The separator is standard grey at 20% opacity along the cell's bottom edge.
        line.setAlphaF(0.2f);
        painter->setPen(line);
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->setFont(index.data(Qt::FontRole).value<QFont>());
        painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
        // 4 px are kept clear on each side; text that does not fit is cut with an ellipsis on a
        // single line.
        const QRect area = r.adjusted(4, 0, -4, 0);
        painter->drawText(area, Qt::AlignCenter | Qt::TextSingleLine,
                          painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, area.width()));
        painter->restore();
    }
};

QTableView *resultGrid(SearchStatusDataSource *source)
{
    auto *grid = new QTableView;
    grid->setObjectName(QStringLiteral("searchResultGrid"));
    auto *header = new RoomGridHeader(grid);
    // Rows are only read: header taps sort nothing.
    header->setSectionsClickable(false);
    grid->setHorizontalHeader(header);
    grid->setModel(source);
    // Parented to the grid, so deleting the grid deletes the model too.
    source->setParent(grid);
    grid->setItemDelegate(new ResultCellDelegate(grid));
    grid->verticalHeader()->hide();
    // Fixed at the room grid's row height, so both tables look alike.
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(RoomGridView::dataRowHeight);
    grid->setShowGrid(false);
    // No selection, editing or focus: the table only displays.
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setFrameShape(QFrame::NoFrame);
    grid->setSortingEnabled(false);
    grid->setWordWrap(false);
    grid->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    return grid;
}
} // namespace

const QStringList SearchScreen::roomDataTableTitles{QStringLiteral("Room Number"), QStringLiteral("Guest Name"),
                                                    QStringLiteral("Check-in Date"), QStringLiteral("Check-out Date")};

SearchScreen::SearchScreen(QWidget *parent)
    : Screen(parent),
      // Registered under this screen: every visit starts empty, and leaving ends it.
      m_search(putController(std::make_unique<SearchByDataController>())),
      m_connectivity(putController(std::make_unique<ConnectivityController>(), true)),
      m_pattern(putController(std::make_unique<NamePatternController>(), true))
{
    setObjectName(QStringLiteral("SearchScreen"));
    // Changes to suggestions and results are applied as they arrive; both handlers do nothing
    // before build().
    connect(&m_search->suggestions, &ObservableBase::changed, this, [this] { offerSuggestions(); });
    connect(&m_search->results, &ObservableBase::changed, this, [this] { showResults(); });
    connect(&m_search->queryController, &TextFieldModel::textChanged, this, [this](const QString &text) {
        // Only a different text is set, so the field's own edits, echoed back by the controller,
        // do not reset it.
        if (m_field && m_field->text() != text)
            m_field->setText(text);
    });
}

SuggestionField *SearchScreen::field() const
{
    return m_field;
}

SearchStatusDataSource *SearchScreen::dataSource() const
{
    // The model is always the SearchStatusDataSource set in resultGrid(), so the cast holds while
    // a grid exists.
    return m_grid ? static_cast<SearchStatusDataSource *>(m_grid->model()) : nullptr;
}

void SearchScreen::build(QVBoxLayout *layout)
{
    layout->addWidget(buildAppBar(this, trKey(QStringLiteral("Search"))));
    // Decided when the screen is built; the flags are not watched.
    m_banner = statusBannerMessage(m_connectivity->isOnline.value(), m_connectivity->connectionEstablished.value());
    if (!m_banner.isEmpty())
        layout->addWidget(new BannerWidget(m_banner, standardRed));

    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("searchPage"));
    page->setStyleSheet(QStringLiteral("QWidget#searchPage { background: white; }"));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    addGap(column, gapH1);

    m_field = new SuggestionField(true);
    m_field->setObjectName(QStringLiteral("searchField"));
    // Starts from the controller's query, so a rebuild keeps what was typed.
    m_field->setText(m_search->queryController.text());
    connect(m_field, &SuggestionField::textEdited, this, [this](const QString &text) { m_search->queryController.setText(text); });
    // A picked suggestion searches at once, without the trim that search() does.
    connect(m_field, &SuggestionField::picked, this, [this] { spawn(m_search->performSearch()); });
    offerSuggestions();
    // The label is not translated.
    column->addLayout(centredLabelledField(QStringLiteral("Guest Name"), m_field));
    addGap(column, gapH4);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch();
    buttons->addWidget(new CustomButton(trKey(QStringLiteral("Search")), [this] { spawn(search()); }, primaryColor));
    buttons->addWidget(new CustomButton(trKey(QStringLiteral("Cancel")), [this] { cancel(); }, cancelColor));
    buttons->addStretch();
    column->addLayout(buttons);
    addGap(column, gapH4);

    m_resultArea = new QWidget;
    m_resultArea->setObjectName(QStringLiteral("resultArea"));
    auto *resultLayout = new QVBoxLayout(m_resultArea);
    resultLayout->setContentsMargins(symmetricPadding);
    column->addWidget(m_resultArea, 1);
    layout->addWidget(page, 1);
    // Shows the results already held; before this point the result area did not exist.
    showResults();
}

void SearchScreen::offerSuggestions()
{
    if (m_field)
        m_field->setSuggestions(m_search->suggestionTexts());
}

void SearchScreen::showResults()
{
    // There is nothing to show into before build().
    if (!m_resultArea)
        return;
    // The old table goes first, together with its model; deleting a null QPointer does nothing.
    delete m_grid;
    // An empty result list leaves the area empty and emits nothing.
    if (m_search->results.isEmpty())
        return;
    // Sorted in the controller's own list, so the table and the controller agree on the order.
    SearchStatusDataSource::sortByRoomNumber(m_search->results.mutableValue());
    QStringList titles;
    for (const QString &key : roomDataTableTitles)
        titles << trKey(key);
    // The rows are copied into the source, with names reordered when patternIndex is 1.
    auto *source = new SearchStatusDataSource(m_search->results.value(), m_pattern->patternIndex.value(), titles);
    m_grid = resultGrid(source);
    m_resultArea->layout()->addWidget(m_grid);
    Q_EMIT resultsShown();
}

QCoro::Task<> SearchScreen::search()
{
    QPointer<SearchScreen> self(this);
    const QString trimmed = m_search->queryController.text().trimmed();
    // Writing the trimmed text back updates the field through the textChanged handler.
    m_search->queryController.setText(trimmed);
    // The controller pointer is copied so that nothing after the await reads the screen's member;
    // the screen is checked only before emitting.
    auto *search = m_search;
    co_await search->performSearch();
    if (self)
        Q_EMIT searchFinished();
}

void SearchScreen::cancel()
{
    if (Navigator *nav = navigator())
        nav->maybePop();
}
