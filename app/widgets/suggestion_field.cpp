#include "widgets/suggestion_field.h"

#include "constant/colors.h"
#include "constant/gaps.h"
#include "constant/paddings.h"
#include "runtime/release_off_loop.h"
#include "widgets/custom_rich_app_text.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QThreadPool>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {
constexpr int visibleRows = 6;
constexpr int rowHeight = 36;
// From this many suggestions on, the offer is filtered away from the event loop.
constexpr qsizetype filterOffLoopFrom = 2000;
} // namespace

// Sees every mouse click of the application, so that a click away from the open list closes it
// and still reaches what lies under the pointer.
class SuggestionField::ClickWatcher : public QObject {
public:
    explicit ClickWatcher(SuggestionField *field) : QObject(field), m_field(field) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress && m_field->isOfferShown()) {
            auto *widget = qobject_cast<QWidget *>(watched);
            if (widget && !m_field->covers(widget, static_cast<QMouseEvent *>(event)->globalPosition().toPoint()))
                m_closeAfterClick = true;
        } else if (event->type() == QEvent::MouseButtonRelease && m_closeAfterClick) {
            // Queued: the release still reaches what was pressed, where it was pressed. Closing
            // at the press would pull what follows the list up from under the pointer.
            m_closeAfterClick = false;
            QMetaObject::invokeMethod(m_field, [field = m_field] { field->closeOffer(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    SuggestionField *m_field;
    bool m_closeAfterClick = false;
};

SuggestionField::SuggestionField(bool highlightFirst, TextFieldOptions options, QWidget *parent)
    : QWidget(parent), m_field(new CustomTextFormField(QString(), {}, std::move(options), this)), m_highlightFirst(highlightFirst)
{
    // As tall as the field and the open list need: room to spare goes to what follows.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_field);
    // The list takes its own room under the field and pushes what follows down, so it never
    // lies over a button and takes its click.
    m_popup = new QListView(this);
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
    m_popup->hide();
    layout->addWidget(m_popup);
    connect(m_popup, &QListView::clicked, this, [this](const QModelIndex &index) { pick(index.row()); });
    lineEdit()->installEventFilter(this);
    qApp->installEventFilter(new ClickWatcher(this));
    connect(m_field, &CustomTextFormField::textEdited, this, [this](const QString &text) {
        m_wantOffer = true;
        refreshOffer();
        Q_EMIT textEdited(text);
    });
}

SuggestionField::~SuggestionField()
{
    // Before the model it shows, which is a member.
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
    releaseOffLoop(std::exchange(m_all, suggestions));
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
    return m_popup->isVisible();
}

void SuggestionField::refreshOffer()
{
    const quint64 round = ++m_offerRound;
    if (m_all.size() < filterOffLoopFrom) {
        showOffer(round, matching(m_all, text()));
        return;
    }
    // Tens of thousands of names are filtered on a pool thread; a later text or list makes a
    // round still running there stale, and its offer is dropped.
    QThreadPool::globalInstance()->start([self = QPointer<SuggestionField>(this), round, all = m_all, text = text()] {
        QStringList offer = matching(all, text);
        QMetaObject::invokeMethod(
            qApp,
            [self, round, offer = std::move(offer)]() mutable {
                if (self && self->m_offerRound == round)
                    self->showOffer(round, std::move(offer));
                else
                    releaseOffLoop(std::move(offer));
            },
            Qt::QueuedConnection);
    });
}

void SuggestionField::showOffer(quint64 round, QStringList offer)
{
    m_offerShown = round;
    QStringList previous = std::exchange(m_offer, std::move(offer));
    if (!m_wantOffer || m_offer.isEmpty() || !isVisible()) {
        hideOffer();
    } else {
        m_model.setStringList(m_offer);
        m_popup->setCurrentIndex(m_highlightFirst ? m_model.index(0) : QModelIndex());
        if (!m_highlightFirst)
            m_popup->selectionModel()->clearSelection();
        m_popup->setFixedHeight(std::min<int>(visibleRows, int(m_offer.size())) * rowHeight + 4);
        m_popup->show();
    }
    // Freed away from the loop, now that the model has let go of its copy too.
    releaseOffLoop(std::move(previous));
}

void SuggestionField::hideOffer()
{
    m_popup->hide();
}

void SuggestionField::closeOffer()
{
    hideOffer();
    m_wantOffer = false;
}

bool SuggestionField::covers(QWidget *target, const QPoint &globalPos) const
{
    return target->window() == window() && rect().contains(mapFromGlobal(globalPos));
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
            // A click elsewhere closes the list once that click is done (ClickWatcher).
            if (static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason)
                closeOffer();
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
