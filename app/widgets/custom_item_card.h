#pragma once

#include <QColor>
#include <QLabel>
#include <QWidget>

#include <functional>

// A settings row, 60 px high: the title (14 px medium) 24 px from the left, an optional trailing
// widget (arrow, text) 24 px from the right; a tap anywhere runs onTap.
class CustomItemCard : public QWidget {
    Q_OBJECT
public:
    CustomItemCard(const QString &title, const QColor &titleColor = QColor(), QWidget *trailing = nullptr,
                   std::function<void()> onTap = {}, QWidget *parent = nullptr);

    QString title() const { return m_title->text(); }
    void setTitle(const QString &title) { m_title->setText(title); }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_title;
    std::function<void()> m_onTap;
    bool m_hover = false;
};

// The trailing arrow of a settings row.
QWidget *forwardArrow();
