<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>FooterCancelSave</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>InputNumberField</name>
    <message>
        <source>Only positive numbers</source>
        <translation>Nur positive Zahlen</translation>
    </message>
    <message>
        <source>The minus sign only at the start</source>
        <translation>Das Minuszeichen nur am Anfang</translation>
    </message>
    <message>
        <source>Only digits and one decimal point</source>
        <translation>Nur Ziffern und ein Dezimalzeichen</translation>
    </message>
    <message>
        <source>Only one decimal point</source>
        <translation>Nur ein Dezimalzeichen</translation>
    </message>
    <message>
        <source>At most 4 digits before the point</source>
        <translation>Höchstens 4 Stellen vor dem Komma</translation>
    </message>
    <message>
        <source>At most %1 digits after the point</source>
        <translation>Höchstens %1 Stellen nach dem Komma</translation>
    </message>
    <message>
        <source>Only whole numbers</source>
        <translation>Nur ganze Zahlen</translation>
    </message>
    <message>
        <source>Only digits</source>
        <translation>Nur Ziffern</translation>
    </message>
    <message>
        <source>Only numbers from 1 to %1</source>
        <translation>Nur Zahlen von 1 bis %1</translation>
    </message>
    <message>
        <source>At most %1 digits</source>
        <translation>Höchstens %1 Stellen</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Erforderlich</translation>
    </message>
    <message>
        <source>Incomplete number</source>
        <translation>Unvollständige Zahl</translation>
    </message>
    <message>
        <source>Must be more than 0</source>
        <translation>Muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Must not be more than the radius</source>
        <translation>Darf nicht größer als der Radius sein</translation>
    </message>
</context>
<context>
    <name>NegativeNumberField</name>
    <message>
        <source>Enter a negative number</source>
        <translation>Negative Zahl eingeben</translation>
    </message>
</context>
<context>
    <name>ListNotice</name>
    <message>
        <source>The database is locked by another program</source>
        <translation>Die Datenbank ist von einem anderen Programm gesperrt</translation>
    </message>
    <message>
        <source>The database cannot be opened</source>
        <translation>Die Datenbank kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>SwipeDeleteRow</name>
    <message>
        <source>Swipe back to cancel</source>
        <translation>Zum Abbrechen zurückwischen</translation>
    </message>
    <message>
        <source>DataBase remove error</source>
        <translation>Fehler beim Entfernen aus der Datenbank</translation>
    </message>
</context>
</TS>
