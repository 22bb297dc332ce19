<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutPage</name>
    <message>
        <source>About this App</source>
        <translation>Acerca de esta app</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
    <message>
        <source>Build: %1</source>
        <translation>Compilación: %1</translation>
    </message>
    <message>
        <source>Developer &amp; contact:</source>
        <translation>Desarrollador y contacto:</translation>
    </message>
    <message>
        <source>General information</source>
        <translation>Información general</translation>
    </message>
    <message>
        <source>This app works only with the Vandrel measuring macros and measuring components and with properly installed Vandrel hardware and software products.</source>
        <translation>Esta app solo funciona con las macros y los componentes de medición de Vandrel y con productos de hardware y software de Vandrel correctamente instalados.</translation>
    </message>
    <message>
        <source>Please use the contact menu or this &lt;a href=&quot;https://www.example.com&quot;&gt;link&lt;/a&gt; to get in touch with us.</source>
        <translation>Para ponerse en contacto con nosotros, use el menú Contacto o este &lt;a href=&quot;https://www.example.com&quot;&gt;enlace&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Compatibilidad</translation>
    </message>
    <message>
        <source>This app is compatible only with these Vandrel measuring-macro packages for milling machines: </source>
        <translation>Esta app solo es compatible con los siguientes paquetes de macros de medición de Vandrel para fresadoras: </translation>
    </message>
    <message>
        <source>Imprint</source>
        <translation>Aviso legal</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Alemania</translation>
    </message>
    <message>
        <source>Phone: +49 0000 00000-0</source>
        <translation>Teléfono: +49 0000 00000-0</translation>
    </message>
    <message>
        <source>Fax: +49 0000 00000-99</source>
        <translation>Fax: +49 0000 00000-99</translation>
    </message>
    <message>
        <source>Represented by / managing directors:</source>
        <translation>Representada por / directores generales:</translation>
    </message>
    <message>
        <source>Registration court</source>
        <translation>Registro mercantil</translation>
    </message>
    <message>
        <source>District court Beispielstadt, HRB 000000</source>
        <translation>Juzgado de Beispielstadt, HRB 000000</translation>
    </message>
    <message>
        <source>VAT ID</source>
        <translation>NIF-IVA</translation>
    </message>
    <message>
        <source>VAT identification number according to § 27 a of the VAT act: DE000000000</source>
        <translation>Número de identificación a efectos del IVA según el § 27 a de la ley del IVA: DE000000000</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Condiciones de uso</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
</context>
<context>
    <name>CameraPage</name>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>No camera detected</source>
        <translation>No se ha detectado ninguna cámara</translation>
    </message>
    <message>
        <source>Loading camera...</source>
        <translation>Cargando cámara...</translation>
    </message>
