<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>ControlMachineSelection</name>
    <message>
        <source>Control selection</source>
        <translation>Výber riadiaceho systému</translation>
    </message>
    <message>
        <source>Please select your control:</source>
        <translation>Vyberte svoj riadiaci systém:</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Riadiace systémy</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>Stroje</translation>
    </message>
    <message>
        <source>





Machine list is empty!</source>
        <translation>





Zoznam strojov je prázdny!</translation>
    </message>
    <message>
        <source>
Manufacturer: %1</source>
        <translation>
Výrobca: %1</translation>
    </message>
    <message>
        <source>
Location: %1</source>
        <translation>
Umiestnenie: %1</translation>
    </message>
    <message>
        <source>Name: %1 
Control: %2</source>
        <translation>Názov: %1 
Riadiaci systém: %2</translation>
    </message>
    <message>
        <source>Delete Machine</source>
        <translation>Vymazať stroj</translation>
    </message>
    <message>
        <source>Swipe back to cancel</source>
        <translation>Potiahnutím späť zrušíte</translation>
    </message>
</context>
<context>
    <name>MachineInputPage</name>
    <message>
        <source>Entry missing:
Please enter something
into the 'Name' field</source>
        <translation>Chýba údaj:
Zadajte niečo
do poľa 'Názov'</translation>
    </message>
    <message>
        <source>Entry missing:
Please choose a control
from the box</source>
        <translation>Chýba údaj:
Vyberte riadiaci systém
zo zoznamu</translation>
    </message>
    <message>
        <source>Machine saved</source>
        <translation>Stroj uložený</translation>
    </message>
    <message>
        <source>Machine updated</source>
        <translation>Stroj aktualizovaný</translation>
    </message>
    <message>
        <source>Error:
The machine could not be updated</source>
        <translation>Chyba:
Stroj sa nepodarilo aktualizovať</translation>
    </message>
    <message>
        <source>Error:
The machine could not be saved</source>
        <translation>Chyba:
Stroj sa nepodarilo uložiť</translation>
    </message>
    <message>
        <source>Please add your machine data:</source>
        <translation>Zadajte údaje o stroji:</translation>
    </message>
    <message>
        <source>Machine Data</source>
        <translation>Údaje o stroji</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Name*</source>
        <translation>Názov*</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Výrobca</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Umiestnenie</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Control*</source>
        <translation>Riadiaci systém*</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Merná jednotka</translation>
    </message>
    <message>
        <source>Choose a machine type</source>
        <translation>Vyberte typ stroja</translation>
    </message>
    <message>
        <source>Choose a control</source>
        <translation>Vyberte riadiaci systém</translation>
    </message>
</context>
</TS>
