/*
 * Base class of the guest-form screens. On its first build it reads the room number, runs the
 * subclass's setUp() and starts loading the mandatory list. Each build then shows either the
 * subclass's unavailable notice or a new GuestDetailsForm bound to boundFields(), with the
 * subclass's options plus the save and cancel hooks. When the list arrives, it goes into the
 * shared state and triggers a rebuild so the labels show their marks.
 */
#include "view/check_in_screens/guest_form_screen.h"

#include "logger.h"
#include "platform/pickers.h"
#include "runtime/spawn.h"
#include "runtime/timer_service.h"
#include "utils/picked_date.h"
#include "view/check_in_screens/mandatory_list.h"
#include "view/navigation/navigator.h"

GuestFormScreen::GuestFormScreen(QWidget *parent) : Screen(parent)
{
    // The default time of day is the moment the screen is created.
    m_state.timeOfDay = TimerService::instance().now().time();
}

void GuestFormScreen::build(QVBoxLayout *layout)
{
    // The guard makes setUp() and the list load run once per screen, not on every rebuild.
    if (!m_setUp) {
        m_setUp = true;
        m_roomNumber = arguments().value(QStringLiteral("roomNumber")).toString();
        setUp();
        spawn(_loadSelectedFields());
    }
    if (const QString notice = unavailableText(); !notice.isEmpty()) {
        m_form = nullptr;
        m_notice = new QLabel(notice);
        m_notice->setObjectName(QStringLiteral("formNotice"));
        m_notice->setAlignment(Qt::AlignCenter);
        m_notice->setWordWrap(true);
        QFont f = m_notice->font();
        f.setPixelSize(18);
        m_notice->setFont(f);
        layout->addWidget(m_notice);
        return;
    }
    m_notice = nullptr;
    GuestFormOptions options;
    addOptions(options);
    // These are set after addOptions, so they always replace anything a subclass put in onSave or
    // onCancel.
    options.onSave = [this] { spawn(save()); };
    options.onCancel = [this] { cancel(); };
    // The form keeps a pointer to m_state, which lives in the screen and outlives every form built
    // from it.
    m_form = new GuestDetailsForm(boundFields(), std::move(options), &m_state);
    layout->addWidget(m_form);
}

QCoro::Task<> GuestFormScreen::_loadSelectedFields()
{
    QPointer<GuestFormScreen> self(this);
    const QStringList list = co_await loadMandatoryList();
    // The screen may be gone by the time the list arrives; nothing is touched in that case.
    if (!self)
        co_return;
    m_state.mandatory = list;
    rebuild();
    Logger::info(QStringLiteral("Mandatory fields: ") + list.join(QStringLiteral(", ")));
    Q_EMIT mandatoryListLoaded(list);
}

QCoro::Task<bool> GuestFormScreen::pickCheckOutDate(Observable<QDateTime> *selected, TextFieldModel *field)
{
    const QDate today = TimerService::instance().now().date();
    // The picker opens on today and offers dates from today up to 1 January 2101.
    const std::optional<QDate> picked = co_await Pickers::datePicker()->pickDate(this, today, today, QDate(2101, 1, 1));
    const QDateTime outcome = PickedDate::outcome(picked);
    *selected = outcome == selected->value() ? PickedDate::nothingPicked() : outcome;
    // The field shows every picked day, also the one `selected` held from the last pick (of this
    // or an earlier stay): otherwise the clerk's choice would not show, or an old date be saved.
    if (PickedDate::isNothingPicked(outcome))
        co_return false;
    PickedDate::fill(*field, outcome);
    co_return true;
}

QString GuestFormScreen::shownNotice() const
{
    return m_notice ? m_notice->text() : QString();
}

void GuestFormScreen::close()
{
    if (Navigator *nav = navigator())
        nav->maybePop();
}
