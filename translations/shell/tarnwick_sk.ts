<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>BottomBar</name>
    <message>
        <source>Step %1: %2</source>
        <translation>Krok %1: %2</translation>
    </message>
</context>
<context>
    <name>DialogExit</name>
    <message>
        <source>Are you sure you want to close this App?
</source>
        <translation>Naozaj chcete aplikáciu zavrieť?
</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Exit the App</source>
        <translation>Ukončiť aplikáciu</translation>
    </message>
</context>
<context>
    <name>DrawerNavigationButton</name>
    <message>
        <source>Not possible with Fagor-Control</source>
        <translation>Nie je možné s riadením Fagor</translation>
    </message>
    <message>
        <source>Not possible with Heidenhain-Control</source>
        <translation>Nie je možné s riadením Heidenhain</translation>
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
        <translation>Dotykové sondy</translation>
    </message>
    <message>
        <source>Tool Setting Probes</source>
        <translation>Sondy na meranie nástrojov</translation>
    </message>
    <message>
        <source>Visit us on</source>
        <translation>Navštívte nás na</translation>
    </message>
</context>
<context>
    <name>PopupInfo</name>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Error:
The database is damaged</source>
        <translation>Chyba:
Databáza je poškodená</translation>
    </message>
    <message>
        <source>Raylance</source>
        <translation>Raylance</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domov</translation>
    </message>
    <message>
        <source>Touch Probes</source>
        <translation>Dotykové sondy</translation>
    </message>
    <message>
        <source>Tool Setting Probes</source>
        <translation>Sondy na meranie nástrojov</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Obľúbené</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>Stroje</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>About this App</source>
        <translation>O aplikácii</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikácii</translation>
    </message>
    <message>
        <source>Milling machine</source>
        <translation>Frézka</translation>
    </message>
    <message>
        <source>Turning machine</source>
        <translation>Sústruh</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrické</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Palce</translation>
    </message>
    <message>
        <source>Error:
The settings file cannot be read. It is left as it is; changes to the settings are not saved</source>
        <translation>Chyba:
Súbor nastavení nie je možné prečítať. Zostáva bez zmeny; zmeny nastavení sa neukladajú</translation>
    </message>
    <message>
        <source>The database is locked by another program</source>
        <translation>Databáza je zamknutá iným programom</translation>
    </message>
    <message>
        <source>The database cannot be opened</source>
        <translation>Databázu nemožno otvoriť</translation>
    </message>
    <message>
        <source>Error:
The settings file is read-only. It is left as it is; changes to the settings are not saved</source>
        <translation>Chyba:
Súbor nastavení je len na čítanie. Zostáva bez zmeny; zmeny nastavení sa neukladajú</translation>
    </message>
    <message>
        <source>Error:
The folder of the settings file is read-only; changes to the settings are not saved</source>
        <translation>Chyba:
Priečinok súboru nastavení je len na čítanie; zmeny nastavení sa neukladajú</translation>
    </message>
    <message>
        <source>Error:
The database is from a newer version of the app. It is only read; nothing is saved in it</source>
        <translation>Chyba:
Databáza pochádza z novšej verzie aplikácie. Iba sa číta; nič sa do nej neukladá</translation>
    </message>
    <message>
        <source>Error:
There is no room left for the settings file; changes to the settings may not be saved</source>
        <translation>Chyba:
Pre súbor nastavení už nie je miesto; zmeny nastavení sa nemusia uložiť</translation>
    </message>
    <message>
        <source>This machine no longer exists</source>
        <translation>Tento stroj už neexistuje</translation>
    </message>
</context>
</TS>
