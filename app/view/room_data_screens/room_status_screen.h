#pragma once

#include "view/navigation/screen.h"
#include "view/room_data_screens/room_grid_view.h"
#include "view/room_data_screens/room_status_data_source.h"

#include <QPointer>
#include <qcoro/qcorotask.h>

class ConfirmDialog;
class ConnectivityController;
class DataHandlerController;
class LoadingSpinner;
class NamePatternController;
class StatusController;

// The clerk's view of the whole hotel: one grid row per room of the current call server,
// coloured by vacancy, with icons to open the room's check-in or stay and to remove the room.
class RoomStatusScreen : public Screen {
    Q_OBJECT
public:
    explicit RoomStatusScreen(QWidget *parent = nullptr);

    RoomStatusDataSource *dataSource() const { return m_source; }
    RoomGridView *grid() const { return m_grid; }
    // The status banner shown, "" for none.
    QString bannerMessage() const;
    bool showsNoDataView() const;
    bool showsDownloadSpinner() const;

    // The edit icon of a room: check-in for a free room, the stay's page for an occupied one.
    QCoro::Task<> editRoom(int row);
    // The delete icon and a long press both ask before the room is removed; the question names
    // the room, taken when the clerk pressed, whatever the list does meanwhile.
    QCoro::Task<> deleteRoom(int row);
    QCoro::Task<> longPressRoom(QString roomNumber);

    // Asks "Confirm Deletion" for the room; true for "Yes", false for "No" or a dismissal.
    QCoro::Task<bool> showDeleteConfirmationDialog(const QString &roomNumber);
    // The question's text: "Are you sure you want to delete this room?" and the room ("Room 9").
    static QString deleteQuestion(const QString &roomNumber);

Q_SIGNALS:
    void deleteDialogShown(ConfirmDialog *dialog);

protected:
    void build(QVBoxLayout *layout) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showRooms();
    void updateDownloadSpinner();
    QCoro::Task<> askAndRemove(QString roomNumber, bool leaveAtOnce);
    QCoro::Task<> removeRoom(const QString &roomNumber, bool leaveAtOnce);

    StatusController *m_status;
    ConnectivityController *m_connectivity;
    NamePatternController *m_pattern;
    DataHandlerController *m_dataHandler;
    RoomStatusDataSource *m_source;
    QPointer<RoomGridView> m_grid;
    QPointer<QWidget> m_noData;
    QString m_banner;
    LoadingSpinner *m_downloadSpinner;
    // Scroll positions kept across rebuilds.
    int m_verticalScroll = 0;
    int m_horizontalScroll = 0;
};
