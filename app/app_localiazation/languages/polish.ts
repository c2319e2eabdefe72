<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AppTranslation</name>
    <message>
        <source>languages</source>
        <translation>języki</translation>
    </message>
    <message>
        <source>languagesList</source>
        <translation>lista języków</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Check In</source>
        <translation>Zameldowanie</translation>
    </message>
    <message>
        <source>Check Out</source>
        <translation>Wymeldowanie</translation>
    </message>
    <message>
        <source>Wake Up</source>
        <translation>Budzenie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Pokój</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Guest Name</source>
        <translation>Imię i nazwisko gościa</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Czysty</translation>
    </message>
    <message>
        <source>Not Clean</source>
        <translation>Nieczysty</translation>
    </message>
    <message>
        <source>Edit Details</source>
        <translation>Edytuj szczegóły</translation>
    </message>
    <message>
        <source>Vacant</source>
        <translation>Wolny</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Nazwisko</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Dial Plan</source>
        <translation>Plan numeracji</translation>
    </message>
    <message>
        <source>Emergency</source>
        <translation>Alarmowy</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokalny</translation>
    </message>
    <message>
        <source>National</source>
        <translation>Krajowy</translation>
    </message>
    <message>
        <source>International</source>
        <translation>Międzynarodowy</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Wyświetl</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Check-in Time</source>
        <translation>Godzina zameldowania</translation>
    </message>
    <message>
        <source>Check-out Time</source>
        <translation>Godzina wymeldowania</translation>
    </message>
    <message>
        <source>Check-in Date</source>
        <translation>Data zameldowania</translation>
    </message>
    <message>
        <source>Check-out Date</source>
        <translation>Data wymeldowania</translation>
    </message>
    <message>
        <source>Number of Guests</source>
        <translation>Liczba gości</translation>
    </message>
    <message>
        <source>Number of Rooms</source>
        <translation>Liczba pokoi</translation>
    </message>
    <message>
        <source>Room Status</source>
        <translation>Status pokoi</translation>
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
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Tryb ciemny</translation>
    </message>
    <message>
        <source>english</source>
        <translation>angielski</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>on</source>
        <translation>włączony</translation>
    </message>
    <message>
        <source>off</source>
        <translation>wyłączony</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Pomoc i wsparcie</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Mandatory Fields</source>
        <translation>Pola obowiązkowe</translation>
    </message>
    <message>
        <source>Room Number</source>
        <translation>Numer pokoju</translation>
    </message>
    <message>
        <source>Wake Up Calls</source>
        <translation>Połączenia budzące</translation>
    </message>
    <message>
        <source>Wake Up List</source>
        <translation>Lista budzeń</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Cel</translation>
    </message>
    <message>
        <source>Room Range</source>
        <translation>Zakres pokoi</translation>
    </message>
    <message>
        <source>Room Number cannot be empty</source>
        <translation>Numer pokoju nie może być pusty</translation>
    </message>
    <message>
        <source>Extension Range</source>
        <translation>Zakres numerów wewnętrznych</translation>
    </message>
    <message>
        <source>IP Configuration</source>
        <translation>Konfiguracja IP</translation>
    </message>
    <message>
        <source>App Configuration</source>
        <translation>Konfiguracja aplikacji</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Numer portu</translation>
    </message>
    <message>
        <source>active</source>
        <translation>aktywny</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>Nowy profil</translation>
    </message>
    <message>
        <source>profileTitle</source>
        <translation>tytuł profilu</translation>
    </message>
    <message>
        <source>noActiveProfile</source>
        <translation>brak aktywnego profilu</translation>
    </message>
    <message>
        <source>profileSettings</source>
        <translation>ustawienia profilu</translation>
    </message>
    <message>
        <source>cantDeleteProfile</source>
        <translation>nie można usunąć profilu</translation>
    </message>
    <message>
        <source>activeProfile</source>
        <translation>aktywny profil</translation>
    </message>
    <message>
        <source>editProfile</source>
        <translation>edytuj profil</translation>
    </message>
    <message>
        <source>Add Profile</source>
        <translation>Dodaj profil</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Edytuj profil</translation>
    </message>
    <message>
        <source>profileName</source>
        <translation>nazwa profilu</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Menedżer profili</translation>
    </message>
    <message>
        <source>noProfilesSelected</source>
        <translation>nie wybrano profili</translation>
    </message>
    <message>
        <source>deleteSelectedProfiles</source>
        <translation>usuń wybrane profile</translation>
    </message>
    <message>
        <source>emptyProfileList</source>
        <translation>pusta lista profili</translation>
    </message>
    <message>
        <source>attention</source>
        <translation>uwaga</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Potwierdź usunięcie</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktywuj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Connection Established</source>
        <translation>Połączenie nawiązane</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>Połączenie nieudane</translation>
    </message>
    <message>
        <source>serverTitle1</source>
        <translation>tytuł serwera 1</translation>
    </message>
    <message>
        <source>serverTitle2</source>
        <translation>tytuł serwera 2</translation>
    </message>
    <message>
        <source>primaryPort</source>
        <translation>główny port</translation>
    </message>
    <message>
        <source>primary Ip Address</source>
        <translation>główny adres IP</translation>
    </message>
    <message>
        <source>Secondary Port</source>
        <translation>Port dodatkowy</translation>
    </message>
    <message>
        <source>Save Invalid Profile</source>
        <translation>Zapisz nieprawidłowy profil</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Default Profile</source>
        <translation>Profil domyślny</translation>
    </message>
    <message>
        <source>port</source>
        <translation>port</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Valid IP</source>
        <translation>Prawidłowy adres IP</translation>
    </message>
    <message>
        <source>Invalid IP</source>
        <translation>Nieprawidłowy adres IP</translation>
    </message>
    <message>
        <source>Valid Port</source>
        <translation>Prawidłowy port</translation>
    </message>
    <message>
        <source>Validate Connection</source>
        <translation>Sprawdź połączenie</translation>
    </message>
    <message>
        <source>Primary IP Domain</source>
        <translation>Główna domena IP</translation>
    </message>
    <message>
        <source>Secondary IP Domain</source>
        <translation>Dodatkowa domena IP</translation>
    </message>
    <message>
        <source>Guest Personal Details</source>
        <translation>Dane osobowe gościa</translation>
    </message>
    <message>
        <source>Hotel Details</source>
        <translation>Dane hotelu</translation>
    </message>
    <message>
        <source>Payment Details</source>
        <translation>Szczegóły płatności</translation>
    </message>
    <message>
        <source>Room Details</source>
        <translation>Szczegóły pokoju</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Print Invoice</source>
        <translation>Drukuj fakturę</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikacji</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>Display Name Order</source>
        <translation>Kolejność wyświetlania nazwiska</translation>
    </message>
    <message>
        <source>Please Enter Profile Name</source>
        <translation>Wprowadź nazwę profilu</translation>
    </message>
    <message>
        <source>Please Enter IP Address</source>
        <translation>Wprowadź adres IP</translation>
    </message>
    <message>
        <source>Please Enter Correct IP</source>
        <translation>Wprowadź prawidłowy adres IP</translation>
    </message>
    <message>
        <source>Please Enter Correct IP URL</source>
        <translation>Wprowadź prawidłowy adres URL IP</translation>
    </message>
    <message>
        <source>Login Failed</source>
        <translation>Logowanie nieudane</translation>
    </message>
    <message>
        <source>Invalid Email or Password</source>
        <translation>Nieprawidłowy e-mail lub hasło</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>E-mail nie może być pusty</translation>
    </message>
    <message>
        <source>Invalid Email</source>
        <translation>Nieprawidłowy e-mail</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>Hasło nie może być puste</translation>
    </message>
    <message>
        <source>Password must be at least 6 characters</source>
        <translation>Hasło musi mieć co najmniej 6 znaków</translation>
    </message>
    <message>
        <source>Password must contain at least one uppercase letter</source>
        <translation>Hasło musi zawierać co najmniej jedną wielką literę</translation>
    </message>
    <message>
        <source>Password must contain at least one number</source>
        <translation>Hasło musi zawierać co najmniej jedną cyfrę</translation>
    </message>
    <message>
        <source>Password must contain at least one special character</source>
        <translation>Hasło musi zawierać co najmniej jeden znak specjalny</translation>
    </message>
    <message>
        <source>Username cannot be empty</source>
        <translation>Nazwa użytkownika nie może być pusta</translation>
    </message>
    <message>
        <source>Role cannot be empty</source>
        <translation>Rola nie może być pusta</translation>
    </message>
    <message>
        <source>Invalid Phone Number</source>
        <translation>Nieprawidłowy numer telefonu</translation>
    </message>
    <message>
        <source>Date cannot be empty</source>
        <translation>Data nie może być pusta</translation>
    </message>
    <message>
        <source>Check-in Time cannot be empty</source>
        <translation>Godzina zameldowania nie może być pusta</translation>
    </message>
    <message>
        <source>Checkout date cannot be before check-in date</source>
        <translation>Data wymeldowania nie może być wcześniejsza niż data zameldowania</translation>
    </message>
    <message>
        <source>Number of guests cannot be empty</source>
        <translation>Liczba gości nie może być pusta</translation>
    </message>
    <message>
        <source>Number of rooms cannot be empty</source>
        <translation>Liczba pokoi nie może być pusta</translation>
    </message>
    <message>
        <source>Check In Time cannot be empty</source>
        <translation>Godzina zameldowania nie może być pusta</translation>
    </message>
    <message>
        <source>Check-Out Time cannot be empty</source>
        <translation>Godzina wymeldowania nie może być pusta</translation>
    </message>
    <message>
        <source>Time cannot be empty</source>
        <translation>Godzina nie może być pusta</translation>
    </message>
    <message>
        <source>Hotel Name cannot be empty</source>
        <translation>Nazwa hotelu nie może być pusta</translation>
    </message>
    <message>
        <source>Hotel Address cannot be empty</source>
        <translation>Adres hotelu nie może być pusty</translation>
    </message>
    <message>
        <source>Hotel Email cannot be empty</source>
        <translation>E-mail hotelu nie może być pusty</translation>
    </message>
    <message>
        <source>Hotel Phone cannot be empty</source>
        <translation>Telefon hotelu nie może być pusty</translation>
    </message>
    <message>
        <source>Guest Email cannot be empty</source>
        <translation>E-mail gościa nie może być pusty</translation>
    </message>
    <message>
        <source>Guest Phone cannot be empty</source>
        <translation>Telefon gościa nie może być pusty</translation>
    </message>
    <message>
        <source>Guest Address cannot be empty</source>
        <translation>Adres gościa nie może być pusty</translation>
    </message>
    <message>
        <source>Number of Guests cannot be empty</source>
        <translation>Liczba gości nie może być pusta</translation>
    </message>
    <message>
        <source>Number of Breakfasts cannot be empty</source>
        <translation>Liczba śniadań nie może być pusta</translation>
    </message>
    <message>
        <source>Number of Dinners cannot be empty</source>
        <translation>Liczba kolacji nie może być pusta</translation>
    </message>
    <message>
        <source>Number of Rooms cannot be empty</source>
        <translation>Liczba pokoi nie może być pusta</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>Dont have an account?</source>
        <translation>Nie masz konta?</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Zarejestruj się</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Wprowadź swój e-mail</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Wprowadź swoje hasło</translation>
    </message>
    <message>
        <source>Pease Select An Image</source>
        <translation>Wybierz obraz</translation>
    </message>
    <message>
        <source>Signup Successfully</source>
        <translation>Rejestracja zakończona pomyślnie</translation>
    </message>
    <message>
        <source>Your User has been created successfully</source>
        <translation>Twój użytkownik został pomyślnie utworzony</translation>
    </message>
    <message>
        <source>Signup Failed</source>
        <translation>Rejestracja nieudana</translation>
    </message>
    <message>
        <source>Your User has not been created successfully</source>
        <translation>Nie udało się utworzyć Twojego użytkownika</translation>
    </message>
    <message>
        <source>User Already Exist</source>
        <translation>Użytkownik już istnieje</translation>
    </message>
    <message>
        <source>Enter your Username</source>
        <translation>Wprowadź swoją nazwę użytkownika</translation>
    </message>
    <message>
        <source>Enter your Role</source>
        <translation>Wprowadź swoją rolę</translation>
    </message>
    <message>
        <source>First Name can not be empty</source>
        <translation>Imię nie może być puste</translation>
    </message>
    <message>
        <source>Last Name can not be empty</source>
        <translation>Nazwisko nie może być puste</translation>
    </message>
    <message>
        <source>Phone Number can not be empty</source>
        <translation>Numer telefonu nie może być pusty</translation>
    </message>
    <message>
        <source>Enter Phone Number</source>
        <translation>Wprowadź numer telefonu</translation>
    </message>
    <message>
        <source>Please enter a range of numbers or a list of numbers. For example, 1-5 or 1,2,3</source>
        <translation>Wprowadź zakres numerów lub listę numerów. Na przykład 1-5 lub 1,2,3</translation>
    </message>
    <message>
        <source>Tax cannot be empty</source>
        <translation>Podatek nie może być pusty</translation>
    </message>
    <message>
        <source>Tax Percentage cannot be empty</source>
        <translation>Stawka podatku nie może być pusta</translation>
    </message>
    <message>
        <source>Tax Percentage</source>
        <translation>Stawka podatku</translation>
    </message>
    <message>
        <source>Tax Amount cannot be empty</source>
        <translation>Kwota podatku nie może być pusta</translation>
    </message>
    <message>
        <source>Total Amount cannot be empty</source>
        <translation>Kwota całkowita nie może być pusta</translation>
    </message>
    <message>
        <source>Company Information</source>
        <translation>Informacje o firmie</translation>
    </message>
    <message>
        <source>Orvel Connection Information</source>
        <translation>Informacje o połączeniu Orvel</translation>
    </message>
    <message>
        <source> No profiles stored.</source>
        <translation> Brak zapisanych profili.</translation>
    </message>
    <message>
        <source>No Profiles</source>
        <translation>Brak profili</translation>
    </message>
    <message>
        <source>Connection Successfully Established</source>
        <translation>Połączenie zostało pomyślnie nawiązane</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Usuń profil</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this profile?</source>
        <translation>Czy na pewno chcesz usunąć ten profil?</translation>
    </message>
    <message>
        <source>Profile Already Exists</source>
        <translation>Profil już istnieje</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>No Data Available</source>
        <translation>Brak dostępnych danych</translation>
    </message>
    <message>
        <source>No Data Found</source>
        <translation>Nie znaleziono danych</translation>
    </message>
    <message>
        <source>Delete Confirmation</source>
        <translation>Potwierdzenie usunięcia</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>Czy na pewno chcesz usunąć?</translation>
    </message>
    <message>
        <source>First Name, Last Name</source>
        <translation>Imię, Nazwisko</translation>
    </message>
    <message>
        <source>Last Name, First Name</source>
        <translation>Nazwisko, Imię</translation>
    </message>
    <message>
        <source>Checkout</source>
        <translation>Wymeldowanie</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Resetuj ustawienia</translation>
    </message>
    <message>
        <source>Support Settings</source>
        <translation>Ustawienia wsparcia</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the records</source>
        <translation>Czy na pewno chcesz usunąć wszystkie rekordy</translation>
    </message>
    <message>
        <source>This action will send all information about the Checked-in state of each room to the Orvel and will overwrite any information in the current Orvel database. Do you wish to continue? Continue/Cancel</source>
        <translation>Ta akcja wyśle wszystkie informacje o stanie zameldowania każdego pokoju do Orvel i nadpisze wszelkie informacje w bieżącej bazie danych Orvel. Czy chcesz kontynuować? Kontynuuj/Anuluj</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>potwierdź</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Potwierdź usunięcie</translation>
    </message>
    <message>
        <source>Reset Orvel Data Confirmation</source>
        <translation>Potwierdzenie resetu danych Orvel</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Czy na pewno?</translation>
    </message>
    <message>
        <source>Reset Orvel Data</source>
        <translation>Resetuj dane Orvel</translation>
    </message>
    <message>
        <source>Are you sure? Yes/Cancel</source>
        <translation>Czy na pewno? Tak/Anuluj</translation>
    </message>
    <message>
        <source>You cannot select a past time</source>
        <translation>Nie można wybrać godziny z przeszłości</translation>
    </message>
    <message>
        <source>The room does not exist</source>
        <translation>Pokój nie istnieje</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Please select a time at least 5 minutes in the future</source>
        <translation>Wybierz godzinę co najmniej 5 minut w przyszłości</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed with the checkout</source>
        <translation>Czy na pewno chcesz kontynuować wymeldowanie</translation>
    </message>
    <message>
        <source>Please select a time first.</source>
        <translation>Najpierw wybierz godzinę.</translation>
    </message>
    <message>
        <source>You can't select 24:00 Please select a valid time such as before 23:59</source>
        <translation>Nie można wybrać 24:00. Wybierz prawidłową godzinę, na przykład przed 23:59</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Jutro</translation>
    </message>
    <message>
        <source>Overwrite Orvel Database</source>
        <translation>Nadpisz bazę danych Orvel</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>Numer faktury</translation>
    </message>
    <message>
        <source>Invoice Date</source>
        <translation>Data faktury</translation>
    </message>
    <message>
        <source>Payment Terms</source>
        <translation>Warunki płatności</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Termin płatności</translation>
    </message>
    <message>
        <source>Supplier Address (Hotel Info Section)</source>
        <translation>Adres dostawcy (sekcja Dane hotelu)</translation>
    </message>
    <message>
        <source>Hotel Name</source>
        <translation>Nazwa hotelu</translation>
    </message>
    <message>
        <source>Hotel Address</source>
        <translation>Adres hotelu</translation>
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
        <translation>Adres klienta (sekcja Dane gościa)</translation>
    </message>
    <message>
        <source>Guest Email</source>
        <translation>E-mail gościa</translation>
    </message>
    <message>
        <source>Guest Phone</source>
        <translation>Telefon gościa</translation>
    </message>
    <message>
        <source>Guest Address</source>
        <translation>Adres gościa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Invoice Items (Table Section)</source>
        <translation>Pozycje faktury (sekcja Tabela)</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Ilość</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Cena jednostkowa</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Razem</translation>
    </message>
    <message>
        <source>Total Section</source>
        <translation>Sekcja Razem</translation>
    </message>
    <message>
        <source>Net Total</source>
        <translation>Suma netto</translation>
    </message>
    <message>
        <source>VAT (Percentage)</source>
        <translation>VAT (procent)</translation>
    </message>
    <message>
        <source>Total Amount Due</source>
        <translation>Łączna kwota do zapłaty</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Podatek</translation>
    </message>
    <message>
        <source>Generate PDF</source>
        <translation>Generuj PDF</translation>
    </message>
    <message>
        <source>Number of Breakfasts</source>
        <translation>Liczba śniadań</translation>
    </message>
    <message>
        <source>Number of dinners</source>
        <translation>Liczba kolacji</translation>
    </message>
    <message>
        <source>Guest Name cannot be empty</source>
        <translation>Imię i nazwisko gościa nie może być puste</translation>
    </message>
    <message>
        <source>Enter Room Range(e.g., 1-10 or 1,5)</source>
        <translation>Wprowadź zakres pokoi (np. 1-10 lub 1,5)</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nazwisko</translation>
    </message>
    <message>
        <source>This stay has already ended at another desk; nothing was changed</source>
        <translation>Ten pobyt został już zakończony w innej recepcji; nic nie zmieniono</translation>
    </message>
    <message>
        <source>A room number may have at most nine digits</source>
        <translation>Numer pokoju może mieć najwyżej dziewięć cyfr</translation>
    </message>
    <message>
        <source>A room range may hold at most 2000 rooms</source>
        <translation>Zakres pokoi może obejmować najwyżej 2000 pokoi</translation>
    </message>
    <message>
        <source>No call server profile is saved, so nothing was deleted</source>
        <translation>Nie zapisano profilu serwera połączeń, więc nic nie zostało usunięte</translation>
    </message>
    <message>
        <source>Reset failed</source>
        <translation>Resetowanie nie powiodło się</translation>
    </message>
    <message>
        <source>Please choose Today or Tomorrow</source>
        <translation>Wybierz Dzisiaj lub Jutro</translation>
    </message>
    <message>
        <source>Enter the time as HH:mm</source>
        <translation>Wpisz godzinę w formacie HH:mm</translation>
    </message>
    <message>
        <source>The wake-up call could not be stored</source>
        <translation>Nie udało się zapisać budzenia</translation>
    </message>
    <message>
        <source>Changes not stored: the stay is as it was</source>
        <translation>Zmiany nie zostały zapisane: pobyt pozostaje bez zmian</translation>
    </message>
    <message>
        <source>The stay of this room is not on this desk yet</source>
        <translation>Pobytu w tym pokoju nie ma jeszcze na tym stanowisku</translation>
    </message>
    <message>
        <source>Invoice Information</source>
        <translation>Informacje o fakturze</translation>
    </message>
    <message>
        <source>Select Room Type</source>
        <translation>Wybierz typ pokoju</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Sales Tax (%)</source>
        <translation>Podatek od sprzedaży (%)</translation>
    </message>
    <message>
        <source>Occupancy Tax (%)</source>
        <translation>Opłata miejscowa (%)</translation>
    </message>
    <message>
        <source>Save Price</source>
        <translation>Zapisz cenę</translation>
    </message>
    <message>
        <source>Updated Prices:</source>
        <translation>Zaktualizowane ceny:</translation>
    </message>
    <message>
        <source>Price updated for </source>
        <translation>Zaktualizowano cenę dla </translation>
    </message>
    <message>
        <source>Please enter sales tax percentage</source>
        <translation>Wprowadź procent podatku od sprzedaży</translation>
    </message>
    <message>
        <source>Please enter occupancy tax percentage</source>
        <translation>Wprowadź procent opłaty miejscowej</translation>
    </message>
    <message>
        <source>Enter a percentage from 0 to 100</source>
        <translation>Wprowadź wartość procentową od 0 do 100</translation>
    </message>
    <message>
        <source>Enter a whole number from 0 to 9999</source>
        <translation>Wprowadź liczbę całkowitą od 0 do 9999</translation>
    </message>
    <message>
        <source>The invoice is saved, but its copy in Documents failed: </source>
        <translation>Faktura została zapisana, ale jej kopia w folderze Dokumenty nie powiodła się: </translation>
    </message>
    <message>
        <source>The invoice is saved, but it could not be opened: </source>
        <translation>Faktura została zapisana, ale nie udało się jej otworzyć: </translation>
    </message>
    <message>
        <source>The cloud cannot be reached, so nothing was deleted. Try the reset again when the desk is online</source>
        <translation>Nie można połączyć się z chmurą, więc nic nie zostało usunięte. Spróbuj ponownie zresetować, gdy recepcja będzie online</translation>
    </message>
</context>
</TS>
