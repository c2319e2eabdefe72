/*
 * Shows one check box for each field key of the mandatory controller and saves the ticks through
 * it. The constructor drops ticks left unsaved, starts loading the stored selection and rebuilds
 * the page whenever the controller reports an update, so the boxes follow the loaded state. Taps
 * go to toggle, which writes each change into the controller, except on the two name rows, which
 * it re-ticks. Save awaits the controller's store, starts a reload and leaves the screen; Cancel
 * only leaves. A centred spinner follows the data handler's loading flag.
 */
#include "view/settings_lists/mandatory_fields_screen.h"

#include "app_localiazation/app_translation.h"
#include "constant/colors.h"
#include "constant/gaps.h"
#include "constant/paddings.h"
#include "controllers/connectivity_controller.h"
#include "controllers/data_handler_controller.h"
#include "controllers/mandatory_controller.h"
#include "runtime/controller_registry.h"
#include "runtime/spawn.h"
#include "view/navigation/navigator.h"
#include "widgets/banner_widget.h"
#include "widgets/custom_button.h"
#include "widgets/loading_spinner.h"

#include <QCheckBox>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QStyleOptionButton>

namespace {
// The buttons stack when the screen is narrower than two buttons plus 10 px of spacing and 60 px
// of margin, that is 470 px.
constexpr int buttonWidth = 200;

// A field's check box: the box is outlined in the field's colour and, when ticked, filled with
// it and marked with a white tick.
class FieldCheckBox : public QCheckBox {
public:
    FieldCheckBox(const QString &label, const QColor &color) : QCheckBox(label)
    {
        setStyleSheet(QStringLiteral("QCheckBox::indicator { width: 18px; height: 18px; border: 2px solid %1; border-radius: 2px; }"
                                     "QCheckBox::indicator:checked { background: %1; image: none; }")
                          .arg(cssColor(color)));
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        // The base class paints the styled indicator; the tick is drawn over it because the
        // sheet's image: none removes the default mark.
        QCheckBox::paintEvent(event);
        if (!isChecked())
            return;
        QStyleOptionButton option;
        initStyleOption(&option);
        // The points are fractions of the indicator rectangle, so the tick scales with it; on an
        // 18 px box the stroke starts about 4 px from the left.
        const QRectF box = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
        QPainterPath tick;
        tick.moveTo(box.left() + box.width() * 0.22, box.top() + box.height() * 0.52);
        tick.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.72);
        tick.lineTo(box.left() + box.width() * 0.78, box.top() + box.height() * 0.30);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawPath(tick);
    }
};

bool isNameRow(const QString &label)
{
    // Compared with getFieldLabel's result exactly as it stands.
    return label == QStringLiteral("First Name") || label == QStringLiteral("Last Name");
}
} // namespace

MandatoryFieldsScreen::MandatoryFieldsScreen(QWidget *parent)
    : Screen(parent), m_controller(putController(std::make_unique<MandatoryController>(), true)),
      m_dataHandler(putController(std::make_unique<DataHandlerController>(), true)), m_spinner(new LoadingSpinner(this, primaryColor))
{
    setObjectName(QStringLiteral("MandatoryFieldsScreen"));
    m_spinner->hide();
    // Ticks changed and not saved at an earlier visit are dropped.
    m_controller->resetFlags();
    connect(m_controller, &ObservableController::updated, this, [this] {
        if (buildCount() > 0)
            rebuild();
    });
    connect(&m_dataHandler->isLoading, &ObservableBase::changed, this, &MandatoryFieldsScreen::updateSpinner);
    // The load is spawned and not awaited; its result reaches the page through the updated signal
    // connected above.
    spawn(m_controller->loadSelectedFields());
}

