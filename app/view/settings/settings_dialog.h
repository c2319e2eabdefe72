#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

// A question of the settings page: a title, an optional text, the confirming button in the
// primary colour and a second one that closes the dialog. Confirming only reports; the caller
// closes the dialog when its work is done, or shows why it could not be done.
class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    SettingsDialog(const QString &title, const QString &text, const QString &confirmText, const QString &closeText,
                   QWidget *parent = nullptr);

    QPushButton *confirmButton() const { return m_confirm; }
    QPushButton *closeButton() const { return m_close; }
    QString text() const { return m_text->text(); }
    // "" while no error is shown.
    QString errorText() const { return m_error->isHidden() ? QString() : m_error->text(); }
    void showError(const QString &message);

    // While busy the confirmed work runs on: neither button, Escape nor closing the window acts.
    void setBusy(bool busy);
    bool isBusy() const { return m_busy; }
    void reject() override;

Q_SIGNALS:
    void confirmed();

private:
    QLabel *m_text;
    QLabel *m_error;
    QPushButton *m_confirm;
    QPushButton *m_close;
    bool m_busy = false;
};
