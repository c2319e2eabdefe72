#pragma once

#include <QSize>

class QBoxLayout;
class QWidget;

// The named spacings: empty boxes of these sizes (logical pixels).
inline constexpr QSize gapH1{0, 10};
inline constexpr QSize gapH2{0, 12};
inline constexpr QSize gapH3{0, 5};
inline constexpr QSize gapH4{0, 20};
inline constexpr QSize gapW1{10, 0};
inline constexpr QSize gapW2{20, 0};

// Adds the gap to a layout (the gap's extent along the layout's direction).
void addGap(QBoxLayout *layout, QSize gap);
// An empty fixed-size widget, for places that take a widget.
QWidget *gapBox(QSize gap, QWidget *parent = nullptr);
