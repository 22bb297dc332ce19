<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>FooterCancelSave</name>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvare</translation>
    </message>
</context>
<context>
    <name>InputNumberField</name>
    <message>
        <source>Only positive numbers</source>
        <translation>Doar numere pozitive</translation>
    </message>
    <message>
        <source>The minus sign only at the start</source>
        <translation>Semnul minus doar la început</translation>
    </message>
    <message>
        <source>Only digits and one decimal point</source>
        <translation>Doar cifre și un separator zecimal</translation>
    </message>
    <message>
        <source>Only one decimal point</source>
        <translation>Un singur separator zecimal</translation>
    </message>
    <message>
        <source>At most 4 digits before the point</source>
        <translation>Cel mult 4 cifre înainte de separator</translation>
    </message>
    <message>
        <source>At most %1 digits after the point</source>
        <translation>Cel mult %1 cifre după separator</translation>
    </message>
    <message>
        <source>Only whole numbers</source>
        <translation>Doar numere întregi</translation>
    </message>
    <message>
        <source>Only digits</source>
        <translation>Doar cifre</translation>
    </message>
    <message>
        <source>Only numbers from 1 to %1</source>
        <translation>Doar numere de la 1 la %1</translation>
    </message>
    <message>
        <source>At most %1 digits</source>
        <translation>Cel mult %1 cifre</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obligatoriu</translation>
    </message>
    <message>
        <source>Incomplete number</source>
        <translation>Număr incomplet</translation>
    </message>
    <message>
        <source>Must be more than 0</source>
        <translation>Trebuie să fie mai mare decât 0</translation>
    </message>
    <message>
        <source>Must not be more than the radius</source>
        <translation>Nu trebuie să fie mai mare decât raza</translation>
    </message>
</context>
<context>
    <name>NegativeNumberField</name>
    <message>
        <source>Enter a negative number</source>
        <translation>Introduceți un număr negativ</translation>
    </message>
</context>
<context>
    <name>ListNotice</name>
    <message>
        <source>The database is locked by another program</source>
        <translation>Baza de date este blocată de un alt program</translation>
    </message>
    <message>
        <source>The database cannot be opened</source>
        <translation>Baza de date nu poate fi deschisă</translation>
    </message>
</context>
<context>
    <name>SwipeDeleteRow</name>
    <message>
        <source>Swipe back to cancel</source>
        <translation>Glisați înapoi pentru a anula</translation>
    </message>
    <message>
        <source>DataBase remove error</source>
        <translation>Eroare la ștergerea din baza de date</translation>
    </message>
</context>
</TS>
