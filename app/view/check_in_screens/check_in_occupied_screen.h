#pragma once

#include "view/navigation/screen.h"

// A static page of guest-details labels with empty values (reached only by its own route).
class CheckInOccupiedScreen : public Screen {
    Q_OBJECT
public:
    explicit CheckInOccupiedScreen(QWidget *parent = nullptr);
    QString roomNumber() const { return m_roomNumber; }

protected:
    void build(QVBoxLayout *layout) override;

private:
    QString m_roomNumber;
};
