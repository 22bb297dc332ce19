<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>FooterCancelSave</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
</context>
<context>
    <name>InputNumberField</name>
    <message>
        <source>Only positive numbers</source>
        <translation>Pouze kladná čísla</translation>
    </message>
    <message>
        <source>The minus sign only at the start</source>
        <translation>Znaménko minus pouze na začátku</translation>
    </message>
    <message>
        <source>Only digits and one decimal point</source>
        <translation>Pouze číslice a jedna desetinná čárka</translation>
    </message>
    <message>
        <source>Only one decimal point</source>
        <translation>Pouze jedna desetinná čárka</translation>
    </message>
    <message>
        <source>At most 4 digits before the point</source>
        <translation>Nejvýše 4 číslice před desetinnou čárkou</translation>
    </message>
    <message>
        <source>At most %1 digits after the point</source>
        <translation>Nejvýše %1 číslic za desetinnou čárkou</translation>
    </message>
    <message>
        <source>Only whole numbers</source>
        <translation>Pouze celá čísla</translation>
    </message>
    <message>
        <source>Only digits</source>
        <translation>Pouze číslice</translation>
    </message>
    <message>
        <source>Only numbers from 1 to %1</source>
        <translation>Pouze čísla od 1 do %1</translation>
    </message>
    <message>
        <source>At most %1 digits</source>
        <translation>Nejvýše %1 číslice</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Povinný údaj</translation>
    </message>
    <message>
        <source>Incomplete number</source>
        <translation>Neúplné číslo</translation>
    </message>
    <message>
        <source>Must be more than 0</source>
        <translation>Musí být větší než 0</translation>
    </message>
    <message>
        <source>Must not be more than the radius</source>
        <translation>Nesmí být větší než rádius</translation>
    </message>
</context>
<context>
    <name>NegativeNumberField</name>
    <message>
        <source>Enter a negative number</source>
        <translation>Zadejte záporné číslo</translation>
    </message>
</context>
<context>
    <name>ListNotice</name>
    <message>
        <source>The database is locked by another program</source>
        <translation>Databáze je zamčena jiným programem</translation>
    </message>
    <message>
        <source>The database cannot be opened</source>
        <translation>Databázi nelze otevřít</translation>
    </message>
</context>
<context>
    <name>SwipeDeleteRow</name>
    <message>
        <source>Swipe back to cancel</source>
        <translation>Přejetím zpět zrušíte</translation>
    </message>
    <message>
        <source>DataBase remove error</source>
        <translation>Chyba odstranění z databáze</translation>
    </message>
</context>
</TS>
