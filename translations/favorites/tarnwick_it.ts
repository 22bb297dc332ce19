<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>FavoritesPage</name>
    <message>
        <source>My Favorites</source>
        <translation>I miei preferiti</translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation>Utensile: %1</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>Compito: %1</translation>
    </message>
    <message>
        <source>
Measurement: %1</source>
        <translation>
Misura: %1</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>Controllo: %1</translation>
    </message>
    <message>
        <source>Macro call: %1</source>
        <translation>Chiamata macro: %1</translation>
    </message>
    <message>
        <source>Delete Favorite</source>
        <translation>Elimina preferito</translation>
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
</context>
<context>
    <name>SwipeDeleteRow</name>
    <message>
        <source>Swipe back to cancel</source>
        <translation>Scorrere indietro per annullare</translation>
    </message>
</context>
</TS>
