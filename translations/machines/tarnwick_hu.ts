<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>Machines</name>
    <message>
        <source>Machines</source>
        <translation>Gépek</translation>
    </message>
</context>
<context>
    <name>MachinesPage</name>
    <message>
        <source>My Machines</source>
        <translation>Gépeim</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Név: %1</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>Vezérlés: %1</translation>
    </message>
    <message>
        <source>Nr: %1</source>
        <translation>Sz.: %1</translation>
    </message>
    <message>
        <source>Manufacturer: %1</source>
        <translation>Gyártó: %1</translation>
    </message>
    <message>
        <source>Location: %1</source>
        <translation>Helyszín: %1</translation>
    </message>
    <message>
        <source>Delete Machine</source>
        <translation>Gép törlése</translation>
    </message>
    <message>
        <source>No machines yet.
Tap the + button to add one.</source>
        <translation>Még nincsenek gépek.
Gép hozzáadásához koppintson a + gombra.</translation>
    </message>
</context>
</TS>
