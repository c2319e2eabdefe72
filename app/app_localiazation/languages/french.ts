<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AppTranslation</name>
    <message>
        <source>languages</source>
        <translation>Langues</translation>
    </message>
    <message>
        <source>languagesList</source>
        <translation>Liste des langues</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Check In</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Check Out</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Wake Up</source>
        <translation>Réveil</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Chambre</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Guest Name</source>
        <translation>Nom du client</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Propre</translation>
    </message>
    <message>
        <source>Not Clean</source>
        <translation>Pas propre</translation>
    </message>
    <message>
        <source>Edit Details</source>
        <translation>Modifier les détails</translation>
    </message>
    <message>
        <source>Vacant</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Dial Plan</source>
        <translation>Plan de numérotation</translation>
    </message>
    <message>
        <source>Emergency</source>
        <translation>Urgence</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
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
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Check-in Time</source>
        <translation>Heure d'arrivée</translation>
    </message>
    <message>
        <source>Check-out Time</source>
        <translation>Heure de départ</translation>
    </message>
    <message>
        <source>Check-in Date</source>
        <translation>Date d'arrivée</translation>
    </message>
    <message>
        <source>Check-out Date</source>
        <translation>Date de départ</translation>
    </message>
    <message>
        <source>Number of Guests</source>
        <translation>Nombre de clients</translation>
    </message>
    <message>
        <source>Number of Rooms</source>
        <translation>Nombre de chambres</translation>
    </message>
    <message>
        <source>Room Status</source>
        <translation>État des chambres</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Mode sombre</translation>
    </message>
    <message>
        <source>english</source>
        <translation>anglais</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Aide et assistance</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Mandatory Fields</source>
        <translation>Champs obligatoires</translation>
    </message>
    <message>
        <source>Room Number</source>
        <translation>Numéro de chambre</translation>
    </message>
    <message>
        <source>Wake Up Calls</source>
        <translation>Appels de réveil</translation>
    </message>
    <message>
        <source>Wake Up List</source>
        <translation>Liste des réveils</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Room Range</source>
        <translation>Plage de chambres</translation>
    </message>
    <message>
        <source>Room Number cannot be empty</source>
        <translation>Le numéro de chambre ne peut pas être vide</translation>
    </message>
    <message>
        <source>Extension Range</source>
        <translation>Plage d'extensions</translation>
    </message>
    <message>
        <source>IP Configuration</source>
        <translation>Configuration IP</translation>
    </message>
    <message>
        <source>App Configuration</source>
        <translation>Configuration de l'application</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Numéro de port</translation>
    </message>
    <message>
        <source>active</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>Nouveau profil</translation>
    </message>
    <message>
        <source>profileTitle</source>
        <translation>Titre du profil</translation>
    </message>
    <message>
        <source>noActiveProfile</source>
        <translation>Aucun profil actif</translation>
    </message>
    <message>
        <source>profileSettings</source>
        <translation>Paramètres du profil</translation>
    </message>
    <message>
        <source>cantDeleteProfile</source>
        <translation>Impossible de supprimer le profil</translation>
    </message>
    <message>
        <source>activeProfile</source>
        <translation>Profil actif</translation>
    </message>
    <message>
        <source>editProfile</source>
        <translation>Modifier le profil</translation>
    </message>
    <message>
        <source>Add Profile</source>
        <translation>Ajouter un profil</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Modifier le profil</translation>
    </message>
    <message>
        <source>profileName</source>
        <translation>Nom du profil</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Gestionnaire de profils</translation>
    </message>
    <message>
        <source>noProfilesSelected</source>
        <translation>Aucun profil sélectionné</translation>
    </message>
    <message>
        <source>deleteSelectedProfiles</source>
        <translation>Supprimer les profils sélectionnés</translation>
    </message>
    <message>
        <source>emptyProfileList</source>
        <translation>Liste de profils vide</translation>
    </message>
    <message>
        <source>attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Connection Established</source>
        <translation>Connexion établie</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>serverTitle1</source>
        <translation>Titre du serveur 1</translation>
    </message>
    <message>
        <source>serverTitle2</source>
        <translation>Titre du serveur 2</translation>
    </message>
    <message>
        <source>primaryPort</source>
        <translation>Port principal</translation>
    </message>
    <message>
        <source>primary Ip Address</source>
        <translation>Adresse IP principale</translation>
    </message>
    <message>
        <source>Secondary Port</source>
        <translation>Port secondaire</translation>
    </message>
    <message>
        <source>Save Invalid Profile</source>
        <translation>Enregistrer un profil non valide</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Default Profile</source>
        <translation>Profil par défaut</translation>
    </message>
    <message>
        <source>port</source>
        <translation>port</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Valid IP</source>
        <translation>IP valide</translation>
    </message>
    <message>
        <source>Invalid IP</source>
        <translation>IP non valide</translation>
    </message>
    <message>
        <source>Valid Port</source>
        <translation>Port valide</translation>
    </message>
    <message>
        <source>Validate Connection</source>
        <translation>Valider la connexion</translation>
    </message>
    <message>
        <source>Primary IP Domain</source>
        <translation>Domaine IP principal</translation>
    </message>
    <message>
        <source>Secondary IP Domain</source>
        <translation>Domaine IP secondaire</translation>
    </message>
    <message>
        <source>Guest Personal Details</source>
        <translation>Informations personnelles du client</translation>
    </message>
    <message>
        <source>Hotel Details</source>
        <translation>Informations sur l'hôtel</translation>
    </message>
    <message>
        <source>Payment Details</source>
        <translation>Détails du paiement</translation>
    </message>
    <message>
        <source>Room Details</source>
        <translation>Détails de la chambre</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Print Invoice</source>
        <translation>Imprimer la facture</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>Display Name Order</source>
        <translation>Ordre d'affichage du nom</translation>
    </message>
    <message>
        <source>Please Enter Profile Name</source>
        <translation>Veuillez saisir le nom du profil</translation>
    </message>
    <message>
        <source>Please Enter IP Address</source>
        <translation>Veuillez saisir l'adresse IP</translation>
    </message>
    <message>
        <source>Please Enter Correct IP</source>
        <translation>Veuillez saisir une IP correcte</translation>
    </message>
    <message>
        <source>Please Enter Correct IP URL</source>
        <translation>Veuillez saisir une URL IP correcte</translation>
    </message>
    <message>
        <source>Login Failed</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>Invalid Email or Password</source>
        <translation>E-mail ou mot de passe non valide</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>L'e-mail ne peut pas être vide</translation>
    </message>
    <message>
        <source>Invalid Email</source>
        <translation>E-mail non valide</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>Le mot de passe ne peut pas être vide</translation>
    </message>
    <message>
        <source>Password must be at least 6 characters</source>
        <translation>Le mot de passe doit contenir au moins 6 caractères</translation>
    </message>
    <message>
        <source>Password must contain at least one uppercase letter</source>
        <translation>Le mot de passe doit contenir au moins une lettre majuscule</translation>
    </message>
    <message>
        <source>Password must contain at least one number</source>
        <translation>Le mot de passe doit contenir au moins un chiffre</translation>
    </message>
    <message>
        <source>Password must contain at least one special character</source>
        <translation>Le mot de passe doit contenir au moins un caractère spécial</translation>
    </message>
    <message>
        <source>Username cannot be empty</source>
        <translation>Le nom d'utilisateur ne peut pas être vide</translation>
    </message>
    <message>
        <source>Role cannot be empty</source>
        <translation>Le rôle ne peut pas être vide</translation>
    </message>
    <message>
        <source>Invalid Phone Number</source>
        <translation>Numéro de téléphone non valide</translation>
    </message>
    <message>
        <source>Date cannot be empty</source>
        <translation>La date ne peut pas être vide</translation>
    </message>
    <message>
        <source>Check-in Time cannot be empty</source>
        <translation>L'heure d'arrivée ne peut pas être vide</translation>
    </message>
    <message>
        <source>Checkout date cannot be before check-in date</source>
        <translation>La date de départ ne peut pas précéder la date d'arrivée</translation>
    </message>
    <message>
        <source>Number of guests cannot be empty</source>
        <translation>Le nombre de clients ne peut pas être vide</translation>
    </message>
    <message>
        <source>Number of rooms cannot be empty</source>
        <translation>Le nombre de chambres ne peut pas être vide</translation>
    </message>
    <message>
        <source>Check In Time cannot be empty</source>
        <translation>L'heure d'arrivée ne peut pas être vide</translation>
    </message>
    <message>
        <source>Check-Out Time cannot be empty</source>
        <translation>L'heure de départ ne peut pas être vide</translation>
    </message>
    <message>
        <source>Time cannot be empty</source>
        <translation>L'heure ne peut pas être vide</translation>
    </message>
    <message>
        <source>Hotel Name cannot be empty</source>
        <translation>Le nom de l'hôtel ne peut pas être vide</translation>
    </message>
    <message>
        <source>Hotel Address cannot be empty</source>
        <translation>L'adresse de l'hôtel ne peut pas être vide</translation>
    </message>
    <message>
        <source>Hotel Email cannot be empty</source>
        <translation>L'e-mail de l'hôtel ne peut pas être vide</translation>
    </message>
    <message>
        <source>Hotel Phone cannot be empty</source>
        <translation>Le téléphone de l'hôtel ne peut pas être vide</translation>
    </message>
    <message>
        <source>Guest Email cannot be empty</source>
        <translation>L'e-mail du client ne peut pas être vide</translation>
    </message>
    <message>
        <source>Guest Phone cannot be empty</source>
        <translation>Le téléphone du client ne peut pas être vide</translation>
    </message>
    <message>
        <source>Guest Address cannot be empty</source>
        <translation>L'adresse du client ne peut pas être vide</translation>
    </message>
    <message>
        <source>Number of Guests cannot be empty</source>
        <translation>Le nombre de clients ne peut pas être vide</translation>
    </message>
    <message>
        <source>Number of Breakfasts cannot be empty</source>
        <translation>Le nombre de petits-déjeuners ne peut pas être vide</translation>
    </message>
    <message>
        <source>Number of Dinners cannot be empty</source>
        <translation>Le nombre de dîners ne peut pas être vide</translation>
    </message>
    <message>
        <source>Number of Rooms cannot be empty</source>
        <translation>Le nombre de chambres ne peut pas être vide</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Dont have an account?</source>
        <translation>Vous n'avez pas de compte ?</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>S'inscrire</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Saisissez votre e-mail</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Saisissez votre mot de passe</translation>
    </message>
    <message>
        <source>Pease Select An Image</source>
        <translation>Veuillez sélectionner une image</translation>
    </message>
    <message>
        <source>Signup Successfully</source>
        <translation>Inscription réussie</translation>
    </message>
    <message>
        <source>Your User has been created successfully</source>
        <translation>Votre utilisateur a été créé avec succès</translation>
    </message>
    <message>
        <source>Signup Failed</source>
        <translation>Échec de l'inscription</translation>
    </message>
    <message>
        <source>Your User has not been created successfully</source>
        <translation>Votre utilisateur n'a pas pu être créé</translation>
    </message>
    <message>
        <source>User Already Exist</source>
        <translation>L'utilisateur existe déjà</translation>
    </message>
    <message>
        <source>Enter your Username</source>
        <translation>Saisissez votre nom d'utilisateur</translation>
    </message>
    <message>
        <source>Enter your Role</source>
        <translation>Saisissez votre rôle</translation>
    </message>
    <message>
        <source>First Name can not be empty</source>
        <translation>Le prénom ne peut pas être vide</translation>
    </message>
    <message>
        <source>Last Name can not be empty</source>
        <translation>Le nom ne peut pas être vide</translation>
    </message>
    <message>
        <source>Phone Number can not be empty</source>
        <translation>Le numéro de téléphone ne peut pas être vide</translation>
    </message>
    <message>
        <source>Enter Phone Number</source>
        <translation>Saisissez le numéro de téléphone</translation>
    </message>
    <message>
        <source>Please enter a range of numbers or a list of numbers. For example, 1-5 or 1,2,3</source>
        <translation>Veuillez saisir une plage de numéros ou une liste de numéros. Par exemple, 1-5 ou 1,2,3</translation>
    </message>
    <message>
        <source>Tax cannot be empty</source>
        <translation>La taxe ne peut pas être vide</translation>
    </message>
    <message>
        <source>Tax Percentage cannot be empty</source>
        <translation>Le pourcentage de taxe ne peut pas être vide</translation>
    </message>
    <message>
        <source>Tax Percentage</source>
        <translation>Pourcentage de taxe</translation>
    </message>
    <message>
        <source>Tax Amount cannot be empty</source>
        <translation>Le montant de la taxe ne peut pas être vide</translation>
    </message>
    <message>
        <source>Total Amount cannot be empty</source>
        <translation>Le montant total ne peut pas être vide</translation>
    </message>
    <message>
        <source>Company Information</source>
        <translation>Informations sur l'entreprise</translation>
    </message>
    <message>
        <source>Orvel Connection Information</source>
        <translation>Informations de connexion Orvel</translation>
    </message>
    <message>
        <source> No profiles stored.</source>
        <translation> Aucun profil enregistré.</translation>
    </message>
    <message>
        <source>No Profiles</source>
        <translation>Aucun profil</translation>
    </message>
    <message>
        <source>Connection Successfully Established</source>
        <translation>Connexion établie avec succès</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Supprimer le profil</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this profile?</source>
        <translation>Voulez-vous vraiment supprimer ce profil ?</translation>
    </message>
    <message>
        <source>Profile Already Exists</source>
        <translation>Le profil existe déjà</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>No Data Available</source>
        <translation>Aucune donnée disponible</translation>
    </message>
    <message>
        <source>No Data Found</source>
        <translation>Aucune donnée trouvée</translation>
    </message>
    <message>
        <source>Delete Confirmation</source>
        <translation>Confirmation de suppression</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>Voulez-vous vraiment supprimer ?</translation>
    </message>
    <message>
        <source>First Name, Last Name</source>
        <translation>Prénom, Nom</translation>
    </message>
    <message>
        <source>Last Name, First Name</source>
        <translation>Nom, Prénom</translation>
    </message>
    <message>
        <source>Checkout</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Réinitialiser les paramètres</translation>
    </message>
    <message>
        <source>Support Settings</source>
        <translation>Paramètres d'assistance</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the records</source>
        <translation>Voulez-vous vraiment supprimer tous les enregistrements</translation>
    </message>
    <message>
        <source>This action will send all information about the Checked-in state of each room to the Orvel and will overwrite any information in the current Orvel database. Do you wish to continue? Continue/Cancel</source>
        <translation>Cette action enverra toutes les informations sur l'état d'enregistrement de chaque chambre à l'Orvel et écrasera toutes les informations dans la base de données Orvel actuelle. Voulez-vous continuer ? Continuer/Annuler</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>confirmer</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>Reset Orvel Data Confirmation</source>
        <translation>Confirmation de réinitialisation des données Orvel</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Reset Orvel Data</source>
        <translation>Réinitialiser les données Orvel</translation>
    </message>
    <message>
        <source>Are you sure? Yes/Cancel</source>
        <translation>Êtes-vous sûr ? Oui/Annuler</translation>
    </message>
    <message>
        <source>You cannot select a past time</source>
        <translation>Vous ne pouvez pas choisir une heure passée</translation>
    </message>
    <message>
        <source>The room does not exist</source>
        <translation>La chambre n'existe pas</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Please select a time at least 5 minutes in the future</source>
        <translation>Veuillez choisir une heure au moins 5 minutes dans le futur</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed with the checkout</source>
        <translation>Voulez-vous vraiment procéder au départ</translation>
    </message>
    <message>
        <source>Please select a time first.</source>
        <translation>Veuillez d'abord choisir une heure.</translation>
    </message>
    <message>
        <source>You can't select 24:00 Please select a valid time such as before 23:59</source>
        <translation>Vous ne pouvez pas choisir 24:00. Veuillez choisir une heure valide, par exemple avant 23:59</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd'hui</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>Overwrite Orvel Database</source>
        <translation>Écraser la base de données Orvel</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>Numéro de facture</translation>
    </message>
    <message>
        <source>Invoice Date</source>
        <translation>Date de facture</translation>
    </message>
    <message>
        <source>Payment Terms</source>
        <translation>Conditions de paiement</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Date d'échéance</translation>
    </message>
    <message>
        <source>Supplier Address (Hotel Info Section)</source>
        <translation>Adresse du fournisseur (section Informations sur l'hôtel)</translation>
    </message>
    <message>
        <source>Hotel Name</source>
        <translation>Nom de l'hôtel</translation>
    </message>
    <message>
        <source>Hotel Address</source>
        <translation>Adresse de l'hôtel</translation>
    </message>
    <message>
        <source>Hotel Email</source>
        <translation>E-mail de l'hôtel</translation>
    </message>
    <message>
        <source>Hotel Phone</source>
        <translation>Téléphone de l'hôtel</translation>
    </message>
    <message>
        <source>Customer Address (Guest Info Section)</source>
        <translation>Adresse du client (section Informations sur le client)</translation>
    </message>
    <message>
        <source>Guest Email</source>
        <translation>E-mail du client</translation>
    </message>
    <message>
        <source>Guest Phone</source>
        <translation>Téléphone du client</translation>
    </message>
    <message>
        <source>Guest Address</source>
        <translation>Adresse du client</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Invoice Items (Table Section)</source>
        <translation>Articles de la facture (section Tableau)</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Prix unitaire</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>TVA</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Total Section</source>
        <translation>Section Total</translation>
    </message>
    <message>
        <source>Net Total</source>
        <translation>Total net</translation>
    </message>
    <message>
        <source>VAT (Percentage)</source>
        <translation>TVA (pourcentage)</translation>
    </message>
    <message>
        <source>Total Amount Due</source>
        <translation>Montant total dû</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Taxe</translation>
    </message>
    <message>
        <source>Generate PDF</source>
        <translation>Générer le PDF</translation>
    </message>
    <message>
        <source>Number of Breakfasts</source>
        <translation>Nombre de petits-déjeuners</translation>
    </message>
    <message>
        <source>Number of dinners</source>
        <translation>Nombre de dîners</translation>
    </message>
    <message>
        <source>Guest Name cannot be empty</source>
        <translation>Le nom du client ne peut pas être vide</translation>
    </message>
    <message>
        <source>Enter Room Range(e.g., 1-10 or 1,5)</source>
        <translation>Saisissez la plage de chambres (par ex. 1-10 ou 1,5)</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>This stay has already ended at another desk; nothing was changed</source>
        <translation>Ce séjour a déjà été clôturé à une autre réception ; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>A room number may have at most nine digits</source>
        <translation>Un numéro de chambre peut comporter au plus neuf chiffres</translation>
    </message>
    <message>
        <source>A room range may hold at most 2000 rooms</source>
        <translation>Une plage de chambres peut contenir au plus 2000 chambres</translation>
    </message>
    <message>
        <source>No call server profile is saved, so nothing was deleted</source>
        <translation>Aucun profil de serveur d'appels n'est enregistré, rien n'a donc été supprimé</translation>
    </message>
    <message>
        <source>Reset failed</source>
        <translation>Échec de la réinitialisation</translation>
    </message>
    <message>
        <source>Please choose Today or Tomorrow</source>
        <translation>Veuillez choisir Aujourd'hui ou Demain</translation>
    </message>
    <message>
        <source>Enter the time as HH:mm</source>
        <translation>Saisissez l'heure au format HH:mm</translation>
    </message>
    <message>
        <source>The wake-up call could not be stored</source>
        <translation>Le réveil n'a pas pu être enregistré</translation>
    </message>
    <message>
        <source>Changes not stored: the stay is as it was</source>
        <translation>Modifications non enregistrées : le séjour est inchangé</translation>
    </message>
    <message>
        <source>The stay of this room is not on this desk yet</source>
        <translation>Le séjour de cette chambre n'est pas encore sur ce poste</translation>
    </message>
    <message>
        <source>Invoice Information</source>
        <translation>Informations de facturation</translation>
    </message>
    <message>
        <source>Select Room Type</source>
        <translation>Sélectionner le type de chambre</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Sales Tax (%)</source>
        <translation>Taxe sur les ventes (%)</translation>
    </message>
    <message>
        <source>Occupancy Tax (%)</source>
        <translation>Taxe de séjour (%)</translation>
    </message>
    <message>
        <source>Save Price</source>
        <translation>Enregistrer le prix</translation>
    </message>
    <message>
        <source>Updated Prices:</source>
        <translation>Prix mis à jour :</translation>
    </message>
    <message>
        <source>Price updated for </source>
        <translation>Prix mis à jour pour </translation>
    </message>
    <message>
        <source>Please enter sales tax percentage</source>
        <translation>Veuillez saisir le pourcentage de la taxe sur les ventes</translation>
    </message>
    <message>
        <source>Please enter occupancy tax percentage</source>
        <translation>Veuillez saisir le pourcentage de la taxe de séjour</translation>
    </message>
    <message>
        <source>Enter a percentage from 0 to 100</source>
        <translation>Saisissez un pourcentage de 0 à 100</translation>
    </message>
    <message>
        <source>Enter a whole number from 0 to 9999</source>
        <translation>Saisissez un nombre entier de 0 à 9999</translation>
    </message>
    <message>
        <source>The invoice is saved, but its copy in Documents failed: </source>
        <translation>La facture est enregistrée, mais sa copie dans Documents a échoué : </translation>
    </message>
    <message>
        <source>The invoice is saved, but it could not be opened: </source>
        <translation>La facture est enregistrée, mais n'a pas pu être ouverte : </translation>
    </message>
    <message>
        <source>The cloud cannot be reached, so nothing was deleted. Try the reset again when the desk is online</source>
        <translation>Le cloud est injoignable, rien n&apos;a donc été supprimé. Réessayez la réinitialisation quand la réception est en ligne</translation>
    </message>
</context>
</TS>
