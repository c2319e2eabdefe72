/*
 * Shows the stay held by the registered EditCheckOutController as label/value rows, with an
 * offline banner and two buttons. Each value label starts from a field model's text and then
 * follows that model's textChanged, so the page stays current without a rebuild. The labels are
 * kept in m_values under their untranslated keys for shownValue. Before build runs, shownValue
 * gives an empty string and showsBanner gives false.
 */
#include "view/check_out_screens/edit_check_out_occupied_screen.h"

#include "constant/colors.h"
#include "constant/gaps.h"
#include "constant/paddings.h"
#include "controllers/check_controllers/edit_check_out_controller.h"
#include "controllers/connectivity_controller.h"
#include "runtime/controller_registry.h"
#include "view/navigation/navigator.h"
#include "app_localiazation/app_translation.h"
#include "widgets/banner_widget.h"
#include "widgets/custom_button.h"
#include "widgets/custom_rich_app_text.h"
#include "widgets/divider_title.h"

#include <QFormLayout>
#include <QLabel>

EditCheckOutOccupiedScreen::EditCheckOutOccupiedScreen(QWidget *parent)
    : Screen(parent), m_controller(findController<EditCheckOutController>())
{
    setObjectName(QStringLiteral("editCheckOutOccupiedScreen"));
    auto *connectivity = findController<ConnectivityController>();
    // The connection is made once for the screen's life, but the banner only exists after build
    // and is replaced by each rebuild. The QPointer check skips the update when there is no
    // banner.
    connect(&connectivity->isOnline, &ObservableBase::changed, this, [this, connectivity] {
        if (m_banner)
            m_banner->setVisible(!connectivity->isOnline.value());
    });
}

QString EditCheckOutOccupiedScreen::shownValue(const QString &label) const
{
    const QPointer<QLabel> value = m_values.value(label);
    return value ? value->text() : QString();
}

bool EditCheckOutOccupiedScreen::showsBanner() const
{
    return m_banner && !m_banner->isHidden();
}

void EditCheckOutOccupiedScreen::build(QVBoxLayout *outer)
{
    EditCheckOutController *c = m_controller;
    // The Phone row shows the country code followed directly by the number, with no separator, and
    // the code alone when there is no number. It is set before the rows are built so that their
    // labels start with it.
    c->phoneController.setText(c->countryCode + c->phoneNumber.value_or(QString()));
    // A rebuild makes new labels, so the entries of an earlier build are dropped before block
    // records the new ones.
    m_values.clear();

    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(symmetricPadding);
    m_banner = new BannerWidget(QStringLiteral("Internet disconnected"), standardRed);
    // The constructor's connection only reacts to changes, so the current state is applied here.
    m_banner->setVisible(!findController<ConnectivityController>()->isOnline.value());
    layout->addWidget(m_banner);

    // A label used twice keeps only its last value label in m_values. Each connection is tied to
    // its value label, so it ends when that label is deleted.
    auto block = [this](const QList<std::pair<QString, TextFieldModel *>> &rows) {
        auto *widget = new QWidget;
        auto *form = new QFormLayout(widget);
        form->setContentsMargins(0, 0, 0, 0);
        form->setVerticalSpacing(12);
        for (const auto &[label, model] : rows) {
            auto *value = new QLabel(model->text());
            connect(model, &TextFieldModel::textChanged, value, &QLabel::setText);
            m_values.insert(label, value);
            form->addRow(new CustomRichAppText(trKey(label), 14), value);
        }
        return widget;
    };
    layout->addWidget(new DividerTitle(trKey(QStringLiteral("Guest Personal Details"))));
    addGap(layout, gapH1);
    layout->addWidget(block({{QStringLiteral("First"), &c->firstNameController},
                             {QStringLiteral("Last"), &c->lastNameController},
                             {QStringLiteral("Phone"), &c->phoneController},
                             {QStringLiteral("Email"), &c->emailController}}));
    addGap(layout, gapH4);
    layout->addWidget(new DividerTitle(trKey(QStringLiteral("Room Details"))));
    addGap(layout, gapH1);
    layout->addWidget(block({{QStringLiteral("Check-in Date"), &c->checkInDateController},
                             {QStringLiteral("Check-out Date"), &c->checkOutDateController},
                             {QStringLiteral("Check-in Time"), &c->checkInTimeController},
                             {QStringLiteral("Check-out Time"), &c->checkOutTimeController},
                             {QStringLiteral("Number of Guests"), &c->numberOfGuestsController}}));
    layout->addStretch();

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(new CustomButton(trKey(QStringLiteral("Edit")), [] {}, primaryColor));
    addGap(buttons, gapW2);
    // Without a navigator the button does nothing.
    buttons->addWidget(new CustomButton(trKey(QStringLiteral("Cancel")), [this] {
        if (Navigator *nav = navigator())
            nav->maybePop();
    }, cancelColor));
    buttons->addStretch();
    layout->addLayout(buttons);
    outer->addWidget(page);
}
