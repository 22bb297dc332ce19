<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>FavoritesPage</name>
    <message>
        <source>My Favorites</source>
        <translation>Moje oblíbené</translation>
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
Měření: %1</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>Řídicí systém: %1</translation>
    </message>
    <message>
        <source>Macro call: %1</source>
        <translation>Volání makra: %1</translation>
    </message>
    <message>
        <source>Delete Favorite</source>
        <translation>Smazat oblíbenou položku</translation>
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
        <translation>Název: %1</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>Řídicí systém: %1</translation>
    </message>
    <message>
        <source>Nr: %1</source>
        <translation>Č.: %1</translation>
    </message>
    <message>
        <source>Manufacturer: %1</source>
        <translation>Výrobce: %1</translation>
    </message>
    <message>
        <source>Location: %1</source>
        <translation>Umístění: %1</translation>
    </message>
    <message>
        <source>Delete Machine</source>
        <translation>Smazat stroj</translation>
    </message>
</context>
<context>
    <name>SwipeDeleteRow</name>
    <message>
        <source>Swipe back to cancel</source>
        <translation>Přejetím zpět zrušíte</translation>
    </message>
</context>
</TS>
