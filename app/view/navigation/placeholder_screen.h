#pragma once

#include "view/navigation/screen.h"

// Stands in for a screen that this build does not have yet: its app bar carries the screen's
// name and the page says plainly that the screen is still to come.
class PlaceholderScreen : public Screen {
    Q_OBJECT
public:
    explicit PlaceholderScreen(QString screenName, bool withAppBar = true, QWidget *parent = nullptr);
    QString screenName() const { return m_screenName; }

protected:
    void build(QVBoxLayout *layout) override;

private:
    QString m_screenName;
    bool m_withAppBar;
};
