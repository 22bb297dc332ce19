<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Unitate de măsură</translation>
    </message>
    <message>
        <source>Set default control</source>
        <translation>Setează comanda implicită</translation>
    </message>
    <message>
        <source>Default control</source>
        <translation>Comandă implicită</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Selectați...</translation>
    </message>
    <message>
        <source>Set default machine</source>
        <translation>Setează mașina implicită</translation>
    </message>
    <message>
        <source>Default machine</source>
        <translation>Mașină implicită</translation>
    </message>
    <message>
        <source>Touch Probes</source>
        <translation>Palpatoare</translation>
    </message>
    <message>
        <source>Set absolute dimension</source>
        <translation>Setează cota absolută</translation>
    </message>
    <message>
        <source>Set relative dimension</source>
        <translation>Setează cota relativă</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>Selected language</source>
        <translation>Limba selectată</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Tensorflow</source>
        <translation>Tensorflow</translation>
    </message>
    <message>
        <source>Show inference time</source>
        <translation>Afișează timpul de inferență</translation>
    </message>
    <message>
        <source>Min. confidence</source>
        <translation>Încredere min.</translation>
    </message>
    <message>
        <source>Machine list is empty!</source>
        <translation>Lista de mașini este goală!</translation>
    </message>
    <message>
        <source>Changes on this page are not saved: the settings file is left as it is</source>
        <translation>Modificările de pe această pagină nu se salvează: fișierul de setări rămâne neschimbat</translation>
    </message>
    <message>
        <source>Error:
The changes to the settings could not be saved</source>
        <translation>Eroare:
Modificările setărilor nu au putut fi salvate</translation>
    </message>
</context>
</TS>
