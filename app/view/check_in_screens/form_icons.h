#pragma once

#include <QColor>
#include <QIcon>
#include <QPainter>
#include <QRectF>

// The small grey pictograms of the guest forms and the room grid, drawn rather than shipped.
namespace FormIcons {

QIcon person();
QIcon email();
QIcon calendar();
QIcon clock();
QIcon people();

// Drawn straight into a cell of the room grid.
void paintEdit(QPainter *painter, const QRectF &box, const QColor &color);
void paintDelete(QPainter *painter, const QRectF &box, const QColor &color);

} // namespace FormIcons
