<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>About</name>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Versión %1 (compilación %2)</translation>
    </message>
</context>
<context>
    <name>ContactPage</name>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>Su mensaje</translation>
    </message>
</context>
<context>
    <name>DisclaimerPage</name>
    <message>
        <source>This app is a free aid for working with Vandrel measuring products on machine tools. It writes NC calls of the Vandrel measuring cycles from your entries. Whoever installs the app or the cycles accepts the exclusions of warranty and liability stated here.</source>
        <translation>Esta aplicación es una ayuda gratuita para trabajar con los productos de medición Vandrel en máquinas herramienta. A partir de sus datos escribe llamadas NC de los ciclos de medición Vandrel. Quien instala la aplicación o los ciclos acepta las exclusiones de garantía y responsabilidad indicadas aquí.</translation>
    </message>
    <message>
        <source>Before the first use, check that the macro software and its parameters are set up correctly on the machine: wrong parameters can move the machine unexpectedly and damage it. You answer for what you enter into the app and into the control.</source>
        <translation>Antes del primer uso compruebe que el software de macros y sus parámetros están correctamente configurados en la máquina: parámetros erróneos pueden mover la máquina de forma inesperada y dañarla. Usted responde de lo que introduce en la aplicación y en el control.</translation>
    </message>
    <message>
        <source>Merely opening the app collects no personal data.</source>
        <translation>El mero hecho de abrir la aplicación no recoge datos personales.</translation>
    </message>
</context>
<context>
    <name>Favorites</name>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Keep a macro call with the star button of its page; your favorites are listed here.</source>
        <translation>Guarde una llamada de macro con el botón de estrella de su página; sus favoritos aparecen aquí.</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Choose a product on the home page or in the menu, then follow the steps shown at the bottom of the window.</source>
        <translation>Elija un producto en la página de inicio o en el menú y siga los pasos que se muestran en la parte inferior de la ventana.</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Raylance</source>
        <translation>Raylance</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Raylance</source>
        <translation>Raylance</translation>
    </message>
</context>
<context>
    <name>Machines</name>
    <message>
        <source>Machines</source>
        <translation>Máquinas</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Unidad de medida</translation>
    </message>
</context>
</TS>
