<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Machines</name>
    <message>
        <source>Machines</source>
        <translation>Maszyny</translation>
    </message>
</context>
<context>
    <name>MachinesPage</name>
    <message>
        <source>My Machines</source>
        <translation>Moje maszyny</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nazwa: %1</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>Sterowanie: %1</translation>
    </message>
    <message>
        <source>Nr: %1</source>
        <translation>Nr: %1</translation>
    </message>
    <message>
        <source>Manufacturer: %1</source>
        <translation>Producent: %1</translation>
    </message>
    <message>
        <source>Location: %1</source>
        <translation>Lokalizacja: %1</translation>
    </message>
    <message>
        <source>Delete Machine</source>
        <translation>Usuń maszynę</translation>
    </message>
    <message>
        <source>No machines yet.
Tap the + button to add one.</source>
        <translation>Brak maszyn.
Aby dodać maszynę, dotknij przycisku +.</translation>
    </message>
</context>
</TS>
