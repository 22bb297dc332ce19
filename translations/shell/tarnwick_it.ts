<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>BottomBar</name>
    <message>
        <source>Step %1: %2</source>
        <translation>Passo %1: %2</translation>
    </message>
</context>
<context>
    <name>DialogExit</name>
    <message>
        <source>Are you sure you want to close this App?
</source>
        <translation>Chiudere davvero l'app?
</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Exit the App</source>
        <translation>Esci dall'app</translation>
    </message>
</context>
<context>
    <name>DrawerNavigationButton</name>
    <message>
        <source>Not possible with Fagor-Control</source>
        <translation>Non possibile con controllo Fagor</translation>
    </message>
    <message>
        <source>Not possible with Heidenhain-Control</source>
        <translation>Non possibile con controllo Heidenhain</translation>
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
        <translation>Tastatori</translation>
    </message>
    <message>
        <source>Tool Setting Probes</source>
        <translation>Tastatori utensile</translation>
    </message>
    <message>
        <source>Visit us on</source>
        <translation>Visitateci su</translation>
    </message>
</context>
<context>
    <name>PopupInfo</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Error:
The database is damaged</source>
        <translation>Errore:
Il database è danneggiato</translation>
    </message>
    <message>
        <source>Raylance</source>
        <translation>Raylance</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Touch Probes</source>
        <translation>Tastatori</translation>
    </message>
    <message>
        <source>Tool Setting Probes</source>
        <translation>Tastatori utensile</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>Macchine</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contatti</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>About this App</source>
        <translation>Informazioni sull'app</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Milling machine</source>
        <translation>Fresatrice</translation>
    </message>
    <message>
        <source>Turning machine</source>
        <translation>Tornio</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrico</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Pollici</translation>
    </message>
    <message>
        <source>Error:
The settings file cannot be read. It is left as it is; changes to the settings are not saved</source>
        <translation>Errore:
Impossibile leggere il file delle impostazioni. Resta invariato; le modifiche alle impostazioni non vengono salvate</translation>
    </message>
    <message>
        <source>The database is locked by another program</source>
        <translation>Il database è bloccato da un altro programma</translation>
    </message>
    <message>
        <source>The database cannot be opened</source>
        <translation>Impossibile aprire il database</translation>
    </message>
    <message>
        <source>Error:
The settings file is read-only. It is left as it is; changes to the settings are not saved</source>
        <translation>Errore:
Il file delle impostazioni è di sola lettura. Resta invariato; le modifiche alle impostazioni non vengono salvate</translation>
    </message>
    <message>
        <source>Error:
The folder of the settings file is read-only; changes to the settings are not saved</source>
        <translation>Errore:
La cartella del file delle impostazioni è di sola lettura; le modifiche alle impostazioni non vengono salvate</translation>
    </message>
    <message>
        <source>Error:
The database is from a newer version of the app. It is only read; nothing is saved in it</source>
        <translation>Errore:
Il database proviene da una versione più recente dell'app. Viene solo letto; non vi si salva nulla</translation>
    </message>
    <message>
        <source>Error:
There is no room left for the settings file; changes to the settings may not be saved</source>
        <translation>Errore:
Non c'è più spazio per il file delle impostazioni; le modifiche alle impostazioni potrebbero non essere salvate</translation>
    </message>
    <message>
        <source>This machine no longer exists</source>
        <translation>Questa macchina non esiste più</translation>
    </message>
</context>
</TS>
