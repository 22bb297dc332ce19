<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>FooterCancelSave</name>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
</context>
<context>
    <name>InputNumberField</name>
    <message>
        <source>Only positive numbers</source>
        <translation>Csak pozitív számok</translation>
    </message>
    <message>
        <source>The minus sign only at the start</source>
        <translation>A mínuszjel csak az elején állhat</translation>
    </message>
    <message>
        <source>Only digits and one decimal point</source>
        <translation>Csak számjegyek és egy tizedesjel</translation>
    </message>
    <message>
        <source>Only one decimal point</source>
        <translation>Csak egy tizedesjel</translation>
    </message>
    <message>
        <source>At most 4 digits before the point</source>
        <translation>Legfeljebb 4 számjegy a tizedesjel előtt</translation>
    </message>
    <message>
        <source>At most %1 digits after the point</source>
        <translation>Legfeljebb %1 számjegy a tizedesjel után</translation>
    </message>
    <message>
        <source>Only whole numbers</source>
        <translation>Csak egész számok</translation>
    </message>
    <message>
        <source>Only digits</source>
        <translation>Csak számjegyek</translation>
    </message>
    <message>
        <source>Only numbers from 1 to %1</source>
        <translation>Csak 1 és %1 közötti számok</translation>
    </message>
    <message>
        <source>At most %1 digits</source>
        <translation>Legfeljebb %1 számjegy</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Kötelező</translation>
    </message>
    <message>
        <source>Incomplete number</source>
        <translation>Hiányos szám</translation>
    </message>
    <message>
        <source>Must be more than 0</source>
        <translation>0-nál nagyobbnak kell lennie</translation>
    </message>
    <message>
        <source>Must not be more than the radius</source>
        <translation>Nem lehet nagyobb a sugárnál</translation>
    </message>
</context>
<context>
    <name>NegativeNumberField</name>
    <message>
        <source>Enter a negative number</source>
        <translation>Adjon meg negatív számot</translation>
    </message>
</context>
<context>
    <name>ListNotice</name>
    <message>
        <source>The database is locked by another program</source>
        <translation>Az adatbázist egy másik program zárolja</translation>
    </message>
    <message>
        <source>The database cannot be opened</source>
        <translation>Az adatbázis nem nyitható meg</translation>
    </message>
</context>
<context>
    <name>SwipeDeleteRow</name>
    <message>
        <source>Swipe back to cancel</source>
        <translation>Húzza vissza a megszakításhoz</translation>
    </message>
    <message>
        <source>DataBase remove error</source>
        <translation>Hiba az adatbázisból való törléskor</translation>
    </message>
</context>
</TS>
