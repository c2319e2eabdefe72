<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppTranslation</name>
    <message>
        <source>languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>languagesList</source>
        <translation>Sprachenliste</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Check In</source>
        <translation>Einchecken</translation>
    </message>
    <message>
        <source>Check Out</source>
        <translation>Auschecken</translation>
    </message>
    <message>
        <source>Wake Up</source>
        <translation>Weckruf</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Zimmer</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Guest Name</source>
        <translation>Gastname</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Sauber</translation>
    </message>
    <message>
        <source>Not Clean</source>
        <translation>Nicht sauber</translation>
    </message>
    <message>
        <source>Edit Details</source>
        <translation>Details bearbeiten</translation>
    </message>
    <message>
        <source>Vacant</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Dial Plan</source>
        <translation>Wählplan</translation>
    </message>
    <message>
        <source>Emergency</source>
        <translation>Notruf</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Ortsgespräch</translation>
    </message>
    <message>
        <source>National</source>
        <translation>National</translation>
    </message>
    <message>
        <source>International</source>
        <translation>International</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Check-in Time</source>
        <translation>Check-in-Zeit</translation>
    </message>
    <message>
        <source>Check-out Time</source>
        <translation>Check-out-Zeit</translation>
    </message>
    <message>
        <source>Check-in Date</source>
        <translation>Check-in-Datum</translation>
    </message>
    <message>
        <source>Check-out Date</source>
        <translation>Check-out-Datum</translation>
    </message>
    <message>
        <source>Number of Guests</source>
        <translation>Anzahl der Gäste</translation>
    </message>
    <message>
        <source>Number of Rooms</source>
        <translation>Anzahl der Zimmer</translation>
    </message>
    <message>
        <source>Room Status</source>
        <translation>Zimmerstatus</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Dunkelmodus</translation>
    </message>
    <message>
        <source>english</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>on</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Hilfe &amp; Support</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Mandatory Fields</source>
        <translation>Pflichtfelder</translation>
    </message>
    <message>
        <source>Room Number</source>
        <translation>Zimmernummer</translation>
    </message>
    <message>
        <source>Wake Up Calls</source>
        <translation>Weckrufe</translation>
    </message>
    <message>
        <source>Wake Up List</source>
        <translation>Weckrufliste</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Room Range</source>
        <translation>Zimmerbereich</translation>
    </message>
    <message>
        <source>Room Number cannot be empty</source>
        <translation>Zimmernummer darf nicht leer sein</translation>
    </message>
    <message>
        <source>Extension Range</source>
        <translation>Nebenstellenbereich</translation>
    </message>
    <message>
        <source>IP Configuration</source>
        <translation>IP-Konfiguration</translation>
    </message>
    <message>
        <source>App Configuration</source>
        <translation>App-Konfiguration</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Portnummer</translation>
    </message>
    <message>
        <source>active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>Neues Profil</translation>
    </message>
    <message>
        <source>profileTitle</source>
        <translation>Profil Titel</translation>
    </message>
    <message>
        <source>noActiveProfile</source>
        <translation>Kein aktives Profil</translation>
    </message>
    <message>
        <source>profileSettings</source>
        <translation>Profileinstellungen</translation>
    </message>
    <message>
        <source>cantDeleteProfile</source>
        <translation>Profil kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>activeProfile</source>
        <translation>Aktives Profil</translation>
    </message>
    <message>
        <source>editProfile</source>
        <translation>Profil bearbeiten</translation>
    </message>
    <message>
        <source>Add Profile</source>
        <translation>Profil hinzufügen</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Profil bearbeiten</translation>
    </message>
    <message>
        <source>profileName</source>
        <translation>Profilname</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilverwaltung</translation>
    </message>
    <message>
        <source>noProfilesSelected</source>
        <translation>Keine Profile ausgewählt</translation>
    </message>
    <message>
        <source>deleteSelectedProfiles</source>
        <translation>Ausgewählte Profile löschen</translation>
    </message>
    <message>
        <source>emptyProfileList</source>
        <translation>Leere Profilliste</translation>
    </message>
    <message>
        <source>attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Connection Established</source>
        <translation>Verbindung hergestellt</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>serverTitle1</source>
        <translation>Server Titel 1</translation>
    </message>
    <message>
        <source>serverTitle2</source>
        <translation>Server Titel 2</translation>
    </message>
    <message>
        <source>primaryPort</source>
        <translation>Primärport</translation>
    </message>
    <message>
        <source>primary Ip Address</source>
        <translation>Primäre IP-Adresse</translation>
    </message>
    <message>
        <source>Secondary Port</source>
        <translation>Sekundärer Port</translation>
    </message>
    <message>
        <source>Save Invalid Profile</source>
        <translation>Ungültiges Profil speichern</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Default Profile</source>
        <translation>Standardprofil</translation>
    </message>
    <message>
        <source>port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Valid IP</source>
        <translation>Gültige IP</translation>
    </message>
    <message>
        <source>Invalid IP</source>
        <translation>Ungültige IP</translation>
    </message>
    <message>
        <source>Valid Port</source>
        <translation>Gültiger Port</translation>
    </message>
    <message>
        <source>Validate Connection</source>
        <translation>Verbindung prüfen</translation>
    </message>
    <message>
        <source>Primary IP Domain</source>
        <translation>Primäre IP-Domain</translation>
    </message>
    <message>
        <source>Secondary IP Domain</source>
        <translation>Sekundäre IP-Domain</translation>
    </message>
    <message>
        <source>Guest Personal Details</source>
        <translation>Persönliche Daten des Gastes</translation>
    </message>
    <message>
        <source>Hotel Details</source>
        <translation>Hoteldaten</translation>
    </message>
    <message>
        <source>Payment Details</source>
        <translation>Zahlungsdetails</translation>
    </message>
    <message>
        <source>Room Details</source>
        <translation>Zimmerdetails</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Print Invoice</source>
        <translation>Rechnung drucken</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Display Name Order</source>
        <translation>Reihenfolge des Anzeigenamens</translation>
    </message>
    <message>
        <source>Please Enter Profile Name</source>
        <translation>Bitte Profilnamen eingeben</translation>
    </message>
    <message>
        <source>Please Enter IP Address</source>
        <translation>Bitte IP-Adresse eingeben</translation>
    </message>
    <message>
        <source>Please Enter Correct IP</source>
        <translation>Bitte korrekte IP eingeben</translation>
    </message>
    <message>
        <source>Please Enter Correct IP URL</source>
        <translation>Bitte korrekte IP-URL eingeben</translation>
    </message>
    <message>
        <source>Login Failed</source>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Invalid Email or Password</source>
        <translation>Ungültige E-Mail oder ungültiges Passwort</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>E-Mail darf nicht leer sein</translation>
    </message>
    <message>
        <source>Invalid Email</source>
        <translation>Ungültige E-Mail</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>Passwort darf nicht leer sein</translation>
    </message>
    <message>
        <source>Password must be at least 6 characters</source>
        <translation>Das Passwort muss mindestens 6 Zeichen lang sein</translation>
    </message>
    <message>
        <source>Password must contain at least one uppercase letter</source>
        <translation>Das Passwort muss mindestens einen Großbuchstaben enthalten</translation>
    </message>
    <message>
        <source>Password must contain at least one number</source>
        <translation>Das Passwort muss mindestens eine Zahl enthalten</translation>
    </message>
    <message>
        <source>Password must contain at least one special character</source>
        <translation>Das Passwort muss mindestens ein Sonderzeichen enthalten</translation>
    </message>
    <message>
        <source>Username cannot be empty</source>
        <translation>Benutzername darf nicht leer sein</translation>
    </message>
    <message>
        <source>Role cannot be empty</source>
        <translation>Rolle darf nicht leer sein</translation>
    </message>
    <message>
        <source>Invalid Phone Number</source>
        <translation>Ungültige Telefonnummer</translation>
    </message>
    <message>
        <source>Date cannot be empty</source>
        <translation>Datum darf nicht leer sein</translation>
    </message>
    <message>
        <source>Check-in Time cannot be empty</source>
        <translation>Check-in-Zeit darf nicht leer sein</translation>
    </message>
    <message>
        <source>Checkout date cannot be before check-in date</source>
        <translation>Das Check-out-Datum darf nicht vor dem Check-in-Datum liegen</translation>
    </message>
    <message>
        <source>Number of guests cannot be empty</source>
        <translation>Anzahl der Gäste darf nicht leer sein</translation>
    </message>
    <message>
        <source>Number of rooms cannot be empty</source>
        <translation>Anzahl der Zimmer darf nicht leer sein</translation>
    </message>
    <message>
        <source>Check In Time cannot be empty</source>
        <translation>Check-in-Zeit darf nicht leer sein</translation>
    </message>
    <message>
        <source>Check-Out Time cannot be empty</source>
        <translation>Check-out-Zeit darf nicht leer sein</translation>
    </message>
    <message>
        <source>Time cannot be empty</source>
        <translation>Uhrzeit darf nicht leer sein</translation>
    </message>
    <message>
        <source>Hotel Name cannot be empty</source>
        <translation>Hotelname darf nicht leer sein</translation>
    </message>
    <message>
        <source>Hotel Address cannot be empty</source>
        <translation>Hoteladresse darf nicht leer sein</translation>
    </message>
    <message>
        <source>Hotel Email cannot be empty</source>
        <translation>Hotel-E-Mail darf nicht leer sein</translation>
    </message>
    <message>
        <source>Hotel Phone cannot be empty</source>
        <translation>Hoteltelefon darf nicht leer sein</translation>
    </message>
    <message>
        <source>Guest Email cannot be empty</source>
        <translation>Gast-E-Mail darf nicht leer sein</translation>
    </message>
    <message>
        <source>Guest Phone cannot be empty</source>
        <translation>Gasttelefon darf nicht leer sein</translation>
    </message>
    <message>
        <source>Guest Address cannot be empty</source>
        <translation>Gastadresse darf nicht leer sein</translation>
    </message>
    <message>
        <source>Number of Guests cannot be empty</source>
        <translation>Anzahl der Gäste darf nicht leer sein</translation>
    </message>
    <message>
        <source>Number of Breakfasts cannot be empty</source>
        <translation>Anzahl der Frühstücke darf nicht leer sein</translation>
    </message>
    <message>
        <source>Number of Dinners cannot be empty</source>
        <translation>Anzahl der Abendessen darf nicht leer sein</translation>
    </message>
    <message>
        <source>Number of Rooms cannot be empty</source>
        <translation>Anzahl der Zimmer darf nicht leer sein</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Dont have an account?</source>
        <translation>Sie haben noch kein Konto?</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>E-Mail eingeben</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Pease Select An Image</source>
        <translation>Bitte ein Bild auswählen</translation>
    </message>
    <message>
        <source>Signup Successfully</source>
        <translation>Registrierung erfolgreich</translation>
    </message>
    <message>
        <source>Your User has been created successfully</source>
        <translation>Ihr Benutzer wurde erfolgreich erstellt</translation>
    </message>
    <message>
        <source>Signup Failed</source>
        <translation>Registrierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Your User has not been created successfully</source>
        <translation>Ihr Benutzer konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>User Already Exist</source>
        <translation>Benutzer existiert bereits</translation>
    </message>
    <message>
        <source>Enter your Username</source>
        <translation>Benutzernamen eingeben</translation>
    </message>
    <message>
        <source>Enter your Role</source>
        <translation>Rolle eingeben</translation>
    </message>
    <message>
        <source>First Name can not be empty</source>
        <translation>Vorname darf nicht leer sein</translation>
    </message>
    <message>
        <source>Last Name can not be empty</source>
        <translation>Nachname darf nicht leer sein</translation>
    </message>
    <message>
        <source>Phone Number can not be empty</source>
        <translation>Telefonnummer darf nicht leer sein</translation>
    </message>
    <message>
        <source>Enter Phone Number</source>
        <translation>Telefonnummer eingeben</translation>
    </message>
    <message>
        <source>Please enter a range of numbers or a list of numbers. For example, 1-5 or 1,2,3</source>
        <translation>Bitte einen Nummernbereich oder eine Liste von Nummern eingeben. Zum Beispiel 1-5 oder 1,2,3</translation>
    </message>
    <message>
        <source>Tax cannot be empty</source>
        <translation>Steuer darf nicht leer sein</translation>
    </message>
    <message>
        <source>Tax Percentage cannot be empty</source>
        <translation>Steuersatz darf nicht leer sein</translation>
    </message>
    <message>
        <source>Tax Percentage</source>
        <translation>Steuersatz</translation>
    </message>
    <message>
        <source>Tax Amount cannot be empty</source>
        <translation>Steuerbetrag darf nicht leer sein</translation>
    </message>
    <message>
        <source>Total Amount cannot be empty</source>
        <translation>Gesamtbetrag darf nicht leer sein</translation>
    </message>
    <message>
        <source>Company Information</source>
        <translation>Firmeninformationen</translation>
    </message>
    <message>
        <source>Orvel Connection Information</source>
        <translation>Orvel-Verbindungsinformationen</translation>
    </message>
    <message>
        <source> No profiles stored.</source>
        <translation> Keine Profile gespeichert.</translation>
    </message>
    <message>
        <source>No Profiles</source>
        <translation>Keine Profile</translation>
    </message>
    <message>
        <source>Connection Successfully Established</source>
        <translation>Verbindung erfolgreich hergestellt</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Profil löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this profile?</source>
        <translation>Möchten Sie dieses Profil wirklich löschen?</translation>
    </message>
    <message>
        <source>Profile Already Exists</source>
        <translation>Profil existiert bereits</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>No Data Available</source>
        <translation>Keine Daten verfügbar</translation>
    </message>
    <message>
        <source>No Data Found</source>
        <translation>Keine Daten gefunden</translation>
    </message>
    <message>
        <source>Delete Confirmation</source>
        <translation>Löschbestätigung</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>Möchten Sie wirklich löschen?</translation>
    </message>
    <message>
        <source>First Name, Last Name</source>
        <translation>Vorname, Nachname</translation>
    </message>
    <message>
        <source>Last Name, First Name</source>
        <translation>Nachname, Vorname</translation>
    </message>
    <message>
        <source>Checkout</source>
        <translation>Auschecken</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Support Settings</source>
        <translation>Support-Einstellungen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the records</source>
        <translation>Möchten Sie wirklich alle Datensätze löschen</translation>
    </message>
    <message>
        <source>This action will send all information about the Checked-in state of each room to the Orvel and will overwrite any information in the current Orvel database. Do you wish to continue? Continue/Cancel</source>
        <translation>Diese Aktion sendet alle Informationen über den Check-in-Zustand jedes Zimmers an die Orvel und überschreibt alle Informationen in der aktuellen Orvel-Datenbank. Möchten Sie fortfahren? Fortfahren/Abbrechen</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Reset Orvel Data Confirmation</source>
        <translation>Orvel-Daten zurücksetzen Bestätigung</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Reset Orvel Data</source>
        <translation>Orvel-Daten zurücksetzen</translation>
    </message>
    <message>
        <source>Are you sure? Yes/Cancel</source>
        <translation>Sind Sie sicher? Ja/Abbrechen</translation>
    </message>
    <message>
        <source>You cannot select a past time</source>
        <translation>Sie können keine vergangene Uhrzeit wählen</translation>
    </message>
    <message>
        <source>The room does not exist</source>
        <translation>Das Zimmer existiert nicht</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Please select a time at least 5 minutes in the future</source>
        <translation>Bitte eine Uhrzeit mindestens 5 Minuten in der Zukunft wählen</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed with the checkout</source>
        <translation>Möchten Sie mit dem Check-out wirklich fortfahren</translation>
    </message>
    <message>
        <source>Please select a time first.</source>
        <translation>Bitte zuerst eine Uhrzeit wählen.</translation>
    </message>
    <message>
        <source>You can't select 24:00 Please select a valid time such as before 23:59</source>
        <translation>Sie können nicht 24:00 wählen. Bitte eine gültige Uhrzeit wählen, etwa vor 23:59</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>Overwrite Orvel Database</source>
        <translation>Orvel-Datenbank überschreiben</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>Rechnungsnummer</translation>
    </message>
    <message>
        <source>Invoice Date</source>
        <translation>Rechnungsdatum</translation>
    </message>
    <message>
        <source>Payment Terms</source>
        <translation>Zahlungsbedingungen</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Supplier Address (Hotel Info Section)</source>
        <translation>Lieferantenadresse (Abschnitt Hoteldaten)</translation>
    </message>
    <message>
        <source>Hotel Name</source>
        <translation>Hotelname</translation>
    </message>
    <message>
        <source>Hotel Address</source>
        <translation>Hoteladresse</translation>
    </message>
    <message>
        <source>Hotel Email</source>
        <translation>Hotel-E-Mail</translation>
    </message>
    <message>
        <source>Hotel Phone</source>
        <translation>Hoteltelefon</translation>
    </message>
    <message>
        <source>Customer Address (Guest Info Section)</source>
        <translation>Kundenadresse (Abschnitt Gastdaten)</translation>
    </message>
    <message>
        <source>Guest Email</source>
        <translation>Gast-E-Mail</translation>
    </message>
    <message>
        <source>Guest Phone</source>
        <translation>Gasttelefon</translation>
    </message>
    <message>
        <source>Guest Address</source>
        <translation>Gastadresse</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Invoice Items (Table Section)</source>
        <translation>Rechnungspositionen (Tabellenabschnitt)</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Einzelpreis</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>MwSt.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Total Section</source>
        <translation>Summenabschnitt</translation>
    </message>
    <message>
        <source>Net Total</source>
        <translation>Nettosumme</translation>
    </message>
    <message>
        <source>VAT (Percentage)</source>
        <translation>MwSt. (Prozentsatz)</translation>
    </message>
    <message>
        <source>Total Amount Due</source>
        <translation>Fälliger Gesamtbetrag</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Steuer</translation>
    </message>
    <message>
        <source>Generate PDF</source>
        <translation>PDF erstellen</translation>
    </message>
    <message>
        <source>Number of Breakfasts</source>
        <translation>Anzahl der Frühstücke</translation>
    </message>
    <message>
        <source>Number of dinners</source>
        <translation>Anzahl der Abendessen</translation>
    </message>
    <message>
        <source>Guest Name cannot be empty</source>
        <translation>Gastname darf nicht leer sein</translation>
    </message>
    <message>
        <source>Enter Room Range(e.g., 1-10 or 1,5)</source>
        <translation>Zimmerbereich eingeben (z. B. 1-10 oder 1,5)</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>This stay has already ended at another desk; nothing was changed</source>
        <translation>Dieser Aufenthalt wurde bereits an einer anderen Rezeption beendet; nichts wurde geändert</translation>
    </message>
    <message>
        <source>A room number may have at most nine digits</source>
        <translation>Eine Zimmernummer darf höchstens neun Ziffern haben</translation>
    </message>
    <message>
        <source>A room range may hold at most 2000 rooms</source>
        <translation>Ein Zimmerbereich darf höchstens 2000 Zimmer umfassen</translation>
    </message>
    <message>
        <source>No call server profile is saved, so nothing was deleted</source>
        <translation>Es ist kein Anrufserver-Profil gespeichert, daher wurde nichts gelöscht</translation>
    </message>
    <message>
        <source>Reset failed</source>
        <translation>Zurücksetzen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Please choose Today or Tomorrow</source>
        <translation>Bitte Heute oder Morgen wählen</translation>
    </message>
    <message>
        <source>Enter the time as HH:mm</source>
        <translation>Uhrzeit als HH:mm eingeben</translation>
    </message>
    <message>
        <source>The wake-up call could not be stored</source>
        <translation>Der Weckruf konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Changes not stored: the stay is as it was</source>
        <translation>Änderungen nicht gespeichert: der Aufenthalt ist unverändert</translation>
    </message>
    <message>
        <source>The stay of this room is not on this desk yet</source>
        <translation>Der Aufenthalt dieses Zimmers ist noch nicht an dieser Rezeption</translation>
    </message>
    <message>
        <source>Invoice Information</source>
        <translation>Rechnungsinformationen</translation>
    </message>
    <message>
        <source>Select Room Type</source>
        <translation>Zimmertyp auswählen</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Sales Tax (%)</source>
        <translation>Umsatzsteuer (%)</translation>
    </message>
    <message>
        <source>Occupancy Tax (%)</source>
        <translation>Beherbergungssteuer (%)</translation>
    </message>
    <message>
        <source>Save Price</source>
        <translation>Preis speichern</translation>
    </message>
    <message>
        <source>Updated Prices:</source>
        <translation>Aktualisierte Preise:</translation>
    </message>
    <message>
        <source>Price updated for </source>
        <translation>Preis aktualisiert für </translation>
    </message>
    <message>
        <source>Please enter sales tax percentage</source>
        <translation>Bitte den Umsatzsteuersatz eingeben</translation>
    </message>
    <message>
        <source>Please enter occupancy tax percentage</source>
        <translation>Bitte den Beherbergungssteuersatz eingeben</translation>
    </message>
    <message>
        <source>Enter a percentage from 0 to 100</source>
        <translation>Bitte einen Prozentsatz von 0 bis 100 eingeben</translation>
    </message>
    <message>
        <source>Enter a whole number from 0 to 9999</source>
        <translation>Bitte eine ganze Zahl von 0 bis 9999 eingeben</translation>
    </message>
    <message>
        <source>The invoice is saved, but its copy in Documents failed: </source>
        <translation>Die Rechnung ist gespeichert, aber ihre Kopie in Dokumente ist fehlgeschlagen: </translation>
    </message>
    <message>
        <source>The invoice is saved, but it could not be opened: </source>
        <translation>Die Rechnung ist gespeichert, konnte aber nicht geöffnet werden: </translation>
    </message>
    <message>
        <source>The cloud cannot be reached, so nothing was deleted. Try the reset again when the desk is online</source>
        <translation>Die Cloud ist nicht erreichbar, daher wurde nichts gelöscht. Versuchen Sie das Zurücksetzen erneut, wenn die Rezeption online ist</translation>
    </message>
</context>
</TS>
