#include "pdf/qr_code.h"

#include <qrencode.h>

#include <memory>

QrCode::QrCode(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    if (utf8.isEmpty())
        return;
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_L), &QRcode_free);
    if (!code)
        return;
    m_size = code->width;
    m_modules.resize(m_size * m_size);
    // Bit 0 of each byte is the module's colour; the other bits describe its role.
    for (int i = 0; i < m_size * m_size; ++i)
        m_modules[i] = code->data[i] & 1;
}