</context>
<context>
    <name>ContactPage</name>
    <message>
        <source>Product information</source>
        <translation>Información de producto</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Solicitud de servicio</translation>
    </message>
    <message>
        <source>General Issues</source>
        <translation>Cuestiones generales</translation>
    </message>
    <message>
        <source>This App</source>
        <translation>Esta app</translation>
    </message>
    <message>
        <source>Entry missing: Please select a request from the box</source>
        <translation>Falta un dato: Seleccione una solicitud de la lista</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your name into the field</source>
        <translation>Falta un dato: Introduzca su nombre en el campo</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your last name into the field</source>
        <translation>Falta un dato: Introduzca sus apellidos en el campo</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your email address into the field</source>
        <translation>Falta un dato: Introduzca su dirección de correo en el campo</translation>
    </message>
    <message>
        <source>Invalid email address: Please enter your correct address into the field</source>
        <translation>Dirección de correo no válida: Introduzca su dirección correcta en el campo</translation>
    </message>
    <message>
        <source>No mail program could open the message. Please write to %1</source>
        <translation>Ningún programa de correo pudo abrir el mensaje. Escriba a %1</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Your request*: </source>
        <translation>Su solicitud*: </translation>
    </message>
    <message>
        <source>Please select...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>First name*: </source>
        <translation>Nombre*: </translation>
    </message>
    <message>
        <source>Last name*: </source>
        <translation>Apellidos*: </translation>
    </message>
    <message>
        <source>Company: </source>
        <translation>Empresa: </translation>
    </message>
    <message>
        <source>Country: </source>
        <translation>País: </translation>
    </message>
    <message>
        <source>City: </source>
        <translation>Ciudad: </translation>
    </message>
    <message>
        <source>E-mail*: </source>
        <translation>Correo electrónico*: </translation>
    </message>
    <message>
        <source>Your message: </source>
        <translation>Su mensaje: </translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>DisclaimerPage</name>
    <message>
        <source>Merely opening and using this app does not collect any personal data.</source>
        <translation>El simple hecho de abrir y usar esta app no recoge ningún dato personal.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Condiciones de uso</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Step 1</source>
        <translation>Paso 1</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Paso 2</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>Paso 3</translation>
    </message>
    <message>
        <source>Step 4</source>
        <translation>Paso 4</translation>
    </message>
    <message>
        <source>Step 5</source>
        <translation>Paso 5</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>The Vandrel tarnwick app quickly guides you to the correct use of the Vandrel measuring products and macros and turns you into a measurement expert.</source>
        <translation>La app Vandrel tarnwick le guía rápidamente al uso correcto de los productos y macros de medición de Vandrel y le convierte en un experto en medición.</translation>
    </message>
    <message>
        <source>The first step on the usage of this app is to select the target control for the macro. You can also choose a default control in the settings menu.</source>
        <translation>El primer paso en el uso de esta app es seleccionar el control de destino de la macro. También puede elegir un control predeterminado en el menú de ajustes.</translation>
    </message>
    <message>
        <source>The final step is to enter values for each of the macro parameters and finally to enter the macro call statement into your control.</source>
        <translation>El último paso es introducir los valores de cada parámetro de la macro y, por último, introducir la llamada de la macro en su control.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Raylance products</source>
        <translation>Productos Raylance</translation>
    </message>
    <message>
        <source>The second step is to select the target tool to be measured. You can choose it from a predefined list.</source>
        <translation>El segundo paso es seleccionar la herramienta que se va a medir. Puede elegirla de una lista predefinida.</translation>
    </message>
    <message>
        <source>The third step is to selected the kind of measurement to be carried out: Initial or wear measurement or breakage detection.</source>
        <translation>El tercer paso es seleccionar el tipo de medición: medición inicial, medición de desgaste o detección de rotura.</translation>
    </message>
    <message>
        <source>Touch Probe products</source>
        <translation>Productos de palpadores</translation>
    </message>
    <message>
        <source>The second step is to select the task to be executed. You can choose it from a list of measurement tasks as well as from a list of calibration and auxiliary functions.</source>
        <translation>El segundo paso es seleccionar la tarea que se va a ejecutar. Puede elegirla de una lista de tareas de medición y de una lista de funciones de calibración y auxiliares.</translation>
    </message>
    <message>
        <source>The third step is to select the kind of measurement to be carried out: workoffset or measurement in production process.</source>
        <translation>El tercer paso es seleccionar el tipo de medición: origen de pieza o medición en el proceso de producción.</translation>
    </message>
    <message>
        <source>Tool Setting Probe products</source>
        <translation>Productos de palpadores de herramientas</translation>
    </message>
    <message>
        <source>The second step is to select the kind of tool setting probe used: Ostrel/Ferrin or Halvik/Dunmore series.</source>
        <translation>El segundo paso es seleccionar el tipo de palpador de herramientas utilizado: serie Ostrel/Ferrin o Halvik/Dunmore.</translation>
    </message>
    <message>
        <source>The third step is to select the target tool to be measured. You can choose it from a predefined list.</source>
        <translation>El tercer paso es seleccionar la herramienta que se va a medir. Puede elegirla de una lista predefinida.</translation>
    </message>
    <message>
        <source>The fourth step is to select the kind of measurement to be carried out: Initial or wear measurement or breakage detection.</source>
        <translation>El cuarto paso es seleccionar el tipo de medición: medición inicial, medición de desgaste o detección de rotura.</translation>
    </message>
    <message>
        <source>For further questions on the use of this app and on the Vandrel products, please use the contact menu to get in touch with us.</source>
        <translation>Si tiene más preguntas sobre el uso de esta app o sobre los productos de Vandrel, use el menú Contacto para comunicarse con nosotros.</translation>
    </message>
</context>
<context>
    <name>PrivacyPage</name>
    <message>
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>Merely opening and using this app does not collect any personal data. Vandrel only collects the personal data that you hand over yourself, for example in the contact form or in other enquiries. Vandrel uses these data, or passes them on, only as far as your request needs it or as far as you have agreed to it. On request, Vandrel will tell you in writing which personal data about you it keeps.</source>
        <translation>El simple hecho de abrir y usar esta app no recoge ningún dato personal. Vandrel solo recoge los datos personales que usted mismo facilita, por ejemplo en el formulario de contacto o en otras consultas. Vandrel utiliza o transmite estos datos solo en la medida en que su solicitud lo requiera o usted lo haya autorizado. Si lo solicita, Vandrel le indicará por escrito qué datos personales suyos conserva.</translation>
    </message>
    <message>
        <source>What you send to us through the contact form is stored together with the contact details you give. We keep it so that your request and any follow-up questions can be dealt with. These data are not passed on without your consent.</source>
        <translation>Lo que nos envía a través del formulario de contacto se guarda junto con los datos de contacto indicados. Lo conservamos para poder tramitar su solicitud y posibles preguntas posteriores. Estos datos no se transmiten sin su consentimiento.</translation>
    </message>
