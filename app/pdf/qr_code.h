#pragma once

#include <QList>
#include <QString>

// A QR code symbol of a text (libqrencode, 8-bit data, the generator's default correction level L).
class QrCode {
public:
    // An empty symbol (size 0) when the text cannot be encoded (empty or too long).
    explicit QrCode(const QString &text);

    int size() const { return m_size; } // modules per side
    bool isDark(int x, int y) const { return m_modules.at(y * m_size + x); }

private:
    int m_size = 0;
    QList<bool> m_modules;
};
