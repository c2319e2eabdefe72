#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

// A check of a field's text: an error text, or nothing when the text is accepted.
using Validator = std::function<std::optional<QString>(const QString &)>;

// A field the enclosing form checks when it is submitted.
class FormField {
public:
    virtual ~FormField() = default;
    // Runs the field's check, shows its message under the field and tells whether it passed.
    virtual bool validate() = 0;
    virtual QString errorText() const = 0;
};

// The fields of one form, checked together when the form is submitted (every field shows its
// own message; the form passes only when all pass).
class FormGroup {
public:
    void add(FormField *field) { m_fields << field; }
    bool validate()
    {
        bool ok = true;
        for (FormField *field : m_fields)
            ok = field->validate() && ok;
        return ok;
    }

private:
    QList<FormField *> m_fields;
};