</context>
<context>
    <name>TermsOfUsePage</name>
    <message>
        <source>Terms of Use</source>
        <translation>Condiciones de uso</translation>
    </message>
    <message>
        <source>The general terms and conditions of sale and delivery of Vandrel for machines, systems and components can be found &lt;a href=&quot;terms&quot;&gt;here&lt;/a&gt;.</source>
        <translation>Las condiciones generales de venta y suministro de Vandrel para máquinas, sistemas y componentes se encuentran &lt;a href=&quot;terms&quot;&gt;aquí&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>TermsOfUseText</name>
    <message>
        <source>© %1 Vandrel Messtechnik GmbH. All rights reserved.</source>
        <translation>© %1 Vandrel Messtechnik GmbH. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>This app is a free aid for everyone who works with Vandrel measuring products on machine tools and wants to program them quickly and safely. From the entries you make, it writes the NC calls of the Vandrel measuring cycles in the syntax of the chosen control. Whoever installs and uses the app or the measuring cycles accepts the exclusions of warranty and liability stated here.</source>
        <translation>Esta app es una ayuda gratuita para quien trabaja con productos de medición de Vandrel en máquinas herramienta y quiere programarlos de forma rápida y segura. A partir de sus datos escribe las llamadas NC de los ciclos de medición de Vandrel en la sintaxis del control elegido. Quien instala y usa la app o los ciclos de medición acepta las exclusiones de garantía y responsabilidad aquí indicadas.</translation>
    </message>
    <message>
        <source>The data and texts of this app were prepared with great care. Nevertheless Vandrel does not answer for their being current, correct or complete, nor for any damage that arises from wrong or incomplete information. Vandrel reserves the right to change the product at any time in order to improve it. New versions of the app are offered through the app store of your device. We welcome your proposals for improvement at any time.</source>
        <translation>Los datos y textos de esta app se han elaborado con gran cuidado. Aun así, Vandrel no responde de que estén actualizados, sean correctos o completos, ni de los daños derivados de información errónea o incompleta. Vandrel se reserva el derecho de modificar el producto en cualquier momento para mejorarlo. Las nuevas versiones de la app se ofrecen a través de la tienda de aplicaciones de su dispositivo. Sus propuestas de mejora son siempre bienvenidas.</translation>
    </message>
    <message>
        <source>Before the app is used for the first time, the user must verify that the macro software and all of its parameters are set up correctly on the machine, and must adapt the measuring cycles or their parameters wherever the machine requires it. Wrong, missing or overwritten parameters can make the machine behave in unpredictable ways, so that the machine, the tool, the workpiece or the measuring product may be damaged.</source>
        <translation>Antes de usar la app por primera vez, el usuario debe comprobar que el software de macros y todos sus parámetros están configurados correctamente en la máquina, y debe adaptar los ciclos de medición o sus parámetros siempre que la máquina lo requiera. Parámetros erróneos, ausentes o sobrescritos pueden hacer que la máquina reaccione de forma imprevisible, de modo que la máquina, la herramienta, la pieza o el producto de medición pueden resultar dañados.</translation>
    </message>
    <message>
        <source>The user alone is responsible for every value entered into the app and for every call transferred into the control. Vandrel does not answer for damage to machines caused by programming errors, wrongly entered or transferred calls, unsuitable tool or machine set-ups, or any misuse of the app or of the measuring cycles.</source>
        <translation>Solo el usuario es responsable de cada valor introducido en la app y de cada llamada transferida al control. Vandrel no responde de daños en las máquinas causados por errores de programación, llamadas introducidas o transferidas incorrectamente, configuraciones inadecuadas de herramienta o máquina o cualquier uso indebido de la app o de los ciclos de medición.</translation>
    </message>
    <message>
        <source>The contents of this app are protected by law. Copying, changing or passing them on beyond the limits that the law allows requires the prior written consent of Vandrel. The intellectual property of Vandrel is protected by several laws, among them patent, trademark and copyright law. Parts of the contents may belong to third parties and are then subject to their own rights.</source>
        <translation>Los contenidos de esta app están protegidos por la ley. Copiarlos, modificarlos o transmitirlos más allá de lo que permite la ley requiere el consentimiento previo y por escrito de Vandrel. La propiedad intelectual de Vandrel está protegida por varias leyes, entre ellas las de patentes, marcas y derechos de autor. Partes de los contenidos pueden pertenecer a terceros y están entonces sujetas a sus propios derechos.</translation>
    </message>
</context>
</TS>
