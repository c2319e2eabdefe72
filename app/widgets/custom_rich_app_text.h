#pragma once

#include <QLabel>

// The label above a field: black text, 12 pt medium unless told otherwise, followed by a red
// " *" when the field is mandatory.
class CustomRichAppText : public QLabel {
    Q_OBJECT
public:
    explicit CustomRichAppText(const QString &text, double fontSize = 12, int fontWeight = 500, bool isMandatory = false,
                               QWidget *parent = nullptr);

    void setLabel(const QString &text);
    QString label() const { return m_text; }
    bool isMandatory() const { return m_mandatory; }

private:
    void render();

    QString m_text;
    bool m_mandatory;
};
