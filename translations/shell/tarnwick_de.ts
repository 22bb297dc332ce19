<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BottomBar</name>
    <message>
        <source>Step %1: %2</source>
        <translation>Schritt %1: %2</translation>
    </message>
</context>
<context>
    <name>DialogExit</name>
    <message>
        <source>Are you sure you want to close this App?
</source>
        <translation>Möchten Sie die App wirklich schließen?
</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Exit the App</source>
        <translation>App beenden</translation>
    </message>
</context>
<context>
    <name>DrawerNavigationButton</name>
    <message>
        <source>Not possible with Fagor-Control</source>
        <translation>Nicht möglich mit Fagor-Steuerung</translation>
    </message>
    <message>
        <source>Not possible with Heidenhain-Control</source>
        <translation>Nicht möglich mit Heidenhain-Steuerung</translation>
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
        <translation>Messtaster</translation>
    </message>
    <message>
        <source>Tool Setting Probes</source>
        <translation>Werkzeugmesstaster</translation>
    </message>
    <message>
        <source>Visit us on</source>
        <translation>Besuchen Sie uns auf</translation>
    </message>
</context>
<context>
    <name>PopupInfo</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Error:
The database is damaged</source>
        <translation>Fehler:
Die Datenbank ist beschädigt</translation>
    </message>
    <message>
        <source>Raylance</source>
        <translation>Raylance</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Touch Probes</source>
        <translation>Messtaster</translation>
    </message>
    <message>
        <source>Tool Setting Probes</source>
        <translation>Werkzeugmesstaster</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>Maschinen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About this App</source>
        <translation>Über diese App</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Milling machine</source>
        <translation>Fräsmaschine</translation>
    </message>
    <message>
        <source>Turning machine</source>
        <translation>Drehmaschine</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Error:
The settings file cannot be read. It is left as it is; changes to the settings are not saved</source>
        <translation>Fehler:
Die Einstellungsdatei ist nicht lesbar. Sie bleibt unverändert; Änderungen werden nicht gespeichert</translation>
    </message>
    <message>
        <source>The database is locked by another program</source>
        <translation>Die Datenbank ist von einem anderen Programm gesperrt</translation>
    </message>
    <message>
        <source>The database cannot be opened</source>
        <translation>Die Datenbank kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Error:
The settings file is read-only. It is left as it is; changes to the settings are not saved</source>
        <translation>Fehler:
Die Einstellungsdatei ist schreibgeschützt. Sie bleibt unverändert; Änderungen werden nicht gespeichert</translation>
    </message>
    <message>
        <source>Error:
The folder of the settings file is read-only; changes to the settings are not saved</source>
        <translation>Fehler:
Der Ordner der Einstellungsdatei ist schreibgeschützt; Änderungen an den Einstellungen werden nicht gespeichert</translation>
    </message>
    <message>
        <source>Error:
The database is from a newer version of the app. It is only read; nothing is saved in it</source>
        <translation>Fehler:
Die Datenbank stammt aus einer neueren Version der App. Sie wird nur gelesen, nicht beschrieben</translation>
    </message>
    <message>
        <source>Error:
There is no room left for the settings file; changes to the settings may not be saved</source>
        <translation>Fehler:
Für die Einstellungsdatei ist kein Platz mehr; Änderungen an den Einstellungen werden möglicherweise nicht gespeichert</translation>
    </message>
    <message>
        <source>This machine no longer exists</source>
        <translation>Diese Maschine gibt es nicht mehr</translation>
    </message>
</context>
</TS>
