<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AppTranslation</name>
    <message>
        <source>languages</source>
        <translation>lingue</translation>
    </message>
    <message>
        <source>languagesList</source>
        <translation>elenco delle lingue</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Check In</source>
        <translation>Check-in</translation>
    </message>
    <message>
        <source>Check Out</source>
        <translation>Check-out</translation>
    </message>
    <message>
        <source>Wake Up</source>
        <translation>Sveglia</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Guest Name</source>
        <translation>Nome dell'ospite</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Pulita</translation>
    </message>
    <message>
        <source>Not Clean</source>
        <translation>Non pulita</translation>
    </message>
    <message>
        <source>Edit Details</source>
        <translation>Modifica dettagli</translation>
    </message>
    <message>
        <source>Vacant</source>
        <translation>Libera</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Dial Plan</source>
        <translation>Piano di numerazione</translation>
    </message>
    <message>
        <source>Emergency</source>
        <translation>Emergenza</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Locale</translation>
    </message>
    <message>
        <source>National</source>
        <translation>Nazionale</translation>
    </message>
    <message>
        <source>International</source>
        <translation>Internazionale</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Check-in Time</source>
        <translation>Ora di check-in</translation>
    </message>
    <message>
        <source>Check-out Time</source>
        <translation>Ora di check-out</translation>
    </message>
    <message>
        <source>Check-in Date</source>
        <translation>Data di check-in</translation>
    </message>
    <message>
        <source>Check-out Date</source>
        <translation>Data di check-out</translation>
    </message>
    <message>
        <source>Number of Guests</source>
        <translation>Numero di ospiti</translation>
    </message>
    <message>
        <source>Number of Rooms</source>
        <translation>Numero di camere</translation>
    </message>
    <message>
        <source>Room Status</source>
        <translation>Stato delle camere</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Modalità scura</translation>
    </message>
    <message>
        <source>english</source>
        <translation>inglese</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>on</source>
        <translation>acceso</translation>
    </message>
    <message>
        <source>off</source>
        <translation>spento</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Aiuto e supporto</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Mandatory Fields</source>
        <translation>Campi obbligatori</translation>
    </message>
    <message>
        <source>Room Number</source>
        <translation>Numero di camera</translation>
    </message>
    <message>
        <source>Wake Up Calls</source>
        <translation>Chiamate sveglia</translation>
    </message>
    <message>
        <source>Wake Up List</source>
        <translation>Elenco sveglie</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Room Range</source>
        <translation>Intervallo camere</translation>
    </message>
    <message>
        <source>Room Number cannot be empty</source>
        <translation>Il numero di camera non può essere vuoto</translation>
    </message>
    <message>
        <source>Extension Range</source>
        <translation>Intervallo interni</translation>
    </message>
    <message>
        <source>IP Configuration</source>
        <translation>Configurazione IP</translation>
    </message>
    <message>
        <source>App Configuration</source>
        <translation>Configurazione app</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Numero di porta</translation>
    </message>
    <message>
        <source>active</source>
        <translation>attivo</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>Nuovo profilo</translation>
    </message>
    <message>
        <source>profileTitle</source>
        <translation>titolo del profilo</translation>
    </message>
    <message>
        <source>noActiveProfile</source>
        <translation>nessun profilo attivo</translation>
    </message>
    <message>
        <source>profileSettings</source>
        <translation>impostazioni del profilo</translation>
    </message>
    <message>
        <source>cantDeleteProfile</source>
        <translation>impossibile eliminare il profilo</translation>
    </message>
    <message>
        <source>activeProfile</source>
        <translation>profilo attivo</translation>
    </message>
    <message>
        <source>editProfile</source>
        <translation>modifica profilo</translation>
    </message>
    <message>
        <source>Add Profile</source>
        <translation>Aggiungi profilo</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Modifica profilo</translation>
    </message>
    <message>
        <source>profileName</source>
        <translation>nome del profilo</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Gestione profili</translation>
    </message>
    <message>
        <source>noProfilesSelected</source>
        <translation>nessun profilo selezionato</translation>
    </message>
    <message>
        <source>deleteSelectedProfiles</source>
        <translation>elimina i profili selezionati</translation>
    </message>
    <message>
        <source>emptyProfileList</source>
        <translation>elenco dei profili vuoto</translation>
    </message>
    <message>
        <source>attention</source>
        <translation>attenzione</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Conferma eliminazione</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Connection Established</source>
        <translation>Connessione stabilita</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>Connessione non riuscita</translation>
    </message>
    <message>
        <source>serverTitle1</source>
        <translation>titolo del server 1</translation>
    </message>
    <message>
        <source>serverTitle2</source>
        <translation>titolo del server 2</translation>
    </message>
    <message>
        <source>primaryPort</source>
        <translation>porta primaria</translation>
    </message>
    <message>
        <source>primary Ip Address</source>
        <translation>indirizzo IP primario</translation>
    </message>
    <message>
        <source>Secondary Port</source>
        <translation>Porta secondaria</translation>
    </message>
    <message>
        <source>Save Invalid Profile</source>
        <translation>Salva profilo non valido</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Default Profile</source>
        <translation>Profilo predefinito</translation>
    </message>
    <message>
        <source>port</source>
        <translation>porta</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Valid IP</source>
        <translation>IP valido</translation>
    </message>
    <message>
        <source>Invalid IP</source>
        <translation>IP non valido</translation>
    </message>
    <message>
        <source>Valid Port</source>
        <translation>Porta valida</translation>
    </message>
    <message>
        <source>Validate Connection</source>
        <translation>Verifica connessione</translation>
    </message>
    <message>
        <source>Primary IP Domain</source>
        <translation>Dominio IP primario</translation>
    </message>
    <message>
        <source>Secondary IP Domain</source>
        <translation>Dominio IP secondario</translation>
    </message>
    <message>
        <source>Guest Personal Details</source>
        <translation>Dati personali dell'ospite</translation>
    </message>
    <message>
        <source>Hotel Details</source>
        <translation>Dati dell'hotel</translation>
    </message>
    <message>
        <source>Payment Details</source>
        <translation>Dettagli di pagamento</translation>
    </message>
    <message>
        <source>Room Details</source>
        <translation>Dettagli della camera</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Print Invoice</source>
        <translation>Stampa fattura</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Display Name Order</source>
        <translation>Ordine del nome visualizzato</translation>
    </message>
    <message>
        <source>Please Enter Profile Name</source>
        <translation>Inserisci il nome del profilo</translation>
    </message>
    <message>
        <source>Please Enter IP Address</source>
        <translation>Inserisci l'indirizzo IP</translation>
    </message>
    <message>
        <source>Please Enter Correct IP</source>
        <translation>Inserisci un IP corretto</translation>
    </message>
    <message>
        <source>Please Enter Correct IP URL</source>
        <translation>Inserisci un URL IP corretto</translation>
    </message>
    <message>
        <source>Login Failed</source>
        <translation>Accesso non riuscito</translation>
    </message>
    <message>
        <source>Invalid Email or Password</source>
        <translation>Email o password non validi</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>L'email non può essere vuota</translation>
    </message>
    <message>
        <source>Invalid Email</source>
        <translation>Email non valida</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>La password non può essere vuota</translation>
    </message>
    <message>
        <source>Password must be at least 6 characters</source>
        <translation>La password deve contenere almeno 6 caratteri</translation>
    </message>
    <message>
        <source>Password must contain at least one uppercase letter</source>
        <translation>La password deve contenere almeno una lettera maiuscola</translation>
    </message>
    <message>
        <source>Password must contain at least one number</source>
        <translation>La password deve contenere almeno un numero</translation>
    </message>
    <message>
        <source>Password must contain at least one special character</source>
        <translation>La password deve contenere almeno un carattere speciale</translation>
    </message>
    <message>
        <source>Username cannot be empty</source>
        <translation>Il nome utente non può essere vuoto</translation>
    </message>
    <message>
        <source>Role cannot be empty</source>
        <translation>Il ruolo non può essere vuoto</translation>
    </message>
    <message>
        <source>Invalid Phone Number</source>
        <translation>Numero di telefono non valido</translation>
    </message>
    <message>
        <source>Date cannot be empty</source>
        <translation>La data non può essere vuota</translation>
    </message>
    <message>
        <source>Check-in Time cannot be empty</source>
        <translation>L'ora di check-in non può essere vuota</translation>
    </message>
    <message>
        <source>Checkout date cannot be before check-in date</source>
        <translation>La data di check-out non può precedere la data di check-in</translation>
    </message>
    <message>
        <source>Number of guests cannot be empty</source>
        <translation>Il numero di ospiti non può essere vuoto</translation>
    </message>
    <message>
        <source>Number of rooms cannot be empty</source>
        <translation>Il numero di camere non può essere vuoto</translation>
    </message>
    <message>
        <source>Check In Time cannot be empty</source>
        <translation>L'ora di check-in non può essere vuota</translation>
    </message>
    <message>
        <source>Check-Out Time cannot be empty</source>
        <translation>L'ora di check-out non può essere vuota</translation>
    </message>
    <message>
        <source>Time cannot be empty</source>
        <translation>L'ora non può essere vuota</translation>
    </message>
    <message>
        <source>Hotel Name cannot be empty</source>
        <translation>Il nome dell'hotel non può essere vuoto</translation>
    </message>
    <message>
        <source>Hotel Address cannot be empty</source>
        <translation>L'indirizzo dell'hotel non può essere vuoto</translation>
    </message>
    <message>
        <source>Hotel Email cannot be empty</source>
        <translation>L'email dell'hotel non può essere vuota</translation>
    </message>
    <message>
        <source>Hotel Phone cannot be empty</source>
        <translation>Il telefono dell'hotel non può essere vuoto</translation>
    </message>
    <message>
        <source>Guest Email cannot be empty</source>
        <translation>L'email dell'ospite non può essere vuota</translation>
    </message>
    <message>
        <source>Guest Phone cannot be empty</source>
        <translation>Il telefono dell'ospite non può essere vuoto</translation>
    </message>
    <message>
        <source>Guest Address cannot be empty</source>
        <translation>L'indirizzo dell'ospite non può essere vuoto</translation>
    </message>
    <message>
        <source>Number of Guests cannot be empty</source>
        <translation>Il numero di ospiti non può essere vuoto</translation>
    </message>
    <message>
        <source>Number of Breakfasts cannot be empty</source>
        <translation>Il numero di colazioni non può essere vuoto</translation>
    </message>
    <message>
        <source>Number of Dinners cannot be empty</source>
        <translation>Il numero di cene non può essere vuoto</translation>
    </message>
    <message>
        <source>Number of Rooms cannot be empty</source>
        <translation>Il numero di camere non può essere vuoto</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Dont have an account?</source>
        <translation>Non hai un account?</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Registrati</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Inserisci la tua email</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Inserisci la tua password</translation>
    </message>
    <message>
        <source>Pease Select An Image</source>
        <translation>Seleziona un'immagine</translation>
    </message>
    <message>
        <source>Signup Successfully</source>
        <translation>Registrazione riuscita</translation>
    </message>
    <message>
        <source>Your User has been created successfully</source>
        <translation>Il tuo utente è stato creato correttamente</translation>
    </message>
    <message>
        <source>Signup Failed</source>
        <translation>Registrazione non riuscita</translation>
    </message>
    <message>
        <source>Your User has not been created successfully</source>
        <translation>Non è stato possibile creare il tuo utente</translation>
    </message>
    <message>
        <source>User Already Exist</source>
        <translation>L'utente esiste già</translation>
    </message>
    <message>
        <source>Enter your Username</source>
        <translation>Inserisci il tuo nome utente</translation>
    </message>
    <message>
        <source>Enter your Role</source>
        <translation>Inserisci il tuo ruolo</translation>
    </message>
    <message>
        <source>First Name can not be empty</source>
        <translation>Il nome non può essere vuoto</translation>
    </message>
    <message>
        <source>Last Name can not be empty</source>
        <translation>Il cognome non può essere vuoto</translation>
    </message>
    <message>
        <source>Phone Number can not be empty</source>
        <translation>Il numero di telefono non può essere vuoto</translation>
    </message>
    <message>
        <source>Enter Phone Number</source>
        <translation>Inserisci il numero di telefono</translation>
    </message>
    <message>
        <source>Please enter a range of numbers or a list of numbers. For example, 1-5 or 1,2,3</source>
        <translation>Inserisci un intervallo di numeri o un elenco di numeri. Ad esempio, 1-5 o 1,2,3</translation>
    </message>
    <message>
        <source>Tax cannot be empty</source>
        <translation>L'imposta non può essere vuota</translation>
    </message>
    <message>
        <source>Tax Percentage cannot be empty</source>
        <translation>La percentuale d'imposta non può essere vuota</translation>
    </message>
    <message>
        <source>Tax Percentage</source>
        <translation>Percentuale d'imposta</translation>
    </message>
    <message>
        <source>Tax Amount cannot be empty</source>
        <translation>L'importo dell'imposta non può essere vuoto</translation>
    </message>
    <message>
        <source>Total Amount cannot be empty</source>
        <translation>L'importo totale non può essere vuoto</translation>
    </message>
    <message>
        <source>Company Information</source>
        <translation>Informazioni sull'azienda</translation>
    </message>
    <message>
        <source>Orvel Connection Information</source>
        <translation>Informazioni sulla connessione Orvel</translation>
    </message>
    <message>
        <source> No profiles stored.</source>
        <translation> Nessun profilo salvato.</translation>
    </message>
    <message>
        <source>No Profiles</source>
        <translation>Nessun profilo</translation>
    </message>
    <message>
        <source>Connection Successfully Established</source>
        <translation>Connessione stabilita correttamente</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Elimina profilo</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this profile?</source>
        <translation>Vuoi davvero eliminare questo profilo?</translation>
    </message>
    <message>
        <source>Profile Already Exists</source>
        <translation>Il profilo esiste già</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>No Data Available</source>
        <translation>Nessun dato disponibile</translation>
    </message>
    <message>
        <source>No Data Found</source>
        <translation>Nessun dato trovato</translation>
    </message>
    <message>
        <source>Delete Confirmation</source>
        <translation>Conferma eliminazione</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>Vuoi davvero eliminare?</translation>
    </message>
    <message>
        <source>First Name, Last Name</source>
        <translation>Nome, Cognome</translation>
    </message>
    <message>
        <source>Last Name, First Name</source>
        <translation>Cognome, Nome</translation>
    </message>
    <message>
        <source>Checkout</source>
        <translation>Check-out</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Reimposta impostazioni</translation>
    </message>
    <message>
        <source>Support Settings</source>
        <translation>Impostazioni di supporto</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the records</source>
        <translation>Vuoi davvero eliminare tutti i record</translation>
    </message>
    <message>
        <source>This action will send all information about the Checked-in state of each room to the Orvel and will overwrite any information in the current Orvel database. Do you wish to continue? Continue/Cancel</source>
        <translation>Questa azione invierà tutte le informazioni sullo stato di check-in di ogni stanza all'Orvel e sovrascriverà qualsiasi informazione nel database Orvel corrente. Vuoi continuare? Continua/Annulla</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>conferma</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Conferma eliminazione</translation>
    </message>
    <message>
        <source>Reset Orvel Data Confirmation</source>
        <translation>Conferma reimpostazione dati Orvel</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sei sicuro?</translation>
    </message>
    <message>
        <source>Reset Orvel Data</source>
        <translation>Reimposta dati Orvel</translation>
    </message>
    <message>
        <source>Are you sure? Yes/Cancel</source>
        <translation>Sei sicuro? Sì/Annulla</translation>
    </message>
    <message>
        <source>You cannot select a past time</source>
        <translation>Non puoi selezionare un orario passato</translation>
    </message>
    <message>
        <source>The room does not exist</source>
        <translation>La camera non esiste</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Please select a time at least 5 minutes in the future</source>
        <translation>Seleziona un orario almeno 5 minuti nel futuro</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed with the checkout</source>
        <translation>Vuoi davvero procedere con il check-out</translation>
    </message>
    <message>
        <source>Please select a time first.</source>
        <translation>Seleziona prima un orario.</translation>
    </message>
    <message>
        <source>You can't select 24:00 Please select a valid time such as before 23:59</source>
        <translation>Non puoi selezionare 24:00. Seleziona un orario valido, ad esempio prima delle 23:59</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Domani</translation>
    </message>
    <message>
        <source>Overwrite Orvel Database</source>
        <translation>Sovrascrivi il database Orvel</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>Numero fattura</translation>
    </message>
    <message>
        <source>Invoice Date</source>
        <translation>Data fattura</translation>
    </message>
    <message>
        <source>Payment Terms</source>
        <translation>Condizioni di pagamento</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Data di scadenza</translation>
    </message>
    <message>
        <source>Supplier Address (Hotel Info Section)</source>
        <translation>Indirizzo del fornitore (sezione Dati dell'hotel)</translation>
    </message>
    <message>
        <source>Hotel Name</source>
        <translation>Nome dell'hotel</translation>
    </message>
    <message>
        <source>Hotel Address</source>
        <translation>Indirizzo dell'hotel</translation>
    </message>
    <message>
        <source>Hotel Email</source>
        <translation>Email dell'hotel</translation>
    </message>
    <message>
        <source>Hotel Phone</source>
        <translation>Telefono dell'hotel</translation>
    </message>
    <message>
        <source>Customer Address (Guest Info Section)</source>
        <translation>Indirizzo del cliente (sezione Dati dell'ospite)</translation>
    </message>
    <message>
        <source>Guest Email</source>
        <translation>Email dell'ospite</translation>
    </message>
    <message>
        <source>Guest Phone</source>
        <translation>Telefono dell'ospite</translation>
    </message>
    <message>
        <source>Guest Address</source>
        <translation>Indirizzo dell'ospite</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Invoice Items (Table Section)</source>
        <translation>Voci della fattura (sezione Tabella)</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Prezzo unitario</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>IVA</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Total Section</source>
        <translation>Sezione Totale</translation>
    </message>
    <message>
        <source>Net Total</source>
        <translation>Totale netto</translation>
    </message>
    <message>
        <source>VAT (Percentage)</source>
        <translation>IVA (percentuale)</translation>
    </message>
    <message>
        <source>Total Amount Due</source>
        <translation>Totale dovuto</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>Generate PDF</source>
        <translation>Genera PDF</translation>
    </message>
    <message>
        <source>Number of Breakfasts</source>
        <translation>Numero di colazioni</translation>
    </message>
    <message>
        <source>Number of dinners</source>
        <translation>Numero di cene</translation>
    </message>
    <message>
        <source>Guest Name cannot be empty</source>
        <translation>Il nome dell'ospite non può essere vuoto</translation>
    </message>
    <message>
        <source>Enter Room Range(e.g., 1-10 or 1,5)</source>
        <translation>Inserisci l'intervallo di camere (es. 1-10 o 1,5)</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>This stay has already ended at another desk; nothing was changed</source>
        <translation>Questo soggiorno è già stato chiuso a un&apos;altra reception; non è stato modificato nulla</translation>
    </message>
    <message>
        <source>A room number may have at most nine digits</source>
        <translation>Un numero di camera può avere al massimo nove cifre</translation>
    </message>
    <message>
        <source>A room range may hold at most 2000 rooms</source>
        <translation>Un intervallo di camere può contenere al massimo 2000 camere</translation>
    </message>
    <message>
        <source>No call server profile is saved, so nothing was deleted</source>
        <translation>Nessun profilo del server delle chiamate è salvato, quindi non è stato eliminato nulla</translation>
    </message>
    <message>
        <source>Reset failed</source>
        <translation>Ripristino non riuscito</translation>
    </message>
    <message>
        <source>Please choose Today or Tomorrow</source>
        <translation>Scegli Oggi o Domani</translation>
    </message>
    <message>
        <source>Enter the time as HH:mm</source>
        <translation>Inserisci l'ora nel formato HH:mm</translation>
    </message>
    <message>
        <source>The wake-up call could not be stored</source>
        <translation>Non è stato possibile salvare la sveglia</translation>
    </message>
    <message>
        <source>Changes not stored: the stay is as it was</source>
        <translation>Modifiche non salvate: il soggiorno è invariato</translation>
    </message>
    <message>
        <source>The stay of this room is not on this desk yet</source>
        <translation>Il soggiorno di questa camera non è ancora su questa postazione</translation>
    </message>
    <message>
        <source>Invoice Information</source>
        <translation>Informazioni fattura</translation>
    </message>
    <message>
        <source>Select Room Type</source>
        <translation>Seleziona tipo di camera</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prezzo</translation>
    </message>
    <message>
        <source>Sales Tax (%)</source>
        <translation>Imposta sulle vendite (%)</translation>
    </message>
    <message>
        <source>Occupancy Tax (%)</source>
        <translation>Tassa di soggiorno (%)</translation>
    </message>
    <message>
        <source>Save Price</source>
        <translation>Salva prezzo</translation>
    </message>
    <message>
        <source>Updated Prices:</source>
        <translation>Prezzi aggiornati:</translation>
    </message>
    <message>
        <source>Price updated for </source>
        <translation>Prezzo aggiornato per </translation>
    </message>
    <message>
        <source>Please enter sales tax percentage</source>
        <translation>Inserire la percentuale dell'imposta sulle vendite</translation>
    </message>
    <message>
        <source>Please enter occupancy tax percentage</source>
        <translation>Inserire la percentuale della tassa di soggiorno</translation>
    </message>
    <message>
        <source>Enter a percentage from 0 to 100</source>
        <translation>Inserisci una percentuale da 0 a 100</translation>
    </message>
    <message>
        <source>Enter a whole number from 0 to 9999</source>
        <translation>Inserisci un numero intero da 0 a 9999</translation>
    </message>
    <message>
        <source>The invoice is saved, but its copy in Documents failed: </source>
        <translation>La fattura è stata salvata, ma la copia in Documenti non è riuscita: </translation>
    </message>
    <message>
        <source>The invoice is saved, but it could not be opened: </source>
        <translation>La fattura è stata salvata, ma non è stato possibile aprirla: </translation>
    </message>
    <message>
        <source>The cloud cannot be reached, so nothing was deleted. Try the reset again when the desk is online</source>
        <translation>Il cloud non è raggiungibile, quindi non è stato eliminato nulla. Riprova il ripristino quando la reception è online</translation>
    </message>
</context>
</TS>
