<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>AppTranslation</name>
    <message>
        <source>languages</source>
        <translation>nyelvek</translation>
    </message>
    <message>
        <source>languagesList</source>
        <translation>nyelvek listája</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Check In</source>
        <translation>Bejelentkezés</translation>
    </message>
    <message>
        <source>Check Out</source>
        <translation>Kijelentkezés</translation>
    </message>
    <message>
        <source>Wake Up</source>
        <translation>Ébresztés</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Szoba</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Guest Name</source>
        <translation>Vendég neve</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Tiszta</translation>
    </message>
    <message>
        <source>Not Clean</source>
        <translation>Nem tiszta</translation>
    </message>
    <message>
        <source>Edit Details</source>
        <translation>Adatok szerkesztése</translation>
    </message>
    <message>
        <source>Vacant</source>
        <translation>Szabad</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Utónév</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Vezetéknév</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Dial Plan</source>
        <translation>Tárcsázási terv</translation>
    </message>
    <message>
        <source>Emergency</source>
        <translation>Vészhívás</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Helyi</translation>
    </message>
    <message>
        <source>National</source>
        <translation>Belföldi</translation>
    </message>
    <message>
        <source>International</source>
        <translation>Nemzetközi</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Megtekintés</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>Check-in Time</source>
        <translation>Bejelentkezés ideje</translation>
    </message>
    <message>
        <source>Check-out Time</source>
        <translation>Kijelentkezés ideje</translation>
    </message>
    <message>
        <source>Check-in Date</source>
        <translation>Bejelentkezés dátuma</translation>
    </message>
    <message>
        <source>Check-out Date</source>
        <translation>Kijelentkezés dátuma</translation>
    </message>
    <message>
        <source>Number of Guests</source>
        <translation>Vendégek száma</translation>
    </message>
    <message>
        <source>Number of Rooms</source>
        <translation>Szobák száma</translation>
    </message>
    <message>
        <source>Room Status</source>
        <translation>Szobák állapota</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Fiók</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Értesítések</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Sötét mód</translation>
    </message>
    <message>
        <source>english</source>
        <translation>angol</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>on</source>
        <translation>be</translation>
    </message>
    <message>
        <source>off</source>
        <translation>ki</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Súgó és támogatás</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Mandatory Fields</source>
        <translation>Kötelező mezők</translation>
    </message>
    <message>
        <source>Room Number</source>
        <translation>Szobaszám</translation>
    </message>
    <message>
        <source>Wake Up Calls</source>
        <translation>Ébresztőhívások</translation>
    </message>
    <message>
        <source>Wake Up List</source>
        <translation>Ébresztési lista</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Cél</translation>
    </message>
    <message>
        <source>Room Range</source>
        <translation>Szobatartomány</translation>
    </message>
    <message>
        <source>Room Number cannot be empty</source>
        <translation>A szobaszám nem lehet üres</translation>
    </message>
    <message>
        <source>Extension Range</source>
        <translation>Mellékállomás-tartomány</translation>
    </message>
    <message>
        <source>IP Configuration</source>
        <translation>IP-beállítások</translation>
    </message>
    <message>
        <source>App Configuration</source>
        <translation>Alkalmazásbeállítások</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Portszám</translation>
    </message>
    <message>
        <source>active</source>
        <translation>aktív</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>Új profil</translation>
    </message>
    <message>
        <source>profileTitle</source>
        <translation>profil címe</translation>
    </message>
    <message>
        <source>noActiveProfile</source>
        <translation>nincs aktív profil</translation>
    </message>
    <message>
        <source>profileSettings</source>
        <translation>profil beállítások</translation>
    </message>
    <message>
        <source>cantDeleteProfile</source>
        <translation>nem lehet törölni a profilt</translation>
    </message>
    <message>
        <source>activeProfile</source>
        <translation>aktív profil</translation>
    </message>
    <message>
        <source>editProfile</source>
        <translation>profil szerkesztése</translation>
    </message>
    <message>
        <source>Add Profile</source>
        <translation>Profil hozzáadása</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Profil szerkesztése</translation>
    </message>
    <message>
        <source>profileName</source>
        <translation>profil neve</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilkezelő</translation>
    </message>
    <message>
        <source>noProfilesSelected</source>
        <translation>nincs kiválasztott profil</translation>
    </message>
    <message>
        <source>deleteSelectedProfiles</source>
        <translation>kiválasztott profilok törlése</translation>
    </message>
    <message>
        <source>emptyProfileList</source>
        <translation>üres profil lista</translation>
    </message>
    <message>
        <source>attention</source>
        <translation>figyelem</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Törlés megerősítése</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktiválás</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>Connection Established</source>
        <translation>Kapcsolat létrejött</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>A kapcsolódás sikertelen</translation>
    </message>
    <message>
        <source>serverTitle1</source>
        <translation>szerver cím 1</translation>
    </message>
    <message>
        <source>serverTitle2</source>
        <translation>szerver cím 2</translation>
    </message>
    <message>
        <source>primaryPort</source>
        <translation>elsődleges port</translation>
    </message>
    <message>
        <source>primary Ip Address</source>
        <translation>elsődleges IP cím</translation>
    </message>
    <message>
        <source>Secondary Port</source>
        <translation>Másodlagos port</translation>
    </message>
    <message>
        <source>Save Invalid Profile</source>
        <translation>Érvénytelen profil mentése</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>Default Profile</source>
        <translation>Alapértelmezett profil</translation>
    </message>
    <message>
        <source>port</source>
        <translation>port</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Valid IP</source>
        <translation>Érvényes IP</translation>
    </message>
    <message>
        <source>Invalid IP</source>
        <translation>Érvénytelen IP</translation>
    </message>
    <message>
        <source>Valid Port</source>
        <translation>Érvényes port</translation>
    </message>
    <message>
        <source>Validate Connection</source>
        <translation>Kapcsolat ellenőrzése</translation>
    </message>
    <message>
        <source>Primary IP Domain</source>
        <translation>Elsődleges IP-tartomány</translation>
    </message>
    <message>
        <source>Secondary IP Domain</source>
        <translation>Másodlagos IP-tartomány</translation>
    </message>
    <message>
        <source>Guest Personal Details</source>
        <translation>A vendég személyes adatai</translation>
    </message>
    <message>
        <source>Hotel Details</source>
        <translation>Szálloda adatai</translation>
    </message>
    <message>
        <source>Payment Details</source>
        <translation>Fizetési adatok</translation>
    </message>
    <message>
        <source>Room Details</source>
        <translation>Szoba adatai</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Print Invoice</source>
        <translation>Számla nyomtatása</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzió</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Kijelentkezés</translation>
    </message>
    <message>
        <source>Display Name Order</source>
        <translation>Megjelenített név sorrendje</translation>
    </message>
    <message>
        <source>Please Enter Profile Name</source>
        <translation>Adja meg a profil nevét</translation>
    </message>
    <message>
        <source>Please Enter IP Address</source>
        <translation>Adja meg az IP-címet</translation>
    </message>
    <message>
        <source>Please Enter Correct IP</source>
        <translation>Adjon meg helyes IP-t</translation>
    </message>
    <message>
        <source>Please Enter Correct IP URL</source>
        <translation>Adjon meg helyes IP URL-t</translation>
    </message>
    <message>
        <source>Login Failed</source>
        <translation>Sikertelen bejelentkezés</translation>
    </message>
    <message>
        <source>Invalid Email or Password</source>
        <translation>Érvénytelen e-mail vagy jelszó</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>Az e-mail nem lehet üres</translation>
    </message>
    <message>
        <source>Invalid Email</source>
        <translation>Érvénytelen e-mail</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>A jelszó nem lehet üres</translation>
    </message>
    <message>
        <source>Password must be at least 6 characters</source>
        <translation>A jelszónak legalább 6 karakterből kell állnia</translation>
    </message>
    <message>
        <source>Password must contain at least one uppercase letter</source>
        <translation>A jelszónak legalább egy nagybetűt kell tartalmaznia</translation>
    </message>
    <message>
        <source>Password must contain at least one number</source>
        <translation>A jelszónak legalább egy számjegyet kell tartalmaznia</translation>
    </message>
    <message>
        <source>Password must contain at least one special character</source>
        <translation>A jelszónak legalább egy speciális karaktert kell tartalmaznia</translation>
    </message>
    <message>
        <source>Username cannot be empty</source>
        <translation>A felhasználónév nem lehet üres</translation>
    </message>
    <message>
        <source>Role cannot be empty</source>
        <translation>A szerepkör nem lehet üres</translation>
    </message>
    <message>
        <source>Invalid Phone Number</source>
        <translation>Érvénytelen telefonszám</translation>
    </message>
    <message>
        <source>Date cannot be empty</source>
        <translation>A dátum nem lehet üres</translation>
    </message>
    <message>
        <source>Check-in Time cannot be empty</source>
        <translation>A bejelentkezés ideje nem lehet üres</translation>
    </message>
    <message>
        <source>Checkout date cannot be before check-in date</source>
        <translation>A kijelentkezés dátuma nem lehet korábbi a bejelentkezés dátumánál</translation>
    </message>
    <message>
        <source>Number of guests cannot be empty</source>
        <translation>A vendégek száma nem lehet üres</translation>
    </message>
    <message>
        <source>Number of rooms cannot be empty</source>
        <translation>A szobák száma nem lehet üres</translation>
    </message>
    <message>
        <source>Check In Time cannot be empty</source>
        <translation>A bejelentkezés ideje nem lehet üres</translation>
    </message>
    <message>
        <source>Check-Out Time cannot be empty</source>
        <translation>A kijelentkezés ideje nem lehet üres</translation>
    </message>
    <message>
        <source>Time cannot be empty</source>
        <translation>Az idő nem lehet üres</translation>
    </message>
    <message>
        <source>Hotel Name cannot be empty</source>
        <translation>A szálloda neve nem lehet üres</translation>
    </message>
    <message>
        <source>Hotel Address cannot be empty</source>
        <translation>A szálloda címe nem lehet üres</translation>
    </message>
    <message>
        <source>Hotel Email cannot be empty</source>
        <translation>A szálloda e-mail-címe nem lehet üres</translation>
    </message>
    <message>
        <source>Hotel Phone cannot be empty</source>
        <translation>A szálloda telefonszáma nem lehet üres</translation>
    </message>
    <message>
        <source>Guest Email cannot be empty</source>
        <translation>A vendég e-mail-címe nem lehet üres</translation>
    </message>
    <message>
        <source>Guest Phone cannot be empty</source>
        <translation>A vendég telefonszáma nem lehet üres</translation>
    </message>
    <message>
        <source>Guest Address cannot be empty</source>
        <translation>A vendég címe nem lehet üres</translation>
    </message>
    <message>
        <source>Number of Guests cannot be empty</source>
        <translation>A vendégek száma nem lehet üres</translation>
    </message>
    <message>
        <source>Number of Breakfasts cannot be empty</source>
        <translation>A reggelik száma nem lehet üres</translation>
    </message>
    <message>
        <source>Number of Dinners cannot be empty</source>
        <translation>A vacsorák száma nem lehet üres</translation>
    </message>
    <message>
        <source>Number of Rooms cannot be empty</source>
        <translation>A szobák száma nem lehet üres</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Bejelentkezés</translation>
    </message>
    <message>
        <source>Dont have an account?</source>
        <translation>Nincs még fiókja?</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Regisztráció</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Adja meg az e-mail-címét</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Adja meg a jelszavát</translation>
    </message>
    <message>
        <source>Pease Select An Image</source>
        <translation>Kérjük, válasszon egy képet</translation>
    </message>
    <message>
        <source>Signup Successfully</source>
        <translation>Sikeres regisztráció</translation>
    </message>
    <message>
        <source>Your User has been created successfully</source>
        <translation>A felhasználó sikeresen létrejött</translation>
    </message>
    <message>
        <source>Signup Failed</source>
        <translation>Sikertelen regisztráció</translation>
    </message>
    <message>
        <source>Your User has not been created successfully</source>
        <translation>A felhasználót nem sikerült létrehozni</translation>
    </message>
    <message>
        <source>User Already Exist</source>
        <translation>A felhasználó már létezik</translation>
    </message>
    <message>
        <source>Enter your Username</source>
        <translation>Adja meg a felhasználónevét</translation>
    </message>
    <message>
        <source>Enter your Role</source>
        <translation>Adja meg a szerepkörét</translation>
    </message>
    <message>
        <source>First Name can not be empty</source>
        <translation>Az utónév nem lehet üres</translation>
    </message>
    <message>
        <source>Last Name can not be empty</source>
        <translation>A vezetéknév nem lehet üres</translation>
    </message>
    <message>
        <source>Phone Number can not be empty</source>
        <translation>A telefonszám nem lehet üres</translation>
    </message>
    <message>
        <source>Enter Phone Number</source>
        <translation>Adja meg a telefonszámot</translation>
    </message>
    <message>
        <source>Please enter a range of numbers or a list of numbers. For example, 1-5 or 1,2,3</source>
        <translation>Adjon meg egy számtartományt vagy számok listáját. Például 1-5 vagy 1,2,3</translation>
    </message>
    <message>
        <source>Tax cannot be empty</source>
        <translation>Az adó nem lehet üres</translation>
    </message>
    <message>
        <source>Tax Percentage cannot be empty</source>
        <translation>Az adókulcs nem lehet üres</translation>
    </message>
    <message>
        <source>Tax Percentage</source>
        <translation>Adókulcs</translation>
    </message>
    <message>
        <source>Tax Amount cannot be empty</source>
        <translation>Az adó összege nem lehet üres</translation>
    </message>
    <message>
        <source>Total Amount cannot be empty</source>
        <translation>A teljes összeg nem lehet üres</translation>
    </message>
    <message>
        <source>Company Information</source>
        <translation>Cégadatok</translation>
    </message>
    <message>
        <source>Orvel Connection Information</source>
        <translation>Orvel kapcsolat információk</translation>
    </message>
    <message>
        <source> No profiles stored.</source>
        <translation> Nincsenek mentett profilok.</translation>
    </message>
    <message>
        <source>No Profiles</source>
        <translation>Nincsenek profilok</translation>
    </message>
    <message>
        <source>Connection Successfully Established</source>
        <translation>A kapcsolat sikeresen létrejött</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Profil törlése</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this profile?</source>
        <translation>Biztosan törli ezt a profilt?</translation>
    </message>
    <message>
        <source>Profile Already Exists</source>
        <translation>A profil már létezik</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>No Data Available</source>
        <translation>Nincs elérhető adat</translation>
    </message>
    <message>
        <source>No Data Found</source>
        <translation>Nem található adat</translation>
    </message>
    <message>
        <source>Delete Confirmation</source>
        <translation>Törlés megerősítése</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>Biztosan törölni szeretné?</translation>
    </message>
    <message>
        <source>First Name, Last Name</source>
        <translation>Utónév, Vezetéknév</translation>
    </message>
    <message>
        <source>Last Name, First Name</source>
        <translation>Vezetéknév, Utónév</translation>
    </message>
    <message>
        <source>Checkout</source>
        <translation>Kijelentkezés</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Beállítások visszaállítása</translation>
    </message>
    <message>
        <source>Support Settings</source>
        <translation>Támogatási beállítások</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the records</source>
        <translation>Biztosan törölni szeretné az összes rekordot</translation>
    </message>
    <message>
        <source>This action will send all information about the Checked-in state of each room to the Orvel and will overwrite any information in the current Orvel database. Do you wish to continue? Continue/Cancel</source>
        <translation>Ez a művelet minden információt elküld a szobák bejelentkezési állapotáról az Orvel-nek, és felülírja az aktuális Orvel adatbázisban lévő információkat. Folytatni kívánja? Folytatás/Mégse</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>megerősítés</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Törlés megerősítése</translation>
    </message>
    <message>
        <source>Reset Orvel Data Confirmation</source>
        <translation>Orvel adat visszaállítás megerősítése</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Folytatás</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Biztos benne?</translation>
    </message>
    <message>
        <source>Reset Orvel Data</source>
        <translation>Orvel adatok visszaállítása</translation>
    </message>
    <message>
        <source>Are you sure? Yes/Cancel</source>
        <translation>Biztos benne? Igen/Mégse</translation>
    </message>
    <message>
        <source>You cannot select a past time</source>
        <translation>Nem választhat múltbeli időpontot</translation>
    </message>
    <message>
        <source>The room does not exist</source>
        <translation>A szoba nem létezik</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Sikertelen</translation>
    </message>
    <message>
        <source>Please select a time at least 5 minutes in the future</source>
        <translation>Válasszon legalább 5 perccel későbbi időpontot</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed with the checkout</source>
        <translation>Biztosan folytatja a kijelentkeztetést</translation>
    </message>
    <message>
        <source>Please select a time first.</source>
        <translation>Először válasszon időpontot.</translation>
    </message>
    <message>
        <source>You can't select 24:00 Please select a valid time such as before 23:59</source>
        <translation>A 24:00 nem választható. Válasszon érvényes időpontot, például 23:59 előttit</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Holnap</translation>
    </message>
    <message>
        <source>Overwrite Orvel Database</source>
        <translation>Orvel adatbázis felülírása</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>Számlaszám</translation>
    </message>
    <message>
        <source>Invoice Date</source>
        <translation>Számla dátuma</translation>
    </message>
    <message>
        <source>Payment Terms</source>
        <translation>Fizetési feltételek</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fizetési határidő</translation>
    </message>
    <message>
        <source>Supplier Address (Hotel Info Section)</source>
        <translation>Szállító címe (Szálloda adatai rész)</translation>
    </message>
    <message>
        <source>Hotel Name</source>
        <translation>Szálloda neve</translation>
    </message>
    <message>
        <source>Hotel Address</source>
        <translation>Szálloda címe</translation>
    </message>
    <message>
        <source>Hotel Email</source>
        <translation>Szálloda e-mail-címe</translation>
    </message>
    <message>
        <source>Hotel Phone</source>
        <translation>Szálloda telefonszáma</translation>
    </message>
    <message>
        <source>Customer Address (Guest Info Section)</source>
        <translation>Ügyfél címe (Vendég adatai rész)</translation>
    </message>
    <message>
        <source>Guest Email</source>
        <translation>Vendég e-mail-címe</translation>
    </message>
    <message>
        <source>Guest Phone</source>
        <translation>Vendég telefonszáma</translation>
    </message>
    <message>
        <source>Guest Address</source>
        <translation>Vendég címe</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Invoice Items (Table Section)</source>
        <translation>Számlatételek (Táblázat rész)</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Mennyiség</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Egységár</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>ÁFA</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Összesen</translation>
    </message>
    <message>
        <source>Total Section</source>
        <translation>Összesítő rész</translation>
    </message>
    <message>
        <source>Net Total</source>
        <translation>Nettó összeg</translation>
    </message>
    <message>
        <source>VAT (Percentage)</source>
        <translation>ÁFA (százalék)</translation>
    </message>
    <message>
        <source>Total Amount Due</source>
        <translation>Fizetendő végösszeg</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Adó</translation>
    </message>
    <message>
        <source>Generate PDF</source>
        <translation>PDF létrehozása</translation>
    </message>
    <message>
        <source>Number of Breakfasts</source>
        <translation>Reggelik száma</translation>
    </message>
    <message>
        <source>Number of dinners</source>
        <translation>Vacsorák száma</translation>
    </message>
    <message>
        <source>Guest Name cannot be empty</source>
        <translation>A vendég neve nem lehet üres</translation>
    </message>
    <message>
        <source>Enter Room Range(e.g., 1-10 or 1,5)</source>
        <translation>Adja meg a szobatartományt (pl. 1-10 vagy 1,5)</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Utónév</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Vezetéknév</translation>
    </message>
    <message>
        <source>This stay has already ended at another desk; nothing was changed</source>
        <translation>Ez a tartózkodás már egy másik recepción lezárult; semmi sem változott</translation>
    </message>
    <message>
        <source>A room number may have at most nine digits</source>
        <translation>A szobaszám legfeljebb kilenc számjegyből állhat</translation>
    </message>
    <message>
        <source>A room range may hold at most 2000 rooms</source>
        <translation>Egy szobatartomány legfeljebb 2000 szobát tartalmazhat</translation>
    </message>
    <message>
        <source>No call server profile is saved, so nothing was deleted</source>
        <translation>Nincs mentett hívásszerver-profil, ezért semmi sem lett törölve</translation>
    </message>
    <message>
        <source>Reset failed</source>
        <translation>A visszaállítás sikertelen</translation>
    </message>
    <message>
        <source>Please choose Today or Tomorrow</source>
        <translation>Válassza a Ma vagy a Holnap lehetőséget</translation>
    </message>
    <message>
        <source>Enter the time as HH:mm</source>
        <translation>Az időt ÓÓ:PP alakban adja meg (HH:mm)</translation>
    </message>
    <message>
        <source>The wake-up call could not be stored</source>
        <translation>Az ébresztést nem sikerült menteni</translation>
    </message>
    <message>
        <source>Changes not stored: the stay is as it was</source>
        <translation>A módosítások nem lettek mentve: a tartózkodás változatlan</translation>
    </message>
    <message>
        <source>The stay of this room is not on this desk yet</source>
        <translation>Ennek a szobának a tartózkodása még nincs ezen a recepción</translation>
    </message>
    <message>
        <source>Invoice Information</source>
        <translation>Számlázási adatok</translation>
    </message>
    <message>
        <source>Select Room Type</source>
        <translation>Szobatípus kiválasztása</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Ár</translation>
    </message>
    <message>
        <source>Sales Tax (%)</source>
        <translation>Forgalmi adó (%)</translation>
    </message>
    <message>
        <source>Occupancy Tax (%)</source>
        <translation>Idegenforgalmi adó (%)</translation>
    </message>
    <message>
        <source>Save Price</source>
        <translation>Ár mentése</translation>
    </message>
    <message>
        <source>Updated Prices:</source>
        <translation>Frissített árak:</translation>
    </message>
    <message>
        <source>Price updated for </source>
        <translation>Ár frissítve: </translation>
    </message>
    <message>
        <source>Please enter sales tax percentage</source>
        <translation>Adja meg a forgalmi adó százalékát</translation>
    </message>
    <message>
        <source>Please enter occupancy tax percentage</source>
        <translation>Adja meg az idegenforgalmi adó százalékát</translation>
    </message>
    <message>
        <source>Enter a percentage from 0 to 100</source>
        <translation>Adjon meg egy százalékot 0 és 100 között</translation>
    </message>
    <message>
        <source>Enter a whole number from 0 to 9999</source>
        <translation>Adjon meg egy egész számot 0 és 9999 között</translation>
    </message>
    <message>
        <source>The invoice is saved, but its copy in Documents failed: </source>
        <translation>A számla mentve, de a Dokumentumok mappába készült másolata nem sikerült: </translation>
    </message>
    <message>
        <source>The invoice is saved, but it could not be opened: </source>
        <translation>A számla mentve, de nem sikerült megnyitni: </translation>
    </message>
    <message>
        <source>The cloud cannot be reached, so nothing was deleted. Try the reset again when the desk is online</source>
        <translation>A felhő nem érhető el, ezért semmi sem lett törölve. Próbálja újra a visszaállítást, amikor a recepció online</translation>
    </message>
</context>
</TS>
