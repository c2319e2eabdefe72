<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AppTranslation</name>
    <message>
        <source>languagesList</source>
        <translation>talenlijst</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Check In</source>
        <translation>Inchecken</translation>
    </message>
    <message>
        <source>Check Out</source>
        <translation>Uitchecken</translation>
    </message>
    <message>
        <source>Wake Up</source>
        <translation>Wekken</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Kamer</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Guest Name</source>
        <translation>Gastnaam</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Schoon</translation>
    </message>
    <message>
        <source>Not Clean</source>
        <translation>Niet schoon</translation>
    </message>
    <message>
        <source>Edit Details</source>
        <translation>Details bewerken</translation>
    </message>
    <message>
        <source>Vacant</source>
        <translation>Vrij</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Voornaam</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Achternaam</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>languages</translation>
    </message>
    <message>
        <source>Dial Plan</source>
        <translation>Kiesplan</translation>
    </message>
    <message>
        <source>Emergency</source>
        <translation>Noodgeval</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokaal</translation>
    </message>
    <message>
        <source>National</source>
        <translation>Nationaal</translation>
    </message>
    <message>
        <source>International</source>
        <translation>Internationaal</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Bekijken</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Check-in Time</source>
        <translation>Inchecktijd</translation>
    </message>
    <message>
        <source>Check-out Time</source>
        <translation>Uitchecktijd</translation>
    </message>
    <message>
        <source>Check-in Date</source>
        <translation>Incheckdatum</translation>
    </message>
    <message>
        <source>Check-out Date</source>
        <translation>Uitcheckdatum</translation>
    </message>
    <message>
        <source>Number of Guests</source>
        <translation>Aantal gasten</translation>
    </message>
    <message>
        <source>Number of Rooms</source>
        <translation>Aantal kamers</translation>
    </message>
    <message>
        <source>Room Status</source>
        <translation>Kamerstatus</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefoon</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Donkere modus</translation>
    </message>
    <message>
        <source>english</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>on</source>
        <translation>aan</translation>
    </message>
    <message>
        <source>off</source>
        <translation>uit</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Hulp &amp; ondersteuning</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Mandatory Fields</source>
        <translation>Verplichte velden</translation>
    </message>
    <message>
        <source>Room Number</source>
        <translation>Kamernummer</translation>
    </message>
    <message>
        <source>Wake Up Calls</source>
        <translation>Wekoproepen</translation>
    </message>
    <message>
        <source>Wake Up List</source>
        <translation>Weklijst</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Bestemming</translation>
    </message>
    <message>
        <source>Room Range</source>
        <translation>Kamerbereik</translation>
    </message>
    <message>
        <source>Room Number cannot be empty</source>
        <translation>Kamernummer mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Extension Range</source>
        <translation>Toestelbereik</translation>
    </message>
    <message>
        <source>IP Configuration</source>
        <translation>IP-configuratie</translation>
    </message>
    <message>
        <source>App Configuration</source>
        <translation>App-configuratie</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Poortnummer</translation>
    </message>
    <message>
        <source>active</source>
        <translation>actief</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>Nieuw profiel</translation>
    </message>
    <message>
        <source>profileTitle</source>
        <translation>profieltitel</translation>
    </message>
    <message>
        <source>noActiveProfile</source>
        <translation>geen actief profiel</translation>
    </message>
    <message>
        <source>profileSettings</source>
        <translation>profielinstellingen</translation>
    </message>
    <message>
        <source>cantDeleteProfile</source>
        <translation>kan profiel niet verwijderen</translation>
    </message>
    <message>
        <source>activeProfile</source>
        <translation>actief profiel</translation>
    </message>
    <message>
        <source>editProfile</source>
        <translation>profiel bewerken</translation>
    </message>
    <message>
        <source>Add Profile</source>
        <translation>Profiel toevoegen</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Profiel bewerken</translation>
    </message>
    <message>
        <source>profileName</source>
        <translation>profiellnaam</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profiel</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profielbeheer</translation>
    </message>
    <message>
        <source>noProfilesSelected</source>
        <translation>geen profielen geselecteerd</translation>
    </message>
    <message>
        <source>deleteSelectedProfiles</source>
        <translation>geselecteerde profielen verwijderen</translation>
    </message>
    <message>
        <source>emptyProfileList</source>
        <translation>lege profielenlijst</translation>
    </message>
    <message>
        <source>attention</source>
        <translation>aandacht</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Verwijderen bevestigen</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activeren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Connection Established</source>
        <translation>Verbinding tot stand gebracht</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>Verbinding mislukt</translation>
    </message>
    <message>
        <source>serverTitle1</source>
        <translation>servertitel1</translation>
    </message>
    <message>
        <source>serverTitle2</source>
        <translation>servertitel2</translation>
    </message>
    <message>
        <source>primaryPort</source>
        <translation>primaire poort</translation>
    </message>
    <message>
        <source>primary Ip Address</source>
        <translation>primaire IP-adres</translation>
    </message>
    <message>
        <source>Secondary Port</source>
        <translation>Secundaire poort</translation>
    </message>
    <message>
        <source>Save Invalid Profile</source>
        <translation>Ongeldig profiel opslaan</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Default Profile</source>
        <translation>Standaardprofiel</translation>
    </message>
    <message>
        <source>port</source>
        <translation>poort</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Valid IP</source>
        <translation>Geldig IP</translation>
    </message>
    <message>
        <source>Invalid IP</source>
        <translation>Ongeldig IP</translation>
    </message>
    <message>
        <source>Valid Port</source>
        <translation>Geldige poort</translation>
    </message>
    <message>
        <source>Validate Connection</source>
        <translation>Verbinding controleren</translation>
    </message>
    <message>
        <source>Primary IP Domain</source>
        <translation>Primair IP-domein</translation>
    </message>
    <message>
        <source>Secondary IP Domain</source>
        <translation>Secundair IP-domein</translation>
    </message>
    <message>
        <source>Guest Personal Details</source>
        <translation>Persoonlijke gegevens van de gast</translation>
    </message>
    <message>
        <source>Hotel Details</source>
        <translation>Hotelgegevens</translation>
    </message>
    <message>
        <source>Payment Details</source>
        <translation>Betalingsgegevens</translation>
    </message>
    <message>
        <source>Room Details</source>
        <translation>Kamergegevens</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Print Invoice</source>
        <translation>Factuur afdrukken</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Display Name Order</source>
        <translation>Volgorde van weergavenaam</translation>
    </message>
    <message>
        <source>Please Enter Profile Name</source>
        <translation>Voer een profielnaam in</translation>
    </message>
    <message>
        <source>Please Enter IP Address</source>
        <translation>Voer een IP-adres in</translation>
    </message>
    <message>
        <source>Please Enter Correct IP</source>
        <translation>Voer een correct IP in</translation>
    </message>
    <message>
        <source>Please Enter Correct IP URL</source>
        <translation>Voer een correcte IP-URL in</translation>
    </message>
    <message>
        <source>Login Failed</source>
        <translation>Aanmelden mislukt</translation>
    </message>
    <message>
        <source>Invalid Email or Password</source>
        <translation>Ongeldig e-mailadres of wachtwoord</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>E-mail mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Invalid Email</source>
        <translation>Ongeldig e-mailadres</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>Wachtwoord mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Password must be at least 6 characters</source>
        <translation>Wachtwoord moet minstens 6 tekens bevatten</translation>
    </message>
    <message>
        <source>Password must contain at least one uppercase letter</source>
        <translation>Wachtwoord moet minstens één hoofdletter bevatten</translation>
    </message>
    <message>
        <source>Password must contain at least one number</source>
        <translation>Wachtwoord moet minstens één cijfer bevatten</translation>
    </message>
    <message>
        <source>Password must contain at least one special character</source>
        <translation>Wachtwoord moet minstens één speciaal teken bevatten</translation>
    </message>
    <message>
        <source>Username cannot be empty</source>
        <translation>Gebruikersnaam mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Role cannot be empty</source>
        <translation>Rol mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Invalid Phone Number</source>
        <translation>Ongeldig telefoonnummer</translation>
    </message>
    <message>
        <source>Date cannot be empty</source>
        <translation>Datum mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Check-in Time cannot be empty</source>
        <translation>Inchecktijd mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Checkout date cannot be before check-in date</source>
        <translation>Uitcheckdatum mag niet vóór de incheckdatum liggen</translation>
    </message>
    <message>
        <source>Number of guests cannot be empty</source>
        <translation>Aantal gasten mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Number of rooms cannot be empty</source>
        <translation>Aantal kamers mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Check In Time cannot be empty</source>
        <translation>Inchecktijd mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Check-Out Time cannot be empty</source>
        <translation>Uitchecktijd mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Time cannot be empty</source>
        <translation>Tijd mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Hotel Name cannot be empty</source>
        <translation>Hotelnaam mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Hotel Address cannot be empty</source>
        <translation>Hoteladres mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Hotel Email cannot be empty</source>
        <translation>Hotel-e-mail mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Hotel Phone cannot be empty</source>
        <translation>Hoteltelefoon mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Guest Email cannot be empty</source>
        <translation>E-mail van de gast mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Guest Phone cannot be empty</source>
        <translation>Telefoon van de gast mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Guest Address cannot be empty</source>
        <translation>Adres van de gast mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Number of Guests cannot be empty</source>
        <translation>Aantal gasten mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Number of Breakfasts cannot be empty</source>
        <translation>Aantal ontbijten mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Number of Dinners cannot be empty</source>
        <translation>Aantal diners mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Number of Rooms cannot be empty</source>
        <translation>Aantal kamers mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Dont have an account?</source>
        <translation>Nog geen account?</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Registreren</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Voer je e-mailadres in</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Voer je wachtwoord in</translation>
    </message>
    <message>
        <source>Pease Select An Image</source>
        <translation>Selecteer een afbeelding</translation>
    </message>
    <message>
        <source>Signup Successfully</source>
        <translation>Registratie gelukt</translation>
    </message>
    <message>
        <source>Your User has been created successfully</source>
        <translation>Je gebruiker is succesvol aangemaakt</translation>
    </message>
    <message>
        <source>Signup Failed</source>
        <translation>Registratie mislukt</translation>
    </message>
    <message>
        <source>Your User has not been created successfully</source>
        <translation>Je gebruiker kon niet worden aangemaakt</translation>
    </message>
    <message>
        <source>User Already Exist</source>
        <translation>Gebruiker bestaat al</translation>
    </message>
    <message>
        <source>Enter your Username</source>
        <translation>Voer je gebruikersnaam in</translation>
    </message>
    <message>
        <source>Enter your Role</source>
        <translation>Voer je rol in</translation>
    </message>
    <message>
        <source>First Name can not be empty</source>
        <translation>Voornaam mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Last Name can not be empty</source>
        <translation>Achternaam mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Phone Number can not be empty</source>
        <translation>Telefoonnummer mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Enter Phone Number</source>
        <translation>Voer een telefoonnummer in</translation>
    </message>
    <message>
        <source>Please enter a range of numbers or a list of numbers. For example, 1-5 or 1,2,3</source>
        <translation>Voer een reeks nummers of een lijst met nummers in. Bijvoorbeeld 1-5 of 1,2,3</translation>
    </message>
    <message>
        <source>Tax cannot be empty</source>
        <translation>Belasting mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Tax Percentage cannot be empty</source>
        <translation>Belastingpercentage mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Tax Percentage</source>
        <translation>Belastingpercentage</translation>
    </message>
    <message>
        <source>Tax Amount cannot be empty</source>
        <translation>Belastingbedrag mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Total Amount cannot be empty</source>
        <translation>Totaalbedrag mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Company Information</source>
        <translation>Bedrijfsinformatie</translation>
    </message>
    <message>
        <source>Orvel Connection Information</source>
        <translation>Orvel-verbinding informatie</translation>
    </message>
    <message>
        <source> No profiles stored.</source>
        <translation> Geen profielen opgeslagen.</translation>
    </message>
    <message>
        <source>No Profiles</source>
        <translation>Geen profielen</translation>
    </message>
    <message>
        <source>Connection Successfully Established</source>
        <translation>Verbinding succesvol tot stand gebracht</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Profiel verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this profile?</source>
        <translation>Weet je zeker dat je dit profiel wilt verwijderen?</translation>
    </message>
    <message>
        <source>Profile Already Exists</source>
        <translation>Profiel bestaat al</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>No Data Available</source>
        <translation>Geen gegevens beschikbaar</translation>
    </message>
    <message>
        <source>No Data Found</source>
        <translation>Geen gegevens gevonden</translation>
    </message>
    <message>
        <source>Delete Confirmation</source>
        <translation>Bevestiging verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>Weet je zeker dat je wilt verwijderen?</translation>
    </message>
    <message>
        <source>First Name, Last Name</source>
        <translation>Voornaam, Achternaam</translation>
    </message>
    <message>
        <source>Last Name, First Name</source>
        <translation>Achternaam, Voornaam</translation>
    </message>
    <message>
        <source>Checkout</source>
        <translation>Uitchecken</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Instellingen resetten</translation>
    </message>
    <message>
        <source>Support Settings</source>
        <translation>Ondersteuningsinstellingen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the records</source>
        <translation>Weet je zeker dat je alle records wilt verwijderen</translation>
    </message>
    <message>
        <source>This action will send all information about the Checked-in state of each room to the Orvel and will overwrite any information in the current Orvel database. Do you wish to continue? Continue/Cancel</source>
        <translation>Deze actie stuurt alle informatie over de incheckstatus van elke kamer naar de Orvel en overschrijft alle informatie in de huidige Orvel-database. Wil je doorgaan? Doorgaan/Annuleren</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>bevestigen</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Verwijdering bevestigen</translation>
    </message>
    <message>
        <source>Reset Orvel Data Confirmation</source>
        <translation>Bevestiging reset Orvel-gegevens</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Weet je het zeker?</translation>
    </message>
    <message>
        <source>Reset Orvel Data</source>
        <translation>Reset Orvel-gegevens</translation>
    </message>
    <message>
        <source>Are you sure? Yes/Cancel</source>
        <translation>Weet je het zeker? Ja/Annuleren</translation>
    </message>
    <message>
        <source>You cannot select a past time</source>
        <translation>Je kunt geen tijd in het verleden kiezen</translation>
    </message>
    <message>
        <source>The room does not exist</source>
        <translation>De kamer bestaat niet</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Please select a time at least 5 minutes in the future</source>
        <translation>Kies een tijd die minstens 5 minuten in de toekomst ligt</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed with the checkout</source>
        <translation>Weet je zeker dat je wilt doorgaan met uitchecken</translation>
    </message>
    <message>
        <source>Please select a time first.</source>
        <translation>Kies eerst een tijd.</translation>
    </message>
    <message>
        <source>You can't select 24:00 Please select a valid time such as before 23:59</source>
        <translation>Je kunt 24:00 niet kiezen. Kies een geldige tijd, bijvoorbeeld vóór 23:59</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>Overwrite Orvel Database</source>
        <translation>Orvel-database overschrijven</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>Factuurnummer</translation>
    </message>
    <message>
        <source>Invoice Date</source>
        <translation>Factuurdatum</translation>
    </message>
    <message>
        <source>Payment Terms</source>
        <translation>Betalingsvoorwaarden</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Vervaldatum</translation>
    </message>
    <message>
        <source>Supplier Address (Hotel Info Section)</source>
        <translation>Adres leverancier (sectie hotelgegevens)</translation>
    </message>
    <message>
        <source>Hotel Name</source>
        <translation>Hotelnaam</translation>
    </message>
    <message>
        <source>Hotel Address</source>
        <translation>Hoteladres</translation>
    </message>
    <message>
        <source>Hotel Email</source>
        <translation>Hotel-e-mail</translation>
    </message>
    <message>
        <source>Hotel Phone</source>
        <translation>Hoteltelefoon</translation>
    </message>
    <message>
        <source>Customer Address (Guest Info Section)</source>
        <translation>Adres klant (sectie gastgegevens)</translation>
    </message>
    <message>
        <source>Guest Email</source>
        <translation>E-mail van de gast</translation>
    </message>
    <message>
        <source>Guest Phone</source>
        <translation>Telefoon van de gast</translation>
    </message>
    <message>
        <source>Guest Address</source>
        <translation>Adres van de gast</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Omschrijving</translation>
    </message>
    <message>
        <source>Invoice Items (Table Section)</source>
        <translation>Factuurregels (tabelsectie)</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Eenheidsprijs</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>Btw</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Total Section</source>
        <translation>Totaalsectie</translation>
    </message>
    <message>
        <source>Net Total</source>
        <translation>Nettototaal</translation>
    </message>
    <message>
        <source>VAT (Percentage)</source>
        <translation>Btw (percentage)</translation>
    </message>
    <message>
        <source>Total Amount Due</source>
        <translation>Totaal te betalen</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Belasting</translation>
    </message>
    <message>
        <source>Generate PDF</source>
        <translation>PDF genereren</translation>
    </message>
    <message>
        <source>Number of Breakfasts</source>
        <translation>Aantal ontbijten</translation>
    </message>
    <message>
        <source>Number of dinners</source>
        <translation>Aantal diners</translation>
    </message>
    <message>
        <source>Guest Name cannot be empty</source>
        <translation>Gastnaam mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Enter Room Range(e.g., 1-10 or 1,5)</source>
        <translation>Voer een kamerbereik in (bijv. 1-10 of 1,5)</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Voornaam</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Achternaam</translation>
    </message>
    <message>
        <source>This stay has already ended at another desk; nothing was changed</source>
        <translation>Dit verblijf is al aan een andere balie beëindigd; er is niets gewijzigd</translation>
    </message>
    <message>
        <source>A room number may have at most nine digits</source>
        <translation>Een kamernummer mag hoogstens negen cijfers hebben</translation>
    </message>
    <message>
        <source>A room range may hold at most 2000 rooms</source>
        <translation>Een kamerbereik mag hoogstens 2000 kamers bevatten</translation>
    </message>
    <message>
        <source>No call server profile is saved, so nothing was deleted</source>
        <translation>Er is geen belserverprofiel opgeslagen, dus er is niets verwijderd</translation>
    </message>
    <message>
        <source>Reset failed</source>
        <translation>Resetten mislukt</translation>
    </message>
    <message>
        <source>Please choose Today or Tomorrow</source>
        <translation>Kies Vandaag of Morgen</translation>
    </message>
    <message>
        <source>Enter the time as HH:mm</source>
        <translation>Voer de tijd in als HH:mm</translation>
    </message>
    <message>
        <source>The wake-up call could not be stored</source>
        <translation>De wekoproep kon niet worden opgeslagen</translation>
    </message>
    <message>
        <source>Changes not stored: the stay is as it was</source>
        <translation>Wijzigingen niet opgeslagen: het verblijf is ongewijzigd</translation>
    </message>
    <message>
        <source>The stay of this room is not on this desk yet</source>
        <translation>Het verblijf in deze kamer staat nog niet op deze balie</translation>
    </message>
    <message>
        <source>Invoice Information</source>
        <translation>Factuurgegevens</translation>
    </message>
    <message>
        <source>Select Room Type</source>
        <translation>Kamertype selecteren</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prijs</translation>
    </message>
    <message>
        <source>Sales Tax (%)</source>
        <translation>Omzetbelasting (%)</translation>
    </message>
    <message>
        <source>Occupancy Tax (%)</source>
        <translation>Toeristenbelasting (%)</translation>
    </message>
    <message>
        <source>Save Price</source>
        <translation>Prijs opslaan</translation>
    </message>
    <message>
        <source>Updated Prices:</source>
        <translation>Bijgewerkte prijzen:</translation>
    </message>
    <message>
        <source>Price updated for </source>
        <translation>Prijs bijgewerkt voor </translation>
    </message>
    <message>
        <source>Please enter sales tax percentage</source>
        <translation>Voer het percentage omzetbelasting in</translation>
    </message>
    <message>
        <source>Please enter occupancy tax percentage</source>
        <translation>Voer het percentage toeristenbelasting in</translation>
    </message>
    <message>
        <source>Enter a percentage from 0 to 100</source>
        <translation>Voer een percentage van 0 tot 100 in</translation>
    </message>
    <message>
        <source>Enter a whole number from 0 to 9999</source>
        <translation>Voer een geheel getal van 0 tot 9999 in</translation>
    </message>
    <message>
        <source>The invoice is saved, but its copy in Documents failed: </source>
        <translation>De factuur is opgeslagen, maar de kopie in Documenten is mislukt: </translation>
    </message>
    <message>
        <source>The invoice is saved, but it could not be opened: </source>
        <translation>De factuur is opgeslagen, maar kon niet worden geopend: </translation>
    </message>
    <message>
        <source>The cloud cannot be reached, so nothing was deleted. Try the reset again when the desk is online</source>
        <translation>De cloud is niet bereikbaar, dus er is niets verwijderd. Probeer de reset opnieuw wanneer de balie online is</translation>
    </message>
</context>
</TS>
