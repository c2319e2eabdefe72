/*
 * Base widget with a zero-margin outer column that holds one content widget at a time. rebuild
 * drops the current content, makes a fresh one, counts the build and lets the subclass's build
 * fill it. ensureBuilt runs only the first build and is reached from showEvent and from the
 * navigator's activate. A change of translation locale rebuilds only screens that have built once.
 * buildAppBar makes a 56 px blue bar with a back arrow when the screen tops a navigator deeper
 * than one, and buildPlainAppBar restyles that bar white.
 */
#include "view/navigation/screen.h"

#include "app_localiazation/app_translation.h"
#include "view/navigation/navigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

Screen::Screen(QWidget *parent) : QWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    setAutoFillBackground(true);
    // A change of language rebuilds the screens that are built already; the others build in
    // the new language when they are first shown.
    connect(&Translations::instance(), &Translations::localeChanged, this, [this] {
        if (m_builds > 0)
            rebuild();
    });
}

void Screen::setRoute(const QString &name, const QVariantMap &arguments)
{
    m_routeName = name;
    m_arguments = arguments;
}

Navigator *Screen::navigator() const
{
    // Set by push; otherwise the parent widget chain is walked up to the nearest Navigator.
    if (m_navigator)
        return m_navigator;
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (auto *nav = qobject_cast<Navigator *>(w))
            return nav;
    return nullptr;
}

void Screen::rebuild()
{
    if (m_content) {
        // Hidden at once because deleteLater waits for the event loop; until then the old content
        // would still take space beside the new.
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = new QWidget(this);
    auto *layout = new QVBoxLayout(m_content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Relies on the outer layout set in the constructor; the count rises before build, so build
    // already sees buildCount() of at least 1.
    static_cast<QVBoxLayout *>(this->layout())->addWidget(m_content);
    ++m_builds;
    build(layout);
}

void Screen::ensureBuilt()
{
    if (m_builds == 0)
        rebuild();
}

void Screen::showEvent(QShowEvent *event)
{
    ensureBuilt();
    QWidget::showEvent(event);
}

QWidget *buildAppBar(Screen *screen, const QString &title)
{
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("appBar"));
    bar->setFixedHeight(56);
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("QWidget#appBar { background: #2196F3; } QLabel { color: white; }"
                                      "QToolButton { color: white; border: none; font-size: 22px; }"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 0, 16, 0);
    row->setSpacing(8);
    Navigator *nav = screen->navigator();
    // Decided at build time: a screen built while it is not on top, or that replaces the only
    // screen (depth 1), gets no arrow until its next rebuild.
    if (nav && nav->depth() > 1 && nav->top() == screen) {
        auto *back = new QToolButton;
        back->setObjectName(QStringLiteral("backButton"));
        back->setText(QStringLiteral("\u2190"));
        back->setCursor(Qt::PointingHandCursor);
        back->setFixedSize(40, 40);
        // The navigator is looked up at click time, and the connection ends with the screen.
        QObject::connect(back, &QToolButton::clicked, screen, [screen] {
            if (Navigator *n = screen->navigator())
                n->maybePop();
        });
        row->addWidget(back);
    } else {
        row->addSpacing(8);
    }
    auto *label = new QLabel(title);
    QFont f = label->font();
    f.setPixelSize(20);
    f.setWeight(QFont::Medium);
    label->setFont(f);
    row->addWidget(label, 1);
    return bar;
}

QWidget *buildPlainAppBar(Screen *screen)
{
    QWidget *bar = buildAppBar(screen, QString());
    // Replaces the whole stylesheet, so the layout stays the same and only the colours change.
    bar->setStyleSheet(QStringLiteral("QWidget#appBar { background: white; } QLabel { color: black; }"
                                      "QToolButton { color: black; border: none; font-size: 22px; }"));
    return bar;
}
