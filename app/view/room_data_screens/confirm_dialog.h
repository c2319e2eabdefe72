#pragma once

#include <QDialog>
#include <QPushButton>
#include <qcoro/qcorotask.h>

// A yes/no question: title, text and the buttons "Yes" and "No" in the primary colour.
// "No", Escape and closing the window reject it; "Yes" is reported through yesPressed, and
// the dialog closes by itself unless the caller keeps it open for work it finishes first.
class ConfirmDialog : public QDialog {
    Q_OBJECT
public:
    ConfirmDialog(const QString &title, const QString &text, QWidget *parent = nullptr, bool closeOnYes = true);

    QPushButton *yesButton() const { return m_yes; }
    QPushButton *noButton() const { return m_no; }
    QString text() const { return m_text; }
    // While busy, the work "Yes" started runs on: "No", Escape and closing the window do nothing.
    void setBusy(bool busy);
    void reject() override;

    // Shows the question and gives true for "Yes", false for "No" or a dismissal.
    static QCoro::Task<bool> ask(QWidget *parent, const QString &title, const QString &text);

Q_SIGNALS:
    void yesPressed();

private:
    QString m_text;
    bool m_busy = false;
    QPushButton *m_yes;
    QPushButton *m_no;
};
