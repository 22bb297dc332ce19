<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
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
        <translation>Opravdu chcete aplikaci zavřít?
</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Exit the App</source>
        <translation>Ukončit aplikaci</translation>
    </message>
</context>
<context>
    <name>DrawerNavigationButton</name>
    <message>
        <source>Not possible with Fagor-Control</source>
        <translation>Není možné s řízením Fagor</translation>
    </message>
    <message>
        <source>Not possible with Heidenhain-Control</source>
        <translation>Není možné s řízením Heidenhain</translation>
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
        <translation>Sondy pro nastavení nástrojů</translation>
    </message>
    <message>
        <source>Visit us on</source>
        <translation>Navštivte nás na</translation>
    </message>
</context>
<context>
    <name>PopupInfo</name>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Error:
The database is damaged</source>
        <translation>Chyba:
Databáze je poškozená</translation>
    </message>
    <message>
        <source>Raylance</source>
        <translation>Raylance</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domů</translation>
    </message>
    <message>
        <source>Touch Probes</source>
        <translation>Dotykové sondy</translation>
    </message>
    <message>
        <source>Tool Setting Probes</source>
        <translation>Sondy pro nastavení nástrojů</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Oblíbené</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>Stroje</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>About this App</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Milling machine</source>
        <translation>Frézka</translation>
    </message>
    <message>
        <source>Turning machine</source>
        <translation>Soustruh</translation>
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
Soubor nastavení nelze přečíst. Zůstává beze změny; změny nastavení se neukládají</translation>
    </message>
    <message>
        <source>The database is locked by another program</source>
        <translation>Databáze je zamčena jiným programem</translation>
    </message>
    <message>
        <source>The database cannot be opened</source>
        <translation>Databázi nelze otevřít</translation>
    </message>
    <message>
        <source>Error:
The settings file is read-only. It is left as it is; changes to the settings are not saved</source>
        <translation>Chyba:
Soubor nastavení je jen pro čtení. Zůstává beze změny; změny nastavení se neukládají</translation>
    </message>
    <message>
        <source>Error:
The folder of the settings file is read-only; changes to the settings are not saved</source>
        <translation>Chyba:
Složka souboru nastavení je jen pro čtení; změny nastavení se neukládají</translation>
    </message>
    <message>
        <source>Error:
The database is from a newer version of the app. It is only read; nothing is saved in it</source>
        <translation>Chyba:
Databáze pochází z novější verze aplikace. Je pouze čtena; nic se do ní neukládá</translation>
    </message>
    <message>
        <source>Error:
There is no room left for the settings file; changes to the settings may not be saved</source>
        <translation>Chyba:
Pro soubor nastavení již není místo; změny nastavení se nemusí uložit</translation>
    </message>
    <message>
        <source>This machine no longer exists</source>
        <translation>Tento stroj již neexistuje</translation>
    </message>
</context>
</TS>
