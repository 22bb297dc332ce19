<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>FooterCancelSave</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
</context>
<context>
    <name>InputNumberField</name>
    <message>
        <source>Only positive numbers</source>
        <translation>Iba kladné čísla</translation>
    </message>
    <message>
        <source>The minus sign only at the start</source>
        <translation>Znamienko mínus iba na začiatku</translation>
    </message>
    <message>
        <source>Only digits and one decimal point</source>
        <translation>Iba číslice a jedna desatinná čiarka</translation>
    </message>
    <message>
        <source>Only one decimal point</source>
        <translation>Iba jedna desatinná čiarka</translation>
    </message>
    <message>
        <source>At most 4 digits before the point</source>
        <translation>Najviac 4 číslice pred desatinnou čiarkou</translation>
    </message>
    <message>
        <source>At most %1 digits after the point</source>
        <translation>Najviac %1 číslic za desatinnou čiarkou</translation>
    </message>
    <message>
        <source>Only whole numbers</source>
        <translation>Iba celé čísla</translation>
    </message>
    <message>
        <source>Only digits</source>
        <translation>Iba číslice</translation>
    </message>
    <message>
        <source>Only numbers from 1 to %1</source>
        <translation>Iba čísla od 1 do %1</translation>
    </message>
    <message>
        <source>At most %1 digits</source>
        <translation>Najviac %1 číslice</translation>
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
        <translation>Musí byť väčšie ako 0</translation>
    </message>
    <message>
        <source>Must not be more than the radius</source>
        <translation>Nesmie byť väčší ako polomer</translation>
    </message>
</context>
<context>
    <name>NegativeNumberField</name>
    <message>
        <source>Enter a negative number</source>
        <translation>Zadajte záporné číslo</translation>
    </message>
</context>
<context>
    <name>ListNotice</name>
    <message>
        <source>The database is locked by another program</source>
        <translation>Databáza je zamknutá iným programom</translation>
    </message>
    <message>
        <source>The database cannot be opened</source>
        <translation>Databázu nemožno otvoriť</translation>
    </message>
</context>
<context>
    <name>SwipeDeleteRow</name>
    <message>
        <source>Swipe back to cancel</source>
        <translation>Potiahnutím späť zrušíte</translation>
    </message>
    <message>
        <source>DataBase remove error</source>
        <translation>Chyba odstránenia z databázy</translation>
    </message>
</context>
</TS>
