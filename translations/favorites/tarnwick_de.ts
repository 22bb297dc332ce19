<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>FavoritesPage</name>
    <message>
        <source>My Favorites</source>
        <translation>Meine Favoriten</translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation>Werkzeug: %1</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>Aufgabe: %1</translation>
    </message>
    <message>
        <source>
Measurement: %1</source>
        <translation>
Messung: %1</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>Steuerung: %1</translation>
    </message>
    <message>
        <source>Macro call: %1</source>
        <translation>Makroaufruf: %1</translation>
    </message>
    <message>
        <source>Delete Favorite</source>
        <translation>Favorit löschen</translation>
    </message>
</context>
<context>
    <name>MachinesPage</name>
    <message>
        <source>My Machines</source>
        <translation>Meine Maschinen</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>Steuerung: %1</translation>
    </message>
    <message>
        <source>Nr: %1</source>
        <translation>Nr: %1</translation>
    </message>
    <message>
        <source>Manufacturer: %1</source>
        <translation>Hersteller: %1</translation>
    </message>
    <message>
        <source>Location: %1</source>
        <translation>Standort: %1</translation>
    </message>
    <message>
        <source>Delete Machine</source>
        <translation>Maschine löschen</translation>
    </message>
</context>
<context>
    <name>SwipeDeleteRow</name>
    <message>
        <source>Swipe back to cancel</source>
        <translation>Zum Abbrechen zurückwischen</translation>
    </message>
</context>
</TS>
