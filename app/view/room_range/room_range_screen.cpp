/*
 * Lets the clerk enter a room range for the current call server and save it. The constructor
 * fetches the device address and then the stored ranges, which feed only the field's suggestions
 * and the duplicate check. The field and SettingController's roomRangeController mirror each
 * other: edits go to the controller, and controller changes are written back into the field.
 * save() checks the text with refusal() and isDuplicate(), starts the write detached from the
 * screen, clears the settings controllers and leaves.
 */
#include "view/room_range/room_range_screen.h"

#include "app_localiazation/app_translation.h"
#include "constant/colors.h"
#include "constant/gaps.h"
#include "constant/paddings.h"
#include "controllers/connectivity_controller.h"
#include "controllers/setting_controller.h"
#include "repositories/settings_methods_repo.h"
#include "runtime/controller_registry.h"
#include "runtime/spawn.h"
#include "service/database_helper.h"
#include "utils/utils.h"
#include "view/home/home_screen.h"
#include "view/navigation/navigator.h"
#include "widgets/banner_widget.h"
#include "widgets/custom_button.h"
#include "widgets/snack_bar.h"
#include "widgets/suggestion_field.h"

#include <QRegularExpression>
#include <QScrollArea>

namespace {
// Takes the text by value and the window by QPointer because it runs on after the screen has
// popped; the context passed on is null if that window is gone.
QCoro::Task<> addRange(QString text, QPointer<QWidget> context)
{
    // The repository lives as long as its write.
    SettingRepo repo;
    co_await repo.addRoomRangeWithRooms(text, context.data());
}
} // namespace

RoomRangeScreen::RoomRangeScreen(QWidget *parent)
    : Screen(parent), m_connectivity(putController(std::make_unique<ConnectivityController>(), true)),
      m_settings(putController(std::make_unique<SettingController>(), true))
{
    setObjectName(QStringLiteral("RoomRangeScreen"));
    // Rebuilds wait until the first build, which reads the connectivity flags itself.
    const auto rebuildPage = [this] {
        if (buildCount() > 0)
            rebuild();
    };
    connect(&m_connectivity->isOnline, &ObservableBase::changed, this, rebuildPage);
    connect(&m_connectivity->connectionEstablished, &ObservableBase::changed, this, rebuildPage);
    connect(&m_settings->roomRangeController, &ObservableBase::changed, this, [this] {
        // m_field is null before the first build; build() then takes the controller's text itself.
        if (m_field)
            m_field->setText(m_settings->roomRangeController.value());
    });
    // Starts the chain of address, then stored ranges; it finishes after construction.
    spawn(getIp());
}

SuggestionField *RoomRangeScreen::field() const
{
    return m_field;
}

QStringList RoomRangeScreen::rangeTexts() const
{
    QStringList texts;
    for (const RoomRangeModel &range : m_ranges)
        texts << range.roomRange;
    return texts;
}

QString RoomRangeScreen::bannerMessage() const
{
    return statusBannerMessage(m_connectivity->isOnline.value(), m_connectivity->connectionEstablished.value());
}

QCoro::Task<> RoomRangeScreen::getIp()
{
    QPointer<RoomRangeScreen> self(this);
    const QString address = co_await AppUtils::getIpAddress();
    // If the screen was destroyed during the lookup, the ranges are not loaded.
    if (!self)
        co_return;
    m_address = address;
    co_await getRoomRangeRecords(address);
}

QCoro::Task<> RoomRangeScreen::getRoomRangeRecords(QString ipAddress)
{
    QPointer<RoomRangeScreen> self(this);
    const QList<RoomRangeModel> ranges = co_await DatabaseHelper().getRoomRange(ipAddress);
    // The same guard after the database read; rangesLoaded is emitted only for a living screen.
    if (!self)
        co_return;
    m_ranges = ranges;
    // Before the first build there is no field yet; build() then sets the suggestions from
    // m_ranges.
    if (m_field)
        m_field->setSuggestions(rangeTexts());
    Q_EMIT rangesLoaded();
}

