/*
 * Provides one dimming overlay per top-level window, found or created through of(). The overlay is
 * a child of the window and filters the window's events to follow its size and to stay on top when
 * children are added later. begin and end nest by counting, so the overlay appears on the first
 * begin and hides only after every begin has been matched by an end.
 */
#include "widgets/loading_overlay.h"

#include "widgets/loading_spinner.h"

#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <stdexcept>

LoadingOverlay::LoadingOverlay(QWidget *window) : QWidget(window), m_spinner(new LoadingSpinner(this))
{
    // of() finds an existing overlay among the window's direct children by this object name.
    setObjectName(QStringLiteral("loadingOverlay"));
    setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_spinner, 0, Qt::AlignCenter);
    window->installEventFilter(this);
    hide();
}

LoadingOverlay *LoadingOverlay::of(QWidget *context)
{
    // Without a widget there is no window to cover: a caller's mistake, not a quiet no-op.
    if (!context)
        throw std::invalid_argument("the loading overlay needs a widget to cover");
    QWidget *window = context->window();
    if (auto *existing = window->findChild<LoadingOverlay *>(QStringLiteral("loadingOverlay"), Qt::FindDirectChildrenOnly))
        return existing;
    return new LoadingOverlay(window);
}

void LoadingOverlay::begin()
{
    // Only the 0 to 1 step fits, shows, raises and focuses the overlay; later calls just count.
    // Example: begin, begin, end leaves depth 1 and the overlay still shown.
    if (m_depth++ == 0) {
        fitToWindow();
        show();
        raise();
        setFocus();
    }
}

void LoadingOverlay::end()
{
    // An unmatched end is ignored, so the count never goes below zero.
    if (m_depth == 0)
        return;
    if (--m_depth == 0)
        hide();
}

void LoadingOverlay::fitToWindow()
{
    if (parentWidget())
        setGeometry(parentWidget()->rect());
}

bool LoadingOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        fitToWindow();
    // A widget added to the window after the overlay would stack above it, so a visible overlay
    // raises itself again.
    if (watched == parentWidget() && event->type() == QEvent::ChildAdded && isVisible())
        raise();
    return QWidget::eventFilter(watched, event);
}

void LoadingOverlay::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 128));
}

void LoadingOverlay::keyPressEvent(QKeyEvent *)
{
    // Swallowed: the form under the overlay takes no input while the write runs.
}
