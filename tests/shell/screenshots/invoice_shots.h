#pragma once

#include "front_desk_shots.h"

// The invoice part of the screenshot tour: the invoice settings filled from stored settings, the
// invoice form with the worked example (also refusing an empty form, and offering the guests),
// the About page, and the worked example's document as `pdfPath` (2 nights at 30.99,
// 3 breakfasts at 5.99, tax 10 %).
void shootInvoices(Navigator *navigator, QWidget *view, const ShotSink &sink, const QString &pdfPath);
