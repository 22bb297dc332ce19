<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Maßeinheit</translation>
    </message>
    <message>
        <source>Set default control</source>
        <translation>Standardsteuerung festlegen</translation>
    </message>
    <message>
        <source>Default control</source>
        <translation>Standardsteuerung</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Set default machine</source>
        <translation>Standardmaschine festlegen</translation>
    </message>
    <message>
        <source>Default machine</source>
        <translation>Standardmaschine</translation>
    </message>
    <message>
        <source>Touch Probes</source>
        <translation>Messtaster</translation>
    </message>
    <message>
        <source>Set absolute dimension</source>
        <translation>Absolutmaß festlegen</translation>
    </message>
    <message>
        <source>Set relative dimension</source>
        <translation>Relativmaß festlegen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Selected language</source>
        <translation>Gewählte Sprache</translation>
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
        <translation>Inferenzzeit anzeigen</translation>
    </message>
    <message>
        <source>Min. confidence</source>
        <translation>Min. Konfidenz</translation>
    </message>
    <message>
        <source>Machine list is empty!</source>
        <translation>Maschinenliste ist leer!</translation>
    </message>
    <message>
        <source>Changes on this page are not saved: the settings file is left as it is</source>
        <translation>Änderungen auf dieser Seite werden nicht gespeichert: Die Einstellungsdatei bleibt unverändert</translation>
    </message>
    <message>
        <source>Error:
The changes to the settings could not be saved</source>
        <translation>Fehler:
Die Änderungen an den Einstellungen konnten nicht gespeichert werden</translation>
    </message>
</context>
</TS>
