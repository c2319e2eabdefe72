/*
 * Builds the modal question dialog used by the settings page and ties its two buttons to a busy
 * flag. The constructor lays out a title, the optional text, a hidden error label and a
 * right-aligned row of buttons. Confirm only emits confirmed, and Close goes through reject. A
 * caller that starts work calls setBusy(true), which disables both buttons and makes reject ignore
 * Escape and window closing. When the work ends, the caller clears busy and then either accepts
 * the dialog or calls showError.
 */
#include "view/settings/settings_dialog.h"

#include "constant/colors.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

SettingsDialog::SettingsDialog(const QString &title, const QString &text, const QString &confirmText, const QString &closeText,
                               QWidget *parent)
    : QDialog(parent), m_text(new QLabel(text, this)), m_error(new QLabel(this)), m_confirm(new QPushButton(confirmText, this)),
      m_close(new QPushButton(closeText, this))
{
    setObjectName(QStringLiteral("settingsDialog"));
    setWindowTitle(title);
    setModal(true);
    setMinimumWidth(420);
    // %1 colours only the text of the confirm button, which the sheet finds by the object name set
    // further down; %2 is a translucent fill shown behind either button on hover.
    setStyleSheet(QStringLiteral("QDialog { background: white; }"
                                 "QPushButton { background: transparent; border: none; font-weight: bold; padding: 8px 16px;"
                                 " font-size: 14px; }"
                                 "QPushButton#confirmButton { color: %1; }"
                                 "QPushButton:hover { background: %2; border-radius: 6px; }")
                      .arg(cssColor(primaryColor), cssColor(QColor(135, 181, 44, 30))));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 12);
    auto *titleLabel = new QLabel(title, this);
    titleLabel->setObjectName(QStringLiteral("dialogTitle"));
    titleLabel->setWordWrap(true);
    QFont tf = titleLabel->font();
    tf.setPixelSize(22);
    titleLabel->setFont(tf);
    layout->addWidget(titleLabel);
    m_text->setWordWrap(true);
    QFont f = m_text->font();
    f.setPixelSize(14);
    m_text->setFont(f);
    // An empty text hides its label instead of leaving a blank label in the layout, although the
    // 16 px spacing above it stays.
    m_text->setVisible(!text.isEmpty());
    layout->addSpacing(16);
    layout->addWidget(m_text);
    m_error->setObjectName(QStringLiteral("dialogError"));
    m_error->setWordWrap(true);
    m_error->setFont(f);
    m_error->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(standardRed)));
    m_error->hide();
    layout->addWidget(m_error);
    layout->addSpacing(20);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_confirm->setObjectName(QStringLiteral("confirmButton"));
    m_close->setObjectName(QStringLiteral("closeButton"));
    // Neither button becomes the default just by taking focus, so Enter is not tied to confirming.
    m_confirm->setAutoDefault(false);
    m_close->setAutoDefault(false);
    buttons->addWidget(m_confirm);
    buttons->addWidget(m_close);
    layout->addLayout(buttons);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    // Confirm never closes the dialog itself, and clicks while busy are dropped, so one busy
    // period runs the work only once.
    connect(m_confirm, &QPushButton::clicked, this, [this] {
        if (!m_busy)
            Q_EMIT confirmed();
    });
}

void SettingsDialog::showError(const QString &message)
{
    m_error->setText(message);
    m_error->show();
}

void SettingsDialog::setBusy(bool busy)
{
    m_busy = busy;
    // Disabling the buttons is the visible half; m_busy is what also stops Escape and the window's
    // close box through reject.
    m_confirm->setEnabled(!busy);
    m_close->setEnabled(!busy);
}

void SettingsDialog::reject()
{
    // QDialog sends Escape and window closing through reject, so while busy the dialog stays open
    // and only accept can end it.
    if (!m_busy)
        QDialog::reject();
}
