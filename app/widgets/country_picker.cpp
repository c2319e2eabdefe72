/*
 * A full-window country chooser laid over the given window: a back button and a search box above a
 * list built once from PhoneNumbers::countries(). Each item stores the ISO code under UserRole and
 * the name under UserRole + 1, which filter and choose read back. Clicking or activating an item
 * passes the ISO code to the callback and then deletes the picker. An event filter on the window
 * keeps the picker the same size as the window.
 */
#include "widgets/country_picker.h"

#include "designsystem/assets.h"
#include "widgets/phone_numbers.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

CountryPicker::CountryPicker(QWidget *window, std::function<void(const QString &)> onChosen)
    : QWidget(window), m_search(new QLineEdit), m_list(new QListWidget), m_onChosen(std::move(onChosen))
{
    setObjectName(QStringLiteral("countryPicker"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    auto *top = new QHBoxLayout;
    auto *back = new QToolButton;
    back->setText(QStringLiteral("\u2190"));
    back->setAutoRaise(true);
    // Back only schedules deletion, so the callback is not called.
    connect(back, &QToolButton::clicked, this, &QWidget::deleteLater);
    top->addWidget(back);
    m_search->setPlaceholderText(QStringLiteral("Search"));
    m_search->setClearButtonEnabled(true);
    m_search->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid black; border-radius: 10px; padding: 8px 10px; }"));
    top->addWidget(m_search, 1);
    layout->addLayout(top);
    layout->addWidget(m_list, 1);
    m_list->setIconSize(QSize(24, 24));
    m_list->setFrameShape(QFrame::NoFrame);
    for (const auto &country : PhoneNumbers::countries()) {
        // Flags are rendered once, at the device pixel ratio in effect during construction.
        auto *item = new QListWidgetItem(QIcon(Assets::roundFlag(country.isoCode, 24, devicePixelRatioF())),
                                         QStringLiteral("%1  %2").arg(country.name, country.dialCode));
        item->setData(Qt::UserRole, country.isoCode);
        item->setData(Qt::UserRole + 1, country.name);
        item->setSizeHint(QSize(0, 40));
        m_list->addItem(item);
    }
    connect(m_search, &QLineEdit::textChanged, this, &CountryPicker::filter);
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { choose(item->data(Qt::UserRole).toString()); });
    connect(m_list, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) { choose(item->data(Qt::UserRole).toString()); });
    // Installing the filter and setting the geometry to the window's rect keep the picker covering
    // the whole window, now and after every resize.
    window->installEventFilter(this);
    setGeometry(window->rect());
    show();
    raise();
    m_search->setFocus();
}

void CountryPicker::filter(const QString &text)
{
    const QString needle = text.trimmed();
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        // An item matches when its name contains the needle (ignoring case), its ISO code equals
        // the needle (ignoring case), or its dial code contains the needle (case-sensitive). For
        // example, "de" shows every name containing "de" plus the country coded DE; an empty or
        // blank search shows every item.
        const bool match = needle.isEmpty() || item->data(Qt::UserRole + 1).toString().contains(needle, Qt::CaseInsensitive)
                           || item->data(Qt::UserRole).toString().compare(needle, Qt::CaseInsensitive) == 0
                           || PhoneNumbers::dialCodeFor(item->data(Qt::UserRole).toString()).contains(needle);
        item->setHidden(!match);
    }
}

void CountryPicker::choose(const QString &isoCode)
{
    if (m_onChosen)
        m_onChosen(isoCode);
    // The callback runs first, while the picker still exists; deletion follows later.
    deleteLater();
}

void CountryPicker::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // An opaque white fill, so the window beneath does not show through.
    p.fillRect(rect(), Qt::white);
}

bool CountryPicker::eventFilter(QObject *watched, QEvent *event)
{
    // Only resizes of the parent window are acted on; every event is then passed on to the base
    // filter.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}
