#pragma once

#include <QObject>
#include <QString>

// The editable text behind one form field. A screen binds a QLineEdit to it both ways; the
// controllers read and write the text directly and keep it while no screen is bound.
class TextFieldModel : public QObject {
    Q_OBJECT
public:
    explicit TextFieldModel(QObject *parent = nullptr) : QObject(parent) {}

    QString text() const { return m_text; }
    void setText(const QString &text)
    {
        if (text == m_text)
            return;
        m_text = text;
        m_cursor = qMin(m_cursor, int(m_text.size()));
        Q_EMIT textChanged(m_text);
        Q_EMIT valueChanged();
    }
    void clear() { setText(QString()); }

    // The bound field reports moves of its cursor, which count as a change of the value.
    int cursorPosition() const { return m_cursor; }
    void setCursorPosition(int position)
    {
        if (position == m_cursor)
            return;
        m_cursor = position;
        Q_EMIT valueChanged();
    }

Q_SIGNALS:
    void textChanged(const QString &text);
    // Text, cursor or selection changed.
    void valueChanged();

private:
    QString m_text;
    int m_cursor = 0;
};
