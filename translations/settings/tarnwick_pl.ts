<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Jednostka miary</translation>
    </message>
    <message>
        <source>Set default control</source>
        <translation>Ustaw sterowanie domyślne</translation>
    </message>
    <message>
        <source>Default control</source>
        <translation>Sterowanie domyślne</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Wybierz...</translation>
    </message>
    <message>
        <source>Set default machine</source>
        <translation>Ustaw maszynę domyślną</translation>
    </message>
    <message>
        <source>Default machine</source>
        <translation>Maszyna domyślna</translation>
    </message>
    <message>
        <source>Touch Probes</source>
        <translation>Sondy pomiarowe</translation>
    </message>
    <message>
        <source>Set absolute dimension</source>
        <translation>Ustaw wymiar bezwzględny</translation>
    </message>
    <message>
        <source>Set relative dimension</source>
        <translation>Ustaw wymiar względny</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Selected language</source>
        <translation>Wybrany język</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Tensorflow</source>
        <translation>Tensorflow</translation>
    </message>
    <message>
        <source>Show inference time</source>
        <translation>Pokaż czas wnioskowania</translation>
    </message>
    <message>
        <source>Min. confidence</source>
        <translation>Min. pewność</translation>
    </message>
    <message>
        <source>Machine list is empty!</source>
        <translation>Lista maszyn jest pusta!</translation>
    </message>
    <message>
        <source>Changes on this page are not saved: the settings file is left as it is</source>
        <translation>Zmiany na tej stronie nie są zapisywane: plik ustawień pozostaje bez zmian</translation>
    </message>
    <message>
        <source>Error:
The changes to the settings could not be saved</source>
        <translation>Błąd:
Nie udało się zapisać zmian ustawień</translation>
    </message>
</context>
</TS>
