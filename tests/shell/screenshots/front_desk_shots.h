#pragma once

#include <QPixmap>
#include <QString>

#include <functional>

class Navigator;

// The front-desk part of the screenshot tour: the room grid with free and occupied rooms (also
// sorted), the check-in form (empty, refused, filled), the time and date pickers, the stay's
// edit form, the check-out tab and its question, the delete question and the read-only stay.
struct ShotSink {
    std::function<void(int ms)> pump;
    // Writes one picture under the next number with `name`.
    std::function<void(const QString &name, const QPixmap &picture)> save;
};

void shootFrontDesk(Navigator *navigator, QWidget *view, const ShotSink &sink);

// The window with a dialog drawn over it, dimmed as a modal dialog leaves it.
QPixmap withDialog(QWidget *view, QWidget *dialog);
