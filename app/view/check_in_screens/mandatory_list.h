#pragma once

#include <QStringList>
#include <qcoro/qcorotask.h>

// The mandatory guest fields of the current call server, as the guest forms use them: the
// stored labels trimmed, or all nine when nothing (or an empty list) is stored. Logged once read.
QCoro::Task<QStringList> loadMandatoryList();
