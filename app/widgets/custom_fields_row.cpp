/*
 * Lays out one or two label-over-field columns side by side in a margin-free horizontal row, each
 * column given stretch 1 and aligned to the top so both halves share the width equally. The
 * options decide whether the second column exists and which label, validator, icon, formatters and
 * callbacks each field receives. addTo later hands the built fields to a FormGroup so they are
 * checked together when the form is submitted.
 */
#include "widgets/custom_fields_row.h"

#include "constant/gaps.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The trailing stretch keeps label and field at the top of the column when the neighbouring column
// is taller, for instance while it shows an error line.
QWidget *labelledColumn(CustomRichAppText *label, CustomTextFormField *field)
{
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(label);
    addGap(layout, gapH3);
    layout->addWidget(field);
    layout->addStretch();
    return column;
}

} // namespace

CustomFieldsRow::CustomFieldsRow(const QString &firstText, Validator validation1, FieldsRowOptions options, QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    m_firstLabel = new CustomRichAppText(firstText, 12, 500, options.isMandatoryFirst);
    TextFieldOptions first;
    first.suffixIcon = options.suffixIcon1;
    first.inputFormatters = options.inputFormatters1;
    // A two-field row forwards changes of the first field to onChanged1; a one-field row wires the
    // tap action instead, so onChanged1 is not used there.
    if (options.isTwoFields) {
        first.onChanged = options.onChanged1;
    } else {
        first.readOnly = false;
        first.onTap = options.onTap;
    }
    m_first = new CustomTextFormField(QString(), std::move(validation1), first);
    row->addWidget(labelledColumn(m_firstLabel, m_first), 1, Qt::AlignTop);

    if (options.isTwoFields) {
        addGap(row, gapW2);
        m_secondLabel = new CustomRichAppText(options.lastText, 12, 500, options.isMandatorySecond);
        TextFieldOptions second;
        second.suffixIcon = options.suffixIcon2;
        second.inputFormatters = options.inputFormatters2;
        second.onChanged = options.onChanged2;
        m_second = new CustomTextFormField(QString(), options.validation2, second);
        row->addWidget(labelledColumn(m_secondLabel, m_second), 1, Qt::AlignTop);
    }
}

// m_second stays nullptr in a one-field row, so only the first field is added then.
void CustomFieldsRow::addTo(FormGroup &form)
{
    form.add(m_first);
    if (m_second)
        form.add(m_second);
}
