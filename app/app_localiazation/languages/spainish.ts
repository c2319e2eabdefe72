<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AppTranslation</name>
    <message>
        <source>languages</source>
        <translation>idiomas</translation>
    </message>
    <message>
        <source>languagesList</source>
        <translation>lista de idiomas</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Check In</source>
        <translation>Registrar entrada</translation>
    </message>
    <message>
        <source>Check Out</source>
        <translation>Registrar salida</translation>
    </message>
    <message>
        <source>Wake Up</source>
        <translation>Despertador</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Habitación</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Guest Name</source>
        <translation>Nombre del huésped</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpia</translation>
    </message>
    <message>
        <source>Not Clean</source>
        <translation>No limpia</translation>
    </message>
    <message>
        <source>Edit Details</source>
        <translation>Editar detalles</translation>
    </message>
    <message>
        <source>Vacant</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Dial Plan</source>
        <translation>Plan de marcación</translation>
    </message>
    <message>
        <source>Emergency</source>
        <translation>Emergencia</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>National</source>
        <translation>Nacional</translation>
    </message>
    <message>
        <source>International</source>
        <translation>Internacional</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Check-in Time</source>
        <translation>Hora de entrada</translation>
    </message>
    <message>
        <source>Check-out Time</source>
        <translation>Hora de salida</translation>
    </message>
    <message>
        <source>Check-in Date</source>
        <translation>Fecha de entrada</translation>
    </message>
    <message>
        <source>Check-out Date</source>
        <translation>Fecha de salida</translation>
    </message>
    <message>
        <source>Number of Guests</source>
        <translation>Número de huéspedes</translation>
    </message>
    <message>
        <source>Number of Rooms</source>
        <translation>Número de habitaciones</translation>
    </message>
    <message>
        <source>Room Status</source>
        <translation>Estado de las habitaciones</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Modo oscuro</translation>
    </message>
    <message>
        <source>english</source>
        <translation>inglés</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>on</source>
        <translation>encendido</translation>
    </message>
    <message>
        <source>off</source>
        <translation>apagado</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Ayuda y soporte</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Mandatory Fields</source>
        <translation>Campos obligatorios</translation>
    </message>
    <message>
        <source>Room Number</source>
        <translation>Número de habitación</translation>
    </message>
    <message>
        <source>Wake Up Calls</source>
        <translation>Llamadas de despertador</translation>
    </message>
    <message>
        <source>Wake Up List</source>
        <translation>Lista de despertadores</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Room Range</source>
        <translation>Rango de habitaciones</translation>
    </message>
    <message>
        <source>Room Number cannot be empty</source>
        <translation>El número de habitación no puede estar vacío</translation>
    </message>
    <message>
        <source>Extension Range</source>
        <translation>Rango de extensiones</translation>
    </message>
    <message>
        <source>IP Configuration</source>
        <translation>Configuración IP</translation>
    </message>
    <message>
        <source>App Configuration</source>
        <translation>Configuración de la aplicación</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Número de puerto</translation>
    </message>
    <message>
        <source>active</source>
        <translation>activo</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>Nuevo perfil</translation>
    </message>
    <message>
        <source>profileTitle</source>
        <translation>título del perfil</translation>
    </message>
    <message>
        <source>noActiveProfile</source>
        <translation>sin perfil activo</translation>
    </message>
    <message>
        <source>profileSettings</source>
        <translation>configuración del perfil</translation>
    </message>
    <message>
        <source>cantDeleteProfile</source>
        <translation>no se puede eliminar el perfil</translation>
    </message>
    <message>
        <source>activeProfile</source>
        <translation>perfil activo</translation>
    </message>
    <message>
        <source>editProfile</source>
        <translation>editar perfil</translation>
    </message>
    <message>
        <source>Add Profile</source>
        <translation>Añadir perfil</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Editar perfil</translation>
    </message>
    <message>
        <source>profileName</source>
        <translation>nombre del perfil</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Gestor de perfiles</translation>
    </message>
    <message>
        <source>noProfilesSelected</source>
        <translation>no se seleccionaron perfiles</translation>
    </message>
    <message>
        <source>deleteSelectedProfiles</source>
        <translation>eliminar perfiles seleccionados</translation>
    </message>
    <message>
        <source>emptyProfileList</source>
        <translation>lista de perfiles vacía</translation>
    </message>
    <message>
        <source>attention</source>
        <translation>atención</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Connection Established</source>
        <translation>Conexión establecida</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>serverTitle1</source>
        <translation>título del servidor 1</translation>
    </message>
    <message>
        <source>serverTitle2</source>
        <translation>título del servidor 2</translation>
    </message>
    <message>
        <source>primaryPort</source>
        <translation>puerto principal</translation>
    </message>
    <message>
        <source>primary Ip Address</source>
        <translation>dirección IP principal</translation>
    </message>
    <message>
        <source>Secondary Port</source>
        <translation>Puerto secundario</translation>
    </message>
    <message>
        <source>Save Invalid Profile</source>
        <translation>Guardar perfil no válido</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Default Profile</source>
        <translation>Perfil predeterminado</translation>
    </message>
    <message>
        <source>port</source>
        <translation>puerto</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Valid IP</source>
        <translation>IP válida</translation>
    </message>
    <message>
        <source>Invalid IP</source>
        <translation>IP no válida</translation>
    </message>
    <message>
        <source>Valid Port</source>
        <translation>Puerto válido</translation>
    </message>
    <message>
        <source>Validate Connection</source>
        <translation>Validar conexión</translation>
    </message>
    <message>
        <source>Primary IP Domain</source>
        <translation>Dominio IP principal</translation>
    </message>
    <message>
        <source>Secondary IP Domain</source>
        <translation>Dominio IP secundario</translation>
    </message>
    <message>
        <source>Guest Personal Details</source>
        <translation>Datos personales del huésped</translation>
    </message>
    <message>
        <source>Hotel Details</source>
        <translation>Datos del hotel</translation>
    </message>
    <message>
        <source>Payment Details</source>
        <translation>Detalles del pago</translation>
    </message>
    <message>
        <source>Room Details</source>
        <translation>Detalles de la habitación</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Print Invoice</source>
        <translation>Imprimir factura</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Display Name Order</source>
        <translation>Orden del nombre mostrado</translation>
    </message>
    <message>
        <source>Please Enter Profile Name</source>
        <translation>Introduce el nombre del perfil</translation>
    </message>
    <message>
        <source>Please Enter IP Address</source>
        <translation>Introduce la dirección IP</translation>
    </message>
    <message>
        <source>Please Enter Correct IP</source>
        <translation>Introduce una IP correcta</translation>
    </message>
    <message>
        <source>Please Enter Correct IP URL</source>
        <translation>Introduce una URL de IP correcta</translation>
    </message>
    <message>
        <source>Login Failed</source>
        <translation>Error al iniciar sesión</translation>
    </message>
    <message>
        <source>Invalid Email or Password</source>
        <translation>Correo electrónico o contraseña no válidos</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>El correo electrónico no puede estar vacío</translation>
    </message>
    <message>
        <source>Invalid Email</source>
        <translation>Correo electrónico no válido</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>La contraseña no puede estar vacía</translation>
    </message>
    <message>
        <source>Password must be at least 6 characters</source>
        <translation>La contraseña debe tener al menos 6 caracteres</translation>
    </message>
    <message>
        <source>Password must contain at least one uppercase letter</source>
        <translation>La contraseña debe contener al menos una letra mayúscula</translation>
    </message>
    <message>
        <source>Password must contain at least one number</source>
        <translation>La contraseña debe contener al menos un número</translation>
    </message>
    <message>
        <source>Password must contain at least one special character</source>
        <translation>La contraseña debe contener al menos un carácter especial</translation>
    </message>
    <message>
        <source>Username cannot be empty</source>
        <translation>El nombre de usuario no puede estar vacío</translation>
    </message>
    <message>
        <source>Role cannot be empty</source>
        <translation>El rol no puede estar vacío</translation>
    </message>
    <message>
        <source>Invalid Phone Number</source>
        <translation>Número de teléfono no válido</translation>
    </message>
    <message>
        <source>Date cannot be empty</source>
        <translation>La fecha no puede estar vacía</translation>
    </message>
    <message>
        <source>Check-in Time cannot be empty</source>
        <translation>La hora de entrada no puede estar vacía</translation>
    </message>
    <message>
        <source>Checkout date cannot be before check-in date</source>
        <translation>La fecha de salida no puede ser anterior a la fecha de entrada</translation>
    </message>
    <message>
        <source>Number of guests cannot be empty</source>
        <translation>El número de huéspedes no puede estar vacío</translation>
    </message>
    <message>
        <source>Number of rooms cannot be empty</source>
        <translation>El número de habitaciones no puede estar vacío</translation>
    </message>
    <message>
        <source>Check In Time cannot be empty</source>
        <translation>La hora de entrada no puede estar vacía</translation>
    </message>
    <message>
        <source>Check-Out Time cannot be empty</source>
        <translation>La hora de salida no puede estar vacía</translation>
    </message>
    <message>
        <source>Time cannot be empty</source>
        <translation>La hora no puede estar vacía</translation>
    </message>
    <message>
        <source>Hotel Name cannot be empty</source>
        <translation>El nombre del hotel no puede estar vacío</translation>
    </message>
    <message>
        <source>Hotel Address cannot be empty</source>
        <translation>La dirección del hotel no puede estar vacía</translation>
    </message>
    <message>
        <source>Hotel Email cannot be empty</source>
        <translation>El correo del hotel no puede estar vacío</translation>
    </message>
    <message>
        <source>Hotel Phone cannot be empty</source>
        <translation>El teléfono del hotel no puede estar vacío</translation>
    </message>
    <message>
        <source>Guest Email cannot be empty</source>
        <translation>El correo del huésped no puede estar vacío</translation>
    </message>
    <message>
        <source>Guest Phone cannot be empty</source>
        <translation>El teléfono del huésped no puede estar vacío</translation>
    </message>
    <message>
        <source>Guest Address cannot be empty</source>
        <translation>La dirección del huésped no puede estar vacía</translation>
    </message>
    <message>
        <source>Number of Guests cannot be empty</source>
        <translation>El número de huéspedes no puede estar vacío</translation>
    </message>
    <message>
        <source>Number of Breakfasts cannot be empty</source>
        <translation>El número de desayunos no puede estar vacío</translation>
    </message>
    <message>
        <source>Number of Dinners cannot be empty</source>
        <translation>El número de cenas no puede estar vacío</translation>
    </message>
    <message>
        <source>Number of Rooms cannot be empty</source>
        <translation>El número de habitaciones no puede estar vacío</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Dont have an account?</source>
        <translation>¿No tienes una cuenta?</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Registrarse</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Introduce tu correo electrónico</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Introduce tu contraseña</translation>
    </message>
    <message>
        <source>Pease Select An Image</source>
        <translation>Selecciona una imagen</translation>
    </message>
    <message>
        <source>Signup Successfully</source>
        <translation>Registro completado</translation>
    </message>
    <message>
        <source>Your User has been created successfully</source>
        <translation>Tu usuario se ha creado correctamente</translation>
    </message>
    <message>
        <source>Signup Failed</source>
        <translation>Error en el registro</translation>
    </message>
    <message>
        <source>Your User has not been created successfully</source>
        <translation>No se ha podido crear tu usuario</translation>
    </message>
    <message>
        <source>User Already Exist</source>
        <translation>El usuario ya existe</translation>
    </message>
    <message>
        <source>Enter your Username</source>
        <translation>Introduce tu nombre de usuario</translation>
    </message>
    <message>
        <source>Enter your Role</source>
        <translation>Introduce tu rol</translation>
    </message>
    <message>
        <source>First Name can not be empty</source>
        <translation>El nombre no puede estar vacío</translation>
    </message>
    <message>
        <source>Last Name can not be empty</source>
        <translation>El apellido no puede estar vacío</translation>
    </message>
    <message>
        <source>Phone Number can not be empty</source>
        <translation>El número de teléfono no puede estar vacío</translation>
    </message>
    <message>
        <source>Enter Phone Number</source>
        <translation>Introduce el número de teléfono</translation>
    </message>
    <message>
        <source>Please enter a range of numbers or a list of numbers. For example, 1-5 or 1,2,3</source>
        <translation>Introduce un rango de números o una lista de números. Por ejemplo, 1-5 o 1,2,3</translation>
    </message>
    <message>
        <source>Tax cannot be empty</source>
        <translation>El impuesto no puede estar vacío</translation>
    </message>
    <message>
        <source>Tax Percentage cannot be empty</source>
        <translation>El porcentaje de impuesto no puede estar vacío</translation>
    </message>
    <message>
        <source>Tax Percentage</source>
        <translation>Porcentaje de impuesto</translation>
    </message>
    <message>
        <source>Tax Amount cannot be empty</source>
        <translation>El importe del impuesto no puede estar vacío</translation>
    </message>
    <message>
        <source>Total Amount cannot be empty</source>
        <translation>El importe total no puede estar vacío</translation>
    </message>
    <message>
        <source>Company Information</source>
        <translation>Información de la empresa</translation>
    </message>
    <message>
        <source>Orvel Connection Information</source>
        <translation>Información de conexión Orvel</translation>
    </message>
    <message>
        <source> No profiles stored.</source>
        <translation> No hay perfiles guardados.</translation>
    </message>
    <message>
        <source>No Profiles</source>
        <translation>Sin perfiles</translation>
    </message>
    <message>
        <source>Connection Successfully Established</source>
        <translation>Conexión establecida correctamente</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Eliminar perfil</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this profile?</source>
        <translation>¿Seguro que quieres eliminar este perfil?</translation>
    </message>
    <message>
        <source>Profile Already Exists</source>
        <translation>El perfil ya existe</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>No Data Available</source>
        <translation>No hay datos disponibles</translation>
    </message>
    <message>
        <source>No Data Found</source>
        <translation>No se encontraron datos</translation>
    </message>
    <message>
        <source>Delete Confirmation</source>
        <translation>Confirmación de eliminación</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>¿Seguro que quieres eliminar?</translation>
    </message>
    <message>
        <source>First Name, Last Name</source>
        <translation>Nombre, Apellido</translation>
    </message>
    <message>
        <source>Last Name, First Name</source>
        <translation>Apellido, Nombre</translation>
    </message>
    <message>
        <source>Checkout</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Restablecer ajustes</translation>
    </message>
    <message>
        <source>Support Settings</source>
        <translation>Ajustes de soporte</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the records</source>
        <translation>¿Seguro que quieres eliminar todos los registros</translation>
    </message>
    <message>
        <source>This action will send all information about the Checked-in state of each room to the Orvel and will overwrite any information in the current Orvel database. Do you wish to continue? Continue/Cancel</source>
        <translation>Esta acción enviará toda la información del estado de registro de cada habitación a Orvel y sobrescribirá cualquier información en la base de datos actual de Orvel. ¿Deseas continuar? Continuar/Cancelar</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>confirmar</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>Reset Orvel Data Confirmation</source>
        <translation>Confirmación de restablecimiento de datos Orvel</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>¿Estás seguro?</translation>
    </message>
    <message>
        <source>Reset Orvel Data</source>
        <translation>Restablecer datos Orvel</translation>
    </message>
    <message>
        <source>Are you sure? Yes/Cancel</source>
        <translation>¿Estás seguro? Sí/Cancelar</translation>
    </message>
    <message>
        <source>You cannot select a past time</source>
        <translation>No puedes seleccionar una hora pasada</translation>
    </message>
    <message>
        <source>The room does not exist</source>
        <translation>La habitación no existe</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
    <message>
        <source>Please select a time at least 5 minutes in the future</source>
        <translation>Selecciona una hora al menos 5 minutos en el futuro</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed with the checkout</source>
        <translation>¿Seguro que quieres continuar con la salida</translation>
    </message>
    <message>
        <source>Please select a time first.</source>
        <translation>Selecciona primero una hora.</translation>
    </message>
    <message>
        <source>You can't select 24:00 Please select a valid time such as before 23:59</source>
        <translation>No puedes seleccionar 24:00. Selecciona una hora válida, por ejemplo antes de las 23:59</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Mañana</translation>
    </message>
    <message>
        <source>Overwrite Orvel Database</source>
        <translation>Sobrescribir la base de datos Orvel</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>Número de factura</translation>
    </message>
    <message>
        <source>Invoice Date</source>
        <translation>Fecha de factura</translation>
    </message>
    <message>
        <source>Payment Terms</source>
        <translation>Condiciones de pago</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fecha de vencimiento</translation>
    </message>
    <message>
        <source>Supplier Address (Hotel Info Section)</source>
        <translation>Dirección del proveedor (sección Datos del hotel)</translation>
    </message>
    <message>
        <source>Hotel Name</source>
        <translation>Nombre del hotel</translation>
    </message>
    <message>
        <source>Hotel Address</source>
        <translation>Dirección del hotel</translation>
    </message>
    <message>
        <source>Hotel Email</source>
        <translation>Correo del hotel</translation>
    </message>
    <message>
        <source>Hotel Phone</source>
        <translation>Teléfono del hotel</translation>
    </message>
    <message>
        <source>Customer Address (Guest Info Section)</source>
        <translation>Dirección del cliente (sección Datos del huésped)</translation>
    </message>
    <message>
        <source>Guest Email</source>
        <translation>Correo del huésped</translation>
    </message>
    <message>
        <source>Guest Phone</source>
        <translation>Teléfono del huésped</translation>
    </message>
    <message>
        <source>Guest Address</source>
        <translation>Dirección del huésped</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Invoice Items (Table Section)</source>
        <translation>Conceptos de la factura (sección Tabla)</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Precio unitario</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>IVA</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Total Section</source>
        <translation>Sección Total</translation>
    </message>
    <message>
        <source>Net Total</source>
        <translation>Total neto</translation>
    </message>
    <message>
        <source>VAT (Percentage)</source>
        <translation>IVA (porcentaje)</translation>
    </message>
    <message>
        <source>Total Amount Due</source>
        <translation>Importe total a pagar</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Impuesto</translation>
    </message>
    <message>
        <source>Generate PDF</source>
        <translation>Generar PDF</translation>
    </message>
    <message>
        <source>Number of Breakfasts</source>
        <translation>Número de desayunos</translation>
    </message>
    <message>
        <source>Number of dinners</source>
        <translation>Número de cenas</translation>
    </message>
    <message>
        <source>Guest Name cannot be empty</source>
        <translation>El nombre del huésped no puede estar vacío</translation>
    </message>
    <message>
        <source>Enter Room Range(e.g., 1-10 or 1,5)</source>
        <translation>Introduce el rango de habitaciones (p. ej., 1-10 o 1,5)</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>This stay has already ended at another desk; nothing was changed</source>
        <translation>Esta estancia ya se cerró en otra recepción; no se ha cambiado nada</translation>
    </message>
    <message>
        <source>A room number may have at most nine digits</source>
        <translation>Un número de habitación puede tener como máximo nueve dígitos</translation>
    </message>
    <message>
        <source>A room range may hold at most 2000 rooms</source>
        <translation>Un rango de habitaciones puede contener como máximo 2000 habitaciones</translation>
    </message>
    <message>
        <source>No call server profile is saved, so nothing was deleted</source>
        <translation>No hay ningún perfil de servidor de llamadas guardado, por lo que no se ha eliminado nada</translation>
    </message>
    <message>
        <source>Reset failed</source>
        <translation>Error al restablecer</translation>
    </message>
    <message>
        <source>Please choose Today or Tomorrow</source>
        <translation>Elija Hoy o Mañana</translation>
    </message>
    <message>
        <source>Enter the time as HH:mm</source>
        <translation>Introduzca la hora como HH:mm</translation>
    </message>
    <message>
        <source>The wake-up call could not be stored</source>
        <translation>No se pudo guardar la llamada de despertador</translation>
    </message>
    <message>
        <source>Changes not stored: the stay is as it was</source>
        <translation>Cambios no guardados: la estancia no ha cambiado</translation>
    </message>
    <message>
        <source>The stay of this room is not on this desk yet</source>
        <translation>La estancia de esta habitación aún no está en este puesto</translation>
    </message>
    <message>
        <source>Invoice Information</source>
        <translation>Información de factura</translation>
    </message>
    <message>
        <source>Select Room Type</source>
        <translation>Seleccionar tipo de habitación</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Sales Tax (%)</source>
        <translation>Impuesto sobre las ventas (%)</translation>
    </message>
    <message>
        <source>Occupancy Tax (%)</source>
        <translation>Impuesto de ocupación (%)</translation>
    </message>
    <message>
        <source>Save Price</source>
        <translation>Guardar precio</translation>
    </message>
    <message>
        <source>Updated Prices:</source>
        <translation>Precios actualizados:</translation>
    </message>
    <message>
        <source>Price updated for </source>
        <translation>Precio actualizado para </translation>
    </message>
    <message>
        <source>Please enter sales tax percentage</source>
        <translation>Introduzca el porcentaje del impuesto sobre las ventas</translation>
    </message>
    <message>
        <source>Please enter occupancy tax percentage</source>
        <translation>Introduzca el porcentaje del impuesto de ocupación</translation>
    </message>
    <message>
        <source>Enter a percentage from 0 to 100</source>
        <translation>Introduzca un porcentaje de 0 a 100</translation>
    </message>
    <message>
        <source>Enter a whole number from 0 to 9999</source>
        <translation>Introduzca un número entero de 0 a 9999</translation>
    </message>
    <message>
        <source>The invoice is saved, but its copy in Documents failed: </source>
        <translation>La factura se ha guardado, pero su copia en Documentos ha fallado: </translation>
    </message>
    <message>
        <source>The invoice is saved, but it could not be opened: </source>
        <translation>La factura se ha guardado, pero no se ha podido abrir: </translation>
    </message>
    <message>
        <source>The cloud cannot be reached, so nothing was deleted. Try the reset again when the desk is online</source>
        <translation>No se puede acceder a la nube, así que no se eliminó nada. Vuelva a intentar el restablecimiento cuando la recepción esté en línea</translation>
    </message>
</context>
</TS>
