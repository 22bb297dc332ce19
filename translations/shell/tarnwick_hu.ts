<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>BottomBar</name>
    <message>
        <source>Step %1: %2</source>
        <translation>%1. lépés: %2</translation>
    </message>
</context>
<context>
    <name>DialogExit</name>
    <message>
        <source>Are you sure you want to close this App?
</source>
        <translation>Biztosan bezárja az alkalmazást?
</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Exit the App</source>
        <translation>Kilépés</translation>
    </message>
</context>
<context>
    <name>DrawerNavigationButton</name>
    <message>
        <source>Not possible with Fagor-Control</source>
        <translation>Fagor vezérléssel nem lehetséges</translation>
    </message>
    <message>
        <source>Not possible with Heidenhain-Control</source>
        <translation>Heidenhain vezérléssel nem lehetséges</translation>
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
        <translation>Tapintók</translation>
    </message>
    <message>
        <source>Tool Setting Probes</source>
        <translation>Szerszámbemérő tapintók</translation>
    </message>
    <message>
        <source>Visit us on</source>
        <translation>Látogasson el hozzánk</translation>
    </message>
</context>
<context>
    <name>PopupInfo</name>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Error:
The database is damaged</source>
        <translation>Hiba:
Az adatbázis sérült</translation>
    </message>
    <message>
        <source>Raylance</source>
        <translation>Raylance</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Kezdőlap</translation>
    </message>
    <message>
        <source>Touch Probes</source>
        <translation>Tapintók</translation>
    </message>
    <message>
        <source>Tool Setting Probes</source>
        <translation>Szerszámbemérő tapintók</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Kedvencek</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>Gépek</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kapcsolat</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>About this App</source>
        <translation>Az alkalmazásról</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Milling machine</source>
        <translation>Marógép</translation>
    </message>
    <message>
        <source>Turning machine</source>
        <translation>Eszterga</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrikus</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Hüvelyk</translation>
    </message>
    <message>
        <source>Error:
The settings file cannot be read. It is left as it is; changes to the settings are not saved</source>
        <translation>Hiba:
A beállításfájl nem olvasható. Változatlan marad; a beállítások módosításai nem mentődnek</translation>
    </message>
    <message>
        <source>The database is locked by another program</source>
        <translation>Az adatbázist egy másik program zárolja</translation>
    </message>
    <message>
        <source>The database cannot be opened</source>
        <translation>Az adatbázis nem nyitható meg</translation>
    </message>
    <message>
        <source>Error:
The settings file is read-only. It is left as it is; changes to the settings are not saved</source>
        <translation>Hiba:
A beállításfájl csak olvasható. Változatlan marad; a beállítások módosításai nem mentődnek</translation>
    </message>
    <message>
        <source>Error:
The folder of the settings file is read-only; changes to the settings are not saved</source>
        <translation>Hiba:
A beállításfájl mappája csak olvasható; a beállítások módosításai nem mentődnek</translation>
    </message>
    <message>
        <source>Error:
The database is from a newer version of the app. It is only read; nothing is saved in it</source>
        <translation>Hiba:
Az adatbázis az alkalmazás egy újabb verziójából származik. Csak olvasható, semmi sem menthető bele</translation>
    </message>
    <message>
        <source>Error:
There is no room left for the settings file; changes to the settings may not be saved</source>
        <translation>Hiba:
Nincs több hely a beállításfájl számára; a beállítások módosításai lehet, hogy nem mentődnek</translation>
    </message>
    <message>
        <source>This machine no longer exists</source>
        <translation>Ez a gép már nem létezik</translation>
    </message>
</context>
</TS>
