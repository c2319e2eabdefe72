#pragma once

#include "model/profile_model.h"
#include "view/navigation/screen.h"
#include "widgets/form_field.h"

#include <QPointer>
#include <qcoro/qcorotask.h>

class ConnectivityController;
class ProfileController;
class ProfileDetailCell;
class SocketManager;

// The profile screen: the profile name, the call server's address and its port. "Save" checks
// the three fields, stores the profile and closes the screen, then points the link at the stored
// profile's address, restarts it and reports the result 3 s after the restart.
class AddProfileScreen : public Screen {
    Q_OBJECT
public:
    explicit AddProfileScreen(QWidget *parent = nullptr);

    ProfileDetailCell *cell(int index) const;
    void _saveProfile();
    void cancel();

    // Steps after the form: set the address, restart the link, report the result. Runs on after
    // the screen has closed.
    static QCoro::Task<> reconnect(ConnectivityController *connectivity, ProfileController *profiles, SocketManager *socket);

protected:
    void build(QVBoxLayout *layout) override;
    // Stores the profile only when its host gives an IPv4 address; otherwise says so under
    // the address field and stores nothing.
    QCoro::Task<> _saveUsableProfile(ProfileModel model);
    void mousePressEvent(QMouseEvent *event) override;

private:
    ConnectivityController *m_connectivity;
    ProfileController *m_profiles;
    SocketManager *m_socket;
    // The form's texts (the screen's own, not registered); they survive a rebuild.
    ProfileModel m_texts;
    bool m_textsLoaded = false;
    QList<QPointer<ProfileDetailCell>> m_cells;
    FormGroup m_form;
};
