/*
 * Shows snack bars as children of the window, one at a time, near its bottom edge. Each new bar
 * hides itself and calls showNext. showNext starts the first unfinished direct child of the
 * window, but only if that child has not started yet. When a bar has shown for displayMs, the
 * timer finishes it, and its finish starts the next waiting bar. The bar watches its window's
 * Resize events so it keeps its place.
 */
#include "widgets/snack_bar.h"

#include "runtime/timer_service.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {
QPointer<QWidget> &rootWindow()
{
    // The QPointer goes null when the root widget is destroyed, so hostFor then returns null and
    // show returns nullptr.
    static QPointer<QWidget> root;
    return root;
}

QWidget *hostFor(QWidget *context)
{
    if (context && context->window())
        return context->window();
    return rootWindow().data();
}
} // namespace

void SnackBar::setRootWindow(QWidget *root)
{
    rootWindow() = root;
}

SnackBar *SnackBar::show(QWidget *context, const QString &message)
{
    QWidget *host = hostFor(context);
    return host ? new SnackBar(host, QString(), message) : nullptr;
}

SnackBar *SnackBar::showTitled(QWidget *context, const QString &title, const QString &message)
{
    QWidget *host = hostFor(context);
    // A null title makes isTitled false, so a null title is replaced by an empty but non-null
    // string to keep the titled card layout.
    return host ? new SnackBar(host, title.isNull() ? QStringLiteral("") : title, message) : nullptr;
}

SnackBar::SnackBar(QWidget *window, const QString &title, const QString &message)
    : QWidget(window), m_title(title), m_message(message)
{
    setObjectName(QStringLiteral("snackBar"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QVBoxLayout(this);
    auto *messageLabel = new QLabel(message);
    messageLabel->setWordWrap(true);
    QFont f = messageLabel->font();
    f.setPixelSize(14);
    messageLabel->setFont(f);
    if (isTitled()) {
        layout->setContentsMargins(20, 12, 20, 12);
        auto *titleLabel = new QLabel(title);
        QFont tf = f;
        tf.setPixelSize(16);
        tf.setBold(true);
        titleLabel->setFont(tf);
        titleLabel->setStyleSheet(QStringLiteral("color: black;"));
        messageLabel->setStyleSheet(QStringLiteral("color: black;"));
        layout->addWidget(titleLabel);
    } else {
        // A centred message with 50 px of padding below it and none elsewhere.
        layout->setContentsMargins(0, 14, 0, 50);
        messageLabel->setAlignment(Qt::AlignCenter);
        messageLabel->setStyleSheet(QStringLiteral("color: white;"));
    }
    layout->addWidget(messageLabel);
    window->installEventFilter(this);
    hide();
    showNext(window);
}

void SnackBar::showNext(QWidget *window)
{
    const auto bars = window->findChildren<SnackBar *>(Qt::FindDirectChildrenOnly); // in the order they came
    for (SnackBar *bar : bars) {
        if (bar->m_finished)
            continue;
        // If the first unfinished bar has already started, it is still showing, so no other bar
        // starts.
        if (!bar->m_started)
            bar->start();
        return;
    }
}

void SnackBar::start()
{
    m_started = true;
    place();
    QWidget::show();
    raise();
    // If the bar dies with its window before the timer fires, the guard is null and the callback
    // does nothing.
    QPointer<SnackBar> self(this);
    TimerService::instance().singleShot(Millis(displayMs), [self] {
        if (self)
            self->finish();
    });
}

void SnackBar::finish()
{
    // Set before showNext because deleteLater leaves this bar a child until the loop runs, and the
    // flag makes showNext skip it.
    m_finished = true;
    hide();
    deleteLater();
    if (QWidget *window = parentWidget())
        showNext(window);
}

void SnackBar::place()
{
    QWidget *host = parentWidget();
    const int w = host->width();
    if (isTitled()) {
        // For example, a 600 px window gives a 560 px card at x 20, and a 1000 px window gives 700
        // px at x 150.
        const int width = qMin(w - 40, 700);
        // A result of zero or less means the layout gives no height for a width, so the size hint
        // is used.
        const int height = heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height();
        resize(width, height);
        move((w - width) / 2, host->height() - height - 20);
    } else {
        resize(w, heightForWidth(w) > 0 ? heightForWidth(w) : sizeHint().height());
        move(0, host->height() - height());
    }
}

bool SnackBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

void SnackBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (isTitled()) {
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 14, 14);
        p.fillPath(path, QColor(235, 235, 235, 235));
    } else {
        p.fillRect(rect(), QColor::fromRgba(0xFF323232));
    }
}
