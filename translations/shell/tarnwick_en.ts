<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BottomBar</name>
    <message>
        <source>Step %1: %2</source>
        <translation>Step %1: %2</translation>
    </message>
</context>
<context>
    <name>DialogExit</name>
    <message>
        <source>Are you sure you want to close this App?
</source>
        <translation>Are you sure you want to close this App?
</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Exit the App</source>
        <translation>Exit the App</translation>
    </message>
</context>
<context>
    <name>DrawerNavigationButton</name>
    <message>
        <source>Not possible with Fagor-Control</source>
        <translation>Not possible with Fagor-Control</translation>
    </message>
    <message>
        <source>Not possible with Heidenhain-Control</source>
        <translation>Not possible with Heidenhain-Control</translation>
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
        <translation>Touch Probes</translation>
    </message>
    <message>
        <source>Tool Setting Probes</source>
        <translation>Tool Setting Probes</translation>
    </message>
    <message>
        <source>Visit us on</source>
        <translation>Visit us on</translation>
    </message>
</context>
<context>
    <name>PopupInfo</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Error:
The database is damaged</source>
        <translation>Error:
The database is damaged</translation>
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
        <translation>Touch Probes</translation>
    </message>
    <message>
        <source>Tool Setting Probes</source>
        <translation>Tool Setting Probes</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>Machines</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About this App</source>
        <translation>About this App</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Milling machine</source>
        <translation>Milling machine</translation>
    </message>
    <message>
        <source>Turning machine</source>
        <translation>Turning machine</translation>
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
        <translation>Error:
The settings file cannot be read. It is left as it is; changes to the settings are not saved</translation>
    </message>
    <message>
        <source>The database is locked by another program</source>
        <translation>The database is locked by another program</translation>
    </message>
    <message>
        <source>The database cannot be opened</source>
        <translation>The database cannot be opened</translation>
    </message>
    <message>
        <source>Error:
The settings file is read-only. It is left as it is; changes to the settings are not saved</source>
        <translation>Error:
The settings file is read-only. It is left as it is; changes to the settings are not saved</translation>
    </message>
    <message>
        <source>Error:
The folder of the settings file is read-only; changes to the settings are not saved</source>
        <translation>Error:
The folder of the settings file is read-only; changes to the settings are not saved</translation>
    </message>
    <message>
        <source>Error:
The database is from a newer version of the app. It is only read; nothing is saved in it</source>
        <translation>Error:
The database is from a newer version of the app. It is only read; nothing is saved in it</translation>
    </message>
    <message>
        <source>Error:
There is no room left for the settings file; changes to the settings may not be saved</source>
        <translation>Error:
There is no room left for the settings file; changes to the settings may not be saved</translation>
    </message>
    <message>
        <source>This machine no longer exists</source>
        <translation>This machine no longer exists</translation>
    </message>
</context>
</TS>
