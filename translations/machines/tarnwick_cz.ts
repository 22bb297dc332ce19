<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>Machines</name>
    <message>
        <source>Machines</source>
        <translation>Stroje</translation>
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
    <message>
        <source>No machines yet.
Tap the + button to add one.</source>
        <translation>Zatím žádné stroje.
Stroj přidáte klepnutím na tlačítko +.</translation>
    </message>
</context>
</TS>
