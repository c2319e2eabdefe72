#pragma once

#include "runtime/observable.h"
#include "view/check_in_screens/guest_details_form.h"
#include "view/navigation/screen.h"

#include <QDateTime>
#include <QLabel>
#include <QPointer>
#include <qcoro/qcorotask.h>

class TextFieldModel;

// What the check-in form and the stay's edit form share: the room number of the route, the
// form's state for this opening, the mandatory list of the current call server (read once at
// set-up, the form built again when it arrives), the check-out date picker and closing.
class GuestFormScreen : public Screen {
    Q_OBJECT
public:
    explicit GuestFormScreen(QWidget *parent = nullptr);

    QString roomNumber() const { return m_roomNumber; }
    GuestDetailsForm *form() const { return m_form; }
    // The text shown in place of the form, "" while the form shows.
    QString shownNotice() const;
    const GuestFormState &formState() const { return m_state; }

Q_SIGNALS:
    // The mandatory list of the current call server has arrived and the form shows it.
    void mandatoryListLoaded(const QStringList &list);

protected:
    void build(QVBoxLayout *layout) final;
    // Runs once, before the first build (the route arguments are set by then).
    virtual void setUp() {}
    // The fields and actions of the form; the save and cancel buttons call save() and cancel().
    virtual GuestFormFields boundFields() const = 0;
    virtual void addOptions(GuestFormOptions &options) = 0;
    virtual QCoro::Task<> save() = 0;
    virtual void cancel() = 0;
    // A text shown in place of the form when it has nothing to edit; "" shows the form.
    virtual QString unavailableText() const { return {}; }

    // The check-out date picker (today up to 1 January 2101): `selected` becomes the picked
    // day, or the "nothing picked" marker when the clerk cancels or picks the day it holds;
    // every picked day fills `field`, a cancelled picker leaves it. True when the field was filled.
    QCoro::Task<bool> pickCheckOutDate(Observable<QDateTime> *selected, TextFieldModel *field);
    void close();

    GuestFormState m_state;

private:
    QCoro::Task<> _loadSelectedFields();

    bool m_setUp = false;
    QString m_roomNumber;
    QPointer<GuestDetailsForm> m_form;
    QPointer<QLabel> m_notice;
};
