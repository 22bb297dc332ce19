<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>FavoritesPage</name>
    <message>
        <source>My Favorites</source>
        <translation>Moje obľúbené</translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation>Nástroj: %1</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>Úloha: %1</translation>
    </message>
    <message>
        <source>
Measurement: %1</source>
        <translation>
Meranie: %1</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>Riadiaci systém: %1</translation>
    </message>
    <message>
        <source>Macro call: %1</source>
        <translation>Volanie makra: %1</translation>
    </message>
    <message>
        <source>Delete Favorite</source>
        <translation>Vymazať obľúbenú položku</translation>
    </message>
</context>
<context>
    <name>MachinesPage</name>
    <message>
        <source>My Machines</source>
        <translation>Moje stroje</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Názov: %1</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>Riadiaci systém: %1</translation>
    </message>
    <message>
        <source>Nr: %1</source>
        <translation>Č.: %1</translation>
    </message>
    <message>
        <source>Manufacturer: %1</source>
        <translation>Výrobca: %1</translation>
    </message>
    <message>
        <source>Location: %1</source>
        <translation>Umiestnenie: %1</translation>
    </message>
    <message>
        <source>Delete Machine</source>
        <translation>Vymazať stroj</translation>
    </message>
</context>
<context>
    <name>SwipeDeleteRow</name>
    <message>
        <source>Swipe back to cancel</source>
        <translation>Potiahnutím späť zrušíte</translation>
    </message>
</context>
</TS>
