#pragma once

#include "runtime/timer_service.h"

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>

class RoomStatusDataSource;

// Header of the room grid: grey bold titles, and on each sorted column its direction and its
// position in the sort. A tap sorts by the column.
class RoomGridHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit RoomGridHeader(QWidget *parent = nullptr);

    // Title size and padding follow the window's width.
    static int titlePixelSize(int windowWidth) { return windowWidth >= 600 ? 11 : 8; }
    static int titlePadding(int windowWidth) { return windowWidth >= 1000 ? 8 : 2; }

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;
};

// Cells of the room grid: row colour, centred black text, a thin line under each row, and the
// edit and delete icons of the "View" column.
class RoomGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int iconSize = 15;
    static constexpr int iconGap = 12;
    // Where the two icons sit in a "View" cell.
    static QRect editIconRect(const QRect &cell);
    static QRect deleteIconRect(const QRect &cell);

    void setHoveredRow(int row) { m_hoveredRow = row; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int m_hoveredRow = -1;
};

// The room-status grid: rows 52 high under a 55-high header; columns share the width; taps on
// a cell do nothing; the icons report the row they belong to, a long press the room that was
// under the finger when it went down.
class RoomGridView : public QTableView {
    Q_OBJECT
public:
    static constexpr int dataRowHeight = 52;
    static constexpr int headerRowHeight = 55;
    static constexpr Millis longPressDelay{500};

    explicit RoomGridView(RoomStatusDataSource *source, QWidget *parent = nullptr);
    ~RoomGridView() override { m_longPress.cancel(); }

    RoomStatusDataSource *source() const { return m_source; }
    RoomGridHeader *gridHeader() const { return m_header; }
    // Where the icons of a row are drawn, in viewport coordinates.
    QRect editIconAt(int row) const;
    QRect deleteIconAt(int row) const;

Q_SIGNALS:
    void editRequested(int row);
    void deleteRequested(int row);
    // The room is taken at the press: the list may reload while the button is held.
    void longPressed(const QString &roomNumber);

protected:
    bool viewportEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void startLongPress(const QPoint &pos);
    void cancelLongPress();
    void setHoveredRow(int row);
    void updateScrollPolicy();

    RoomStatusDataSource *m_source;
    RoomGridHeader *m_header;
    RoomGridDelegate *m_delegate;
    TimerHandle m_longPress;
    QPoint m_pressPos;
    int m_pressRow = -1;
    QString m_pressRoom;
    bool m_longPressFired = false;
};
