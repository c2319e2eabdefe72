/*
 * Implements the input filters and the outlined text field that applies them. Each user edit goes
 * through onEdited: the raw text passes through every formatter in order, is written back with the
 * cursor shifted left by the removed characters, then emitted as textEdited and handed to
 * onChanged. validate runs the Validator on the current text and shows or clears the error label,
 * and applyStyle restyles the border to match; an event filter on the line edit turns mouse
 * releases into the optional tap action.
 */
#include "widgets/custom_text_form_field.h"

#include "constant/colors.h"

#include <QEvent>
#include <QVBoxLayout>

namespace InputFormatters {

// Each character is tested on its own as a one-character string and kept in order; the patterns
// below anchor with ^ and $ so they match exactly that character, e.g. digitsOnly turns "a1b2"
// into "12".
InputFormatter allow(const QRegularExpression &allowedChar)
{
    return [allowedChar](const QString &text) {
        QString out;
        out.reserve(text.size());
        for (const QChar c : text)
            if (allowedChar.match(QString(c)).hasMatch())
                out += c;
        return out;
    };
}

InputFormatter digitsOnly()
{
    return allow(QRegularExpression(QStringLiteral("^[0-9]$")));
}

InputFormatter lettersOnly()
{
    return allow(QRegularExpression(QStringLiteral("^[a-zA-Z]$")));
}

InputFormatter personName()
{
    // Keeps letters, combining marks, the space, the ASCII and typographic apostrophes and the
    // ASCII and Unicode hyphens; "Anne-Marie O'Neil 3" becomes "Anne-Marie O'Neil " with its
    // trailing blank.
    return [](const QString &text) {
        QString out;
        out.reserve(text.size());
        // By code point: letters beyond the first plane come as surrogate pairs.
        for (const char32_t c : text.toUcs4()) {
            const bool kept = QChar::isLetter(c) || QChar::isMark(c) || c == U' ' || c == U'\'' || c == U'\u2019'
                              || c == U'-' || c == U'\u2010';
            if (kept)
                out += QString::fromUcs4(&c, 1);
        }
        return out;
    };
}

// Formatters run in list order, each on the previous one's output; an empty list returns the text
// unchanged.
QString apply(const QList<InputFormatter> &formatters, QString text)
{
    for (const auto &format : formatters)
        text = format(text);
    return text;
}

} // namespace InputFormatters

CustomTextFormField::CustomTextFormField(const QString &label, Validator validation, TextFieldOptions options, QWidget *parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_error(new QLabel(this)), m_validation(std::move(validation)),
      m_options(std::move(options))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_edit);
    layout->addWidget(m_error);

    QFont f = m_edit->font();
    f.setPixelSize(18);
    m_edit->setFont(f);
    m_edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_edit->setPlaceholderText(label);
    m_edit->setReadOnly(m_options.readOnly);
    m_edit->setEchoMode(QLineEdit::Normal);
    if (!m_options.suffixIcon.isNull())
        m_edit->addAction(m_options.suffixIcon, QLineEdit::TrailingPosition);
    // A false isDisabled disables the edit and keeps focus off it; the default true leaves it
    // editable.
    if (!m_options.isDisabled) {
        m_edit->setEnabled(false);
        m_edit->setFocusPolicy(Qt::NoFocus);
    }
    QPalette pal = m_edit->palette();
    pal.setColor(QPalette::Highlight, primaryColor);
    m_edit->setPalette(pal);
    // The filter lets eventFilter see the edit's own mouse releases for the tap action.
    m_edit->installEventFilter(this);

    QFont ef = m_error->font();
    ef.setPixelSize(12);
    m_error->setFont(ef);
    m_error->setStyleSheet(QStringLiteral("color: %1; padding-left: 10px;").arg(cssColor(QColor::fromRgba(0xFFD32F2F))));
    m_error->setWordWrap(true);
    m_error->hide();
    applyStyle(false);

    // textEdited fires only for user edits, so text set through setText or bind skips the
    // formatters and onChanged.
    connect(m_edit, &QLineEdit::textEdited, this, &CustomTextFormField::onEdited);
}

void CustomTextFormField::setText(const QString &text)
{
    // Equal text is skipped so the cursor is not reset when a bound model echoes back the text
    // just typed.
    if (text != m_edit->text())
        m_edit->setText(text);
}

void CustomTextFormField::onEdited(const QString &raw)
{
    const QString filtered = InputFormatters::apply(m_options.inputFormatters, raw);
    if (filtered != raw) {
        // Example with digitsOnly: typing "x" after "12" gives raw "12x" with cursor 3, filtered
        // "12", so the cursor becomes 3 - 1 = 2.
        const int cursor = m_edit->cursorPosition() - int(raw.size() - filtered.size());
        m_edit->setText(filtered);
        m_edit->setCursorPosition(qBound(0, cursor, int(filtered.size())));
    }
    // Emitted with the filtered text even when filtering removed everything just typed.
    Q_EMIT textEdited(filtered);
    if (m_options.onChanged)
        m_options.onChanged(filtered);
}

bool CustomTextFormField::validate()
{
    // Without a validator every text passes.
    const std::optional<QString> message = m_validation ? m_validation(m_edit->text()) : std::nullopt;
    if (message) {
        showError(*message);
        return false;
    }
    m_error->hide();
    m_error->clear();
    applyStyle(false);
    return true;
}

void CustomTextFormField::showError(const QString &message)
{
    m_error->setText(message);
    m_error->show();
    applyStyle(true);
}

void CustomTextFormField::applyStyle(bool hasError)
{
    // A field whose edit was disabled gets a borderless grey look and never shows the error
    // colour.
    if (!m_options.isDisabled) {
        m_edit->setStyleSheet(QStringLiteral("QLineEdit { border: none; padding: 15px 10px; background: transparent; color: %1; }")
                                  .arg(cssColor(standardGrey)));
        return;
    }
    // With an error the red border also holds on focus and hover; otherwise those states switch to
    // primaryColor.
    const QString border = hasError ? cssColor(QColor::fromRgba(0xFFD32F2F)) : cssColor(blackColor);
    m_edit->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid %1; border-radius: 10px; padding: 15px 10px;"
                                         " background: %2; color: %3; }"
                                         "QLineEdit:focus, QLineEdit:hover { border: 1px solid %4; }")
                              .arg(border, cssColor(whiteColor), cssColor(blackColor), hasError ? border : cssColor(primaryColor)));
}

bool CustomTextFormField::eventFilter(QObject *watched, QEvent *event)
{
    // Taps count only while the edit is enabled; returning the base result lets the release still
    // reach the line edit.
    if (watched == m_edit && event->type() == QEvent::MouseButtonRelease && m_options.onTap && m_edit->isEnabled())
        m_options.onTap();
    return QWidget::eventFilter(watched, event);
}
