#pragma once

#include <QVariantMap>
#include <QWidget>

// A static page of guest-details labels with empty values (reached only by its own route).
class CheckInOccupiedScreen : public QWidget {
    Q_OBJECT
public:
    explicit CheckInOccupiedScreen(const QVariantMap &arguments, QWidget *parent = nullptr);
    QString roomNumber() const { return m_roomNumber; }

private:
    QString m_roomNumber;
};
