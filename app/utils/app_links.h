#pragma once

#include <QUrl>

#include <qcoro/qcorotask.h>

// Web addresses the desk shows or prints. Each can be set for a hotel through an environment
// variable; without one the built-in address holds.
namespace AppLinks {

// The maker's web site, linked from the About page: CORVANE_WEBSITE_URL.
QUrl website();
// The hotel's online payment page, printed on every invoice: CORVANE_PAYMENT_URL.
QString paymentLink();

// Opens `url` in the system's browser through the host's URL opener. Throws AppError
// "Could not launch <url>" when nothing on the system can open it or the system refuses it.
QCoro::Task<> launch(QUrl url);

} // namespace AppLinks
