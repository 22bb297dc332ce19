<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>Machines</name>
    <message>
        <source>Machines</source>
        <translation>Mașini</translation>
    </message>
</context>
<context>
    <name>MachinesPage</name>
    <message>
        <source>My Machines</source>
        <translation>Mașinile mele</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nume: %1</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>Comandă: %1</translation>
    </message>
    <message>
        <source>Nr: %1</source>
        <translation>Nr.: %1</translation>
    </message>
    <message>
        <source>Manufacturer: %1</source>
        <translation>Producător: %1</translation>
    </message>
    <message>
        <source>Location: %1</source>
        <translation>Locație: %1</translation>
    </message>
    <message>
        <source>Delete Machine</source>
        <translation>Ștergere mașină</translation>
    </message>
    <message>
        <source>No machines yet.
Tap the + button to add one.</source>
        <translation>Încă nu există mașini.
Atingeți butonul + pentru a adăuga una.</translation>
    </message>
</context>
</TS>
