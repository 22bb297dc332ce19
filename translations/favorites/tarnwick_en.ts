<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>FavoritesPage</name>
    <message>
        <source>My Favorites</source>
        <translation>My Favorites</translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation>Tool: %1</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>Task: %1</translation>
    </message>
    <message>
        <source>
Measurement: %1</source>
        <translation>
Measurement: %1</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>Control: %1</translation>
    </message>
    <message>
        <source>Macro call: %1</source>
        <translation>Macro call: %1</translation>
    </message>
    <message>
        <source>Delete Favorite</source>
        <translation>Delete Favorite</translation>
    </message>
</context>
<context>
    <name>MachinesPage</name>
    <message>
        <source>My Machines</source>
        <translation>My Machines</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>Control: %1</translation>
    </message>
    <message>
        <source>Nr: %1</source>
        <translation>Nr: %1</translation>
    </message>
    <message>
        <source>Manufacturer: %1</source>
        <translation>Manufacturer: %1</translation>
    </message>
    <message>
        <source>Location: %1</source>
        <translation>Location: %1</translation>
    </message>
    <message>
        <source>Delete Machine</source>
        <translation>Delete Machine</translation>
    </message>
</context>
<context>
    <name>SwipeDeleteRow</name>
    <message>
        <source>Swipe back to cancel</source>
        <translation>Swipe back to cancel</translation>
    </message>
</context>
</TS>
