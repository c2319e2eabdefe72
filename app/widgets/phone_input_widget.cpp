/*
 * Implements a phone field whose state lives in one PhoneNumberValue. The number edit is filtered
 * on every keystroke, stored in the value, reported through onChanged and validated at once. The
 * country button opens a CountryPicker whose choice updates the ISO code, the flag icon and the
 * reported value. A named frame widget draws the border that applyStyle switches between black and
 * red, while validate shows the validator's message on the error line under it.
 */
#include "widgets/phone_input_widget.h"

#include "constant/colors.h"
#include "designsystem/assets.h"
#include "widgets/country_picker.h"
#include "widgets/phone_numbers.h"

#include <QHBoxLayout>
#include <QRegularExpression>
#include <QVBoxLayout>

QString PhoneNumberValue::dialCode() const
{
    // The dialling code is looked up from the ISO code on each call rather than stored.
    return PhoneNumbers::dialCodeFor(isoCode);
}

QString PhoneInputWidget::filterNumber(const QString &text)
{
    // Digits (ASCII, full-width, Arabic-Indic, Extended Arabic-Indic), plus signs (also
    // full-width), blanks, parentheses, square brackets, hyphens, dots and slashes.
    static const QRegularExpression allowed(
        QStringLiteral("[0-9\\x{FF10}-\\x{FF19}\\x{0660}-\\x{0669}\\x{06F0}-\\x{06F9}+\\x{FF0B} ()\\[\\]\\-./\\\\]"));
    // A single-character string matches the unanchored class only when that character is in the
    // set, so "+1 (555) abc" becomes "+1 (555) ".
    QString out;
    for (const QChar c : text)
        if (allowed.match(QString(c)).hasMatch())
            out += c;
    return out;
}

PhoneInputWidget::PhoneInputWidget(PhoneNumberValue initialValue, std::function<void(const PhoneNumberValue &)> onChanged,
                                   ValueValidator validator, QWidget *parent)
    : QWidget(parent), m_value(std::move(initialValue)), m_onChanged(std::move(onChanged)), m_validator(std::move(validator)),
      m_frame(new QWidget), m_country(new QToolButton), m_edit(new QLineEdit), m_error(new QLabel)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_frame);
    layout->addWidget(m_error);

    m_frame->setObjectName(QStringLiteral("phoneFrame"));
    m_frame->setAttribute(Qt::WA_StyledBackground);
    auto *row = new QHBoxLayout(m_frame);
    // The frame's 1 px border sits outside the number, as a text field's does: the two stand
    // equally high, and so do their error lines.
    row->setContentsMargins(10, 1, 1, 1);
    row->setSpacing(4);
    row->addWidget(m_country);
    row->addWidget(m_edit, 1);

    m_country->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_country->setIconSize(QSize(16, 16));
    m_country->setText(QStringLiteral("\u25BE"));
    m_country->setAutoRaise(true);
    m_country->setCursor(Qt::PointingHandCursor);
    connect(m_country, &QToolButton::clicked, this, &PhoneInputWidget::openCountryList);

    QFont f = m_edit->font();
    f.setPixelSize(18);
    m_edit->setFont(f);
    m_edit->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    m_edit->setText(filterNumber(m_value.number));
    m_edit->setStyleSheet(QStringLiteral("QLineEdit { border: none; padding: 15px 10px 15px 0; background: transparent; }"));
    connect(m_edit, &QLineEdit::textEdited, this, &PhoneInputWidget::onEdited);

    QFont ef = m_error->font();
    ef.setPixelSize(12);
    m_error->setFont(ef);
    m_error->setStyleSheet(QStringLiteral("color: #D32F2F; padding-left: 10px;"));
    m_error->hide();
    // The error line stays hidden and the border black until the first edit or an explicit
    // validate.
    refreshCountry();
    applyStyle(false);
}

void PhoneInputWidget::setValue(const PhoneNumberValue &value)
{
    m_value = value;
    m_edit->setText(filterNumber(value.number));
    // m_value keeps the filtered number so value() matches what the edit shows; setValue neither
    // reports nor validates.
    m_value.number = m_edit->text();
    refreshCountry();
}

void PhoneInputWidget::refreshCountry()
{
    m_country->setIcon(QIcon(Assets::roundFlag(m_value.isoCode, 16, devicePixelRatioF())));
    // The tooltip carries the ISO code, since the button's text holds only the arrow.
    m_country->setToolTip(m_value.isoCode);
}

void PhoneInputWidget::onEdited(const QString &raw)
{
    const QString filtered = filterNumber(raw);
    if (filtered != raw) {
        // Same cursor arithmetic as the text field: typing "a" after "12" gives cursor 3 - 1 = 2
        // in "12".
        const int cursor = m_edit->cursorPosition() - int(raw.size() - filtered.size());
        m_edit->setText(filtered);
        m_edit->setCursorPosition(qBound(0, cursor, int(filtered.size())));
    }
    m_value.number = filtered;
    // Reporting comes before validation, so onChanged sees every value even when it fails the
    // check, and the error line updates on each keystroke.
    report();
    validate();
}

void PhoneInputWidget::report()
{
    if (m_onChanged)
        m_onChanged(m_value);
}

void PhoneInputWidget::openCountryList()
{
    QWidget *host = window();
    // The callback holds only a guarded pointer, so a choice made after this widget is destroyed
    // does nothing.
    new CountryPicker(host, [self = QPointer<PhoneInputWidget>(this)](const QString &iso) {
        if (self)
            self->selectCountry(iso);
    });
}

void PhoneInputWidget::selectCountry(const QString &isoCode)
{
    // Upper-casing makes "de" and "DE" the same value. A country change is reported but not
    // validated, so an error from the previous country stays until the next edit or submit.
    m_value.isoCode = isoCode.toUpper();
    refreshCountry();
    report();
    m_edit->setFocus();
}

bool PhoneInputWidget::validate()
{
    const std::optional<QString> message = m_validator ? m_validator(m_value) : std::nullopt;
    if (message) {
        m_error->setText(*message);
        m_error->show();
        applyStyle(true);
        return false;
    }
    m_error->hide();
    applyStyle(false);
    return true;
}

// Only the frame's border changes; the number edit itself is drawn without a border.
void PhoneInputWidget::applyStyle(bool hasError)
{
    const QString border = hasError ? QStringLiteral("#D32F2F") : cssColor(blackColor);
    m_frame->setStyleSheet(QStringLiteral("QWidget#phoneFrame { border: 1px solid %1; border-radius: 10px; background: white; }").arg(border));
}
