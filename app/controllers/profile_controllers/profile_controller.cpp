/*
 * Keeps the call-server profile and its name, address and port as observables. onInit starts
 * loadProfile, which fills them from the stored JSON text and reads the isChecked flag.
 * updateProfile closes the socket, clears isChecked, sets the fields and then stores the profile,
 * its address and its port through saveProfile.
 */
#include "controllers/profile_controllers/profile_controller.h"

#include "runtime/spawn.h"
#include "service/preference_keys.h"
#include "service/preference_store.h"
#include "socket_managers.h"

ProfileController::ProfileController() : socketManager(&SocketManager::instance()) {}

void ProfileController::onInit()
{
    spawn(loadProfile());
}

QCoro::Task<> ProfileController::loadProfile()
{
    auto &preferences = PreferenceStore::instance();
    const auto stored = preferences.getString(PreferenceKeys::profile);
    isChecked = preferences.getBool(PreferenceKeys::isChecked).value_or(false);
    // The current call-server address is kept across starts: removing it here left every row,
    // record and setting written after a start without its call server.
    if (stored) {
        const ProfileModel model = ProfileModel::fromJsonText(*stored);
        // refresh follows the in-place write so that observers of profile learn of the loaded
        // model.
        profile.mutableValue() = model;
        profile.refresh();
        profileName = model.pName;
        s1Ip = model.s1Ip;
        s1Port = model.s1Port;
    }
    update();
    co_return;
}

QCoro::Task<> ProfileController::saveProfile(ProfileModel model)
{
    profile.mutableValue() = model;
    profile.refresh();
    auto &preferences = PreferenceStore::instance();
    // The whole model is kept as JSON text under the profile key, and loadProfile reads it back at
    // the next start.
    preferences.setString(PreferenceKeys::profile, model.toJsonText());
    preferences.remove(PreferenceKeys::ipAddress);
    preferences.setString(PreferenceKeys::ipAddress, model.s1Ip);
    // The network watcher reopens the link from these two preferences.
    preferences.setString(PreferenceKeys::port, model.s1Port);
    co_return;
}

QCoro::Task<> ProfileController::updateProfile(ProfileModel model)
{
    spawn(socketManager->close());
    // setIndex has no await, so it has already cleared isChecked and removed ipAddress before
    // saveProfile below writes the new address.
    spawn(setIndex());
    profileName = model.pName;
    s1Ip = model.s1Ip;
    s1Port = model.s1Port;
    co_await saveProfile(model);
}

QCoro::Task<> ProfileController::setIndex()
{
    isChecked = false;
    auto &preferences = PreferenceStore::instance();
    preferences.setBool(PreferenceKeys::isChecked, false);
    preferences.remove(PreferenceKeys::ipAddress);
    co_return;
}
