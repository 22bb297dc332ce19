<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Machines</name>
    <message>
        <source>Machines</source>
        <translation>Macchine</translation>
    </message>
</context>
<context>
    <name>MachinesPage</name>
    <message>
        <source>My Machines</source>
        <translation>Le mie macchine</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nome: %1</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>Controllo: %1</translation>
    </message>
    <message>
        <source>Nr: %1</source>
        <translation>N.: %1</translation>
    </message>
    <message>
        <source>Manufacturer: %1</source>
        <translation>Produttore: %1</translation>
    </message>
    <message>
        <source>Location: %1</source>
        <translation>Ubicazione: %1</translation>
    </message>
    <message>
        <source>Delete Machine</source>
        <translation>Elimina macchina</translation>
    </message>
    <message>
        <source>No machines yet.
Tap the + button to add one.</source>
        <translation>Ancora nessuna macchina.
Tocchi il pulsante + per aggiungerne una.</translation>
    </message>
</context>
</TS>
