<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>BottomBar</name>
    <message>
        <source>Step %1: %2</source>
        <translation>Pasul %1: %2</translation>
    </message>
</context>
<context>
    <name>DialogExit</name>
    <message>
        <source>Are you sure you want to close this App?
</source>
        <translation>Sigur doriți să închideți aplicația?
</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Exit the App</source>
        <translation>Ieșire din aplicație</translation>
    </message>
</context>
<context>
    <name>DrawerNavigationButton</name>
    <message>
        <source>Not possible with Fagor-Control</source>
        <translation>Nu este posibil cu controlul Fagor</translation>
    </message>
    <message>
        <source>Not possible with Heidenhain-Control</source>
        <translation>Nu este posibil cu controlul Heidenhain</translation>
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
        <translation>Palpatoare</translation>
    </message>
    <message>
        <source>Tool Setting Probes</source>
        <translation>Palpatoare de scule</translation>
    </message>
    <message>
        <source>Visit us on</source>
        <translation>Vizitați-ne pe</translation>
    </message>
</context>
<context>
    <name>PopupInfo</name>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Error:
The database is damaged</source>
        <translation>Eroare:
Baza de date este deteriorată</translation>
    </message>
    <message>
        <source>Raylance</source>
        <translation>Raylance</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Acasă</translation>
    </message>
    <message>
        <source>Touch Probes</source>
        <translation>Palpatoare</translation>
    </message>
    <message>
        <source>Tool Setting Probes</source>
        <translation>Palpatoare de scule</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>Mașini</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>About this App</source>
        <translation>Despre aplicație</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Despre</translation>
    </message>
    <message>
        <source>Milling machine</source>
        <translation>Mașină de frezat</translation>
    </message>
    <message>
        <source>Turning machine</source>
        <translation>Strung</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metric</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Inch</translation>
    </message>
    <message>
        <source>Error:
The settings file cannot be read. It is left as it is; changes to the settings are not saved</source>
        <translation>Eroare:
Fișierul de setări nu poate fi citit. Rămâne neschimbat; modificările setărilor nu se salvează</translation>
    </message>
    <message>
        <source>The database is locked by another program</source>
        <translation>Baza de date este blocată de un alt program</translation>
    </message>
    <message>
        <source>The database cannot be opened</source>
        <translation>Baza de date nu poate fi deschisă</translation>
    </message>
    <message>
        <source>Error:
The settings file is read-only. It is left as it is; changes to the settings are not saved</source>
        <translation>Eroare:
Fișierul de setări este doar pentru citire. Rămâne neschimbat; modificările setărilor nu se salvează</translation>
    </message>
    <message>
        <source>Error:
The folder of the settings file is read-only; changes to the settings are not saved</source>
        <translation>Eroare:
Dosarul fișierului de setări este doar pentru citire; modificările setărilor nu se salvează</translation>
    </message>
    <message>
        <source>Error:
The database is from a newer version of the app. It is only read; nothing is saved in it</source>
        <translation>Eroare:
Baza de date provine dintr-o versiune mai nouă a aplicației. Este doar citită; nu se salvează nimic în ea</translation>
    </message>
    <message>
        <source>Error:
There is no room left for the settings file; changes to the settings may not be saved</source>
        <translation>Eroare:
Nu mai există spațiu pentru fișierul de setări; modificările setărilor s-ar putea să nu fie salvate</translation>
    </message>
    <message>
        <source>This machine no longer exists</source>
        <translation>Această mașină nu mai există</translation>
    </message>
</context>
</TS>
