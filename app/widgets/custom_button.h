#pragma once

#include <QBoxLayout>
#include <QColor>
#include <QPushButton>

#include <functional>

// The rounded action button of every form: 200 x 50, radius 20, raised, black bold text on
// `color` (primaryColor to confirm, cancelColor to cancel). Always enabled.
class CustomButton : public QPushButton {
    Q_OBJECT
public:
    CustomButton(const QString &text, std::function<void()> onPressed, const QColor &color, QWidget *parent = nullptr);

    QColor color() const { return m_color; }

private:
    QColor m_color;
};

// A form's two buttons: side by side 10 apart where `room` holds `needed`, else below each
// other 20 apart.
inline void arrangeButtonPair(QBoxLayout *buttons, int room, int needed)
{
    const bool stacked = room < needed;
    buttons->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    buttons->setSpacing(stacked ? 20 : 10);
}