void MandatoryFieldsScreen::build(QVBoxLayout *layout)
{
    auto *page = new QWidget;
    fillWithWhite(page);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    layout->addWidget(page);

    // The network flag is read when the screen is built, not watched.
    m_showsBanner = !findController<ConnectivityController>()->isOnline.value();
    if (m_showsBanner)
        column->addWidget(new BannerWidget(QStringLiteral("Internet disconnected"), standardRed));

    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *list = new QWidget;
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(symmetricPadding);
    m_boxes.clear();
    for (int i = 0; i < m_controller->fieldKeys.size(); ++i) {
        // value(i) returns null past the end of the list, so a row with a missing or null colour
        // falls back to the unticked colour.
        const QColor tick = QColor::fromRgba(m_controller->fieldColors.value(i) ? m_controller->fieldColors.at(i)->value()
                                                                                 : MandatoryController::untickedColor);
        auto *box = new FieldCheckBox(m_controller->getFieldLabel(i), tick);
        box->setObjectName(QStringLiteral("fieldBox%1").arg(i));
        QFont f = box->font();
        f.setPixelSize(16);
        box->setFont(f);
        box->setMinimumHeight(44);
        // The same guard applies to the flags: a missing or null entry leaves the box unticked.
        box->setChecked(m_controller->selectedFlags.value(i) && m_controller->selectedFlags.at(i)->value());
        // clicked fires only when the user acts, not on setChecked, so building the page or
        // re-ticking a box does not call toggle again.
        connect(box, &QCheckBox::clicked, this, [this, i](bool checked) { toggle(i, checked); });
        rows->addWidget(box);
        m_boxes << box;
    }
    rows->addStretch();
    scroll->setWidget(list);
    column->addWidget(scroll, 1);

    // width() is read at build time: at 460 px (under 470) the buttons stack 20 px apart, and at
    // 800 px they sit side by side 10 px apart.
    auto *buttons = new QBoxLayout(width() < 2 * buttonWidth + 10 + 60 ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    buttons->setSpacing(buttons->direction() == QBoxLayout::TopToBottom ? 20 : 10);
    m_save = new CustomButton(trKey(QStringLiteral("Save")), [this] { spawn(save()); }, primaryColor);
    m_save->setObjectName(QStringLiteral("saveButton"));
    m_cancel = new CustomButton(trKey(QStringLiteral("Cancel")), [this] { cancel(); }, cancelColor);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_save->setFixedWidth(buttonWidth);
    m_cancel->setFixedWidth(buttonWidth);
    buttons->addStretch();
    buttons->addWidget(m_save, 0, Qt::AlignHCenter);
    buttons->addWidget(m_cancel, 0, Qt::AlignHCenter);
    buttons->addStretch();
    column->addLayout(buttons);
    addGap(column, gapH1);
    // Build puts a new page under the spinner, so updateSpinner raises it again and re-centres it.
    updateSpinner();
}

void MandatoryFieldsScreen::toggle(int index, bool checked)
{
    if (isNameRow(m_controller->getFieldLabel(index))) {
        // First Name and Last Name stay ticked.
        if (QCheckBox *box = m_boxes.value(index))
            box->setChecked(true);
        return;
    }
    m_controller->setFieldSelection(index, checked);
}

QCoro::Task<> MandatoryFieldsScreen::save()
{
    QPointer<MandatoryFieldsScreen> self(this);
    // The controller pointer is copied before the await because the screen may be deleted while
    // the save runs; the reload after it uses the copy even then.
    MandatoryController *controller = m_controller;
    co_await controller->saveSelections();
    spawn(controller->loadSelectedFields());
    if (!self)
        co_return;
    Q_EMIT saved();
    if (Navigator *nav = navigator())
        nav->maybePop();
}

void MandatoryFieldsScreen::cancel()
{
    if (Navigator *nav = navigator())
        nav->maybePop();
}

bool MandatoryFieldsScreen::showsSpinner() const
{
    return !m_spinner->isHidden();
}

void MandatoryFieldsScreen::updateSpinner()
{
    // Re-centred on every call; resizeEvent calls this too, so the spinner stays in the middle
    // after a resize.
    m_spinner->setVisible(m_dataHandler->getLoading());
    m_spinner->raise();
    m_spinner->move((width() - m_spinner->width()) / 2, (height() - m_spinner->height()) / 2);
}

void MandatoryFieldsScreen::resizeEvent(QResizeEvent *event)
{
    Screen::resizeEvent(event);
    updateSpinner();
}
