#pragma once

#include "widgets/form_field.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

// A filter applied to the field's text after every keystroke (digits only, letters only, ...).
using InputFormatter = std::function<QString(const QString &)>;

namespace InputFormatters {
// Keeps only the characters matching `allowedChar` (a one-character pattern).
InputFormatter allow(const QRegularExpression &allowedChar);
InputFormatter digitsOnly();
InputFormatter lettersOnly();
// What a person's name holds: letters of any script (with their combining accents), blanks,
// apostrophes and hyphens.
InputFormatter personName();
QString apply(const QList<InputFormatter> &formatters, QString text);
} // namespace InputFormatters

struct TextFieldOptions {
    bool readOnly = false;
    std::function<void()> onTap;
    QIcon suffixIcon;
    QList<InputFormatter> inputFormatters;
    // The field's enabled state: false shows it without a border and takes no input.
    bool isDisabled = true;
    std::function<void(const QString &)> onChanged;
};

// The outlined form field every form uses: black 1 px border with radius 10, the label inside
// the empty field, 18 px text, primaryColor focus; its check's message shows under it.
class CustomTextFormField : public QWidget, public FormField {
    Q_OBJECT
public:
    CustomTextFormField(const QString &label, Validator validation, TextFieldOptions options = {}, QWidget *parent = nullptr);

    QLineEdit *lineEdit() const { return m_edit; }
    QString text() const { return m_edit->text(); }
    void setText(const QString &text);
    void setLabel(const QString &label) { m_edit->setPlaceholderText(label); }

    bool validate() override;
    QString errorText() const override { return m_error->isHidden() ? QString() : m_error->text(); }
    void showError(const QString &message);

    // Binds the field both ways to a text model (anything with text(), setText() and a
    // textChanged(QString) signal); the model keeps the text while no field is bound.
    template<typename Model>
    void bind(Model *model)
    {
        setText(model->text());
        connect(model, &Model::textChanged, this, [this](const QString &text) {
            if (text != m_edit->text())
                setText(text);
        });
        connect(this, &CustomTextFormField::textEdited, model, [model](const QString &text) { model->setText(text); });
    }

Q_SIGNALS:
    // The clerk changed the text (after the input filters ran).
    void textEdited(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onEdited(const QString &raw);
    void applyStyle(bool hasError);

    QLineEdit *m_edit;
    QLabel *m_error;
    Validator m_validation;
    TextFieldOptions m_options;
};
