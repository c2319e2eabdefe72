#pragma once

#include "cloud/cloud_types.h"
#include "runtime/timer_service.h"

#include <QPointer>
#include <QTableView>
#include <QWidget>
#include <qcoro/qcorotask.h>

#include <memory>

class CloudSubscription;
class DataHandlerController;
class LoadingSpinner;
class QStackedLayout;
class WakeUpController;
class WakeUpDataSource;

// The grid of the wake-up list: rows 52 high under a 55-high header, columns sharing the width,
// no selection; a tap on a row's waste bin reports the row.
class WakeUpGridView : public QTableView {
    Q_OBJECT
public:
    static constexpr int iconSize = 18;

    explicit WakeUpGridView(WakeUpDataSource *source, QWidget *parent = nullptr);
    static QRect iconRect(const QRect &cell);
    // Where the waste bin of a row is drawn, in viewport coordinates.
    QRect deleteIconAt(int row) const;

Q_SIGNALS:
    void deleteRequested(int row);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};

// The "Wake Up List" tab: the calls of the current call server still to come. It reloads them
// when it opens and every 300 s (dropping today's calls whose time has passed), follows the
// cloud's calls of the call server while it is shown, and cancels a call from its row.
class WakeUpRecordScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr Millis refreshInterval{300'000};

    explicit WakeUpRecordScreen(QWidget *parent = nullptr);
    ~WakeUpRecordScreen() override;

    WakeUpDataSource *dataSource() const { return m_source; }
    WakeUpGridView *grid() const { return m_grid; }
    bool showsNoDataView() const;
    bool showsDownloadSpinner() const;

    // The 300 s refresh.
    void refresh();
    // The waste bin of a row: cancels the call.
    QCoro::Task<> deleteCall(int row);

private:
    void showCalls();
    void showView();
    void updateDownloadSpinner();
    void followCloud();
    QCoro::Task<> mergeFromCloud();

    WakeUpController *m_controller;
    DataHandlerController *m_dataHandler;
    WakeUpDataSource *m_source;
    QStackedLayout *m_views;
    QWidget *m_noData;
    WakeUpGridView *m_grid;
    LoadingSpinner *m_downloadSpinner;
    TimerHandle m_timer;
    std::unique_ptr<CloudSubscription> m_cloudCalls;
    QString m_followedAddress;
    QList<CloudDocument> m_latestSnapshot;
    bool m_merging = false;
    bool m_snapshotWaiting = false;
};
