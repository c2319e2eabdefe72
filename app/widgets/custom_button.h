#pragma once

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
