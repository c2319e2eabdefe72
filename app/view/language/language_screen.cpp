/*
 * Builds the language picker: a fixed table of nine rows, each shown as a LanguageRow with its
 * flag and translated name, with gaps and dividers between rows inside a scroll area. The
 * constructor asks the language controller to load the current language. It then rebuilds the body
 * on every controller update once the screen has been built. A tap on row i stores index i and
 * reloads the active language. When the connectivity flag reads offline at build time, only a red
 * banner is shown.
 */
#include "view/language/language_screen.h"

#include "app_localiazation/app_translation.h"
#include "constant/colors.h"
#include "constant/gaps.h"
#include "constant/paddings.h"
#include "controllers/connectivity_controller.h"
#include "controllers/language_controller.h"
#include "runtime/controller_registry.h"
#include "runtime/spawn.h"
#include "view/language/language_row.h"
#include "widgets/banner_widget.h"
#include "widgets/custom_divider_widget.h"

#include <QScrollArea>

const QList<LanguageScreen::Row> &LanguageScreen::rows()
{
    // Built once, on the first call; the row order defines the indices that choose() stores and
    // that languageIndex is compared with, so reordering rows remaps stored choices.
    static const QList<Row> list = {
        {QStringLiteral("en"), QStringLiteral("English"), QStringLiteral("US")},
        {QStringLiteral("nl"), QStringLiteral("Dutch"), QStringLiteral("NL")},
        {QStringLiteral("fr"), QStringLiteral("French"), QStringLiteral("FR")},
        {QStringLiteral("cs"), QStringLiteral("Czech"), QStringLiteral("CZ")},
        {QStringLiteral("de"), QStringLiteral("German"), QStringLiteral("DE")},
        {QStringLiteral("hu"), QStringLiteral("Hungarian"), QStringLiteral("HU")},
        {QStringLiteral("it"), QStringLiteral("Italian"), QStringLiteral("IT")},
        {QStringLiteral("pl"), QStringLiteral("Polish"), QStringLiteral("PL")},
        {QStringLiteral("es"), QStringLiteral("Spanish"), QStringLiteral("ES")},
    };
    return list;
}

LanguageScreen::LanguageScreen(QWidget *parent)
    : Screen(parent), m_languages(findController<LanguageController>()), m_connectivity(findController<ConnectivityController>())
{
    setObjectName(QStringLiteral("LanguageScreen"));
    // The body follows the language controller.
    connect(m_languages, &ObservableController::updated, this, [this] {
        // Before the first build there is nothing to refresh; showing the screen builds it with
        // the current values anyway.
        if (buildCount() > 0)
            rebuild();
    });
    // Not awaited: a body built before it finishes ticks whatever languageIndex holds then, and
    // the updated signal redraws it.
    spawn(m_languages->getLocalLang());
}

void LanguageScreen::choose(int index)
{
    spawn(m_languages->setLocalIndex(index));
    spawn(m_languages->getLocalLang());
}

void LanguageScreen::build(QVBoxLayout *layout)
{
    layout->addWidget(buildAppBar(this, QString()));
    // The network flag is read when the body is built, not watched.
    if (!m_connectivity->isOnline.value()) {
        layout->addWidget(new BannerWidget(QStringLiteral("Internet disconnected"), standardRed));
        layout->addStretch();
        return;
    }
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *list = new QWidget;
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(symmetricPadding);
    column->setSpacing(0);
    // A value outside 0..8, such as -1, leaves no row ticked.
    const int selected = m_languages->languageIndex.value();
    for (int i = 0; i < rows().size(); ++i) {
        // Gap, divider, gap only between rows, so nine rows get eight dividers.
        if (i > 0) {
            addGap(column, gapH1);
            column->addWidget(new CustomDividerWidget);
            addGap(column, gapH1);
        }
        const Row &row = rows().at(i);
        // i is captured by value, so each row passes its own index; only the name goes through
        // trKey.
        auto *widget = new LanguageRow(row.country, trKey(row.name), i == selected, [this, i] { choose(i); });
        widget->setObjectName(QStringLiteral("languageRow%1").arg(i));
        column->addWidget(widget);
    }
    column->addStretch();
    scroll->setWidget(list);
    layout->addWidget(scroll, 1);
}
