#pragma once

#include "widgets/custom_rich_app_text.h"
#include "widgets/custom_text_form_field.h"

struct FieldsRowOptions {
    bool isTwoFields = true;
    bool isMandatoryFirst = true;
    bool isMandatorySecond = true;
    QString lastText;
    Validator validation2;
    QIcon suffixIcon1;
    QIcon suffixIcon2;
    QList<InputFormatter> inputFormatters1;
    QList<InputFormatter> inputFormatters2;
    std::function<void(const QString &)> onChanged1;
    std::function<void(const QString &)> onChanged2;
    // Tap action of the single field of a one-field row.
    std::function<void()> onTap = [] {};
};

// One labelled field, or two side by side (each half of the width, 20 apart, aligned at the
// top). Each field is its label, a 5 px gap and an unlabelled CustomTextFormField.
class CustomFieldsRow : public QWidget {
    Q_OBJECT
public:
    CustomFieldsRow(const QString &firstText, Validator validation1, FieldsRowOptions options = {}, QWidget *parent = nullptr);

    CustomTextFormField *firstField() const { return m_first; }
    // nullptr in a one-field row.
    CustomTextFormField *secondField() const { return m_second; }
    CustomRichAppText *firstLabel() const { return m_firstLabel; }
    CustomRichAppText *secondLabel() const { return m_secondLabel; }

    // Adds the row's fields to a form.
    void addTo(FormGroup &form);

private:
    CustomTextFormField *m_first = nullptr;
    CustomTextFormField *m_second = nullptr;
    CustomRichAppText *m_firstLabel = nullptr;
    CustomRichAppText *m_secondLabel = nullptr;
};
