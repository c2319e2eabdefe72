#pragma once

#include <QWidget>

// A thin horizontal divider: 0.5 px, grey at 20 % opacity.
class CustomDividerWidget : public QWidget {
    Q_OBJECT
public:
    explicit CustomDividerWidget(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
