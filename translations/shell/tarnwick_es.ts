<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BottomBar</name>
    <message>
        <source>Step %1: %2</source>
        <translation>Paso %1: %2</translation>
    </message>
</context>
<context>
    <name>DialogExit</name>
    <message>
        <source>Are you sure you want to close this App?
</source>
        <translation>¿Seguro que desea cerrar la app?
</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Exit the App</source>
        <translation>Salir de la app</translation>
    </message>
</context>
<context>
    <name>DrawerNavigationButton</name>
    <message>
        <source>Not possible with Fagor-Control</source>
        <translation>No es posible con control Fagor</translation>
    </message>
    <message>
        <source>Not possible with Heidenhain-Control</source>
        <translation>No es posible con control Heidenhain</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Raylance</source>
        <translation>Raylance</translation>
    </message>
    <message>
        <source>Touch Probes</source>
        <translation>Palpadores</translation>
    </message>
    <message>
        <source>Tool Setting Probes</source>
        <translation>Palpadores de herramienta</translation>
    </message>
    <message>
        <source>Visit us on</source>
        <translation>Visítenos en</translation>
    </message>
</context>
<context>
    <name>PopupInfo</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Error:
The database is damaged</source>
        <translation>Error:
La base de datos está dañada</translation>
    </message>
    <message>
        <source>Raylance</source>
        <translation>Raylance</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Touch Probes</source>
        <translation>Palpadores</translation>
    </message>
    <message>
        <source>Tool Setting Probes</source>
        <translation>Palpadores de herramienta</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>Máquinas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About this App</source>
        <translation>Acerca de esta app</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Milling machine</source>
        <translation>Fresadora</translation>
    </message>
    <message>
        <source>Turning machine</source>
        <translation>Torno</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrico</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source>Error:
The settings file cannot be read. It is left as it is; changes to the settings are not saved</source>
        <translation>Error:
No se puede leer el archivo de ajustes. Se deja tal como está; los cambios de los ajustes no se guardan</translation>
    </message>
    <message>
        <source>The database is locked by another program</source>
        <translation>La base de datos está bloqueada por otro programa</translation>
    </message>
    <message>
        <source>The database cannot be opened</source>
        <translation>No se puede abrir la base de datos</translation>
    </message>
    <message>
        <source>Error:
The settings file is read-only. It is left as it is; changes to the settings are not saved</source>
        <translation>Error:
El archivo de ajustes es de solo lectura. Se deja tal como está; los cambios de los ajustes no se guardan</translation>
    </message>
    <message>
        <source>Error:
The folder of the settings file is read-only; changes to the settings are not saved</source>
        <translation>Error:
La carpeta del archivo de ajustes es de solo lectura; los cambios de los ajustes no se guardan</translation>
    </message>
    <message>
        <source>Error:
The database is from a newer version of the app. It is only read; nothing is saved in it</source>
        <translation>Error:
La base de datos es de una versión más reciente de la app. Solo se lee; no se guarda nada en ella</translation>
    </message>
    <message>
        <source>Error:
There is no room left for the settings file; changes to the settings may not be saved</source>
        <translation>Error:
No queda espacio para el archivo de ajustes; es posible que los cambios de los ajustes no se guarden</translation>
    </message>
    <message>
        <source>This machine no longer exists</source>
        <translation>Esta máquina ya no existe</translation>
    </message>
</context>
</TS>
