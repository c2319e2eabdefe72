#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

// Snack bars over the program's window, at its bottom, where they hide neither a status banner
// nor a grid's header: the plain one (a centred message with 50 px below it) across the whole
// width, the titled one (a bold title over a message) as a centred card. One shows at a time;
// the others wait for their turn in the order they came. Each goes by itself after a few
// seconds (through the timer service).
class SnackBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int displayMs = 4000;

    // `context` names the window; when it is gone the root window set below is used.
    static SnackBar *show(QWidget *context, const QString &message);
    static SnackBar *showTitled(QWidget *context, const QString &title, const QString &message);

    // The window snack bars fall back to (the program's root view).
    static void setRootWindow(QWidget *root);

    QString title() const { return m_title; }
    QString message() const { return m_message; }
    bool isTitled() const { return !m_title.isNull(); }
    // False while it waits for the one before it.
    bool isShowing() const { return m_started; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SnackBar(QWidget *window, const QString &title, const QString &message);
    void place();
    void start();
    void finish();
    // Starts the first snack bar of `window` that waits, unless one shows.
    static void showNext(QWidget *window);

    QString m_title;
    QString m_message;
    bool m_started = false;
    bool m_finished = false;
};