void RoomRangeScreen::build(QVBoxLayout *layout)
{
    layout->addWidget(buildAppBar(this, trKey(QStringLiteral("Room Range"))));
    const QString banner = bannerMessage();
    if (!banner.isEmpty())
        layout->addWidget(new BannerWidget(banner, standardRed));

    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("roomRangePage"));
    page->setStyleSheet(QStringLiteral("QWidget#roomRangePage { background: white; }"));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    addGap(column, gapH1);

    TextFieldOptions options;
    // The pattern matches a single character that is a digit, comma or hyphen.
    options.inputFormatters << InputFormatters::allow(QRegularExpression(QStringLiteral("^[0-9,-]$")));
    m_field = new SuggestionField(false, options);
    m_field->setObjectName(QStringLiteral("roomRangeField"));
    // The replace changes the padding only when the field's sheet holds exactly "padding: 15px
    // 10px".
    m_field->lineEdit()->setStyleSheet(m_field->lineEdit()->styleSheet().replace(QStringLiteral("padding: 15px 10px"),
                                                                                 QStringLiteral("padding: 8px 10px")));
    m_field->setText(m_settings->roomRangeController.value());
    m_field->setSuggestions(rangeTexts());
    // Only user edits reach the controller; its change handler then writes the same text back into
    // the field.
    connect(m_field, &SuggestionField::textEdited, this, [this](const QString &text) { m_settings->roomRangeController = text; });
    connect(m_field, &SuggestionField::submitted, this, [this] { submit(); });
    // The label is the screen's own text, shown as written.
    column->addLayout(centredLabelledField(QStringLiteral("Enter Room Range (e.g., 1-10 or 1,5)"), m_field));
    addGap(column, gapH4);

    // Side by side when they fit, one above the other otherwise.
    auto *buttons = new QBoxLayout(width() > 0 && width() < 440 ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    buttons->setSpacing(buttons->direction() == QBoxLayout::LeftToRight ? 10 : 20);
    buttons->addStretch();
    buttons->addWidget(new CustomButton(trKey(QStringLiteral("Save")), [this] { save(); }, primaryColor), 0, Qt::AlignHCenter);
    buttons->addWidget(new CustomButton(trKey(QStringLiteral("Cancel")), [this] { cancel(); }, cancelColor), 0, Qt::AlignHCenter);
    buttons->addStretch();
    column->addLayout(buttons);
    column->addStretch();
    scroll->setWidget(page);
    layout->addWidget(scroll, 1);
}

void RoomRangeScreen::submit()
{
    // Only digits and hyphens, at least one: "1-10" stays, while "1,5", "a" and "" clear the
    // controller.
    static const QRegularExpression digitsAndHyphens(QStringLiteral("^[0-9-]+$"));
    const QString text = m_settings->roomRangeController.value();
    if (!digitsAndHyphens.match(text).hasMatch())
        m_settings->roomRangeController = QString();
}

bool RoomRangeScreen::isDuplicate(const QList<RoomRangeModel> &stored, const QString &text)
{
    // For example, stored "1-10" splits into "1" and "10", and text "10-20" into "10" and "20";
    // "10" is shared, so it is a duplicate. Text "5" against the same range shares nothing and is
    // not. A comma list like "1,5" stays one piece and matches only an identical piece.
    const QStringList pieces = text.split(QLatin1Char('-'));
    for (const RoomRangeModel &range : stored)
        for (const QString &piece : range.roomRange.split(QLatin1Char('-')))
            if (pieces.contains(piece))
                return true;
    return false;
}

QString RoomRangeScreen::refusal(const QString &text)
{
    // Refused only when extractCodes yields no entry with non-blank text; the first such entry
    // accepts the text.
    for (const QString &number : AppUtils::extractCodes({text}))
        if (!number.trimmed().isEmpty())
            return QString();
    return QStringLiteral("Please enter a range of numbers or a list of numbers. For example, 1-5 or 1,2,3");
}

void RoomRangeScreen::save()
{
    const QString text = m_settings->roomRangeController.value();
    // A range that names no room would store a range without rooms.
    if (const QString why = refusal(text); !why.isEmpty()) {
        if (m_field)
            m_field->field()->showError(trKey(why));
        return;
    }
    if (isDuplicate(m_ranges, text)) {
        // Shown as written, like the rest of the page but its buttons.
        SnackBar::showTitled(this, QStringLiteral("Error"), QStringLiteral("Room range already exists"));
        return;
    }
    // The text was copied into the task, so clearing the controllers next does not change what is
    // written.
    spawn(addRange(text, QPointer<QWidget>(window())));
    m_settings->clearAllControllers();
    // The home page's index is set to 0 before this screen is left.
    setHomePageIndex(0);
    if (Navigator *nav = navigator())
        nav->maybePop();
}

void RoomRangeScreen::cancel()
{
    // Leaving without saving also clears whatever was typed, so the next visit starts empty.
    m_settings->clearAllControllers();
    if (Navigator *nav = navigator())
        nav->maybePop();
}
