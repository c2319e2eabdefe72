/*
 * Builds a fixed About page inside a scroll area. Headings and bullet lines are word-wrapped black
 * labels on a white page widget, followed by an underlined link label whose left-click release
 * spawns openWebsite. texts() reads the labels back by looking for those whose direct parent is
 * the widget named "aboutPage". openWebsite hands the site address to AppLinks::launch, so a
 * failure there is that call's AppError, raised inside the spawned task.
 */
#include "view/about/about_us_screen.h"

#include "constant/colors.h"
#include "constant/gaps.h"
#include "runtime/spawn.h"
#include "utils/app_links.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>

namespace {
const char *const kProduct = "Corvane Desk";

// A pixelSize of 0 keeps the inherited size. Bold is always set, so false also clears any bold in
// the default font.
QLabel *textLine(const QString &text, int pixelSize = 0, bool bold = false)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    QFont font = label->font();
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: black;"));
    return label;
}

// The link: a tap runs the action.
class LinkLabel : public QLabel {
public:
    LinkLabel(const QString &text, std::function<void()> onTap) : QLabel(text), m_onTap(std::move(onTap)) {}

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The action fires only when the left button is released inside the label, so pressing and
        // then dragging off the label cancels the tap.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
};

void addBullets(QVBoxLayout *column, const QStringList &lines)
{
    // Each line gets a bullet prefix and its own label, so texts() returns the bullets one by one.
    for (const QString &line : lines)
        column->addWidget(textLine(QStringLiteral("\u2022 ") + line));
}
} // namespace

AboutUsScreen::AboutUsScreen(QWidget *parent) : Screen(parent)
{
    setObjectName(QStringLiteral("AboutUsScreen"));
}

void AboutUsScreen::build(QVBoxLayout *layout)
{
    // The app bar sits outside the scroll area, so it stays in place while the page scrolls.
    layout->addWidget(buildPlainAppBar(this));
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // widgetResizable makes the page follow the viewport's width, which word wrap needs in order
    // to break lines.
    scroll->setWidgetResizable(true);
    auto *page = new QWidget;
    // texts() finds the page's labels by this object name, so renaming it leaves texts() empty.
    page->setObjectName(QStringLiteral("aboutPage"));
    fillWithWhite(page);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(16, 16, 16, 16);
    // With zero spacing, the vertical space comes only from the explicit addGap calls.
    column->setSpacing(0);

    column->addWidget(textLine(QStringLiteral("About Our ") + QLatin1String(kProduct), 20, true));
    addGap(column, gapH1);
    column->addWidget(textLine(QStringLiteral(
        "Our application provides seamless integration with Property Management Systems (PMS) and HOBIC interfaces, "
        "ensuring efficient and reliable communication for the hospitality industry.")));
    addGap(column, gapH4);
    column->addWidget(textLine(QStringLiteral("Key Features"), 18, true));
    addGap(column, gapH1);
    addBullets(column, {
        QStringLiteral("Room Status Codes: Easily report the condition of rooms."),
        QStringLiteral("Multi-Language Support: Available in English and select European languages."),
        QStringLiteral("Wakeup Call Scheduling: Simplify guest wakeup call management."),
        QStringLiteral("Call Rate Management: Set and manage long-distance billing rates."),
        QStringLiteral("Route Restrictions: Safeguard outbound routes and control access to emergency dialing."),
        QStringLiteral("Room Extension Mapping: Securely map room numbers to extensions for privacy."),
    });
    addGap(column, gapH1);
    column->addWidget(textLine(QStringLiteral("Infrastructure Highlights"), 18, true));
    addGap(column, gapH1);
    addBullets(column, {
        QStringLiteral("Re-Use Existing Wiring: Cost-effective solutions using existing analog infrastructure."),
        QStringLiteral("New Builds and Re-Wiring: Corvane Edge cabinets, placed on each floor, make new installations "
                       "simpler and cut the wiring back to the equipment room."),
        QStringLiteral("Corvane Desk Phones: Feature-rich sets for the front desk, the lobby and the back office, with "
                       "cordless and Bluetooth headset options."),
    });
    addGap(column, gapH1);
    column->addWidget(textLine(QStringLiteral("Why Choose Us?"), 18, true));
    addGap(column, gapH1);
    addBullets(column, {
        QStringLiteral("Streamlined Installations: Supports both legacy and modern infrastructure."),
        QStringLiteral("Future-Ready Design: Compatible with cloud and virtualized environments."),
        QStringLiteral("User-Centric Features: Designed to enhance guest and staff experiences."),
    });
    addGap(column, gapH1);
    column->addWidget(textLine(QStringLiteral("For more information, ")));
    // The closure captures this and hands the coroutine to spawn, so the tap handler returns
    // without awaiting the launch.
    m_link = new LinkLabel(QStringLiteral("visit the Corvane web site"), [this] { spawn(openWebsite()); });
    m_link->setObjectName(QStringLiteral("websiteLink"));
    m_link->setStyleSheet(QStringLiteral("color: blue;"));
    QFont linkFont = m_link->font();
    linkFont.setUnderline(true);
    m_link->setFont(linkFont);
    m_link->setCursor(Qt::PointingHandCursor);
    column->addWidget(m_link);
    // The stretch holds the content at the top when the page is shorter than the viewport.
    column->addStretch();

    scroll->setWidget(page);
    // A stretch factor of 1 gives the scroll area all the height left below the app bar.
    layout->addWidget(scroll, 1);
}

QStringList AboutUsScreen::texts() const
{
    QStringList out;
    // Before build has produced content the list is empty.
    if (!content())
        return out;
    // findChildren searches recursively, so the parent check keeps only labels placed directly on
    // the page. The link is included, because LinkLabel is a QLabel.
    for (QLabel *label : content()->findChildren<QLabel *>())
        if (label->parentWidget() && label->parentWidget()->objectName() == QLatin1String("aboutPage"))
            out << label->text();
    return out;
}

QCoro::Task<> AboutUsScreen::openWebsite()
{
    // Any AppError thrown by launch propagates out of this task.
    co_await AppLinks::launch(AppLinks::website());
}
