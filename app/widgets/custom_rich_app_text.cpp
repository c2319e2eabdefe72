/*
 * Shows a field label as rich text, rebuilding its HTML from the stored plain text on construction
 * and on every setLabel call.
 */
#include "widgets/custom_rich_app_text.h"

#include "constant/colors.h"

CustomRichAppText::CustomRichAppText(const QString &text, double fontSize, int fontWeight, bool isMandatory, QWidget *parent)
    : QLabel(parent), m_text(text), m_mandatory(isMandatory)
{
    QFont f = font();
    f.setPixelSize(qRound(fontSize));
    f.setWeight(QFont::Weight(fontWeight));
    setFont(f);
    setTextFormat(Qt::RichText);
    render();
}

void CustomRichAppText::setLabel(const QString &text)
{
    m_text = text;
    render();
}

void CustomRichAppText::render()
{
    // Escaping makes characters such as < or & show literally under Qt::RichText; the mandatory
    // star is appended as a second, separately coloured span.
    QString html = QStringLiteral("<span style=\"color:%1\">%2</span>").arg(cssColor(blackColor), m_text.toHtmlEscaped());
    if (m_mandatory)
        html += QStringLiteral("<span style=\"color:%1\">&nbsp;*</span>").arg(cssColor(cancelColor));
    setText(html);
}
