/*
 * Builds a modal yes/no dialog with a title, wrapped text and two flat buttons, and wraps it in a
 * coroutine for callers that only need the answer. "Yes" emits yesPressed before any closing. A
 * caller that passed closeOnYes false can start its work and call setBusy(true) to lock both
 * buttons and every way of rejecting. It then closes the dialog itself.
 */
#include "view/room_data_screens/confirm_dialog.h"

#include "constant/colors.h"
#include "view/dialog_outcome.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

ConfirmDialog::ConfirmDialog(const QString &title, const QString &text, QWidget *parent, bool closeOnYes)
    : QDialog(parent), m_text(text)
{
    setObjectName(QStringLiteral("confirmDialog"));
    setWindowTitle(title);
    setModal(true);
    setMinimumWidth(360);
    setStyleSheet(QStringLiteral("QDialog { background: white; border-radius: 12px; }"
                                 "QPushButton { color: %1; background: transparent; border: none; font-weight: bold;"
                                 " padding: 8px 16px; font-size: 14px; }"
                                 "QPushButton:hover { background: %2; border-radius: 6px; }")
                      .arg(cssColor(primaryColor), cssColor(QColor(135, 181, 44, 30))));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 12);
    auto *titleLabel = new QLabel(title, this);
    titleLabel->setObjectName(QStringLiteral("dialogTitle"));
    QFont tf = titleLabel->font();
    tf.setPixelSize(22);
    titleLabel->setFont(tf);
    layout->addWidget(titleLabel);
    layout->addSpacing(16);
    auto *textLabel = new QLabel(text, this);
    textLabel->setWordWrap(true);
    QFont f = textLabel->font();
    f.setPixelSize(14);
    textLabel->setFont(f);
    layout->addWidget(textLabel);
    layout->addSpacing(20);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_yes = new QPushButton(QStringLiteral("Yes"), this);
    m_no = new QPushButton(QStringLiteral("No"), this);
    m_yes->setObjectName(QStringLiteral("yesButton"));
    m_no->setObjectName(QStringLiteral("noButton"));
    m_yes->setAutoDefault(false);
    m_no->setAutoDefault(false);
    buttons->addWidget(m_yes);
    buttons->addWidget(m_no);
    layout->addLayout(buttons);
    connect(m_no, &QPushButton::clicked, this, &QDialog::reject);
    // The signal comes first, so listeners run before accept(). With closeOnYes false the dialog
    // stays open and only the caller can close it.
    connect(m_yes, &QPushButton::clicked, this, [this, closeOnYes] {
        Q_EMIT yesPressed();
        if (closeOnYes)
            accept();
    });
}

void ConfirmDialog::setBusy(bool busy)
{
    m_busy = busy;
    m_yes->setEnabled(!busy);
    m_no->setEnabled(!busy);
}

void ConfirmDialog::reject()
{
    // Escape and the window's close button both end in reject(), so this one check blocks every
    // dismissal while busy. accept() is not guarded.
    if (!m_busy)
        QDialog::reject();
}

QCoro::Task<bool> ConfirmDialog::ask(QWidget *parent, const QString &title, const QString &text)
{
    // Only QDialog::Accepted counts as yes; any other outcome, Escape included, gives false.
    co_return co_await dialogOutcome(new ConfirmDialog(title, text, parent)) == QDialog::Accepted;
}
