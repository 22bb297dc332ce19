<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ControlMachineSelection</name>
    <message>
        <source>Control selection</source>
        <translation>Selezione del controllo</translation>
    </message>
    <message>
        <source>Please select your control:</source>
        <translation>Selezionare il proprio controllo:</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controlli</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>Macchine</translation>
    </message>
    <message>
        <source>





Machine list is empty!</source>
        <translation>





L'elenco delle macchine è vuoto!</translation>
    </message>
    <message>
        <source>
Manufacturer: %1</source>
        <translation>
Produttore: %1</translation>
    </message>
    <message>
        <source>
Location: %1</source>
        <translation>
Ubicazione: %1</translation>
    </message>
    <message>
        <source>Name: %1 
Control: %2</source>
        <translation>Nome: %1 
Controllo: %2</translation>
    </message>
    <message>
        <source>Delete Machine</source>
        <translation>Elimina macchina</translation>
    </message>
    <message>
        <source>Swipe back to cancel</source>
        <translation>Scorrere indietro per annullare</translation>
    </message>
</context>
<context>
    <name>MachineInputPage</name>
    <message>
        <source>Entry missing:
Please enter something
into the 'Name' field</source>
        <translation>Dato mancante:
Inserire un valore
nel campo 'Nome'</translation>
    </message>
    <message>
        <source>Entry missing:
Please choose a control
from the box</source>
        <translation>Dato mancante:
Scegliere un controllo
dall'elenco</translation>
    </message>
    <message>
        <source>Machine saved</source>
        <translation>Macchina salvata</translation>
    </message>
    <message>
        <source>Machine updated</source>
        <translation>Macchina aggiornata</translation>
    </message>
    <message>
        <source>Error:
The machine could not be updated</source>
        <translation>Errore:
Impossibile aggiornare la macchina</translation>
    </message>
    <message>
        <source>Error:
The machine could not be saved</source>
        <translation>Errore:
Impossibile salvare la macchina</translation>
    </message>
    <message>
        <source>Please add your machine data:</source>
        <translation>Inserire i dati della macchina:</translation>
    </message>
    <message>
        <source>Machine Data</source>
        <translation>Dati macchina</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Name*</source>
        <translation>Nome*</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicazione</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Control*</source>
        <translation>Controllo*</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Unità di misura</translation>
    </message>
    <message>
        <source>Choose a machine type</source>
        <translation>Scegliere un tipo di macchina</translation>
    </message>
    <message>
        <source>Choose a control</source>
        <translation>Scegliere un controllo</translation>
    </message>
</context>
</TS>
