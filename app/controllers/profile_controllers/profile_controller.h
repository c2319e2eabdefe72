#pragma once

#include "model/profile_model.h"
#include "controllers/observable_controller.h"
#include "runtime/observable.h"

#include <qcoro/qcorotask.h>

class SocketManager;

// The call-server profile: loaded at start, saved from the profile screen. Saving also writes
// the current call-server address ("ipAddress") and port ("port") the rest of the desk uses.
class ProfileController : public ObservableController {
    Q_OBJECT
public:
    ProfileController();

    Observable<ProfileModel> profile;
    SocketManager *socketManager;
    Observable<QString> profileName;
    Observable<QString> s1Ip;
    Observable<QString> s1Port;
    Observable<bool> isChecked{false};

    void onInit() override;
    QCoro::Task<> loadProfile();
    QCoro::Task<> saveProfile(ProfileModel model);
    QCoro::Task<> updateProfile(ProfileModel model);
    QCoro::Task<> setIndex();
};
