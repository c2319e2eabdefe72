#pragma once

#include <QString>

// Where the program keeps its per-user files. Everything is resolved against the per-user data
// folder, never the working directory, so a start from a shortcut or another folder finds the
// same preferences and database.
namespace AppPaths {

// $CORVANE_DATA_DIR when set (tests, portable installs), else the XDG data folder.
QString userDataFolder();
// userDataFolder()/<company>/<product>: the program's own folder.
QString appDataFolder();
// Company and product names naming appDataFolder(); the company is the application's
// organization name when the host set one.
QString companyName();
QString productName();

} // namespace AppPaths
