<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>AppTranslation</name>
    <message>
        <source>languagesList</source>
        <translation>seznam jazyků</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Check In</source>
        <translation>Přihlášení</translation>
    </message>
    <message>
        <source>Check Out</source>
        <translation>Odhlášení</translation>
    </message>
    <message>
        <source>Wake Up</source>
        <translation>Buzení</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Pokoj</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Guest Name</source>
        <translation>Jméno hosta</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Uklizeno</translation>
    </message>
    <message>
        <source>Not Clean</source>
        <translation>Neuklizeno</translation>
    </message>
    <message>
        <source>Edit Details</source>
        <translation>Upravit údaje</translation>
    </message>
    <message>
        <source>Vacant</source>
        <translation>Volný</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Příjmení</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>jazyky</translation>
    </message>
    <message>
        <source>Dial Plan</source>
        <translation>Číslovací plán</translation>
    </message>
    <message>
        <source>Emergency</source>
        <translation>Tísňové volání</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Místní</translation>
    </message>
    <message>
        <source>National</source>
        <translation>Vnitrostátní</translation>
    </message>
    <message>
        <source>International</source>
        <translation>Mezinárodní</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Check-in Time</source>
        <translation>Čas příjezdu</translation>
    </message>
    <message>
        <source>Check-out Time</source>
        <translation>Čas odjezdu</translation>
    </message>
    <message>
        <source>Check-in Date</source>
        <translation>Datum příjezdu</translation>
    </message>
    <message>
        <source>Check-out Date</source>
        <translation>Datum odjezdu</translation>
    </message>
    <message>
        <source>Number of Guests</source>
        <translation>Počet hostů</translation>
    </message>
    <message>
        <source>Number of Rooms</source>
        <translation>Počet pokojů</translation>
    </message>
    <message>
        <source>Room Status</source>
        <translation>Stav pokojů</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Účet</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Oznámení</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Tmavý režim</translation>
    </message>
    <message>
        <source>english</source>
        <translation>angličtina</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>on</source>
        <translation>zapnuto</translation>
    </message>
    <message>
        <source>off</source>
        <translation>vypnuto</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Nápověda a podpora</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Mandatory Fields</source>
        <translation>Povinná pole</translation>
    </message>
    <message>
        <source>Room Number</source>
        <translation>Číslo pokoje</translation>
    </message>
    <message>
        <source>Wake Up Calls</source>
        <translation>Buzení</translation>
    </message>
    <message>
        <source>Wake Up List</source>
        <translation>Seznam buzení</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Cíl</translation>
    </message>
    <message>
        <source>Room Range</source>
        <translation>Rozsah pokojů</translation>
    </message>
    <message>
        <source>Room Number cannot be empty</source>
        <translation>Číslo pokoje nesmí být prázdné</translation>
    </message>
    <message>
        <source>Extension Range</source>
        <translation>Rozsah linek</translation>
    </message>
    <message>
        <source>IP Configuration</source>
        <translation>Konfigurace IP</translation>
    </message>
    <message>
        <source>App Configuration</source>
        <translation>Konfigurace aplikace</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Číslo portu</translation>
    </message>
    <message>
        <source>active</source>
        <translation>aktivní</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>Nový profil</translation>
    </message>
    <message>
        <source>profileTitle</source>
        <translation>název profilu</translation>
    </message>
    <message>
        <source>noActiveProfile</source>
        <translation>žádný aktivní profil</translation>
    </message>
    <message>
        <source>profileSettings</source>
        <translation>nastavení profilu</translation>
    </message>
    <message>
        <source>cantDeleteProfile</source>
        <translation>nelze smazat profil</translation>
    </message>
    <message>
        <source>activeProfile</source>
        <translation>aktivní profil</translation>
    </message>
    <message>
        <source>editProfile</source>
        <translation>upravit profil</translation>
    </message>
    <message>
        <source>Add Profile</source>
        <translation>Přidat profil</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Upravit profil</translation>
    </message>
    <message>
        <source>profileName</source>
        <translation>název profilu</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Správce profilů</translation>
    </message>
    <message>
        <source>noProfilesSelected</source>
        <translation>žádné profily vybrány</translation>
    </message>
    <message>
        <source>deleteSelectedProfiles</source>
        <translation>smazat vybrané profily</translation>
    </message>
    <message>
        <source>emptyProfileList</source>
        <translation>prázdný seznam profilů</translation>
    </message>
    <message>
        <source>attention</source>
        <translation>pozornost</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Potvrdit smazání</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivovat</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Connection Established</source>
        <translation>Připojení navázáno</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>Připojení selhalo</translation>
    </message>
    <message>
        <source>serverTitle1</source>
        <translation>název serveru 1</translation>
    </message>
    <message>
        <source>serverTitle2</source>
        <translation>název serveru 2</translation>
    </message>
    <message>
        <source>primaryPort</source>
        <translation>primární port</translation>
    </message>
    <message>
        <source>primary Ip Address</source>
        <translation>primární IP adresa</translation>
    </message>
    <message>
        <source>Secondary Port</source>
        <translation>Sekundární port</translation>
    </message>
    <message>
        <source>Save Invalid Profile</source>
        <translation>Uložit neplatný profil</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Default Profile</source>
        <translation>Výchozí profil</translation>
    </message>
    <message>
        <source>port</source>
        <translation>port</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Valid IP</source>
        <translation>Platná IP</translation>
    </message>
    <message>
        <source>Invalid IP</source>
        <translation>Neplatná IP</translation>
    </message>
    <message>
        <source>Valid Port</source>
        <translation>Platný port</translation>
    </message>
    <message>
        <source>Validate Connection</source>
        <translation>Ověřit připojení</translation>
    </message>
    <message>
        <source>Primary IP Domain</source>
        <translation>Primární IP doména</translation>
    </message>
    <message>
        <source>Secondary IP Domain</source>
        <translation>Sekundární IP doména</translation>
    </message>
    <message>
        <source>Guest Personal Details</source>
        <translation>Osobní údaje hosta</translation>
    </message>
    <message>
        <source>Hotel Details</source>
        <translation>Údaje o hotelu</translation>
    </message>
    <message>
        <source>Payment Details</source>
        <translation>Platební údaje</translation>
    </message>
    <message>
        <source>Room Details</source>
        <translation>Údaje o pokoji</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Print Invoice</source>
        <translation>Vytisknout fakturu</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Odhlásit se</translation>
    </message>
    <message>
        <source>Display Name Order</source>
        <translation>Pořadí zobrazení jména</translation>
    </message>
    <message>
        <source>Please Enter Profile Name</source>
        <translation>Zadejte název profilu</translation>
    </message>
    <message>
        <source>Please Enter IP Address</source>
        <translation>Zadejte IP adresu</translation>
    </message>
    <message>
        <source>Please Enter Correct IP</source>
        <translation>Zadejte správnou IP</translation>
    </message>
    <message>
        <source>Please Enter Correct IP URL</source>
        <translation>Zadejte správnou IP URL</translation>
    </message>
    <message>
        <source>Login Failed</source>
        <translation>Přihlášení selhalo</translation>
    </message>
    <message>
        <source>Invalid Email or Password</source>
        <translation>Neplatný e-mail nebo heslo</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>E-mail nesmí být prázdný</translation>
    </message>
    <message>
        <source>Invalid Email</source>
        <translation>Neplatný e-mail</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>Heslo nesmí být prázdné</translation>
    </message>
    <message>
        <source>Password must be at least 6 characters</source>
        <translation>Heslo musí mít alespoň 6 znaků</translation>
    </message>
    <message>
        <source>Password must contain at least one uppercase letter</source>
        <translation>Heslo musí obsahovat alespoň jedno velké písmeno</translation>
    </message>
    <message>
        <source>Password must contain at least one number</source>
        <translation>Heslo musí obsahovat alespoň jednu číslici</translation>
    </message>
    <message>
        <source>Password must contain at least one special character</source>
        <translation>Heslo musí obsahovat alespoň jeden speciální znak</translation>
    </message>
    <message>
        <source>Username cannot be empty</source>
        <translation>Uživatelské jméno nesmí být prázdné</translation>
    </message>
    <message>
        <source>Role cannot be empty</source>
        <translation>Role nesmí být prázdná</translation>
    </message>
    <message>
        <source>Invalid Phone Number</source>
        <translation>Neplatné telefonní číslo</translation>
    </message>
    <message>
        <source>Date cannot be empty</source>
        <translation>Datum nesmí být prázdné</translation>
    </message>
    <message>
        <source>Check-in Time cannot be empty</source>
        <translation>Čas příjezdu nesmí být prázdný</translation>
    </message>
    <message>
        <source>Checkout date cannot be before check-in date</source>
        <translation>Datum odjezdu nesmí být před datem příjezdu</translation>
    </message>
    <message>
        <source>Number of guests cannot be empty</source>
        <translation>Počet hostů nesmí být prázdný</translation>
    </message>
    <message>
        <source>Number of rooms cannot be empty</source>
        <translation>Počet pokojů nesmí být prázdný</translation>
    </message>
    <message>
        <source>Check In Time cannot be empty</source>
        <translation>Čas příjezdu nesmí být prázdný</translation>
    </message>
    <message>
        <source>Check-Out Time cannot be empty</source>
        <translation>Čas odjezdu nesmí být prázdný</translation>
    </message>
    <message>
        <source>Time cannot be empty</source>
        <translation>Čas nesmí být prázdný</translation>
    </message>
    <message>
        <source>Hotel Name cannot be empty</source>
        <translation>Název hotelu nesmí být prázdný</translation>
    </message>
    <message>
        <source>Hotel Address cannot be empty</source>
        <translation>Adresa hotelu nesmí být prázdná</translation>
    </message>
    <message>
        <source>Hotel Email cannot be empty</source>
        <translation>E-mail hotelu nesmí být prázdný</translation>
    </message>
    <message>
        <source>Hotel Phone cannot be empty</source>
        <translation>Telefon hotelu nesmí být prázdný</translation>
    </message>
    <message>
        <source>Guest Email cannot be empty</source>
        <translation>E-mail hosta nesmí být prázdný</translation>
    </message>
    <message>
        <source>Guest Phone cannot be empty</source>
        <translation>Telefon hosta nesmí být prázdný</translation>
    </message>
    <message>
        <source>Guest Address cannot be empty</source>
        <translation>Adresa hosta nesmí být prázdná</translation>
    </message>
    <message>
        <source>Number of Guests cannot be empty</source>
        <translation>Počet hostů nesmí být prázdný</translation>
    </message>
    <message>
        <source>Number of Breakfasts cannot be empty</source>
        <translation>Počet snídaní nesmí být prázdný</translation>
    </message>
    <message>
        <source>Number of Dinners cannot be empty</source>
        <translation>Počet večeří nesmí být prázdný</translation>
    </message>
    <message>
        <source>Number of Rooms cannot be empty</source>
        <translation>Počet pokojů nesmí být prázdný</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Přihlásit se</translation>
    </message>
    <message>
        <source>Dont have an account?</source>
        <translation>Nemáte účet?</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Zaregistrovat se</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Zadejte svůj e-mail</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Zadejte své heslo</translation>
    </message>
    <message>
        <source>Pease Select An Image</source>
        <translation>Vyberte prosím obrázek</translation>
    </message>
    <message>
        <source>Signup Successfully</source>
        <translation>Registrace proběhla úspěšně</translation>
    </message>
    <message>
        <source>Your User has been created successfully</source>
        <translation>Váš uživatel byl úspěšně vytvořen</translation>
    </message>
    <message>
        <source>Signup Failed</source>
        <translation>Registrace selhala</translation>
    </message>
    <message>
        <source>Your User has not been created successfully</source>
        <translation>Vašeho uživatele se nepodařilo vytvořit</translation>
    </message>
    <message>
        <source>User Already Exist</source>
        <translation>Uživatel již existuje</translation>
    </message>
    <message>
        <source>Enter your Username</source>
        <translation>Zadejte své uživatelské jméno</translation>
    </message>
    <message>
        <source>Enter your Role</source>
        <translation>Zadejte svou roli</translation>
    </message>
    <message>
        <source>First Name can not be empty</source>
        <translation>Jméno nesmí být prázdné</translation>
    </message>
    <message>
        <source>Last Name can not be empty</source>
        <translation>Příjmení nesmí být prázdné</translation>
    </message>
    <message>
        <source>Phone Number can not be empty</source>
        <translation>Telefonní číslo nesmí být prázdné</translation>
    </message>
    <message>
        <source>Enter Phone Number</source>
        <translation>Zadejte telefonní číslo</translation>
    </message>
    <message>
        <source>Please enter a range of numbers or a list of numbers. For example, 1-5 or 1,2,3</source>
        <translation>Zadejte rozsah čísel nebo seznam čísel. Například 1-5 nebo 1,2,3</translation>
    </message>
    <message>
        <source>Tax cannot be empty</source>
        <translation>Daň nesmí být prázdná</translation>
    </message>
    <message>
        <source>Tax Percentage cannot be empty</source>
        <translation>Procento daně nesmí být prázdné</translation>
    </message>
    <message>
        <source>Tax Percentage</source>
        <translation>Procento daně</translation>
    </message>
    <message>
        <source>Tax Amount cannot be empty</source>
        <translation>Částka daně nesmí být prázdná</translation>
    </message>
    <message>
        <source>Total Amount cannot be empty</source>
        <translation>Celková částka nesmí být prázdná</translation>
    </message>
    <message>
        <source>Company Information</source>
        <translation>Informace o společnosti</translation>
    </message>
    <message>
        <source>Orvel Connection Information</source>
        <translation>Informace o připojení Orvel</translation>
    </message>
    <message>
        <source> No profiles stored.</source>
        <translation> Nejsou uloženy žádné profily.</translation>
    </message>
    <message>
        <source>No Profiles</source>
        <translation>Žádné profily</translation>
    </message>
    <message>
        <source>Connection Successfully Established</source>
        <translation>Připojení bylo úspěšně navázáno</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Smazat profil</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this profile?</source>
        <translation>Opravdu chcete tento profil smazat?</translation>
    </message>
    <message>
        <source>Profile Already Exists</source>
        <translation>Profil již existuje</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>No Data Available</source>
        <translation>Nejsou k dispozici žádná data</translation>
    </message>
    <message>
        <source>No Data Found</source>
        <translation>Nebyla nalezena žádná data</translation>
    </message>
    <message>
        <source>Delete Confirmation</source>
        <translation>Potvrzení smazání</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>Opravdu chcete smazat?</translation>
    </message>
    <message>
        <source>First Name, Last Name</source>
        <translation>Jméno, Příjmení</translation>
    </message>
    <message>
        <source>Last Name, First Name</source>
        <translation>Příjmení, Jméno</translation>
    </message>
    <message>
        <source>Checkout</source>
        <translation>Odhlášení</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Obnovit nastavení</translation>
    </message>
    <message>
        <source>Support Settings</source>
        <translation>Nastavení podpory</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the records</source>
        <translation>Opravdu chcete smazat všechny záznamy</translation>
    </message>
    <message>
        <source>This action will send all information about the Checked-in state of each room to the Orvel and will overwrite any information in the current Orvel database. Do you wish to continue? Continue/Cancel</source>
        <translation>Tato akce odešle všechny informace o stavu přihlášení každého pokoje do Orvel a přepíše jakékoli informace v aktuální databázi Orvel. Chcete pokračovat? Pokračovat/Zrušit</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>potvrdit</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Potvrdit smazání</translation>
    </message>
    <message>
        <source>Reset Orvel Data Confirmation</source>
        <translation>Obnovit data Orvel</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Jste si jisti?</translation>
    </message>
    <message>
        <source>Reset Orvel Data</source>
        <translation>Obnovit data Orvel</translation>
    </message>
    <message>
        <source>Are you sure? Yes/Cancel</source>
        <translation>Jste si jisti? Ano/Zrušit</translation>
    </message>
    <message>
        <source>You cannot select a past time</source>
        <translation>Nelze vybrat čas v minulosti</translation>
    </message>
    <message>
        <source>The room does not exist</source>
        <translation>Pokoj neexistuje</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Selhalo</translation>
    </message>
    <message>
        <source>Please select a time at least 5 minutes in the future</source>
        <translation>Vyberte čas alespoň 5 minut v budoucnosti</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed with the checkout</source>
        <translation>Opravdu chcete pokračovat s odhlášením</translation>
    </message>
    <message>
        <source>Please select a time first.</source>
        <translation>Nejprve vyberte čas.</translation>
    </message>
    <message>
        <source>You can't select 24:00 Please select a valid time such as before 23:59</source>
        <translation>Nelze vybrat 24:00. Vyberte platný čas, například před 23:59</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dnes</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Zítra</translation>
    </message>
    <message>
        <source>Overwrite Orvel Database</source>
        <translation>Přepsat databázi Orvel</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>Číslo faktury</translation>
    </message>
    <message>
        <source>Invoice Date</source>
        <translation>Datum faktury</translation>
    </message>
    <message>
        <source>Payment Terms</source>
        <translation>Platební podmínky</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Datum splatnosti</translation>
    </message>
    <message>
        <source>Supplier Address (Hotel Info Section)</source>
        <translation>Adresa dodavatele (část Údaje o hotelu)</translation>
    </message>
    <message>
        <source>Hotel Name</source>
        <translation>Název hotelu</translation>
    </message>
    <message>
        <source>Hotel Address</source>
        <translation>Adresa hotelu</translation>
    </message>
    <message>
        <source>Hotel Email</source>
        <translation>E-mail hotelu</translation>
    </message>
    <message>
        <source>Hotel Phone</source>
        <translation>Telefon hotelu</translation>
    </message>
    <message>
        <source>Customer Address (Guest Info Section)</source>
        <translation>Adresa zákazníka (část Údaje o hostovi)</translation>
    </message>
    <message>
        <source>Guest Email</source>
        <translation>E-mail hosta</translation>
    </message>
    <message>
        <source>Guest Phone</source>
        <translation>Telefon hosta</translation>
    </message>
    <message>
        <source>Guest Address</source>
        <translation>Adresa hosta</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Invoice Items (Table Section)</source>
        <translation>Položky faktury (část Tabulka)</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Množství</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Jednotková cena</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>DPH</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Celkem</translation>
    </message>
    <message>
        <source>Total Section</source>
        <translation>Část Celkem</translation>
    </message>
    <message>
        <source>Net Total</source>
        <translation>Celkem bez daně</translation>
    </message>
    <message>
        <source>VAT (Percentage)</source>
        <translation>DPH (procento)</translation>
    </message>
    <message>
        <source>Total Amount Due</source>
        <translation>Celková dlužná částka</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Daň</translation>
    </message>
    <message>
        <source>Generate PDF</source>
        <translation>Vytvořit PDF</translation>
    </message>
    <message>
        <source>Number of Breakfasts</source>
        <translation>Počet snídaní</translation>
    </message>
    <message>
        <source>Number of dinners</source>
        <translation>Počet večeří</translation>
    </message>
    <message>
        <source>Guest Name cannot be empty</source>
        <translation>Jméno hosta nesmí být prázdné</translation>
    </message>
    <message>
        <source>Enter Room Range(e.g., 1-10 or 1,5)</source>
        <translation>Zadejte rozsah pokojů (např. 1-10 nebo 1,5)</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>First Name</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Last Name</translation>
    </message>
    <message>
        <source>This stay has already ended at another desk; nothing was changed</source>
        <translation>Tento pobyt již byl ukončen na jiné recepci; nic nebylo změněno</translation>
    </message>
    <message>
        <source>A room number may have at most nine digits</source>
        <translation>Číslo pokoje může mít nejvýše devět číslic</translation>
    </message>
    <message>
        <source>A room range may hold at most 2000 rooms</source>
        <translation>Rozsah pokojů může obsahovat nejvýše 2000 pokojů</translation>
    </message>
    <message>
        <source>No call server profile is saved, so nothing was deleted</source>
        <translation>Není uložen žádný profil serveru volání, proto nebylo nic smazáno</translation>
    </message>
    <message>
        <source>Reset failed</source>
        <translation>Obnovení se nezdařilo</translation>
    </message>
    <message>
        <source>Please choose Today or Tomorrow</source>
        <translation>Vyberte prosím Dnes nebo Zítra</translation>
    </message>
    <message>
        <source>Enter the time as HH:mm</source>
        <translation>Zadejte čas ve tvaru HH:mm</translation>
    </message>
    <message>
        <source>The wake-up call could not be stored</source>
        <translation>Buzení se nepodařilo uložit</translation>
    </message>
    <message>
        <source>Changes not stored: the stay is as it was</source>
        <translation>Změny nebyly uloženy: pobyt zůstává beze změny</translation>
    </message>
    <message>
        <source>The stay of this room is not on this desk yet</source>
        <translation>Pobyt tohoto pokoje zatím na této recepci není</translation>
    </message>
    <message>
        <source>Invoice Information</source>
        <translation>Fakturační údaje</translation>
    </message>
    <message>
        <source>Select Room Type</source>
        <translation>Vyberte typ pokoje</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Sales Tax (%)</source>
        <translation>Daň z prodeje (%)</translation>
    </message>
    <message>
        <source>Occupancy Tax (%)</source>
        <translation>Ubytovací poplatek (%)</translation>
    </message>
    <message>
        <source>Save Price</source>
        <translation>Uložit cenu</translation>
    </message>
    <message>
        <source>Updated Prices:</source>
        <translation>Aktualizované ceny:</translation>
    </message>
    <message>
        <source>Price updated for </source>
        <translation>Cena aktualizována pro </translation>
    </message>
    <message>
        <source>Please enter sales tax percentage</source>
        <translation>Zadejte procento daně z prodeje</translation>
    </message>
    <message>
        <source>Please enter occupancy tax percentage</source>
        <translation>Zadejte procento ubytovacího poplatku</translation>
    </message>
    <message>
        <source>Enter a percentage from 0 to 100</source>
        <translation>Zadejte procento od 0 do 100</translation>
    </message>
    <message>
        <source>Enter a whole number from 0 to 9999</source>
        <translation>Zadejte celé číslo od 0 do 9999</translation>
    </message>
    <message>
        <source>The invoice is saved, but its copy in Documents failed: </source>
        <translation>Faktura je uložena, ale její kopie do složky Dokumenty selhala: </translation>
    </message>
    <message>
        <source>The invoice is saved, but it could not be opened: </source>
        <translation>Faktura je uložena, ale nepodařilo se ji otevřít: </translation>
    </message>
    <message>
        <source>The cloud cannot be reached, so nothing was deleted. Try the reset again when the desk is online</source>
        <translation>Cloud není dostupný, proto nebylo nic smazáno. Zkuste obnovení znovu, až bude recepce online</translation>
    </message>
</context>
</TS>
