#pragma once

#include "view/navigation/screen.h"

#include <QPointer>
#include <QUrl>
#include <qcoro/qcorotask.h>

class ConnectivityController;
class CustomItemCard;
class SettingsDialog;

// The third page of the home rail: the entries that lead to the other settings screens, the
// reset of the current call server's data, the full re-send to the call server, About and the
// program's version.
class SettingsScreen : public Screen {
    Q_OBJECT
public:
    explicit SettingsScreen(QWidget *parent = nullptr);

    // The product version as shown: one trailing ".0" cut ("1.2.0" -> "1.2", "2.0" -> "2").
    static QString displayVersion(const QString &productVersion);
    // The maker's documentation page: CORVANE_DOCS_URL, or the built-in address.
    static QUrl documentationUrl();

    QString version() const { return m_version; }
    // The status banner shown, "" for none.
    QString bannerMessage() const;
    // The rows' titles in order, headers included (as shown, translated).
    QStringList rowTitles() const;
    // The row whose title key is `key` ("Reset Settings", "About", ...), or nullptr.
    CustomItemCard *row(const QString &key) const;

    void getDisplayVersion();
    // "Reset Settings": the question; "Yes" deletes and closes it, or shows why it could not.
    SettingsDialog *showDeleteConfirmationDialog();
    // "Overwrite Orvel Database": the first question; "Continue" opens the second.
    SettingsDialog *showDeleteConfirmationDialogGRS();
    // The second question; "Yes" queues the records. Closing it closes `first` too.
    SettingsDialog *showConfirmationDialogGRSSure(SettingsDialog *first);
    // Opens the documentation page through the host's URL opener.
    QCoro::Task<> openAbout();

Q_SIGNALS:
    void dialogShown(SettingsDialog *dialog);
    // The reset ended: closed after deleting, or left open with its error.
    void resetFinished(bool done);
    // Every record of the re-send is queued (or the sequence stopped at a failure).
    void resendFinished();

protected:
    void build(QVBoxLayout *layout) override;

private:
    void openRoute(const QString &route);
    QCoro::Task<> resetAll(QPointer<SettingsDialog> dialog);
    QCoro::Task<> resendAll();
    SettingsDialog *showDialog(SettingsDialog *dialog);

    ConnectivityController *m_connectivity;
    QString m_version;
    QList<QPair<QString, QPointer<CustomItemCard>>> m_rows;
};
