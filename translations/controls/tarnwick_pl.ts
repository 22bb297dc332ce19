<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>FooterCancelSave</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>InputNumberField</name>
    <message>
        <source>Only positive numbers</source>
        <translation>Tylko liczby dodatnie</translation>
    </message>
    <message>
        <source>The minus sign only at the start</source>
        <translation>Znak minus tylko na początku</translation>
    </message>
    <message>
        <source>Only digits and one decimal point</source>
        <translation>Tylko cyfry i jeden separator dziesiętny</translation>
    </message>
    <message>
        <source>Only one decimal point</source>
        <translation>Tylko jeden separator dziesiętny</translation>
    </message>
    <message>
        <source>At most 4 digits before the point</source>
        <translation>Najwyżej 4 cyfry przed przecinkiem</translation>
    </message>
    <message>
        <source>At most %1 digits after the point</source>
        <translation>Najwyżej %1 cyfr po przecinku</translation>
    </message>
    <message>
        <source>Only whole numbers</source>
        <translation>Tylko liczby całkowite</translation>
    </message>
    <message>
        <source>Only digits</source>
        <translation>Tylko cyfry</translation>
    </message>
    <message>
        <source>Only numbers from 1 to %1</source>
        <translation>Tylko liczby od 1 do %1</translation>
    </message>
    <message>
        <source>At most %1 digits</source>
        <translation>Najwyżej %1 cyfry</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Wymagane</translation>
    </message>
    <message>
        <source>Incomplete number</source>
        <translation>Niepełna liczba</translation>
    </message>
    <message>
        <source>Must be more than 0</source>
        <translation>Musi być większe od 0</translation>
    </message>
    <message>
        <source>Must not be more than the radius</source>
        <translation>Nie może być większy od promienia</translation>
    </message>
</context>
<context>
    <name>NegativeNumberField</name>
    <message>
        <source>Enter a negative number</source>
        <translation>Wprowadź liczbę ujemną</translation>
    </message>
</context>
<context>
    <name>ListNotice</name>
    <message>
        <source>The database is locked by another program</source>
        <translation>Baza danych jest zablokowana przez inny program</translation>
    </message>
    <message>
        <source>The database cannot be opened</source>
        <translation>Nie można otworzyć bazy danych</translation>
    </message>
</context>
<context>
    <name>SwipeDeleteRow</name>
    <message>
        <source>Swipe back to cancel</source>
        <translation>Przesuń z powrotem, aby anulować</translation>
    </message>
    <message>
        <source>DataBase remove error</source>
        <translation>Błąd usuwania z bazy danych</translation>
    </message>
</context>
</TS>
