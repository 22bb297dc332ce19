<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>FooterCancelSave</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>InputNumberField</name>
    <message>
        <source>Only positive numbers</source>
        <translation>Solo numeri positivi</translation>
    </message>
    <message>
        <source>The minus sign only at the start</source>
        <translation>Il segno meno solo all'inizio</translation>
    </message>
    <message>
        <source>Only digits and one decimal point</source>
        <translation>Solo cifre e un separatore decimale</translation>
    </message>
    <message>
        <source>Only one decimal point</source>
        <translation>Un solo separatore decimale</translation>
    </message>
    <message>
        <source>At most 4 digits before the point</source>
        <translation>Al massimo 4 cifre prima del separatore</translation>
    </message>
    <message>
        <source>At most %1 digits after the point</source>
        <translation>Al massimo %1 cifre dopo il separatore</translation>
    </message>
    <message>
        <source>Only whole numbers</source>
        <translation>Solo numeri interi</translation>
    </message>
    <message>
        <source>Only digits</source>
        <translation>Solo cifre</translation>
    </message>
    <message>
        <source>Only numbers from 1 to %1</source>
        <translation>Solo numeri da 1 a %1</translation>
    </message>
    <message>
        <source>At most %1 digits</source>
        <translation>Al massimo %1 cifre</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obbligatorio</translation>
    </message>
    <message>
        <source>Incomplete number</source>
        <translation>Numero incompleto</translation>
    </message>
    <message>
        <source>Must be more than 0</source>
        <translation>Deve essere maggiore di 0</translation>
    </message>
    <message>
        <source>Must not be more than the radius</source>
        <translation>Non deve essere maggiore del raggio</translation>
    </message>
</context>
<context>
    <name>NegativeNumberField</name>
    <message>
        <source>Enter a negative number</source>
        <translation>Inserire un numero negativo</translation>
    </message>
</context>
<context>
    <name>ListNotice</name>
    <message>
        <source>The database is locked by another program</source>
        <translation>Il database è bloccato da un altro programma</translation>
    </message>
    <message>
        <source>The database cannot be opened</source>
        <translation>Impossibile aprire il database</translation>
    </message>
</context>
<context>
    <name>SwipeDeleteRow</name>
    <message>
        <source>Swipe back to cancel</source>
        <translation>Scorrere indietro per annullare</translation>
    </message>
    <message>
        <source>DataBase remove error</source>
        <translation>Errore di rimozione dal database</translation>
    </message>
</context>
</TS>
