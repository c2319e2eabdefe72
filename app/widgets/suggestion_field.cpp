#include "widgets/suggestion_field.h"

#include "constant/colors.h"
#include "constant/gaps.h"
#include "constant/paddings.h"
#include "widgets/custom_rich_app_text.h"

#include <QEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int visibleRows = 6;
constexpr int rowHeight = 36;
} // namespace

SuggestionField::SuggestionField(bool highlightFirst, TextFieldOptions options, QWidget *parent)
    : QWidget(parent), m_field(new CustomTextFormField(QString(), {}, std::move(options), this)), m_highlightFirst(highlightFirst)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_field);
    lineEdit()->installEventFilter(this);
    connect(m_field, &CustomTextFormField::textEdited, this, [this](const QString &text) {
        m_wantOffer = true;
        refreshOffer();
        Q_EMIT textEdited(text);
    });
}

SuggestionField::~SuggestionField()
{
    // The list lives on the window (so it can stand over what follows the field).
    delete m_popup;
}

QStringList SuggestionField::matching(const QStringList &suggestions, const QString &text)
{
    if (text.isEmpty())
        return suggestions;
    QStringList out;
    for (const QString &item : suggestions)
        if (item.contains(text, Qt::CaseInsensitive))
            out << item;
    return out;
}

void SuggestionField::setSuggestions(const QStringList &suggestions)
{
    m_all = suggestions;
    refreshOffer();
}

int SuggestionField::highlightedRow() const
{
    if (!isOfferShown())
        return -1;
    const QModelIndex current = m_popup->currentIndex();
    return current.isValid() ? current.row() : -1;
}

bool SuggestionField::isOfferShown() const
{
    return m_popup && m_popup->isVisible();
}

void SuggestionField::refreshOffer()
{
    m_offer = matching(m_all, text());
    if (!m_wantOffer || m_offer.isEmpty() || !isVisible()) {
        hideOffer();
        return;
    }
    if (!m_popup) {
        m_popup = new QListView(window());
        m_popup->setObjectName(QStringLiteral("suggestionList"));
        m_popup->setModel(&m_model);
        m_popup->setUniformItemSizes(true);
        m_popup->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_popup->setFocusPolicy(Qt::NoFocus);
        m_popup->setStyleSheet(QStringLiteral("QListView { background: white; border: 1px solid %1; font-size: 16px; }"
                                              "QListView::item { min-height: %2px; padding-left: 10px; }"
                                              "QListView::item:selected { background: %3; color: black; }")
                                   .arg(cssColor(standardGrey))
                                   .arg(rowHeight - 8)
                                   .arg(cssColor(QColor(135, 181, 44, 60))));
        connect(m_popup, &QListView::clicked, this, [this](const QModelIndex &index) { pick(index.row()); });
    }
    m_model.setStringList(m_offer);
    m_popup->setCurrentIndex(m_highlightFirst ? m_model.index(0) : QModelIndex());
    if (!m_highlightFirst)
        m_popup->selectionModel()->clearSelection();
    placePopup();
    m_popup->show();
    m_popup->raise();
}

void SuggestionField::hideOffer()
{
    if (m_popup)
        m_popup->hide();
}

void SuggestionField::placePopup()
{
    const QPoint below = lineEdit()->mapTo(window(), QPoint(0, lineEdit()->height()));
    const int rows = std::min<int>(visibleRows, int(m_offer.size()));
    m_popup->setGeometry(below.x(), below.y() + 2, lineEdit()->width(), rows * rowHeight + 4);
}

void SuggestionField::pick(int row)
{
    if (row < 0 || row >= m_offer.size())
        return;
    const QString chosen = m_offer.at(row);
    m_wantOffer = false;
    hideOffer();
    m_field->setText(chosen);
    Q_EMIT textEdited(chosen);
    Q_EMIT picked(chosen);
}

void SuggestionField::moveHighlight(int step)
{
    if (!isOfferShown() || m_offer.isEmpty())
        return;
    const int current = highlightedRow();
    int next = current < 0 ? (step > 0 ? 0 : int(m_offer.size()) - 1) : current + step;
    next = qBound(0, next, int(m_offer.size()) - 1);
    m_popup->setCurrentIndex(m_model.index(next));
}

bool SuggestionField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit()) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            switch (key->key()) {
            case Qt::Key_Down:
            case Qt::Key_Up:
                if (!isOfferShown()) {
                    m_wantOffer = true;
                    refreshOffer();
                } else {
                    moveHighlight(key->key() == Qt::Key_Down ? 1 : -1);
                }
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (highlightedRow() >= 0)
                    pick(highlightedRow());
                else {
                    hideOffer();
                    Q_EMIT submitted();
                }
                return true;
            case Qt::Key_Escape:
                if (isOfferShown()) {
                    hideOffer();
                    return true;
                }
                break;
            default:
                break;
            }
            break;
        }
        case QEvent::FocusIn:
            m_wantOffer = true;
            refreshOffer();
            break;
        case QEvent::FocusOut:
            // A tap on the list takes no focus (NoFocus), so the list can still be used.
            hideOffer();
            m_wantOffer = false;
            break;
        case QEvent::Resize:
        case QEvent::Move:
            if (isOfferShown())
                placePopup();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QHBoxLayout *centredLabelledField(const QString &label, QWidget *field)
{
    auto *form = new QWidget;
    form->setMinimumWidth(400);
    form->setMaximumWidth(800);
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(symmetricPadding);
    column->setSpacing(0);
    column->addWidget(new CustomRichAppText(label, 12, 500, true));
    addGap(column, gapH3);
    column->addWidget(field);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(form, 1);
    row->addStretch();
    return row;
}
