/*
 * Placeholder page: an optional app bar titled with the screen's name over a centred grey
 * rich-text label naming the screen and, when it was opened by route, that route.
 */
#include "view/navigation/placeholder_screen.h"

#include "constant/colors.h"

#include <QLabel>

PlaceholderScreen::PlaceholderScreen(QString screenName, bool withAppBar, QWidget *parent)
    : Screen(parent), m_screenName(std::move(screenName)), m_withAppBar(withAppBar)
{
    setObjectName(m_screenName);
}

void PlaceholderScreen::build(QVBoxLayout *layout)
{
    if (m_withAppBar)
        layout->addWidget(buildAppBar(this, m_screenName));
    // Both strings are HTML-escaped because the label renders rich text; the route line is empty
    // for screens pushed directly.
    auto *label = new QLabel(QStringLiteral("<h2>%1</h2><p>This screen is not part of this build yet.<br>"
                                            "This page stands in for it until it arrives.</p>%2")
                                 .arg(m_screenName.toHtmlEscaped(),
                                      routeName().isEmpty() ? QString() : QStringLiteral("<p>Route: %1</p>").arg(routeName().toHtmlEscaped())));
    label->setAlignment(Qt::AlignCenter);
    label->setObjectName(QStringLiteral("placeholderText"));
    // darker(140) divides standardGrey's brightness by 1.4.
    label->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(standardGrey.darker(140))));
    layout->addWidget(label, 1);
}
